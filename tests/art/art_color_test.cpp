/*
 * Checks that "#" with six or eight hex digits becomes colour channels from 0 to 1, and that other
 * text gives no colour.
 */
#include "art/art_color.h"

#include <gtest/gtest.h>

using game::ArtColor;

namespace {

TEST(ArtColorTest, ReadsSixAndEightDigitHexAndRejectsTheRest) {
    // 2E, 7F and D0 are 46, 127 and 208; without alpha digits the alpha is 1.
    auto opaque = ArtColor::FromHex("#2E7FD0");
    ASSERT_TRUE(opaque);
    EXPECT_NEAR(opaque->r, 46 / 255.0f, 1e-6);
    EXPECT_NEAR(opaque->g, 127 / 255.0f, 1e-6);
    EXPECT_NEAR(opaque->b, 208 / 255.0f, 1e-6);
    EXPECT_EQ(opaque->a, 1);
    auto translucent = ArtColor::FromHex("#ff000080");
    ASSERT_TRUE(translucent);
    EXPECT_NEAR(translucent->a, 128 / 255.0f, 1e-6);
    for (const char* bad : {"2E7FD0", "#2E7FD", "#2E7FD0F", "#GG0000", "", "#"})
        EXPECT_FALSE(ArtColor::FromHex(bad)) << bad;
}

}  // namespace
