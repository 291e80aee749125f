// Every state the render tool draws, in the pseudo-language (each text 40 % longer) on a phone of
// 390 × 844 at the largest text size, with clearer text off and on: no text is cut where the
// screens give it neither an ellipsis nor a wrap, no control spills out of the widget that holds
// it, so none leaves the column, and no text is left in English.

#include "Samples.h"
#include "Stage.h"

#include "save/SaveGame.h"
#include "ui/KitButton.h"
#include "ui/Language.h"
#include "ui/Version.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tuckery {
namespace {

constexpr QSize PHONE = {390, 844};
constexpr double LARGEST_TEXT = 1.3;

std::string describe(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    QString path = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget* up = widget->parentWidget(); up && up->parentWidget(); up = up->parentWidget()) {
        path = QString::fromLatin1(up->metaObject()->className()) + QStringLiteral(" > ") + path;
    }
    return (path + QStringLiteral(" \"") + text + QStringLiteral("\"")).toStdString();
}

bool is_viewport(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// A control that reaches past the edge of any widget holding it is cut off there; only a
// scrolled list runs on above and below its view.
void check_inside_holders(const QWidget* widget, const QWidget& host, std::vector<std::string>& faults)
{
    QRect box = widget->rect();
    bool scrolled = false;
    for (const QWidget* at = widget; at != &host; at = at->parentWidget()) {
        const QWidget* holder = at->parentWidget();
        box.translate(at->pos());
        scrolled = scrolled || is_viewport(holder);
        const bool across = box.left() >= 0 && box.right() < holder->width();
        const bool down = scrolled || (box.top() >= 0 && box.bottom() < holder->height());
        if (!across || !down) {
            faults.push_back(describe(widget) + " spills out of " + holder->metaObject()->className() + ": " +
                             std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
                             std::to_string(box.width()) + "x" + std::to_string(box.height()) + " in " +
                             std::to_string(holder->width()) + "x" + std::to_string(holder->height()));
            return;
        }
    }
}

// Text on one line (or lines of its own) in room: cut when its ink is wider or taller.
void check_unwrapped(const QWidget* widget, const QString& text, const QRect& room, std::vector<std::string>& faults)
{
    const QFontMetrics metrics(widget->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int tall = lines.size() == 1 ? metrics.tightBoundingRect(text).height()
                                       : metrics.lineSpacing() * int(lines.size() - 1) + metrics.height();
    if (widest > room.width() || tall > room.height()) {
        faults.push_back(describe(widget) + " is cut: it needs " + std::to_string(widest) + "x" + std::to_string(tall) +
                         ", has " + std::to_string(room.width()) + "x" + std::to_string(room.height()));
    }
}

// Text wrapped at the widget's width: cut when its lines need more height than it has.
void check_wrapped(const QWidget* widget, std::vector<std::string>& faults)
{
    const int needs = widget->heightForWidth(widget->width());
    if (needs > widget->height()) {
        faults.push_back(describe(widget) + " is cut: its lines need " + std::to_string(needs) + " down, has " +
                         std::to_string(widget->height()));
    }
}

void check_label(const QLabel* label, std::vector<std::string>& faults)
{
    const int m = label->margin();
    if (label->wordWrap()) {
        check_wrapped(label, faults);
    } else {
        check_unwrapped(label, label->text(), label->contentsRect().adjusted(m, m, -m, -m), faults);
    }
}

void check_button(const QAbstractButton* button, std::vector<std::string>& faults)
{
    const auto* kit = qobject_cast<const KitButton*>(button);
    if (button->text().isEmpty()) {
        return;
    }
    if (kit && kit->word_wrap()) {
        check_wrapped(button, faults);
    } else {
        check_unwrapped(button, button->text(), button->rect(), faults);
    }
}

std::vector<std::string> faults_in(const QWidget& host)
{
    std::vector<std::string> faults;
    for (const QWidget* widget : host.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&host) || widget->isWindow()) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if (label && !label->text().isEmpty()) {
            check_inside_holders(widget, host, faults);
            check_label(label, faults);
        } else if (button) {
            check_inside_holders(widget, host, faults);
            check_button(button, faults);
        } else if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSlider*>(widget)) {
            check_inside_holders(widget, host, faults);
        }
    }
    return faults;
}

// A word the pseudo-language never reached: every vowel it writes is accented, so a plain one
// is English.
bool reads_english(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return QStringLiteral("aeiouyAEIOUY").contains(c); });
}

// The shown texts and spoken names still in English, but for the player's own name and id and
// the build label, which are no words of the game's.
std::vector<std::string> english_in(const QWidget& host)
{
    const SaveGame* save = SaveGame::instance();
    const QStringList own = {QString::fromStdString(save->player_name()), QString::fromStdString(save->player_id()),
                             QString::fromUtf8(Version::BUILD_LABEL.data(), qsizetype(Version::BUILD_LABEL.size()))};
    std::vector<std::string> english;
    for (const QWidget* widget : host.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&host)) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        for (const QString& text : {label ? label->text() : button ? button->text() : QString(), widget->accessibleName()}) {
            if (reads_english(text) && !own.contains(text)) {
                english.push_back(describe(widget) + " reads \"" + text.toStdString() + "\"");
            }
        }
    }
    return english;
}

class PseudoLanguage : public ::testing::TestWithParam<render::Sample> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Language::install(QString::fromLatin1(Language::PSEUDO))); }
    static void TearDownTestSuite() { Language::install(QStringLiteral("en")); }
};

TEST_P(PseudoLanguage, ShowsEveryTextWholeInsideItsColumnWithAndWithoutClearerText)
{
    std::string all;
    for (const bool clear_text : {false, true}) {
        render::Stage stage(GetParam(), PHONE, LARGEST_TEXT, clear_text);
        for (const std::string& fault : faults_in(stage.host())) {
            all += (clear_text ? "\n  with clearer text: " : "\n  ") + fault;
        }
    }
    EXPECT_TRUE(all.empty()) << GetParam().name << ":" << all;
}

TEST_P(PseudoLanguage, ShowsNoTextLeftInEnglish)
{
    if (GetParam().name.starts_with("kit")) {
        GTEST_SKIP() << "the kit sample's texts are the render tool's own";
    }
    render::Stage stage(GetParam(), PHONE, LARGEST_TEXT);
    std::string all;
    for (const std::string& text : english_in(stage.host())) {
        all += "\n  " + text;
    }
    EXPECT_TRUE(all.empty()) << GetParam().name << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(EveryRenderedState, PseudoLanguage, ::testing::ValuesIn(render::samples()),
                         [](const auto& info) { return render::test_name(info.param); });

}  // namespace
}  // namespace tuckery
