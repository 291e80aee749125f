/*
 * Puts a path check in front of one backend shared by the whole process: exists and read turn
 * unsafe paths away before the backend sees them and pass on the rest. The backend starts as a
 * folder store on the working directory until set_backend replaces it. ScopedResourceStore keeps
 * the backend it found and puts it back on destruction, so nested scopes must end in reverse
 * order.
 */
#include "core/ResourceStore.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace tuckery {
namespace {

std::shared_ptr<const ResourceStore::Backend>& current()
{
    static std::shared_ptr<const ResourceStore::Backend> backend =
        std::make_shared<DirectoryStore>(std::filesystem::path("."));
    return backend;
}

}  // namespace

bool ResourceStore::is_safe_path(std::string_view path)
{
    // The colon test refuses drive prefixes such as "C:", and with them a name that holds a colon
    // anywhere else.
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos) {
        return false;
    }
    // Whole path components are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool ResourceStore::exists(std::string_view path)
{
    return is_safe_path(path) && current()->exists(std::string(path));
}

ResourceStore::Read ResourceStore::read(std::string_view path)
{
    if (!is_safe_path(path)) {
        // A default Read has the status Missing, so to the caller an unsafe path looks like an
        // absent file.
        return {};
    }
    return current()->read(std::string(path));
}

void ResourceStore::set_backend(std::shared_ptr<const Backend> backend)
{
    current() = backend ? std::move(backend) : std::make_shared<DirectoryStore>(std::filesystem::path("."));
}

std::shared_ptr<const ResourceStore::Backend> ResourceStore::backend() { return current(); }

DirectoryStore::DirectoryStore(std::filesystem::path root) : root_(std::move(root)) {}

bool DirectoryStore::exists(const std::string& path) const
{
    // With an error_code the lookup gives false on failure instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(root_ / path, ec);
}

ResourceStore::Read DirectoryStore::read(const std::string& path) const
{
    if (!exists(path)) {
        return {ResourceStore::Status::Missing, {}};
    }
    std::ifstream in(root_ / path, std::ios::binary);
    if (!in) {
        return {ResourceStore::Status::Unreadable, {}};
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return {ResourceStore::Status::Unreadable, {}};
    }
    return {ResourceStore::Status::Ok, std::move(bytes)};
}

ScopedResourceStore::ScopedResourceStore(std::filesystem::path root) : previous_(ResourceStore::backend())
{
    ResourceStore::set_backend(std::make_shared<DirectoryStore>(std::move(root)));
}

ScopedResourceStore::~ScopedResourceStore() { ResourceStore::set_backend(previous_); }

}  // namespace tuckery
