// Every state the render tool draws, with clearer text on, at the normal and the largest text
// size: every text is the kit's, at least its smallest base size, and reaches its contrast on what
// lies behind it.

#include "Samples.h"
#include "Stage.h"

#include "core/Palette.h"
#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <QAbstractButton>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tuckery {
namespace {

constexpr QSize PHONE = {390, 844};
// Large text needs only 3:1: 18 units and more.
constexpr int LARGE_TEXT = 18;
constexpr double LARGE_CONTRAST = 3.0;
// What a screen's own texts lie on where no panel or button is behind them: the wallpapers under
// their cream veil are all lighter than this.
constexpr Color PAGE = Palette::PAPER_DARK;

std::string describe(const QWidget* widget, const QString& text)
{
    return std::string(widget->metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

// The surface a text is drawn on: the nearest kit button's fill in its state, or the nearest opaque
// panel, or the page.
Color ground_of(const QWidget* widget)
{
    for (const QWidget* up = widget; up; up = up->parentWidget()) {
        if (const auto* button = qobject_cast<const KitButton*>(up)) {
            return UI::color_of(button->current_fill());
        }
        if (const auto* panel = qobject_cast<const Panel*>(up); panel && panel->box_style().fill.alpha() == 255) {
            return UI::color_of(panel->box_style().fill);
        }
    }
    return PAGE;
}

// A row faded because its control cannot be used now (the hold time while double-tap places):
// an inactive control, which keeps its faded look.
bool inactive(const QWidget* widget)
{
    for (const QWidget* up = widget; up; up = up->parentWidget()) {
        if (up->graphicsEffect()) {
            for (const QWidget* control : up->findChildren<QWidget*>()) {
                if (!control->isEnabled()) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool faded(const QWidget* widget)
{
    for (const QWidget* up = widget; up; up = up->parentWidget()) {
        if (up->graphicsEffect()) {
            return true;
        }
    }
    return false;
}

void check_text(const QWidget* widget, const QString& text, const Color& color, double scale,
                std::vector<std::string>& faults)
{
    const QVariant base = widget->property(UI::BASE_FONT_SIZE);
    if (!base.isValid()) {
        faults.push_back(describe(widget, text) + " has no kit text size");
        return;
    }
    const int pixels = widget->font().pixelSize();
    if (pixels < UI::scaled_size(UI::CLEAR_MIN_BASE, scale)) {
        faults.push_back(describe(widget, text) + " is " + std::to_string(pixels) + " px");
    }
    if (inactive(widget)) {
        return;
    }
    if (faded(widget)) {
        faults.push_back(describe(widget, text) + " is faded");
        return;
    }
    const Color ground = ground_of(widget);
    const double contrast = Color::contrast(color, ground);
    const double needed = pixels >= UI::scaled_size(LARGE_TEXT, scale) ? LARGE_CONTRAST : Palette::TEXT_CONTRAST;
    if (contrast < needed) {
        faults.push_back(describe(widget, text) + " reaches " + std::to_string(contrast) + ":1 on its ground");
    }
}

std::vector<std::string> faults_in(const QWidget& host, double scale)
{
    std::vector<std::string> faults;
    for (const QWidget* widget : host.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&host)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
            check_text(label, label->text(), UI::color_of(label->palette().color(label->foregroundRole())), scale, faults);
        } else if (const auto* button = qobject_cast<const KitButton*>(widget); button && !button->text().isEmpty()) {
            check_text(button, button->text(), UI::color_of(button->current_text()), scale, faults);
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            check_text(field, field->text(), Palette::INK, scale, faults);
        }
    }
    return faults;
}

class ClearText : public ::testing::TestWithParam<std::tuple<render::Sample, double>> {};

TEST_P(ClearText, EveryTextIsLargeEnoughAndReadsOnWhatLiesBehindIt)
{
    const auto& [sample, scale] = GetParam();
    render::Stage stage(sample, PHONE, scale, true);
    std::string all;
    for (const std::string& fault : faults_in(stage.host(), scale)) {
        all += "\n  " + fault;
    }
    EXPECT_TRUE(all.empty()) << sample.name << " at " << scale << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(EveryRenderedState, ClearText,
                         ::testing::Combine(::testing::ValuesIn(render::samples()), ::testing::Values(1.0, 1.3)),
                         [](const auto& info) {
                             return render::test_name(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) > 1.0 ? "_largest" : "_normal");
                         });

}  // namespace
}  // namespace tuckery
