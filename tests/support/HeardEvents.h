#pragma once
// What a screen reader is told, for widget tests: while one of these lives accessibility is on,
// and every event the widgets send is kept with its kind and what its object was named then.

#include <QAccessible>
#include <QAccessibleEvent>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>

#include <ostream>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace tuckery::testing {

class HeardEvents {
public:
    struct Heard {
        QAccessible::Event type;
        QPointer<QObject> object;  // null for a board cell, which has no object of its own
        QString name;
    };

    HeardEvents()
    {
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&HeardEvents::hear);
        platform()->setActive(true);
    }
    ~HeardEvents()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    void clear() { heard_.clear(); }
    const QList<Heard>& all() const { return heard_; }
    // The events of one kind about object (any object when null), oldest first.
    QList<Heard> of(QAccessible::Event type, const QObject* object = nullptr) const
    {
        QList<Heard> found;
        for (const Heard& heard : heard_) {
            if (heard.type == type && (!object || heard.object == object)) {
                found.append(heard);
            }
        }
        return found;
    }
    // Every event about object, oldest first.
    QList<Heard> all_about(const QObject* object) const
    {
        QList<Heard> found;
        for (const Heard& heard : heard_) {
            if (heard.object == object) {
                found.append(heard);
            }
        }
        return found;
    }
    // What a reader was told object now says, one entry per announcement.
    QStringList said(const QObject* object) const
    {
        QStringList texts;
        for (const Heard& heard : all_about(object)) {
            bool announcement = heard.type == QAccessible::NameChanged;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            announcement = announcement || heard.type == QAccessible::Announcement;
#endif
            if (announcement) {
                texts.append(heard.name);
            }
        }
        return texts;
    }
    // The name the last focus event gave; empty when there was none.
    QString last_focus() const
    {
        const QList<Heard> focus = of(QAccessible::Focus);
        return focus.isEmpty() ? QString() : focus.last().name;
    }

private:
    // As though a screen reader had started: the widgets only speak while one listens.
    static QPlatformAccessibility* platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
    static HeardEvents*& current()
    {
        static HeardEvents* listening = nullptr;
        return listening;
    }
    static void hear(QAccessibleEvent* event)
    {
        QAccessibleInterface* face = event->accessibleInterface();
        current()->heard_.append({event->type(), event->object(), face ? face->text(QAccessible::Name) : QString()});
    }

    QList<Heard> heard_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace tuckery::testing

// Names in failure messages read as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
