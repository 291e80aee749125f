#include "collections/Guests.h"

#include "core/ResourceStore.h"

namespace tuckery {
namespace {

// Process-wide: the catalogue is shipped, read-only data, so once loaded it never changes.
json& cache()
{
    static json catalogue = json::array();
    return catalogue;
}

std::string id_of(const json& record) { return Json::to_text(Json::get(record, "id")); }

}  // namespace

const json& Guests::all()
{
    json& catalogue = cache();
    // An empty catalogue (including an empty array on disk) is looked for again on every call.
    if (catalogue.empty()) {
        const auto file = ResourceStore::read(PATH);
        if (file.status == ResourceStore::Status::Ok) {
            if (auto parsed = Json::parse(file.bytes); parsed && parsed->is_array()) {
                catalogue = std::move(*parsed);
            }
        }
    }
    return catalogue;
}

json Guests::by_id(std::string_view id)
{
    for (const auto& record : all()) {
        if (id_of(record) == id) {
            return record;
        }
    }
    return json::object();
}

std::vector<std::string> Guests::ids()
{
    std::vector<std::string> result;
    for (const auto& record : all()) {
        result.push_back(id_of(record));
    }
    return result;
}

json Guests::for_room(int room_number)
{
    for (const auto& record : all()) {
        if (Json::to_int(Json::get(record, "unlock_room"), -1) == room_number) {
            return record;
        }
    }
    return json::object();
}

std::string Guests::portrait(std::string_view id, std::string_view size)
{
    if (size == "full") {
        return "art/guests/cards/" + std::string(id) + ".png";
    }
    return "art/guests/" + std::string(size) + "/" + std::string(id) + ".png";
}

void Guests::reset_cache() { cache() = json::array(); }

}  // namespace tuckery
