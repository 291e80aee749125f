// Qt's side of the resource store: pictures, vector icons and fonts read through the store.

#include "ui/Resources.h"

#include "core/ResourceStore.h"
#include "support/TempDir.h"
#include "ui/QtResourceStore.h"
#include "ui/UI.h"

#include <QBuffer>
#include <QColor>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tuckery {
namespace {

using testing::TempDir;

// Twice as wide as high and filled with one opaque colour, so a transparent pixel in a result
// marks a place the drawing did not reach.
constexpr const char* WIDE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)"
    R"(<rect width="200" height="100" fill="#e89a3c"/></svg>)";

// Encodes a picture in memory. The string holds raw bytes, zeros included, so its length counts
// and not a terminator.
std::string png_of(const QColor& color, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Read in binary so that line endings stay as they are. A file that cannot be opened gives an
// empty string.
std::string contents_of(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder is declared first because the store is built on its path, and it is removed only
// after the store is gone.
class StoreFolder : public ::testing::Test {
protected:
    TempDir dir_;
    ScopedResourceStore store_{dir_.path()};
};

TEST_F(StoreFolder, LoadsAPictureFromTheStore)
{
    dir_.write("art/dot.png", png_of(QColor(0x4a, 0x35, 0x28), QSize(3, 2)));
    const QImage image = Resources::image("art/dot.png");
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0x4a, 0x35, 0x28));
    EXPECT_EQ(Resources::pixmap("art/dot.png").size(), QSize(3, 2));
}

TEST_F(StoreFolder, MissingOrDamagedPicturesAreNull)
{
    // This file exists but cannot be decoded, so it fails at a later step than the missing one;
    // callers see a null image in both cases.
    dir_.write("art/broken.png", "not a picture");
    EXPECT_TRUE(Resources::image("art/missing.png").isNull());
    EXPECT_TRUE(Resources::image("art/broken.png").isNull());
    EXPECT_TRUE(Resources::picture("art/broken.png", QSize(10, 10)).isNull());
    EXPECT_TRUE(Resources::picture("assets/icons/missing.svg", QSize(10, 10)).isNull());
    EXPECT_TRUE(Resources::image("../outside.png").isNull());
}

TEST_F(StoreFolder, DrawsAVectorPictureFittedAndCentredAtTheDevicePixelRatio)
{
    dir_.write("assets/icons/wide.svg", WIDE_SVG);
    const QImage image = Resources::picture("assets/icons/wide.svg", QSize(40, 40), 2.0);
    ASSERT_EQ(image.size(), QSize(80, 80));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2.0);
    // A 2:1 drawing fitted into a square fills a band across the middle.
    EXPECT_EQ(image.pixelColor(40, 40).rgb(), QColor(0xe8, 0x9a, 0x3c).rgb());
    // At ratio 2 the image has 80 by 80 pixels. The drawing fits as 80 by 40 and covers rows 20 to
    // 59, so rows 5 and 75 stay clear while the middle is filled.
    EXPECT_EQ(image.pixelColor(40, 5).alpha(), 0);
    EXPECT_EQ(image.pixelColor(40, 75).alpha(), 0);
}

TEST_F(StoreFolder, CoversOrStretchesWhenAsked)
{
    dir_.write("assets/icons/wide.svg", WIDE_SVG);
    // Expanding scales the drawing to 80 by 40 and shows 40 of its width, while ignoring the ratio
    // squeezes it to 40 by 40. Either way the rows near the top and bottom edge are covered.
    for (const Qt::AspectRatioMode mode : {Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio}) {
        const QImage image = Resources::picture("assets/icons/wide.svg", QSize(40, 40), 1.0, mode);
        EXPECT_EQ(image.pixelColor(20, 1).alpha(), 255) << mode;
        EXPECT_EQ(image.pixelColor(20, 38).alpha(), 255) << mode;
    }
}

TEST_F(StoreFolder, FitsARasterPictureTheSameWay)
{
    dir_.write("art/tall.png", png_of(QColor(0xe7, 0xb4, 0x5c), QSize(10, 20)));
    const QImage image = Resources::picture("art/tall.png", QSize(40, 40));
    ASSERT_EQ(image.size(), QSize(40, 40));
    EXPECT_EQ(image.pixelColor(20, 20).rgb(), QColor(0xe7, 0xb4, 0x5c).rgb());
    // A 10 by 20 picture grows to 20 by 40 and covers columns 10 to 29, so column 3 is empty.
    EXPECT_EQ(image.pixelColor(3, 20).alpha(), 0);
}

TEST_F(StoreFolder, AFontMissingFromTheStoreGivesNoFamily)
{
    EXPECT_TRUE(Resources::font_family("assets/fonts/None.ttf").isEmpty());
    // The fallback is a default-constructed font, so a caller still gets something it can draw
    // with.
    EXPECT_EQ(Resources::variable_font("assets/fonts/None.ttf", 600), QFont());
}

TEST(ShippedFonts, HeadingsAreFredokaAtSemiBoldAndBodyIsNunitoAtRegular)
{
    EXPECT_TRUE(UI::heading_font().family().startsWith(QStringLiteral("Fredoka")));
    EXPECT_TRUE(UI::body_font().family().startsWith(QStringLiteral("Nunito")));
    // QFontInfo describes the font Qt actually matched and not the one requested, so a weight that
    // was asked for but not found would show up here.
    EXPECT_EQ(QFontInfo(UI::heading_font()).weight(), UI::HEADING_WGHT);
    EXPECT_EQ(QFontInfo(UI::body_font()).weight(), UI::BODY_WGHT);
    // Both calls return the same object, so the font is not built anew for every caller.
    EXPECT_EQ(&UI::heading_font(), &UI::heading_font());
}

TEST(QtResourceStoreTest, ReadsTheEmbeddedShippedFilesByTheirStorePaths)
{
    // The test binary embeds the shipped files as the app does.
    const QtResourceStore store;
    ASSERT_TRUE(store.exists("assets/fonts/OFL-Nunito.txt"));
    const ResourceStore::Read read = store.read("assets/fonts/OFL-Nunito.txt");
    EXPECT_EQ(read.status, ResourceStore::Status::Ok);
    // The embedded copy is compared byte for byte with the file in the source tree.
    EXPECT_EQ(read.bytes, contents_of(testing::source_dir() / "assets/fonts/OFL-Nunito.txt"));
}

TEST(QtResourceStoreTest, ReportsAMissingFile)
{
    const QtResourceStore store;
    EXPECT_FALSE(store.exists("data/nothing-here.json"));
    EXPECT_EQ(store.read("data/nothing-here.json").status, ResourceStore::Status::Missing);
    // A folder does not count as existing, even though files can be read from beneath it.
    EXPECT_FALSE(store.exists("assets/fonts"));
}

}  // namespace
}  // namespace tuckery
