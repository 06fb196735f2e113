/*
 * Checks that a drawing registered under a name receives the sprite and tint, and that the
 * painter, not the drawing, works the tint into the colours. The painter writes into the draw
 * list's world pass, and the tests read triangles and vertex colours back from there. An empty
 * registration and an unknown name cover the paths where no drawing runs.
 */
#include "engine/render/sprite_art.h"

#include <gtest/gtest.h>

#include "support/draw_probe.h"

using namespace engine;
using test::DrawProbe;

namespace {

class SpriteArtTest : public testing::Test {
protected:
    SpriteArtTest() { list.BeginPass(DrawList::PassId::World, {}); }
    const DrawPass& pass() const { return list.pass(DrawList::PassId::World); }

    test::ScopedSpriteArt art;
    DrawList list;
    Painter painter{list};
};

TEST_F(SpriteArtTest, ARegisteredDrawingFillsTheSpriteBoxTinted) {
    Sprite seen;
    Color tintSeen;
    SpriteArt::Register("shell", [&](Painter& p, const Sprite& s, Color tint) {
        seen = s;
        tintSeen = tint;
        p.FillRect({0, 0, s.size.x, s.size.y}, {1, 0.5f, 1, 1});
    });
    ASSERT_TRUE(SpriteArt::Has("shell"));
    SpriteArt::Paint(painter, Sprite{"shell", {40, 20}}, {0.5f, 1, 1, 0.5f});
    EXPECT_EQ(seen.size, (Vector2{40, 20}));
    EXPECT_EQ(tintSeen, (Color{0.5f, 1, 1, 0.5f}));
    // One fill of the whole box gives 40 * 20 = 800.
    EXPECT_FLOAT_EQ(DrawProbe::Area(pass()), 800);
    // Channel by channel, (1, 0.5, 1, 1) times (0.5, 1, 1, 0.5) is (0.5, 0.5, 1, 0.5).
    EXPECT_EQ(pass().vertices[0].color, (Color{0.5f, 0.5f, 1, 0.5f})) << "the painter applies the tint";
    painter.FillTriangle({0, 0}, {1, 0}, {0, 1}, Color::white());
    EXPECT_EQ(pass().vertices.back().color, Color::white()) << "the tint ends with the drawing";
}

TEST_F(SpriteArtTest, RegisteringAnEmptyDrawingRemovesTheName) {
    test::ScopedSpriteArt::Box("rock");
    SpriteArt::Register("rock", {});
    EXPECT_FALSE(SpriteArt::Has("rock"));
}

TEST_F(SpriteArtTest, AnUnknownNameShowsAMagentaOutlineOnlyInDebugBuilds) {
    SpriteArt::Paint(painter, Sprite{"nobody-drew-this", {50, 30}}, Color::white());
#ifdef NDEBUG
    EXPECT_EQ(pass().triangleCount(), 0u);
#else
    ASSERT_EQ(pass().triangleCount(), 8u) << "a closed four-sided outline";
    for (std::uint32_t i : pass().indices) EXPECT_EQ(pass().vertices[i].color, SpriteArt::PLACEHOLDER_COLOR);
    // Bounds take in the line's width, so the outline must end at the box's edges instead of
    // straddling them.
    engine::Aabb box = DrawProbe::Bounds(pass());
    EXPECT_NEAR(box.min.x, 0, 1e-4);
    EXPECT_NEAR(box.max.x, 50, 1e-4);
    EXPECT_NEAR(box.max.y, 30, 1e-4);
#endif
}

}  // namespace
