/*
 * Checks that pictures are drawn at the size asked for, measured from their headers, kept intact
 * through a PNG file, and refused with an empty result when their bytes make no sense.
 */
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};

TEST(Bitmap, StretchesAnSvgToTheSizeAskedFor) {
    for (const char* size :
         {R"(width="10" height="10")", R"(viewBox="0 0 10 10")", R"(width="20px" height="20px" viewBox="0,0,10,10")"}) {
        SCOPED_TRACE(size);
        const auto bitmap = Bitmap::FromSvg(
            fmt::format(R"(<svg {}><rect x="5" width="5" height="5" fill="red"/></svg>)", size), 200, 20);
        ASSERT_TRUE(bitmap);
        ASSERT_EQ(std::pair(bitmap->Width(), bitmap->Height()), std::pair(200, 20));
        // The rectangle fills the right half and the upper half of a 10 by 10 picture. Stretched
        // to 200 by 20 it covers x from 100 and y up to 10, so the other two points lie just left
        // of it and just below it.
        EXPECT_EQ(bitmap->At(198, 8), kRed);
        EXPECT_EQ(bitmap->At(97, 8).a, 0);
        EXPECT_EQ(bitmap->At(198, 12).a, 0);
    }
}

TEST(Bitmap, ReadsSizeAndSlicesFromTheRootElementOnly) {
    // The stroke width and the inner element's width are decoys that a plain search for "width"
    // would find.
    const auto info = PictureInfo::Read(
        R"(<?xml version="1.0"?><svg stroke-width="3" width='64' height="32" data-slice="1 2 3.5 4"><g width="9"/></svg>)");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->size, Vec2(64, 32));
    EXPECT_EQ(info->slice, (SliceBorders{1, 2, 3.5f, 4}));
}

TEST(Bitmap, SurvivesSavingAsPng) {
    Bitmap bitmap(3, 2);
    // Two columns from x = 2 and two rows from y = -1 overhang the 3 by 2 picture, so one red
    // pixel lands, at (2, 0), and five stay clear.
    bitmap.Paste(Bitmap(2, 2, kRed), 2, -1);
    const std::string path = testing::TempDir() + "bitmap_test.png";
    ASSERT_TRUE(bitmap.SavePng(path));
    std::stringstream bytes;
    bytes << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);

    EXPECT_EQ(PictureInfo::Read(bytes.str()).value().size, Vec2(3, 2));
    const Bitmap loaded = Bitmap::Decode(bytes.str(), 50, 50).value();
    EXPECT_EQ(loaded.At(2, 0), kRed);
    EXPECT_EQ(std::ranges::count(loaded.Pixels(), Pixel{}), 5);
}

TEST(Bitmap, RefusesBrokenFiles) {
    for (const char* bytes : {"", "hello", "<svg", "<svg/>", "<svg width= >", "\x89PNG\r\n\x1a\nrubbish"}) {
        EXPECT_FALSE(Bitmap::Decode(bytes, 8, 8)) << bytes;
    }
}

}  // namespace
}  // namespace engine
