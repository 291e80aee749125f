/*
 * Reads a record's value as text and passes it to Qt's translator under the given context. A
 * fallback is returned untranslated, so it must already be in the player's language.
 */
#include "ui/ShippedText.h"

#include "core/Json.h"

#include <QCoreApplication>

namespace tuckery {

QString ShippedText::translated(const char* context, const std::string& text)
{
    return text.empty() ? QString() : QCoreApplication::translate(context, text.c_str());
}

QString ShippedText::of(const char* context, const json& record, std::string_view key, const QString& fallback)
{
    const std::string text = Json::to_text(Json::get(record, key));
    return text.empty() ? fallback : translated(context, text);
}

}  // namespace tuckery
