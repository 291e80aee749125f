#pragma once
// A shipped file whose top level must be a JSON array, as the level readers see it.

#include "core/Json.h"
#include "core/ResourceStore.h"

#include <string_view>

namespace tuckery {

class JsonArrayFile {
public:
    enum class Outcome { Ok, Missing, Unreadable, NotArray };

    struct Result {
        Outcome outcome = Outcome::Missing;
        json array = json::array();  // empty unless outcome is Ok
    };

    // One warning per failure, each with a "%s" that becomes the file's path.
    struct Warnings {
        std::string_view missing;
        std::string_view unreadable;
        std::string_view not_array;
    };

    static Result parse(const ResourceStore::Read& read);
    // Reads afresh through the resource store; on failure logs the matching warning and
    // gives an empty array.
    static json load(std::string_view path, const Warnings& warnings);
};

}  // namespace tuckery
