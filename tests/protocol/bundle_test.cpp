/*
 * Checks that bundles survive packing and unpacking, and that malformed ones and unsafe paths are
 * refused.
 */
#include <gtest/gtest.h>

#include "protocol/content.h"

namespace strivix::protocol {
namespace {

TEST(Bundle, CarriesAnyBytesAndIsRefusedWhenCutInsideAFile) {
    // The explicit length of 4 keeps the zero byte, which would otherwise end the string.
    const BundleFiles files{{"data/a.json", std::string("3:\0\xFF", 4)}, {"empty", ""}};
    const std::string bytes = PackBundle(files);
    EXPECT_EQ(UnpackBundle(bytes), files);
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_NE(UnpackBundle(bytes.substr(0, size)), files);
    // The size is the largest 64-bit number: added to an offset, it would wrap round.
    EXPECT_FALSE(UnpackBundle(PackBundle({}) + "1:a18446744073709551615:x"));
}

TEST(Bundle, RefusesPathsThatCouldLeaveTheirFolder) {
    for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a/..", "a//b", "a\\b", ".hidden", "a/"}) {
        EXPECT_FALSE(UnpackBundle(PackBundle({{path, "x"}}))) << path;
    }
}

}  // namespace
}  // namespace strivix::protocol
