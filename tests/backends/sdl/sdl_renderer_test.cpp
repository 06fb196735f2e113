/*
 * Draws small scenes into a real window and checks single pixels of the finished frame. The
 * fixture opens a 320 by 180 window over the SEA background; a test builds its objects, steps a
 * few frames, copies the image out with Pixels and samples it with At. Canvas sizes are given in a
 * 1920 by 1080 layout, so at 320 by 180 six canvas units make one pixel. Sample rows count down
 * from the top, while canvas anchors count up from the bottom.
 */
#include "backends/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "support/draw_probe.h"
#include "window_fixture.h"

using namespace engine;

namespace {

constexpr SDL_Color SEA{0, 0, 64, 255};

// Rows lie one after another, so (8, 175) in a 320 wide image is element 175 * 320 + 8 = 56008.
// There is no range check: x and y must lie inside the image.
test::Rgb At(const std::vector<test::Rgb>& pixels, int width, int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

// A small window over a small scene, drawn through the whole path and read back.
class SdlRendererTest : public test::WindowTest {
protected:
    SdlRendererTest() : WindowTest(320, 180, SEA) {}

    test::ScopedSpriteArt art;
};

TEST_F(SdlRendererTest, DrawsTheWorldAndTheCanvasIntoTheWindow) {
    GameObject& eye = scene().CreateGameObject("Main Camera");
    eye.SetTag(Camera::MAIN_CAMERA_TAG);
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>().orthographicSize = 5;
    SpriteArt::Register("sun", [](Painter& p, const Sprite& s, Color) {
        p.FillCircle(s.size * 0.5f, s.size.x / 2, {1, 1, 0, 1});
    });
    scene().CreateGameObject("sun").AddComponent<SpriteRenderer>().sprite =
        std::make_shared<Sprite>(Sprite{"sun", {4, 4}});

    GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    root.AddComponent<Canvas>();
    // Both anchors and the pivot share one point, which makes the size delta the full size and
    // lets the box grow inward from that corner: {0, 0} is lower left, {0, 1} upper left.
    auto corner = [&](const char* name, Vector2 anchor, Vector2 size) -> GameObject& {
        GameObject& go = scene().CreateGameObject(name, GameObject::TransformKind::Rect);
        go.transform().SetParent(&root.transform(), false);
        auto& rect = static_cast<RectTransform&>(go.transform());
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        return go;
    };
    // 300 by 200 units come to about 50 by 33 pixels, enough to cover the sample taken at (8,
    // 175).
    corner("panel", {0, 0}, {300, 200}).AddComponent<Image>().color = {1, 0, 0, 1};
    Text& title = corner("title", {0, 1}, {900, 300}).AddComponent<Text>();
    title.text = "REEF";
    title.fontSize = 250;
    title.alignment = Text::Alignment::UpperLeft;

    Frames(3);
    const int w = window->pixelWidth(), h = window->pixelHeight();
    std::vector<test::Rgb> pixels = Pixels();
    // Has to stop the test on failure, because At would read past the end of a short image.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h));

    test::Rgb centre = At(pixels, w, w / 2, h / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.b, 60) << "the sun sits in the middle of the view";
    test::Rgb panel = At(pixels, w, w / 40, h - 1 - h / 40);
    EXPECT_GT(panel.r, 200);
    EXPECT_LT(panel.g, 60) << "the red panel fills the lower-left corner";
    test::Rgb sea = At(pixels, w, w - 1 - w / 20, h - 1 - h / 20);
    EXPECT_EQ(sea.b, SEA.b) << "the background shows where nothing is drawn";

    // Comes after the other samples so that they are still checked on a machine without a font.
    if (!renderer->glyphs().hasFont()) GTEST_SKIP() << "no system font: the text was not drawn";
    int lit = 0;
    // Scans the top 45 rows and the left 128 columns; more than 144 of those 5760 pixels must be
    // lit, and the red panel lies too low to add to them.
    for (int y = 0; y < h / 4; ++y)
        for (int x = 0; x < w * 4 / 10; ++x)
            if (At(pixels, w, x, y).r > 128) ++lit;
    EXPECT_GT(lit, w * h / 400) << "the title's letters light the upper-left corner";
}

}  // namespace

// A masked window shows the part of its content inside it only: a full-screen picture under a mask over the
// canvas's left half paints the left half and leaves the right to the background.
TEST_F(SdlRendererTest, AMaskCutsWhatItHoldsOnScreen) {
    GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    root.AddComponent<Canvas>();
    auto box = [&](Transform& parent, Vector2 anchor, Vector2 size) -> GameObject& {
        GameObject& go = scene().CreateGameObject("box", GameObject::TransformKind::Rect);
        go.transform().SetParent(&parent, false);
        auto& rect = static_cast<RectTransform&>(go.transform());
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        return go;
    };
    // The mask spans 960 of 1920 units, so its edge falls at x = 160 and the samples at 80 and 240
    // lie well to either side of it.
    GameObject& clipped = box(root.transform(), {0, 0}, {960, 1080});
    clipped.AddComponent<Mask>();
    box(clipped.transform(), {0, 0}, {1920, 1080}).AddComponent<Image>().color = {1, 0, 0, 1};
    Frames(2);
    const int w = window->pixelWidth(), h = window->pixelHeight();
    std::vector<test::Rgb> pixels = Pixels();
    EXPECT_GT(At(pixels, w, w / 4, h / 2).r, 200) << "inside the mask";
    EXPECT_EQ(At(pixels, w, 3 * w / 4, h / 2).r, SEA.r) << "outside it";
    EXPECT_EQ(At(pixels, w, 3 * w / 4, h / 2).b, SEA.b);
}

// Opaque and translucent layers keep their order and their blending: the opaque one replaces what is under it
// and whatever is drawn over it still blends.
TEST_F(SdlRendererTest, OpaqueLayersReplaceAndTranslucentOnesBlendInDrawingOrder) {
    GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    root.AddComponent<Canvas>();
    auto layer = [&](Vector2 size, Color color) {
        GameObject& go = scene().CreateGameObject("layer", GameObject::TransformKind::Rect);
        go.transform().SetParent(&root.transform(), false);
        auto& rect = static_cast<RectTransform&>(go.transform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        go.AddComponent<Image>().color = color;
    };
    // A half-opaque layer averages with what lies below, so the right goes from (0, 0, 64) to
    // (128, 0, 32) to (64, 0, 144). On the left green wipes out the red, giving (0, 255, 0), and
    // blue then makes (0, 128, 128).
    layer({1920, 1080}, {1, 0, 0, 0.5f});
    layer({960, 1080}, {0, 1, 0, 1});
    layer({1920, 1080}, {0, 0, 1, 0.5f});
    Frames(2);
    const int w = window->pixelWidth(), h = window->pixelHeight();
    std::vector<test::Rgb> pixels = Pixels();
    struct Expected {
        const char* where;
        int x;
        test::Rgb rgb;
    };
    // Right: red at half over the sea, then blue at half. Left: green replaces that, then blue at half.
    for (const Expected& e :
         {Expected{"left", w / 4, {0, 128, 128}}, Expected{"right", 3 * w / 4, {64, 0, 144}}}) {
        const test::Rgb got = At(pixels, w, e.x, h / 2);
        // The slack of 2 allows for rounding in each blend.
        EXPECT_NEAR(got.r, e.rgb.r, 2) << e.where;
        EXPECT_NEAR(got.g, e.rgb.g, 2) << e.where;
        EXPECT_NEAR(got.b, e.rgb.b, 2) << e.where;
    }
}
