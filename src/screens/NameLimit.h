#pragma once
// Keeps a name field within the save's name length, counted in characters (code points) as the
// save counts them; Qt's own maxLength counts UTF-16 units, so an emoji would count twice. An edit
// that would run over keeps only as much of what it typed or pasted as fits, and never half of a
// character as the player sees it (a letter without its accent, half a flag).

#include <QString>
#include <QValidator>

namespace tuckery {

class NameLimit : public QValidator {
    Q_OBJECT

public:
    explicit NameLimit(int max_chars, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // Code points in text.
    static int chars_in(const QString& text);
    // input as an edit of previous, cut to max_chars: the inserted part is shortened to whole
    // characters on screen. pos, the cursor in input, is moved to stay after what was kept.
    static QString fitted(const QString& previous, const QString& input, int& pos, int max_chars);

private:
    int max_chars_;
    // What the field held after the last edit: the edit before an overlong one.
    mutable QString accepted_;
};

}  // namespace tuckery
