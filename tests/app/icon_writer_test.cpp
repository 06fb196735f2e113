/*
 * Checks that a draw list is turned into icon files: PNGs of the asked size, the folder layout of
 * an icon theme, and a one-line error when a folder cannot be made. The fixture paints two squares
 * of known colour and owns a scratch folder named after the process, removed after each test.
 * Written pictures are read back as pixels for comparison.
 */
#include "app/icon_writer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

using game::IconWriter;
using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Rgba {
    int r, g, b, a;
};

// A picture of known paint, written into a scratch folder.
class IconWriterTest : public testing::Test {
protected:
    IconWriterTest() {
        list.BeginPass(DrawList::PassId::World, {});  // the viewport (0..1) is the picture
        // At 20 pixels a side the red square's left edge falls inside a pixel, at 0.28 * 20 = 5.6,
        // while the green one ends exactly on a pixel border, at 0.25 * 20 = 5.
        Square(0.28f, 0.28f, 0.72f, 0.72f, Color{1, 0, 0, 1});
        Square(0, 0, 0.25f, 0.25f, Color{0, 1, 0, 0.5f});
    }
    void TearDown() override { fs::remove_all(dir); }

    void Square(float x0, float y0, float x1, float y1, Color c) {
        std::uint32_t a = list.AddVertex({x0, y0}, c), b = list.AddVertex({x1, y0}, c),
                      d = list.AddVertex({x1, y1}, c), e = list.AddVertex({x0, y1}, c);
        // The two triangles share the diagonal from a to d without overlapping; an overlap would
        // blend the translucent square twice.
        list.AddTriangle(a, b, d);
        list.AddTriangle(a, d, e);
    }

    // The pixels of a PNG as straight RGBA, row by row from the top; empty when it cannot be read.
    static std::vector<Rgba> Read(const fs::path& file, int& side) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        std::vector<Rgba> pixels;
        if (!rgba) return pixels;
        side = rgba->w;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                // Rows are stepped by pitch, which can be larger than four bytes times the width.
                const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
                pixels.push_back({p[0], p[1], p[2], p[3]});
            }
        SDL_FreeSurface(rgba);
        return pixels;
    }

    DrawList list;
    const fs::path dir = fs::temp_directory_path() / ("reefblade-icon-" + std::to_string(::getpid()));
};

// Outside the paint it is see-through; translucent and edge pixels keep their colour (averaging does not
// darken them) with the coverage in their alpha.
TEST_F(IconWriterTest, PngIsScaledDownWithStraightColoursAndCoverageInAlpha) {
    const fs::path file = dir / "icon.png";
    ASSERT_TRUE(IconWriter::WritePng(list, 20, file));
    int side = 0;
    std::vector<Rgba> pixels = Read(file, side);
    ASSERT_EQ(side, 20);
    ASSERT_EQ(pixels.size(), 400u);
    // Row 0 is the top while the paint's y grows upwards, so the green square at y 0 to 0.25 lies
    // in rows 15 to 19.
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * side + x)]; };
    struct Case {
        const char* what;
        int x, y;
        Rgba expected;
        int alphaSlack;
    };
    // Pixel 5 spans 5 to 6 and the red paint starts at 5.6, so 0.4 of it is covered: 0.4 * 255 =
    // 102. Green at half alpha gives 127.5, hence 128 with some slack.
    for (const Case& c : {
             Case{"outside the paint", 19, 0, {0, 0, 0, 0}, 0},
             Case{"inside the red square", 10, 10, {255, 0, 0, 255}, 0},
             Case{"half-transparent green", 2, 17, {0, 255, 0, 128}, 2},
             Case{"the red square's edge pixel, covered 40 %", 5, 10, {255, 0, 0, 102}, 8},
         }) {
        const Rgba p = at(c.x, c.y);
        // A fully transparent pixel has no visible colour, so only its alpha is compared.
        if (c.expected.a > 0) {
            EXPECT_NEAR(p.r, c.expected.r, 2) << c.what;
            EXPECT_NEAR(p.g, c.expected.g, 2) << c.what;
            EXPECT_NEAR(p.b, c.expected.b, 2) << c.what;
        }
        EXPECT_NEAR(p.a, c.expected.a, c.alphaSlack) << c.what;
    }
}

TEST_F(IconWriterTest, WritesTheIconThemesLayout) {
    const int sizes[] = {16, 48};
    ASSERT_TRUE(IconWriter::WriteAll(list, dir, sizes));
    for (const char* file :
         {"16x16/apps/reefblade.png", "48x48/apps/reefblade.png", "scalable/apps/reefblade.svg"})
        EXPECT_TRUE(fs::is_regular_file(dir / file)) << file;
    int side = 0;
    EXPECT_EQ(Read(dir / "48x48/apps/reefblade.png", side).size(), 48u * 48u);
}

TEST_F(IconWriterTest, AFolderThatCannotBeMadeFailsWithOneLine) {
    fs::create_directories(dir);
    // A regular file stands where the writer needs a folder, so making that folder must fail.
    std::ofstream(dir / "file") << "in the way";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(IconWriter::WritePng(list, 16, dir / "file" / "icon.png"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
