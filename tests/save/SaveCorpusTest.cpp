#include "SaveFixture.h"
#include "WorkingDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tuckery::testing {
namespace {

// Files the save fuzzer found worth keeping: each must still load into a working document,
// survive a few everyday operations and load back as written.
class SaveCorpus : public SaveFixture {};

TEST_F(SaveCorpus, EveryFileLoadsAsAWorkingDocument)
{
    use_shipped_resources();
    const auto corpus = source_dir() / "tests/save/corpus";
    ASSERT_TRUE(std::filesystem::is_directory(corpus));
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        write_save(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        SCOPED_TRACE(entry.path().filename().string());

        SaveGame& save = start();
        EXPECT_EQ(working_document_problem(save.document()), "");
        save.set_player_name(save.player_name());
        save.complete_room("room-01", 1);
        save.complete_daily(Daily::today_key(), 42);
        EXPECT_EQ(working_document_problem(save.document()), "");
        const json written = save.document();
        EXPECT_EQ(start().document(), written);
    }
}

}  // namespace
}  // namespace tuckery::testing
