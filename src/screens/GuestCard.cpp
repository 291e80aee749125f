/*
 * Draws one guest as a card and reports input on it without deciding what it means. The
 * constructor fixes the content from the record and the locked state, so a change in either calls
 * for a new card. Mouse events and the activation keys go to the handler passed in, which tells
 * taps from drags. The portrait fetches its picture through a cache shared by reference, so a
 * rebuilt card can reuse an image that is already loaded.
 */
#include "screens/GuestCard.h"

#include "collections/Guests.h"
#include "screens/GuestCardAccessible.h"
#include "ui/KeyboardFocus.h"
#include "ui/PressCancel.h"
#include "ui/Resources.h"
#include "ui/ShippedText.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace tuckery {
namespace {

constexpr Color VEIL = {0.98, 0.93, 0.84, 0.78};
// The picture of a locked guest is drawn at this opacity and then covered by the veil, so little
// more than a shape is left.
constexpr double LOCKED_OPACITY = 0.18;
// The soft wash of the guest's own colour behind a checked-in guest's picture.
constexpr double BACKDROP_ALPHA = 0.14;
constexpr int PORTRAIT_RADIUS = 14;
constexpr int CARD_RADIUS = 16;
constexpr int CARD_MARGIN = 6;

// Fetches the picture while painting, not when built, so that the size and pixel ratio are those
// of the moment. It holds a reference to the cache, which must therefore outlive its painting.
class CardPortrait final : public QWidget {
    Q_OBJECT

public:
    CardPortrait(std::string path, bool locked, QColor accent, PictureCache& pictures)
        : path_(std::move(path)), locked_(locked), accent_(accent), pictures_(pictures)
    {
        setFixedSize(GuestCard::PORTRAIT);
        if (locked_) {
            // A child widget is painted after its parent, so the mark stays clear on top of the
            // veil.
            QLabel* mark = UI::heading(QStringLiteral("???"), 22, Palette::INK);
            mark->setWordWrap(false);
            UI::column(this)->addWidget(mark, 0, Qt::AlignCenter);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), PORTRAIT_RADIUS, PORTRAIT_RADIUS);
        if (!locked_) {
            QColor wash = accent_;
            wash.setAlphaF(BACKDROP_ALPHA);
            painter.fillPath(shape, wash);
        }
        const QImage& picture = pictures_.get(path_, size(), devicePixelRatioF());
        painter.setOpacity(locked_ ? LOCKED_OPACITY : 1.0);
        painter.drawImage(QPointF(0, 0), picture);
        if (locked_) {
            // Opacity multiplies with the colour's own alpha. Left at 0.18, it would thin the veil
            // from 0.78 to about 0.14.
            painter.setOpacity(1.0);
            painter.fillPath(shape, UI::qcolor(VEIL));
        }
    }

private:
    std::string path_;
    bool locked_;
    QColor accent_;
    PictureCache& pictures_;
};

}  // namespace

// Loads a picture on the first request and returns the stored image afterwards. The pixel ratio is
// part of the key, so a window moved to a denser screen gets its own sharp image instead of a
// scaled one.
const QImage& PictureCache::get(const std::string& path, QSize size, qreal device_pixel_ratio)
{
    const auto key = std::make_tuple(path, size.width(), size.height(), device_pixel_ratio);
    auto found = images_.find(key);
    if (found == images_.end()) {
        found = images_.emplace(key, Resources::picture(path, size, device_pixel_ratio)).first;
    }
    return found->second;
}

QColor GuestCard::accent_of(const json& guest)
{
    const QColor accent(QString::fromStdString(Json::to_text(Json::get(guest, "accent"))));
    // A missing or unreadable colour falls back to the default, so callers can use the result
    // without a check.
    return accent.isValid() ? accent : QColor(DEFAULT_ACCENT);
}

GuestCard::GuestCard(json guest, bool locked, PictureCache& pictures, Handler handler)
    : Panel(UI::_panel_style(Palette::PAPER, CARD_RADIUS, CARD_MARGIN)), guest_(std::move(guest)), locked_(locked),
      handler_(std::move(handler))
{
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab and opened with Space or Enter, like a button; a click gives no focus.
    setFocusPolicy(Qt::TabFocus);
    KeyboardFocus::watch();
    PressCancel::watch();
    GuestCardAccessible::install();

    // Reads from guest_, since the parameter has been moved from by now.
    const std::string id = Json::to_text(Json::get(guest_, "id"));
    const QColor accent = accent_of(guest_);
    const int room = Json::to_int(Json::get(guest_, "unlock_room"), 0);
    const QString name = ShippedText::of(ShippedText::GUESTS, guest_, "name");
    const QString role = ShippedText::of(ShippedText::GUESTS, guest_, "role");

    QVBoxLayout* column = UI::column(this, 3);
    column->addWidget(new CardPortrait(Guests::portrait(id), locked_, accent, pictures), 0, Qt::AlignHCenter);
    column->addSpacing(2);
    QLabel* name_line = UI::heading(locked_ ? QStringLiteral("???") : name, 12);
    name_line->setWordWrap(false);
    column->addWidget(name_line);
    const QString second = locked_ ? tr("Room %1").arg(room) : role;
    column->addWidget(UI::label(second, 9, locked_ ? Palette::MUTED : UI::color_of(accent)));
    column->addStretch(1);

    // A locked guest's name is kept from screen readers too, just as the card shows question marks
    // in its place.
    setAccessibleName(locked_ ? tr("Locked guest: check in from Room %1").arg(room) : tr("%1, %2").arg(name, role));
}

void GuestCard::_forward(Input input, QMouseEvent* event)
{
    // The card keeps the press, so its motion and release come back here too.
    event->accept();
    if (handler_) {
        handler_(this, input, event);
    }
}

// Passes no mouse event, so a handler must not read the event for Activate.
void GuestCard::activate()
{
    if (handler_) {
        handler_(this, Input::Activate, nullptr);
    }
}

void GuestCard::keyPressEvent(QKeyEvent* event)
{
    // Ignoring auto-repeat means that a key held down activates the card once. Other keys go to
    // the base class.
    if ((event->key() == Qt::Key_Space || KeyboardFocus::presses_button(*event)) && !event->isAutoRepeat()) {
        event->accept();
        activate();
        return;
    }
    Panel::keyPressEvent(event);
}

// The focus ring is drawn in paintEvent, so gaining or losing focus has to request a repaint.
void GuestCard::focusInEvent(QFocusEvent* event)
{
    Panel::focusInEvent(event);
    update();
}

void GuestCard::focusOutEvent(QFocusEvent* event)
{
    Panel::focusOutEvent(event);
    update();
}

void GuestCard::paintEvent(QPaintEvent* event)
{
    Panel::paintEvent(event);
    // Drawn after the panel, or the panel's background would cover the ring. It uses the card's
    // radius to follow the corners.
    if (KeyboardFocus::shows_on(this)) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        KeyboardFocus::paint_ring(painter, QRectF(rect()), CARD_RADIUS);
    }
}

void GuestCard::mousePressEvent(QMouseEvent* event) { _forward(Input::Press, event); }

void GuestCard::mouseMoveEvent(QMouseEvent* event) { _forward(Input::Move, event); }

void GuestCard::mouseReleaseEvent(QMouseEvent* event) { _forward(Input::Release, event); }

}  // namespace tuckery

#include "GuestCard.moc"
