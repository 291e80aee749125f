#include "ui/StatusLine.h"

#include "ui/AccessibleFactory.h"
#include "ui/UI.h"

#include <QAccessibleEvent>
#include <QAccessibleWidget>

namespace tuckery {
namespace {

// Reads the line's text as its name, whatever the widget's own accessible name says.
class StatusLineAccessible final : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, line->kind() == StatusLine::Kind::Status ? QAccessible::StatusBar : QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<StatusLine*>(widget())->text() : QAccessibleWidget::text(t);
    }
};

}  // namespace

StatusLine::StatusLine(const QString& text, Kind kind, QWidget* parent) : Label(text, parent), kind_(kind), announced_(text)
{
    install_accessible<StatusLine, StatusLineAccessible>();
    // A label with a name of its own keeps quiet when its text changes; readers get the text
    // from the interface above, and hear of it only when _announce says so.
    setAccessibleName(kind == Kind::Status ? tr("Status") : tr("Readout"));
}

void StatusLine::say(const QString& text, const Color& color)
{
    UI::set_text_color(this, color);
    setText(text);
    if (kind_ == Kind::Status && !announcing_) {
        announcing_ = true;
        QMetaObject::invokeMethod(this, &StatusLine::_announce, Qt::QueuedConnection);
    }
}

void StatusLine::_announce()
{
    announcing_ = false;
    if (text() == announced_) {
        return;
    }
    announced_ = text();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, announced_);
#else
    QAccessibleEvent event(this, QAccessible::NameChanged);
#endif
    QAccessible::updateAccessibility(&event);
}

}  // namespace tuckery
