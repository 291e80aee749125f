#pragma once
// A resource store whose every file exists but cannot be read, installed for a scope: the
// one failure a folder on disk cannot show when the tests run as root.

#include "core/ResourceStore.h"

#include <memory>

namespace tuckery::testing {

class UnreadableStore final : public ResourceStore::Backend {
public:
    bool exists(const std::string&) const override { return true; }
    ResourceStore::Read read(const std::string&) const override { return {ResourceStore::Status::Unreadable, {}}; }
};

class ScopedUnreadableStore {
public:
    ScopedUnreadableStore() : previous_(ResourceStore::backend())
    {
        ResourceStore::set_backend(std::make_shared<UnreadableStore>());
    }
    ~ScopedUnreadableStore() { ResourceStore::set_backend(previous_); }
    ScopedUnreadableStore(const ScopedUnreadableStore&) = delete;
    ScopedUnreadableStore& operator=(const ScopedUnreadableStore&) = delete;

private:
    std::shared_ptr<const ResourceStore::Backend> previous_;
};

}  // namespace tuckery::testing
