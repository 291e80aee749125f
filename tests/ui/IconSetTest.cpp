// The shipped icon set: vector drawings large enough that every kit size scales them down.

#include "ui/Resources.h"

#include "support/TempDir.h"

#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tuckery {
namespace {

// The tests that read SVG text take it from the source tree, while Resources::picture below is
// given a path relative to the resource root.
const std::filesystem::path ICONS = testing::source_dir() / "assets/icons";

// Looks at the top folder alone, and directory_iterator gives no fixed order, so the tests must
// not depend on one.
std::vector<std::filesystem::path> icon_files()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ICONS)) {
        if (entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    return files;
}

// Reads the bytes unchanged and decodes them as UTF-8. A file that cannot be opened gives an empty
// text, which then fails the checks made on it.
QString text_of(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return QString::fromStdString({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

TEST(IconSet, HoldsAtLeastTenVectorIconsEachDrawnAtNinetySixOrLarger)
{
    const std::vector<std::filesystem::path> files = icon_files();
    EXPECT_GE(files.size(), 10u);
    // Accepts a view box that starts at 0 0 and separates its numbers with white space; commas
    // would not match. The captures are width and height.
    const QRegularExpression view_box(QStringLiteral(R"(viewBox="\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*")"));
    for (const auto& file : files) {
        const QRegularExpressionMatch match = view_box.match(text_of(file));
        // Stops at the first drawing without such a view box, as there would be no sizes to read.
        ASSERT_TRUE(match.hasMatch()) << file;
        EXPECT_GE(match.captured(1).toDouble(), 96.0) << file;
        EXPECT_GE(match.captured(2).toDouble(), 96.0) << file;
        EXPECT_TRUE(QSvgRenderer(text_of(file).toUtf8()).isValid()) << file;
    }
}

TEST(IconSet, HasTheIconsTheScreensName)
{
    // A fixed list, because the count of ten above would still pass if one of these were renamed.
    for (const char* name : {"arrow-left", "settings", "leaf", "star_gold", "star_white", "undo", "hint", "book",
                             "calendar", "share", "profile", "trophy", "lock", "check"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(ICONS / (std::string(name) + ".svg"))) << name;
    }
}

TEST(IconSet, DrawsInRoundInkStrokesAndTheStarsInTheirOwnColours)
{
    for (const auto& file : icon_files()) {
        const QString name = QString::fromStdString(file.stem().string());
        const QString svg = text_of(file);
        if (name == "star_gold") {
            EXPECT_TRUE(svg.contains("#e7b45c"));
        } else if (name == "star_white") {
            EXPECT_TRUE(svg.contains("#fffaf0"));
        } else {
            // The match is on exact text: the colour must be in lower-case hex and in a stroke
            // attribute. The same colour inside a style attribute would fail.
            EXPECT_TRUE(svg.contains("stroke=\"#4a3528\"")) << file;
            EXPECT_TRUE(svg.contains("stroke-linecap=\"round\"")) << file;
            EXPECT_TRUE(svg.contains("stroke-linejoin=\"round\"")) << file;
        }
    }
}

TEST(IconSet, ScalesDownToTheSmallestKitIconWithSomethingVisible)
{
    for (const auto& file : icon_files()) {
        const std::string path = "assets/icons/" + file.filename().string();
        const QImage image = Resources::picture(path, QSize(18, 18));
        ASSERT_FALSE(image.isNull()) << path;
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Counts pixels more than half opaque, so faint edge smoothing does not pass for a
                // visible drawing. At least 16 are needed, out of 324 in an 18 by 18 picture.
                drawn += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 15) << path;
    }
}

}  // namespace
}  // namespace tuckery
