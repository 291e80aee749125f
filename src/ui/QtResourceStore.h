#pragma once
// The app's resource store: the shipped files embedded in the binary as Qt resources under ":/".

#include "core/ResourceStore.h"

namespace tuckery {

class QtResourceStore final : public ResourceStore::Backend {
public:
    bool exists(const std::string& path) const override;
    ResourceStore::Read read(const std::string& path) const override;
};

}  // namespace tuckery
