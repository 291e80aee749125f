/*
 * Loads the campaign rooms by handing JsonArrayFile the file's path and a warning text for each
 * failure.
 */
#include "content/Levels.h"

#include "content/JsonArrayFile.h"

namespace tuckery {

json Levels::load_all()
{
    static constexpr JsonArrayFile::Warnings warnings{
        "No level file at %s. Run tools/generate_levels.",
        "Could not open %s.",
        "%s did not contain a JSON array.",
    };
    return JsonArrayFile::load(PATH, warnings);
}

}  // namespace tuckery
