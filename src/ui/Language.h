#pragma once
// The language the game speaks: the English forms of texts with a count, and over them the
// embedded translation for the player's language when there is one. Texts a translation lacks,
// and every text when none fits, stay English.

#include <QString>

namespace tuckery {

class Language {
public:
    Language() = delete;

    // Overrides the system's language: a locale name ("de", "pt_BR") or PSEUDO.
    static constexpr const char* OVERRIDE = "TUCKERY_LANGUAGE";
    // The made-up language of longer, accented texts that shows where a text runs out of room.
    static constexpr const char* PSEUDO = "pseudo";

    // Installs the language named by OVERRIDE, or the system's when it is unset or empty.
    static void install();
    // Installs language (a locale name or PSEUDO) in place of the one installed before. True
    // when a translation for it was found; English otherwise.
    static bool install(const QString& language);
};

}  // namespace tuckery
