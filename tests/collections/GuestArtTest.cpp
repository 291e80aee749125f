// The shipped pictures and music: every picture the game shows is a real PNG drawn large
// enough for a phone screen, and the lot stays small enough to ship.

#include "collections/Guests.h"
#include "core/ResourceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tuckery {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t BUDGET_BYTES = 8'000'000;
constexpr std::array<const char*, 5> WALLPAPERS = {"cream", "sage", "rose", "dusk", "gold"};

std::string wallpaper_path(const char* id) { return std::string("assets/backgrounds/") + id + ".png"; }

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct Picture {
    std::string path;
    Size least;  // twice the size the game shows it at, or the wallpaper's full screen
};

std::string head_bytes(const fs::path& file, std::size_t count)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// A PNG's size from its signature and first chunk, which must be the image header.
std::optional<Size> png_size(const fs::path& file)
{
    static const std::string SIGNATURE = "\x89PNG\r\n\x1a\n";
    const std::string bytes = head_bytes(file, 24);
    if (bytes.size() < 24 || bytes.compare(0, 8, SIGNATURE) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    return Size{big_endian(bytes, 16), big_endian(bytes, 20)};
}

// Seconds of MPEG-1 Layer III audio, from the frame count of the encoder's info frame.
std::optional<double> mp3_seconds(const fs::path& file)
{
    const std::string bytes = head_bytes(file, 256);
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xff || (static_cast<unsigned char>(bytes[1]) & 0xfe) != 0xfa) {
        return std::nullopt;
    }
    constexpr std::array<double, 3> RATES = {44100, 48000, 32000};
    const unsigned rate_index = (static_cast<unsigned char>(bytes[2]) >> 2) & 3;
    std::size_t tag = bytes.find("Xing");
    if (tag == std::string::npos) {
        tag = bytes.find("Info");
    }
    if (rate_index > 2 || tag == std::string::npos || tag + 12 > bytes.size() || (big_endian(bytes, tag + 4) & 1) == 0) {
        return std::nullopt;
    }
    return big_endian(bytes, tag + 8) * 1152.0 / RATES[rate_index];
}

std::vector<Picture> shipped_pictures()
{
    std::vector<Picture> pictures = {
        {"art/crumb_head.png", {192, 192}},
        {"art/guests/cards/crumb.png", {360, 360}},
    };
    for (const char* wallpaper : WALLPAPERS) {
        pictures.push_back({wallpaper_path(wallpaper), {1080, 1920}});
    }
    for (const std::string& id : Guests::ids()) {
        pictures.push_back({"art/guests/heads/" + id + ".png", {192, 192}});
        pictures.push_back({Guests::portrait(id, "cards"), {360, 360}});
        pictures.push_back({Guests::portrait(id, "thumbs"), {188, 192}});
    }
    return pictures;
}

std::uintmax_t bytes_under(const fs::path& folder)
{
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    return total;
}

class ShippedArt : public ::testing::Test {
protected:
    void SetUp() override { Guests::reset_cache(); }
    void TearDown() override { Guests::reset_cache(); }

    ScopedResourceStore store_{testing::source_dir()};
};

// The first frame waits for its wallpaper: a palette leaves a third of the data to inflate.
TEST_F(ShippedArt, StoresEveryWallpaperWithAPalette)
{
    constexpr std::size_t COLOUR_TYPE_AT = 25;  // in the image header, after the size and bit depth
    constexpr char PALETTE = 3;
    for (const char* wallpaper : WALLPAPERS) {
        const std::string bytes = head_bytes(testing::source_dir() / wallpaper_path(wallpaper), COLOUR_TYPE_AT + 1);
        ASSERT_EQ(bytes.size(), COLOUR_TYPE_AT + 1) << wallpaper;
        EXPECT_EQ(bytes[COLOUR_TYPE_AT], PALETTE) << wallpaper;
    }
}

TEST_F(ShippedArt, DrawsEveryPictureTheGameShowsAsAPngAtLeastTwiceItsShownSize)
{
    ASSERT_FALSE(Guests::ids().empty());
    for (const Picture& picture : shipped_pictures()) {
        SCOPED_TRACE(picture.path);
        const std::optional<Size> size = png_size(testing::source_dir() / picture.path);
        ASSERT_TRUE(size.has_value());
        EXPECT_GE(size->width, picture.least.width);
        EXPECT_GE(size->height, picture.least.height);
    }
}

TEST_F(ShippedArt, DrawsEveryHeadSquareSoItSitsRoundOnABoardCell)
{
    std::vector<std::string> heads = {"art/crumb_head.png"};
    for (const std::string& id : Guests::ids()) {
        heads.push_back("art/guests/heads/" + id + ".png");
    }
    for (const std::string& head : heads) {
        SCOPED_TRACE(head);
        const std::optional<Size> size = png_size(testing::source_dir() / head);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, size->height);
    }
}

TEST_F(ShippedArt, KeepsPicturesAndMusicTogetherUnderEightMegabytes)
{
    const fs::path root = testing::source_dir();
    const std::uintmax_t total = bytes_under(root / "art") + bytes_under(root / "assets/backgrounds") + bytes_under(root / "assets/audio");
    EXPECT_GT(total, 0u);
    EXPECT_LT(total, BUDGET_BYTES);
}

TEST_F(ShippedArt, ShipsALoungeLoopOfAtLeastAMinute)
{
    const std::optional<double> seconds = mp3_seconds(testing::source_dir() / "assets/audio/lounge_main.mp3");
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GE(*seconds, 60.0);
}

TEST(PictureCheck, TakesNeitherTextNorACutOffHeaderForAPicture)
{
    const testing::TempDir dir;
    for (const std::string& text : {std::string("not a picture at all, just words"), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)}) {
        EXPECT_FALSE(png_size(dir.write("bad.png", text)).has_value());
    }
    EXPECT_FALSE(mp3_seconds(dir.write("bad.mp3", "ID3 but nothing after it")).has_value());
}

}  // namespace
}  // namespace tuckery
