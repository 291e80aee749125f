#pragma once
// A screen's one-line message area, or a readout such as the room's clock. A screen reader reads
// its text whenever it asks. It is told of a status line's message once, when the event that
// set it has been handled, so a message replaced within that event (a move resets the line, then
// a hint has its say) is never heard; it is never told of a readout's changes (a clock would
// speak every second).

#include "core/Palette.h"
#include "ui/Label.h"

namespace tuckery {

class StatusLine : public Label {
    Q_OBJECT

public:
    enum class Kind { Status, Readout };

    explicit StatusLine(const QString& text, Kind kind = Kind::Status, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // A new message in its colour.
    void say(const QString& text, const Color& color);

private:
    void _announce();

    Kind kind_;
    QString announced_;  // what readers were last told
    bool announcing_ = false;
};

}  // namespace tuckery
