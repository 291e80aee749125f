// The kit's tests read the shipped files the way the app does: embedded in the binary, so
// they pass from any working directory. They speak English, whatever the system's language.

#include "ui/Language.h"
#include "ui/QtResourceStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace tuckery {
namespace {

class EmbeddedStore final : public ::testing::Environment {
public:
    void SetUp() override
    {
        ResourceStore::set_backend(std::make_shared<QtResourceStore>());
        Language::install(QStringLiteral("en"));
    }
    void TearDown() override { ResourceStore::set_backend(nullptr); }
};

[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new EmbeddedStore);

}  // namespace
}  // namespace tuckery
