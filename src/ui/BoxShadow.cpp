#include "ui/BoxShadow.h"

#include "ui/BoxStyle.h"
#include "ui/DecorAccessible.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace tuckery {
namespace {

constexpr const char* SHADOW_PAINTER = "tuckery_shadow";

// Shown whenever its host is; it draws only while the box would be visible, since a box that is
// hidden before its window first shows never reports it.
class ShadowPainter final : public QWidget {
    Q_OBJECT

public:
    ShadowPainter(QWidget* host, QWidget* box, QColor color, int size, int radius)
        : QWidget(host), box_(box), color_(color), size_(size), radius_(radius)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty(SHADOW_PAINTER, true);
        DecorAccessible::install();
        show();
    }

    // Replaced while Qt may still be walking the host's children: draw nothing, go later.
    void retire()
    {
        box_ = nullptr;
        deleteLater();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!box_ || !box_->isVisibleTo(parentWidget())) {
            return;
        }
        // Boxes of one size and look cast the same shadow: it is drawn once and then copied, so a
        // scrolled list of cards costs one copy per card and frame.
        const qreal ratio = devicePixelRatioF();
        const QString key = QStringLiteral("tuckery-shadow %1x%2 %3 %4 %5 %6")
                                .arg(width())
                                .arg(height())
                                .arg(radius_)
                                .arg(size_)
                                .arg(color_.rgba())
                                .arg(ratio);
        QPixmap shadow;
        if (!QPixmapCache::find(key, &shadow)) {
            shadow = QPixmap(size() * ratio);
            shadow.setDevicePixelRatio(ratio);
            shadow.fill(Qt::transparent);
            _draw(shadow);
            QPixmapCache::insert(key, shadow);
        }
        QPainter(this).drawPixmap(0, 0, shadow);
    }

private:
    void _draw(QPaintDevice& device) const
    {
        // Layers grown by 0 … size, each faint: their overlap fades the shadow out over size units.
        const QRectF box = QRectF(rect()).adjusted(size_, size_, -size_, -size_);
        const qreal radius = std::min<qreal>(radius_, std::min(box.width(), box.height()) / 2);
        QColor layer = color_;
        layer.setAlphaF(color_.alphaF() / float(size_ + 1));
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int grow = size_; grow >= 0; --grow) {
            QPainterPath path;
            path.addRoundedRect(box.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
            painter.fillPath(path, layer);
        }
    }

    QPointer<QWidget> box_;
    QColor color_;
    int size_;
    int radius_;
};

// A plain container that draws nothing of its own: a shadow may show through it.
bool is_clear(const QWidget* widget)
{
    return widget->metaObject() == &QWidget::staticMetaObject && !widget->autoFillBackground() &&
           !widget->testAttribute(Qt::WA_StyleSheet);
}

bool is_viewport(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

}  // namespace

BoxShadow::BoxShadow(QWidget* box, QColor color, int size, int offset, int radius)
    : QObject(box), box_(box), color_(color), size_(size), offset_(offset), radius_(radius)
{
    _follow();
}

BoxShadow::~BoxShadow()
{
    _watch({});
    delete painter_;
}

void BoxShadow::_retire_painter()
{
    if (painter_) {
        static_cast<ShadowPainter*>(painter_.data())->retire();
        painter_ = nullptr;
    }
}

void BoxShadow::apply(QWidget* box, const BoxStyle& style)
{
    delete box->findChild<BoxShadow*>(QString(), Qt::FindDirectChildrenOnly);
    if (style.has_shadow()) {
        new BoxShadow(box, style.shadow, style.shadow_size, style.shadow_offset, style.radius);
    }
}

QWidget* BoxShadow::painter_of(const QWidget* box)
{
    const auto* shadow = box->findChild<BoxShadow*>(QString(), Qt::FindDirectChildrenOnly);
    return shadow ? shadow->painter_.data() : nullptr;
}

bool BoxShadow::is_shadow(const QWidget* widget) { return widget->property(SHADOW_PAINTER).toBool(); }

bool BoxShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == painter_) {
        // The window shows: geometry set while it was hidden sent no events.
        if (event->type() == QEvent::Show) {
            _follow();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        _follow();
        break;
    default:
        break;
    }
    return false;
}

void BoxShadow::_watch(const QList<QWidget*>& chain)
{
    for (const QPointer<QWidget>& widget : std::as_const(watched_)) {
        if (widget) {
            widget->removeEventFilter(this);
        }
    }
    watched_.clear();
    for (QWidget* widget : chain) {
        widget->installEventFilter(this);
        watched_.append(widget);
    }
}

// The painter lives in the highest ancestor reachable through clear containers (so a row's edge
// does not cut the shadow off), never above a scroll area's content (so it scrolls with the box),
// stacked just beneath the container that holds the box.
void BoxShadow::_follow()
{
    QList<QWidget*> chain{box_};
    QWidget* host = box_->parentWidget();
    while (host && host->parentWidget() && is_clear(host) && !is_viewport(host->parentWidget()) && !host->isWindow()) {
        chain.append(host);
        host = host->parentWidget();
    }
    if (!host) {
        _watch(chain);
        _retire_painter();
        return;
    }
    chain.append(host);  // its own parent decides how far up the painter may live
    _watch(chain);
    if (!painter_ || painter_->parentWidget() != host) {
        _retire_painter();
        painter_ = new ShadowPainter(host, box_, color_, size_, radius_);
        painter_->installEventFilter(this);
    }
    const QRect box(box_->mapTo(host, QPoint(0, 0)), box_->size());
    painter_->setGeometry(box.translated(0, offset_).adjusted(-size_, -size_, size_, size_));
    painter_->stackUnder(chain[chain.size() - 2]);
    painter_->update();
}

}  // namespace tuckery

#include "BoxShadow.moc"
