#pragma once
// Texts of the shipped data files, in the player's language. Each file has a context of its own
// in the text catalogue, where tools/translations/data_texts.py lists the texts the screens
// show; a text the language lacks reads as the file has it.

#include "core/Json.h"

#include <QString>

#include <string>
#include <string_view>

namespace tuckery {

class ShippedText {
public:
    ShippedText() = delete;

    // data/guests.json, and Crumb's name and role, which the code holds.
    static constexpr const char* GUESTS = "Guests";
    // data/events.json.
    static constexpr const char* EVENTS = "HotelEvents";

    // A text of the context, translated; the empty text stays empty.
    static QString translated(const char* context, const std::string& text);
    // The text under key of a record, translated in the context; fallback when it has none.
    static QString of(const char* context, const json& record, std::string_view key,
                      const QString& fallback = QString());
};

}  // namespace tuckery
