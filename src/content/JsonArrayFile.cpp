/*
 * Turns the outcome of a resource read into either a JSON array or a reason for not having one.
 * parse does the sorting without logging, so a caller that expects a missing file can stay quiet,
 * and load adds the matching warning on top.
 */
#include "content/JsonArrayFile.h"

#include "core/Log.h"

#include <string>

namespace tuckery {
namespace {

std::string with_path(std::string_view format, std::string_view path)
{
    std::string text(format);
    // Only the first "%s" is replaced, and a format without one comes back unchanged.
    if (const auto at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, path);
    }
    return text;
}

}  // namespace

JsonArrayFile::Result JsonArrayFile::parse(const ResourceStore::Read& read)
{
    switch (read.status) {
    case ResourceStore::Status::Missing:
        return {Outcome::Missing};
    case ResourceStore::Status::Unreadable:
        return {Outcome::Unreadable};
    case ResourceStore::Status::Ok:
        break;
    }
    auto value = Json::parse(read.bytes);
    if (!value || !value->is_array()) {
        return {Outcome::NotArray};
    }
    return {Outcome::Ok, std::move(*value)};
}

json JsonArrayFile::load(std::string_view path, const Warnings& warnings)
{
    Result result = parse(ResourceStore::read(path));
    switch (result.outcome) {
    case Outcome::Ok:
        break;
    case Outcome::Missing:
        Log::warning(with_path(warnings.missing, path));
        break;
    case Outcome::Unreadable:
        Log::warning(with_path(warnings.unreadable, path));
        break;
    case Outcome::NotArray:
        Log::warning(with_path(warnings.not_array, path));
        break;
    }
    // On a failure this is the empty array Result starts with, so callers can loop over it without
    // a check.
    return std::move(result.array);
}

}  // namespace tuckery
