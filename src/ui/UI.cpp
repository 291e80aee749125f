#include "ui/UI.h"

#include "core/Json.h"
#include "save/SaveGame.h"
#include "ui/Resources.h"
#include "ui/Vibration.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace tuckery {
namespace {

std::optional<double> number_in(const json& value)
{
    if (value.is_number()) {
        return value.get<double>();
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    // The whole text must be the number ("1.3", not "1.3x").
    const std::string text = value.get<std::string>();
    const std::optional<json> parsed = Json::parse(text);
    if (!parsed || !parsed->is_number()) {
        return std::nullopt;
    }
    return parsed->get<double>();
}

bool setting_on(std::string_view key)
{
    const SaveGame* save = SaveGame::instance();
    if (!save) {
        return false;
    }
    const json value = save->get_setting(key);
    return value.is_boolean() && value.get<bool>();
}

}  // namespace

const QFont& UI::heading_font()
{
    static const QFont font = Resources::variable_font(FONT_HEADING_BASE, HEADING_WGHT);
    return font;
}

const QFont& UI::body_font()
{
    static const QFont font = Resources::variable_font(FONT_BODY_BASE, BODY_WGHT);
    return font;
}

double UI::ui_scale()
{
    const SaveGame* save = SaveGame::instance();
    if (!save) {
        return 1.0;
    }
    const std::optional<double> scale = number_in(save->get_setting("ui_scale"));
    return scale && std::isfinite(*scale) && *scale > 0.0 ? *scale : 1.0;
}

int UI::scaled_size(int base, double scale)
{
    // The nudge keeps products such as 10 × 1.15 on the half they mean to be.
    const double value = base * scale;
    const double rounded = std::round(value + std::copysign(1e-9, value));
    return std::max(MIN_FONT_SIZE, static_cast<int>(rounded));
}

void UI::_show_scaled(QWidget* widget, int base, double scale)
{
    QFont font = widget->font();
    font.setPixelSize(scaled_size(base, scale));
    widget->setFont(font);
}

void UI::set_font_size(QWidget* widget, int base)
{
    if (!widget) {
        return;
    }
    widget->setProperty(BASE_FONT_SIZE, base);
    _show_scaled(widget, base, ui_scale());
}

void UI::apply_scale(QObject* root)
{
    if (!root) {
        return;
    }
    const double scale = ui_scale();
    const auto visit = [scale](auto&& self, QObject* node) -> void {
        if (auto* widget = qobject_cast<QWidget*>(node)) {
            const QVariant base = widget->property(BASE_FONT_SIZE);
            if (base.isValid()) {
                _show_scaled(widget, base.toInt(), scale);
            }
        }
        const QObjectList children = node->children();
        for (QObject* child : children) {
            self(self, child);
        }
    };
    visit(visit, root);
}

void UI::haptic(bool strong)
{
    if (!setting_on("haptics") || !Vibration::on_android()) {
        return;
    }
    Vibration::vibrate(strong ? HAPTIC_STRONG_MS : HAPTIC_WEAK_MS);
}

QString UI::place_hint()
{
    const SaveGame* save = SaveGame::instance();
    const bool double_tap = !save || setting_on("double_tap_place");
    return double_tap ? QStringLiteral("Tap = X · Double-tap or right-click = check in")
                      : QStringLiteral("Tap = X · Hold or right-click = check in");
}

bool UI::is_mobile()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

int UI::safe_top() { return is_mobile() ? 30 : 20; }

int UI::safe_bottom() { return is_mobile() ? 24 : 14; }

}  // namespace tuckery
