#include "screens/NameLimit.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tuckery {
namespace {

// The longest start of text, ending on a grapheme boundary, with at most max_chars code points.
qsizetype whole_characters(const QString& text, int max_chars)
{
    if (max_chars <= 0) {
        return 0;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    int chars = 0;
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
        chars += NameLimit::chars_in(text.mid(from, to - from));
        if (chars > max_chars) {
            break;
        }
        kept = to;
        from = to;
    }
    return kept;
}

}  // namespace

NameLimit::NameLimit(int max_chars, QObject* parent) : QValidator(parent), max_chars_(max_chars) {}

int NameLimit::chars_in(const QString& text)
{
    int chars = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character; a lone surrogate counts on its own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        }
        ++chars;
    }
    return chars;
}

QString NameLimit::fitted(const QString& previous, const QString& input, int& pos, int max_chars)
{
    if (chars_in(input) <= max_chars) {
        return input;
    }
    // The edit is what lies between the start and the end that previous and input share, taken
    // so that neither splits a surrogate pair.
    const qsizetype shorter = std::min(previous.size(), input.size());
    qsizetype head = 0;
    while (head < shorter && previous.at(head) == input.at(head)) {
        ++head;
    }
    if (head > 0 && input.at(head - 1).isHighSurrogate()) {
        --head;
    }
    qsizetype tail = 0;
    while (tail < shorter - head && previous.at(previous.size() - 1 - tail) == input.at(input.size() - 1 - tail)) {
        ++tail;
    }
    if (tail > 0 && input.at(input.size() - tail).isLowSurrogate()) {
        --tail;
    }
    const QString before = input.left(head);
    const QString after = input.right(tail);
    const QString inserted = input.mid(head, input.size() - head - tail);
    const int room = max_chars - chars_in(before) - chars_in(after);
    const QString kept = inserted.left(whole_characters(inserted, room));
    if (room < 0) {
        // The text without the edit is already too long (a name set from outside): its start.
        const QString whole = before + after;
        const QString cut = whole.left(whole_characters(whole, max_chars));
        pos = static_cast<int>(std::min<qsizetype>(pos, cut.size()));
        return cut;
    }
    pos = static_cast<int>(before.size() + kept.size());
    return before + kept + after;
}

QValidator::State NameLimit::validate(QString& input, int& pos) const
{
    input = fitted(accepted_, input, pos, max_chars_);
    accepted_ = input;
    return Acceptable;
}

}  // namespace tuckery
