#include "save/HotelEvents.h"

#include "core/ResourceStore.h"

namespace tuckery {
namespace {

json& cache()
{
    static json definitions = json::array();
    return definitions;
}

// Entries that are not objects carry nothing an event needs, so they are left out.
json read_definitions()
{
    json definitions = json::array();
    const auto file = ResourceStore::read(HotelEvents::PATH);
    if (file.status != ResourceStore::Status::Ok) {
        return definitions;
    }
    const auto parsed = Json::parse(file.bytes);
    if (!parsed || !parsed->is_array()) {
        return definitions;
    }
    for (const json& entry : *parsed) {
        if (entry.is_object()) {
            definitions.push_back(entry);
        }
    }
    return definitions;
}

}  // namespace

const json& HotelEvents::all()
{
    if (cache().empty()) {
        cache() = read_definitions();
    }
    return cache();
}

void HotelEvents::reset_cache() { cache() = json::array(); }

}  // namespace tuckery
