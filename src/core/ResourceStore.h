#pragma once
// Every read of a shipped file goes through here. The app plugs in its embedded resources;
// tests and the level generator read a folder on disk.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tuckery {

class ResourceStore {
public:
    enum class Status { Ok, Missing, Unreadable };

    struct Read {
        Status status = Status::Missing;
        std::string bytes;
    };

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool exists(const std::string& path) const = 0;
        virtual Read read(const std::string& path) const = 0;
    };

    // Paths are relative to the store ("data/levels.json"); absolute paths and ".." never resolve.
    static bool exists(std::string_view path);
    static Read read(std::string_view path);

    // nullptr goes back to the default: the working directory.
    static void set_backend(std::shared_ptr<const Backend> backend);
    static std::shared_ptr<const Backend> backend();

    static bool is_safe_path(std::string_view path);
};

// A folder on disk as the store.
class DirectoryStore final : public ResourceStore::Backend {
public:
    explicit DirectoryStore(std::filesystem::path root);
    bool exists(const std::string& path) const override;
    ResourceStore::Read read(const std::string& path) const override;

private:
    std::filesystem::path root_;
};

// Points the store somewhere else for the lifetime of a scope (tests).
class ScopedResourceStore {
public:
    explicit ScopedResourceStore(std::filesystem::path root);
    ~ScopedResourceStore();
    ScopedResourceStore(const ScopedResourceStore&) = delete;
    ScopedResourceStore& operator=(const ScopedResourceStore&) = delete;

private:
    std::shared_ptr<const ResourceStore::Backend> previous_;
};

}  // namespace tuckery
