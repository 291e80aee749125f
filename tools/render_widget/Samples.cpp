#include "Samples.h"

// Add a widget here with one line: {"name", "what it shows", [] { return new Widget(...); }},

namespace tuckery::render {

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> all = {
        {"kit", "headings, body text, buttons, icons, panels and frames", kit_sample},
    };
    return all;
}

}  // namespace tuckery::render
