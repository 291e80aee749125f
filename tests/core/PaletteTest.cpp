#include "core/Palette.h"

#include <gtest/gtest.h>

namespace tuckery {
namespace {

TEST(Palette, RegionColoursRepeatEveryEightLabels)
{
    for (int label = 0; label < 8; ++label) {
        EXPECT_EQ(Palette::region_color(label + 8), Palette::region_color(label));
        for (int other = label + 1; other < 8; ++other) {
            EXPECT_NE(Palette::region_color(label), Palette::region_color(other)) << label << " vs " << other;
        }
    }
}

}  // namespace
}  // namespace tuckery
