/*
 * Builds small scenes in a headless engine, asks a RenderSystem for its draw list and checks what
 * lands in the World and Ui passes. The fixtures stack: the base one supplies a camera and
 * colour-tagged sprites, the canvas one adds a canvas with a panel, and the parameterised ones
 * vary zoom, fill or particle placement. A test arranges the scene, calls Build, then reads
 * commands, vertices, indices and text runs back out of a pass. The sorting layers and the
 * platform are shared beyond one fixture, so it sets them on entry and resets them on exit.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/rect_transform.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/skeleton/region_attachment.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_system.h"
#include "support/draw_probe.h"
#include "support/engine_fixture.h"

using namespace engine;
using test::DrawProbe;
using test::ScopedSpriteArt;

namespace {

// A camera at the origin seeing 20 x 10 world units on the headless 1920 x 1080 screen... made 2:1 so the
// numbers stay round, and a collector that builds the draw list as the window would, without SDL.
class RenderSystemTest : public test::EngineTest {
protected:
    RenderSystemTest() {
        Platform::Reset();
        // Layers are listed from rearmost to frontmost; the expected orders below depend on this.
        SortingLayers::SetOrder({"Back", "Default", "Front"});
        GameObject& eye = scene().CreateGameObject("Main Camera");
        eye.SetTag(Camera::MAIN_CAMERA_TAG);
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        // Half the view's height, so with an aspect of 2 the view spans x from -10 to 10 and y
        // from -5 to 5. The culling tests count on these edges.
        camera->orthographicSize = 5;
        camera->SetAspect(2);
    }
    // The layer order and the platform outlive the fixture, so without this a test's layers, or a
    // platform it installed, would carry over into the next test.
    ~RenderSystemTest() override {
        SortingLayers::SetOrder({});
        Platform::Reset();
    }

    // A sprite drawn by a box drawing whose colour names it, so the draw order can be read back.
    SpriteRenderer& Sprite(const std::string& name, Vector2 at, const std::string& layer = "Default",
                           int order = 0, Transform* parent = nullptr) {
        GameObject& go = scene().CreateGameObject(name);
        // The parent comes first, so that `at` is then set as an offset from it.
        if (parent) go.transform().SetParent(parent, false);
        go.transform().SetLocalPosition(at);
        auto& r = go.AddComponent<SpriteRenderer>();
        // The engine:: prefix is needed because inside the fixture the plain name Sprite means
        // this method.
        r.sprite = std::make_shared<engine::Sprite>(engine::Sprite{name, {2, 2}});
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        // The tag is the sprite's index in `names`, read before the push below: the third sprite
        // has index 2 and red 0.02. Pushing first would shift the tags by one. The drawing is
        // registered under the name, so sprites of one test need different names to keep their
        // tags apart.
        ScopedSpriteArt::Box(name, {static_cast<float>(names.size()) / 100, 0, 0, 1});
        names.push_back(name);
        return r;
    }

    // Names of the sprites in drawing order, from the colour of each world command's first vertex.
    std::vector<std::string> WorldOrder() {
        const DrawList& list = system.Build();
        const DrawPass& pass = list.pass(DrawList::PassId::World);
        std::vector<std::string> order;
        for (const DrawCommand& c : pass.commands) {
            if (c.kind != DrawCommand::Kind::Mesh) continue;
            // One command may hold several sprites drawn one after another with the same key.
            for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 6) {
                // A sprite's box is two triangles, hence the step of six indices, and its first
                // vertex is enough to read the tag. Red 0.02 times 100 may come out just under 2,
                // so 0.5 is added before the cast drops the fraction. A colour that matches no
                // sprite makes at() throw.
                float tag = pass.vertices[pass.indices[i]].color.r * 100;
                order.push_back(names.at(static_cast<std::size_t>(tag + 0.5f)));
            }
        }
        return order;
    }

    ScopedSpriteArt art;
    Camera* camera = nullptr;
    // Build hands out its list by reference, so a pass taken from it should be read before Build
    // is called again.
    RenderSystem system;
    std::vector<std::string> names;
};

// The layer decides first, so "front" is last despite its order of -5 and "back" is first despite
// 100. Within Default the orders -3, 0 and 3 decide, and the three sprites at 0 follow the
// hierarchy, with the child right after its parent. A layer name missing from the configured list
// sorts as Default.
TEST_F(RenderSystemTest, WorldDrawsByLayerThenOrderThenHierarchy) {
    Sprite("front", {0, 0}, "Front", -5);
    Sprite("unknownLayerIsDefault", {0, 0}, "NoSuchLayer", 0);
    SpriteRenderer& parent = Sprite("parent", {0, 0}, "Default", 0);
    Sprite("child", {1, 0}, "Default", 0, &parent.transform());
    Sprite("back", {0, 0}, "Back", 100);
    Sprite("defaultOnTop", {0, 0}, "Default", 3);
    Sprite("defaultBelow", {0, 0}, "Default", -3);
    EXPECT_EQ(WorldOrder(), (std::vector<std::string>{"back", "defaultBelow", "unknownLayerIsDefault",
                                                      "parent", "child", "defaultOnTop", "front"}));
}

TEST_F(RenderSystemTest, WhatTheCameraCannotSeeIsLeftOut) {
    Sprite("centre", {0, 0});
    Sprite("justInside", {10.5f, 0});  // its 2-unit box reaches over the right edge at x = 10
    // Spans x from 11 to 13, wholly past the edge at 10. The next sprite spans y from 6 to 8,
    // above the top edge at 5.
    Sprite("farRight", {12, 0});
    Sprite("above", {0, 7});
    camera->transform().SetPosition({0, 0, -10});
    EXPECT_EQ(WorldOrder(), (std::vector<std::string>{"centre", "justInside"}));
    // The counts describe the latest Build, which WorldOrder has just run.
    EXPECT_EQ(system.culledCount(), 2);
    EXPECT_EQ(system.drawnCount(), 2);
    // The view now runs from x = 2 to 22. The centre sprite ends at x = 1 and drops out, while the
    // one at 12 comes in; the one above is still too high.
    camera->transform().SetPosition({12, 0, -10});
    EXPECT_EQ(WorldOrder(), (std::vector<std::string>{"justInside", "farRight"}));
}

// Each sprite but the first is hidden in its own way: a disabled component, an inactive object, an
// inactive ancestor, zero alpha or a null picture. They all lie in the middle of the view, so
// culling cannot be what removes them.
TEST_F(RenderSystemTest, HiddenRenderersDrawNothing) {
    Sprite("shown", {0, 0});
    Sprite("disabled", {0, 0}).SetEnabled(false);
    Sprite("inactive", {0, 0}).gameObject().SetActive(false);
    SpriteRenderer& parent = Sprite("inactiveParent", {0, 0});
    // Active and enabled in itself; it is hidden only through its parent, which is switched off
    // after the child is attached.
    Sprite("underInactive", {0, 0}, "Default", 0, &parent.transform());
    parent.gameObject().SetActive(false);
    Sprite("transparent", {0, 0}).color.a = 0;
    Sprite("noPicture", {0, 0}).sprite.reset();
    EXPECT_EQ(WorldOrder(), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderSystemTest, WithoutACameraThereIsNoWorldPass) {
    Sprite("lost", {0, 0});
    camera->gameObject().SetActive(false);
    const DrawList& list = system.Build();
    EXPECT_FALSE(list.pass(DrawList::PassId::World).enabled);
    // This counts the triangles of the whole list, so the sprite has not slipped into another pass
    // either.
    EXPECT_EQ(list.triangleCount(), 0u);
}

// The view projection yields viewport coordinates from 0 to 1, with (0, 0) at the lower left. With
// the camera at (4, 2), the 20 x 10 view runs from (-6, -3) to (14, 7), which are the corners
// checked here.
TEST_F(RenderSystemTest, TheWorldPassMapsTheViewOntoTheViewport) {
    camera->transform().SetPosition({4, 2, -10});
    const Matrix2D& vp = system.Build().pass(DrawList::PassId::World).viewProjection;
    EXPECT_EQ(vp.MultiplyPoint({4, 2}), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(vp.MultiplyPoint({-6, -3}), (Vector2{0, 0}));
    EXPECT_EQ(vp.MultiplyPoint({14, 7}), (Vector2{1, 1}));
}

TEST_F(RenderSystemTest, SpritesAreMirroredAboutTheirPivot) {
    SpriteRenderer& r = Sprite("flag", {3, 0});
    // The pivot lies a quarter of the way along the 4-unit width, so the box reaches 1 unit left
    // and 3 right of x = 3, from 2 to 6. Flipping swaps the two sides, giving 0 to 4. A mirror
    // about the box's middle would have left it at 2 to 6.
    r.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"flag", {4, 2}, {0.25f, 0}});
    r.flipX = true;
    const DrawPass& pass = system.Build().pass(DrawList::PassId::World);
    engine::Aabb box = DrawProbe::Bounds(pass);
    EXPECT_EQ(box.min, (Vector2{0, 0}));
    EXPECT_EQ(box.max, (Vector2{4, 2}));
}

TEST_F(RenderSystemTest, TextMeshesBecomeTextRunsAtTheirObject) {
    GameObject& go = scene().CreateGameObject("name");
    go.transform().SetPosition({2, 3, 0});
    auto& label = go.AddComponent<TextMesh>();
    label.text = "Nemo";
    label.fontSize = 0.5f;
    label.alignment = TextAlignment::Left;
    label.sortingOrder = 4;
    // Well past the view's right edge at x = 10, so this label must add no run: text is culled as
    // sprites are.
    GameObject& far = scene().CreateGameObject("far");
    far.transform().SetPosition({500, 0, 0});
    far.AddComponent<TextMesh>().text = "gone";
    const DrawPass& pass = system.Build().pass(DrawList::PassId::World);
    ASSERT_EQ(pass.texts.size(), 1u);
    const TextRun& run = pass.texts[0];
    // The characters are looked up through the pass that holds the run.
    EXPECT_EQ(pass.TextOf(run), "Nemo");
    EXPECT_EQ(run.transform.MultiplyPoint({0, 0}), (Vector2{2, 3}));
    EXPECT_FLOAT_EQ(run.size, 0.5f);
    EXPECT_EQ(run.alignment, TextAlignment::Left);
    // The sorting order travels on the draw command, not on the text run.
    EXPECT_EQ(pass.commands[0].order, 4);
}

// An upright label on a turned, flipped and scaled parent keeps the parent's place and size but reads level.
TEST_F(RenderSystemTest, UprightTextIgnoresItsObjectsTurnAndMirroring) {
    GameObject& fish = scene().CreateGameObject("fish");
    fish.transform().SetPosition({1, 1, 0});
    fish.transform().SetLocalRotation(150);
    // Both axes are scaled by 2 in size and one is mirrored. The label should keep the 2 and lose
    // both the sign and the 150 degree turn.
    fish.transform().SetLocalScale({2, -2, 1});
    GameObject& go = scene().CreateGameObject("name");
    go.transform().SetParent(&fish.transform(), false);
    go.transform().SetLocalPosition({0, 1, 0});
    auto& label = go.AddComponent<TextMesh>();
    label.text = "Nemo";
    label.upright = true;
    const DrawPass& pass = system.Build().pass(DrawList::PassId::World);
    ASSERT_EQ(pass.texts.size(), 1u);
    const Matrix2D& m = pass.texts[0].transform;
    // The place comes from the full matrix, turn and mirroring included, since only the label's
    // axes are levelled and not its position. The origin and the two axis vectors checked below
    // fix the whole transform.
    Vector2 place = go.transform().localToWorldMatrix().MultiplyPoint({0, 0});
    EXPECT_LT(Vector2::Distance(m.MultiplyPoint({0, 0}), place), 1e-4f);
    EXPECT_LT(Vector2::Distance(m.MultiplyVector({1, 0}), Vector2{2, 0}), 1e-4f)
        << "level, unmirrored, twice the size";
    EXPECT_LT(Vector2::Distance(m.MultiplyVector({0, 1}), Vector2{0, 2}), 1e-4f);
}

// Line height of a world text run in screen pixels (1080 pixels over the camera's view height).
float ScreenLine(const TextRun& run, const Camera& camera) {
    // The root of the determinant's absolute value is the scale of an evenly scaled transform,
    // whatever its turn or mirroring. A line of 0.5 units at scale 1 in a view 10 units high gives
    // 0.5 * 1080 / 10 = 54 pixels.
    return run.size * std::sqrt(std::fabs(run.transform.determinant())) * 1080 / camera.ViewSize().y;
}

struct ReadableCase {
    float fontSize;       // world units
    float cameraSize;     // orthographic size (half the view's height)
    float minCanvasSize;  // UI units; the headless screen has the UI's own 1080 rows
    float screenLine;     // expected pixels
};

class TextMeshReadableTest : public RenderSystemTest, public testing::WithParamInterface<ReadableCase> {};

// A label keeps a least size on screen when the camera zooms out, and keeps its own size above it.
TEST_P(TextMeshReadableTest, KeepsItsLeastScreenSize) {
    const ReadableCase& c = GetParam();
    camera->orthographicSize = c.cameraSize;
    GameObject& go = scene().CreateGameObject("name");
    go.transform().SetPosition({1, 1, 0});
    auto& label = go.AddComponent<TextMesh>();
    label.text = "Nemo";
    label.fontSize = c.fontSize;
    label.minCanvasSize = c.minCanvasSize;
    const DrawPass& pass = system.Build().pass(DrawList::PassId::World);
    ASSERT_EQ(pass.texts.size(), 1u);
    EXPECT_NEAR(ScreenLine(pass.texts[0], *camera), c.screenLine, 0.01f);
    // The label stands off the world origin on purpose: growth about (0, 0) would move it and fail
    // here.
    EXPECT_LT(Vector2::Distance(pass.texts[0].transform.MultiplyPoint({0, 0}), {1, 1}), 1e-4f)
        << "grown about its own place";
}

INSTANTIATE_TEST_SUITE_P(Zooms, TextMeshReadableTest,
                         testing::Values(ReadableCase{0.5f, 5, 28, 54}, ReadableCase{0.5f, 50, 28, 28},
                                         ReadableCase{0.1f, 5, 28, 28}, ReadableCase{0.5f, 50, 0, 5.4f},
                                         ReadableCase{0.3f, 5, 28, 32.4f}));

// The rim is the text eight times over, `width` off in each direction and behind it, fading with it.
TEST_F(RenderSystemTest, AnOutlinedLabelDrawsItsRimBehindItself) {
    GameObject& go = scene().CreateGameObject("name");
    auto& label = go.AddComponent<TextMesh>();
    label.text = "Nemo";
    label.color = {1, 0.8f, 0.2f, 0.5f};
    label.outline.width = 0.25f;
    label.outline.color = {0, 0, 0, 0.8f};
    const DrawPass& pass = system.Build().pass(DrawList::PassId::World);
    ASSERT_EQ(pass.texts.size(), 9u);
    for (size_t i = 0; i < 8; ++i) {
        // The rim's alpha is the outline's 0.8 times the text's 0.5, which is 0.4.
        EXPECT_EQ(pass.texts[i].color, (Color{0, 0, 0, 0.4f})) << i;
        // The diagonal copies are also 0.25 away in all. Shifting them by 0.25 along both axes
        // would put them about 0.35 off.
        EXPECT_NEAR(pass.texts[i].transform.MultiplyPoint({0, 0}).magnitude(), 0.25f, 1e-4f) << i;
    }
    EXPECT_EQ(pass.texts[8].color, label.color) << "the text itself comes last, on top";
    EXPECT_EQ(pass.texts[8].transform.MultiplyPoint({0, 0}), (Vector2{0, 0}));
    label.outline.width = 0;
    EXPECT_EQ(system.Build().pass(DrawList::PassId::World).texts.size(), 1u) << "no rim without a width";
}

TEST_F(RenderSystemTest, ParticlesAreRoundDotsOfTheirSizeAndColour) {
    GameObject& go = scene().CreateGameObject("bubbles");
    auto& bubbles = go.AddComponent<ParticleSystem>();
    // Stopped first, so that the dots counted below are only the three emitted by hand.
    bubbles.Stop(true);
    bubbles.startSpeed = 0;
    bubbles.startSize = 2;
    bubbles.startColor = {0, 0, 1, 1};
    bubbles.Emit(3);
    const DrawPass& pass = system.Build().pass(DrawList::PassId::World);
    ASSERT_FALSE(pass.indices.empty());
    // Each dot has an area of pi, about 9.42 for the three. The tolerance leaves room for circles
    // built from straight-edged triangles.
    EXPECT_NEAR(DrawProbe::Area(pass), 3 * 3.14159f, 0.2f) << "three dots of radius 1";
    EXPECT_EQ(pass.vertices[pass.indices[0]].color, (Color{0, 0, 1, 1}));
    // One system adds three to the count, so it is the particles that are counted here.
    EXPECT_EQ(system.drawnCount(), 3);
}

// A skeleton of two region slots on a bone moved 2 units right: a 4 x 2 "fin" centred on the bone, then a
// 1 x 1 "eye" 1 unit up and right of it. Their drawings fill their boxes.
std::shared_ptr<SkeletonData> TwoSlotSkeleton() {
    auto data = std::make_shared<SkeletonData>("two-slots");
    int root = data->AddBone({.name = "root", .x = 2});
    data->AddSlot({.name = "back", .bone = root, .attachmentName = "fin", .color = {1, 0.5f, 1, 1}});
    data->AddSlot({.name = "front", .bone = root, .attachmentName = "eye"});
    Skin& skin = data->AddSkin("default");
    auto fin = std::make_shared<RegionAttachment>("fin");
    fin->path = "fin-art";
    fin->width = 4;
    fin->height = 2;
    fin->color = {1, 1, 0.5f, 1};
    // The first argument is the slot's index in the order of the AddSlot calls, and the key
    // repeats that slot's attachmentName, which is how the slot finds its region. The region's
    // path, in turn, names the drawing registered below.
    skin.SetAttachment(0, "fin", fin);
    auto eye = std::make_shared<RegionAttachment>("eye");
    eye->path = "eye-art";
    eye->offset = {1, 1};
    eye->width = 1;
    eye->height = 1;
    skin.SetAttachment(1, "eye", eye);
    ScopedSpriteArt::Box("fin-art");
    ScopedSpriteArt::Box("eye-art");
    return data;
}

// Slots draw in slot order, each box centred on its offset, tinted by skeleton x slot x region colour.
TEST_F(RenderSystemTest, SkeletonsDrawTheirRegionsInSlotOrderWithTheirTints) {
    GameObject& fish = scene().CreateGameObject("fish");
    fish.transform().SetPosition({-3, 0, 0});
    auto& animation = fish.AddComponent<SkeletonAnimation>();
    animation.skeletonDataAsset = TwoSlotSkeleton();
    // The skeleton is built from the asset here, so the asset is set before and the skeleton's
    // colour after.
    animation.Initialize();
    animation.skeleton()->color = {0.5f, 1, 1, 1};

    const DrawPass& pass = system.Build().pass(DrawList::PassId::World);
    ASSERT_EQ(pass.triangleCount(), 4u);
    engine::Aabb finBox, eyeBox;
    // Each region is one box of six indices, so the first six belong to the fin and the next six
    // to the eye.
    for (int i = 0; i < 6; ++i) finBox.Include(pass.vertices[pass.indices[i]].position);
    for (int i = 6; i < 12; ++i) eyeBox.Include(pass.vertices[pass.indices[i]].position);
    // The bone lies at x = -3 + 2 = -1, so the 4 x 2 fin spans -3 to 1 and -1 to 1. The eye's
    // centre is a unit further right and up, at (0, 1), and its box starts half a unit before
    // that.
    EXPECT_EQ(finBox.min, (Vector2{-3, -1}));
    EXPECT_EQ(finBox.max, (Vector2{1, 1}));
    EXPECT_EQ(eyeBox.min, (Vector2{-0.5f, 0.5f}));
    // Skeleton (0.5, 1, 1) times slot (1, 0.5, 1) times region (1, 1, 0.5) leaves 0.5 in each
    // channel. The eye has no slot or region tint, so only the skeleton's colour shows.
    EXPECT_EQ(pass.vertices[pass.indices[0]].color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(pass.vertices[pass.indices[6]].color, (Color{0.5f, 1, 1, 1}));

    fish.transform().SetPosition({40, 0, 0});
    EXPECT_EQ(system.Build().triangleCount(), 0u) << "an off-screen skeleton is culled";
}

// A canvas on the headless 1920 x 1080 screen with a 400 x 200 panel at its lower-left corner.
class CanvasRenderTest : public RenderSystemTest {
protected:
    CanvasRenderTest() {
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        canvas = &root.AddComponent<Canvas>();
        panel = &Panel(root, {100, 50}, {400, 200});
        image = &panel->gameObject().AddComponent<Image>();
    }
    // Runs a fresh Build on each call, so scene changes made since the last call are seen.
    const DrawPass& Ui() { return system.Build().pass(DrawList::PassId::Ui); }

    // A rectangle of `size` with its lower-left corner at `at` of its parent's lower-left corner.
    RectTransform& Panel(GameObject& parent, Vector2 at, Vector2 size) {
        GameObject& go = scene().CreateGameObject("panel", GameObject::TransformKind::Rect);
        go.transform().SetParent(&parent.transform(), false);
        // The cast holds only because the object was created with the Rect kind of transform.
        auto& rect = static_cast<RectTransform&>(go.transform());
        // With both anchors and the pivot at the lower-left corner, the size delta is the plain
        // size and the anchored position is the offset between the two corners.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return rect;
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    Image* image = nullptr;
};

TEST_F(CanvasRenderTest, APlainImageIsARectangleInCanvasUnits) {
    image->color = {0, 1, 0, 1};
    const DrawPass& ui = Ui();
    EXPECT_TRUE(ui.enabled);
    engine::Aabb box = DrawProbe::Bounds(ui);
    EXPECT_EQ(box.min, (Vector2{100, 50}));
    // The corner (100, 50) plus the size 400 x 200.
    EXPECT_EQ(box.max, (Vector2{500, 250}));
    EXPECT_EQ(ui.vertices[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(ui.viewProjection.MultiplyPoint({1920, 1080}), (Vector2{1, 1}));
}

TEST_F(CanvasRenderTest, TheUiFollowsTheWindowShape) {
    auto screen = std::make_unique<HeadlessPlatform>();
    screen->SetScreenSize(1080, 1080);
    // The platform is replaced after the canvas was created, so the canvas has to pick up the new
    // screen size later. The fixture's destructor resets the platform.
    Platform::Install(std::move(screen));
    const DrawPass& ui = Ui();
    // The square screen is 0.5625 of the design width and 1 times its height. The geometric mean
    // of the two is 0.75, and 1080 / 0.75 gives 1440 canvas units each way.
    EXPECT_FLOAT_EQ(canvas->size().x, 1440);
    EXPECT_NEAR(ui.viewProjection.MultiplyPoint({1440, 1440}).x, 1, 1e-5);
    EXPECT_NEAR(ui.viewProjection.MultiplyPoint({1440, 1440}).y, 1, 1e-5);
}

// The UI pass is laid out at the default design size: a canvas designed at half of it draws twice as large.
TEST_F(CanvasRenderTest, ACanvasOfAnotherDesignSizeIsScaledIntoTheUiPass) {
    // Hides the fixture's own panel, so the bounds below cover only the new image.
    image->color.a = 0;
    GameObject& root = scene().CreateGameObject("Half", GameObject::TransformKind::Rect);
    // Kept inactive while the canvas is added, so that it becomes active with its design size
    // already set.
    root.SetActive(false);
    root.AddComponent<Canvas>().referenceResolution = Canvas::REFERENCE_RESOLUTION / 2;
    root.SetActive(true);
    Panel(root, {100, 50}, {50, 20}).gameObject().AddComponent<Image>();
    engine::Aabb box = DrawProbe::Bounds(Ui());
    // Position and size both double: (100, 50) becomes (200, 100), and 50 x 20 becomes 100 x 40.
    EXPECT_EQ(box.min, (Vector2{200, 100}));
    EXPECT_EQ(box.max, (Vector2{300, 140}));
}

// A skeleton in the UI draws its regions in canvas units at its canvas's order; a see-through one draws none.
TEST_F(CanvasRenderTest, ASkeletonGraphicDrawsItsRegionsInItsCanvas) {
    image->color.a = 0;
    canvas->sortingOrder = 7;
    RectTransform& portrait = Panel(panel->gameObject(), {40, 20}, {10, 10});
    auto& graphic = portrait.gameObject().AddComponent<SkeletonGraphic>();
    graphic.skeletonDataAsset = TwoSlotSkeleton();
    graphic.Initialize();
    const DrawPass& ui = Ui();
    ASSERT_EQ(ui.triangleCount(), 4u);
    // Both regions share one command, as they follow each other with the same order.
    ASSERT_EQ(ui.commands.size(), 1u);
    EXPECT_EQ(ui.commands[0].order, 7);
    engine::Aabb fin, eye;
    for (int i = 0; i < 6; ++i) fin.Include(ui.vertices[ui.indices[i]].position);
    for (int i = 6; i < 12; ++i) eye.Include(ui.vertices[ui.indices[i]].position);
    // The panel's corner (100, 50) plus (40, 20) puts the origin at (140, 70), and the bone adds 2
    // to x. The fin is centred on (142, 70) and the eye on (143, 71). The rectangle's 10 x 10 size
    // does not scale them.
    EXPECT_EQ(fin.min, (Vector2{140, 69}))
        << "the origin sits at the rectangle's pivot, 140, 70 of the canvas";
    EXPECT_EQ(fin.max, (Vector2{144, 71}));
    EXPECT_EQ(eye.min, (Vector2{142.5f, 70.5f}));
    graphic.skeleton()->color.a = 0;
    EXPECT_EQ(Ui().triangleCount(), 0u);
}

// The triangle count pins down how the shape is cut, while the area and bounds checks pin down
// what it covers. At amount 0 no triangles are expected at all.
struct FillCase {
    Image::FillMethod method;
    float amount;
    std::size_t triangles;
};

class ImageFillRenderTest : public CanvasRenderTest, public testing::WithParamInterface<FillCase> {
protected:
    ImageFillRenderTest() {
        panel->SetSizeDelta({200, 200});  // square, so a radial eighth covers exactly an eighth
        // The type and method are set per case before the test body runs, so the body only builds
        // and measures.
        image->type = Image::Type::Filled;
        image->fillMethod = GetParam().method;
        image->SetFillAmount(GetParam().amount);
    }
};

TEST_P(ImageFillRenderTest, ShowsItsFillAmountOfTheRectangle) {
    const DrawPass& ui = Ui();
    EXPECT_EQ(ui.triangleCount(), GetParam().triangles);
    EXPECT_NEAR(DrawProbe::Area(ui), 200 * 200 * GetParam().amount, 0.5f);
    // No triangle may wind the opposite way to the rest; the small tolerance admits slivers of
    // nearly no area.
    for (std::size_t t = 0; t < ui.triangleCount(); ++t) EXPECT_GE(DrawProbe::SignedArea2(ui, t), -1e-3f);
    // With nothing drawn there are no bounds to check.
    if (GetParam().amount == 0) return;
    engine::Aabb box = DrawProbe::Bounds(ui);
    if (GetParam().method == Image::FillMethod::Horizontal) {
        EXPECT_NEAR(box.min.x, 100, 1e-3);
        EXPECT_NEAR(box.max.x, 100 + 200 * GetParam().amount, 1e-3);
    } else if (GetParam().amount <= 0.5f) {
        // The square spans x from 100 to 300, so its centre line is at 200. Up to half a turn,
        // nothing may show to the left of it.
        EXPECT_NEAR(box.min.x, 200, 1e-3) << "clockwise from the top: the right half fills first";
    }
}

// Radial pieces (at most half a turn each) fan from the centre through the start edge point, the corners
// passed and the end edge point; an eighth of a square ends exactly on a corner.
INSTANTIATE_TEST_SUITE_P(Fills, ImageFillRenderTest,
                         testing::Values(FillCase{Image::FillMethod::Horizontal, 0.3f, 2},
                                         FillCase{Image::FillMethod::Horizontal, 1, 2},
                                         FillCase{Image::FillMethod::Horizontal, 0, 0},
                                         FillCase{Image::FillMethod::Radial, 0.125f, 1},
                                         FillCase{Image::FillMethod::Radial, 0.25f, 2},
                                         FillCase{Image::FillMethod::Radial, 0.5f, 3},
                                         FillCase{Image::FillMethod::Radial, 0.625f, 3 + 1},
                                         FillCase{Image::FillMethod::Radial, 0.875f, 3 + 2},
                                         FillCase{Image::FillMethod::Radial, 1, 2}));

TEST_F(CanvasRenderTest, AFilledSpriteImageIsCutToItsFill) {
    ScopedSpriteArt::Box("bar");
    image->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"bar", {40, 10}});
    image->type = Image::Type::Filled;
    // A quarter of the 400-unit panel is 100 units, from x = 100 to 200. The fill cuts the
    // sprite's drawing at full height instead of squeezing it.
    image->SetFillAmount(0.25f);
    const DrawPass& ui = Ui();
    engine::Aabb box = DrawProbe::Bounds(ui);
    EXPECT_NEAR(box.min.x, 100, 1e-3);
    EXPECT_NEAR(box.max.x, 200, 1e-3);
    EXPECT_NEAR(DrawProbe::Area(ui), 400 * 200 * 0.25f, 0.5f);
}

// A sliced image's drawing gets the rectangle's own size, so what it draws at its corners is not stretched.
TEST_F(CanvasRenderTest, ASlicedImageIsDrawnAtItsRectangleSize) {
    Vector2 seen;
    SpriteArt::Register("panel", [&](Painter& p, const engine::Sprite& s, Color) {
        // Filled in only while the list is being built, so it is read after Ui() below. The
        // drawing receives the rectangle's 400 x 200 here and not the sprite's own 40 x 10.
        seen = s.size;
        p.FillRect({0, 0, 10, 10}, Color::white());  // a corner piece of fixed size
    });
    image->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"panel", {40, 10}});
    image->type = Image::Type::Sliced;
    engine::Aabb box = DrawProbe::Bounds(Ui());
    EXPECT_EQ(seen, (Vector2{400, 200}));
    EXPECT_EQ(box.min, (Vector2{100, 50}));
    EXPECT_EQ(box.max, (Vector2{110, 60})) << "the corner keeps its size";
}

TEST_F(CanvasRenderTest, TextIsLaidOutInItsRectangle) {
    GameObject& go = scene().CreateGameObject("score", GameObject::TransformKind::Rect);
    go.transform().SetParent(&panel->gameObject().transform(), false);
    auto& text = go.AddComponent<Text>();
    text.text = "1234";
    text.fontSize = 48;
    text.alignment = Text::Alignment::UpperRight;
    const DrawPass& ui = Ui();
    ASSERT_EQ(ui.texts.size(), 1u);
    const TextRun& run = ui.texts[0];
    // UpperRight is split into a horizontal and a vertical part on the run.
    EXPECT_EQ(run.alignment, TextAlignment::Right);
    EXPECT_EQ(run.vertical, TextRun::Vertical::Top);
    EXPECT_EQ(run.box.size(), (Vector2{100, 100}));
    // The text keeps its starting rectangle of 100 x 100, centred on its parent: the panel's
    // middle is (100 + 200, 50 + 100). The run's box is in local units, and its transform takes it
    // into the canvas.
    EXPECT_EQ(run.transform.MultiplyPoint(run.box.center()), (Vector2{300, 150})) << "centred on the panel";
}

TEST_F(CanvasRenderTest, AnOutlinedTextHasItsRimInCanvasUnits) {
    GameObject& go = scene().CreateGameObject("banner", GameObject::TransformKind::Rect);
    go.transform().SetParent(&panel->gameObject().transform(), false);
    auto& text = go.AddComponent<Text>();
    text.text = "DOUBLE KILL";
    text.outline.width = 6;
    const DrawPass& ui = Ui();
    ASSERT_EQ(ui.texts.size(), 9u);
    // The text itself is the last run, so its centre is the point the eight rim copies are
    // measured from.
    const Vector2 centre = ui.texts[8].transform.MultiplyPoint(ui.texts[8].box.center());
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(ui.texts[i].color, text.outline.color) << i;
        Vector2 offset = ui.texts[i].transform.MultiplyPoint(ui.texts[i].box.center()) - centre;
        EXPECT_NEAR(offset.magnitude(), 6, 1e-3f) << i;
    }
    EXPECT_EQ(ui.texts[8].color, text.color);
}

// Particles draw in the pass of the place they are in: a UI effect inside a canvas, a world one outside.
struct ParticlePlaceCase {
    bool uiKind;
    bool inCanvas;
    bool onUi;
    bool inWorld;
};

class ParticlePlaceTest : public CanvasRenderTest, public testing::WithParamInterface<ParticlePlaceCase> {};

TEST_P(ParticlePlaceTest, DrawInTheirOwnPass) {
    const ParticlePlaceCase& c = GetParam();
    image->color.a = 0;  // the panel itself draws nothing
    GameObject& go = scene().CreateGameObject("sparks", GameObject::TransformKind::Rect);
    if (c.inCanvas) go.transform().SetParent(&panel->gameObject().transform(), false);
    // Either kind is set up through the ParticleSystem base, so the cases differ only in kind and
    // parent.
    ParticleSystem& sparks = c.uiKind ? static_cast<ParticleSystem&>(go.AddComponent<UiParticleSystem>())
                                      : go.AddComponent<ParticleSystem>();
    sparks.Stop(true);
    sparks.startSpeed = 0;
    sparks.startSize = 20;
    sparks.Emit(2);
    const DrawList& list = system.Build();
    EXPECT_EQ(!list.pass(DrawList::PassId::Ui).indices.empty(), c.onUi);
    EXPECT_EQ(!list.pass(DrawList::PassId::World).indices.empty(), c.inWorld);
    if (c.onUi) {
        // Two discs of radius 10 cover about 628 square units. The wide tolerance again allows for
        // round shapes made of triangles.
        EXPECT_NEAR(DrawProbe::Area(list.pass(DrawList::PassId::Ui)), 2 * 3.14159f * 100, 40)
            << "two dots of radius 10 canvas units";
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ParticlePlaceTest,
                         testing::Values(ParticlePlaceCase{true, true, true, false},
                                         ParticlePlaceCase{false, true, false, false},
                                         ParticlePlaceCase{true, false, false, false},
                                         ParticlePlaceCase{false, false, false, true}));

TEST_F(CanvasRenderTest, UiDrawsInHierarchyOrderAndCanvasesByTheirOrder) {
    GameObject& top = scene().CreateGameObject("Overlay", GameObject::TransformKind::Rect);
    Canvas& overlay = top.AddComponent<Canvas>();
    // Above the fixture canvas's order, so everything under the overlay comes last. The blue child
    // is created after the red cover but still draws before it, because it belongs to the lower
    // canvas.
    overlay.sortingOrder = 10;
    GameObject& cover = scene().CreateGameObject("cover", GameObject::TransformKind::Rect);
    cover.transform().SetParent(&top.transform(), false);
    cover.AddComponent<Image>().color = {1, 0, 0, 1};
    GameObject& child = scene().CreateGameObject("child", GameObject::TransformKind::Rect);
    child.transform().SetParent(&panel->gameObject().transform(), false);
    child.AddComponent<Image>().color = {0, 0, 1, 1};
    image->color = {0, 1, 0, 1};
    const DrawPass& ui = Ui();
    std::vector<Color> order;
    for (const DrawCommand& c : ui.commands)
        for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 6)
            order.push_back(ui.vertices[ui.indices[i]].color);
    EXPECT_EQ(order, (std::vector<Color>{{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}}));
}

TEST_F(RenderSystemTest, TheEngineDrawsOnlyWhenARendererIsAttached) {
    int frames = 0;
    // Frames must also run with no render callback set; these three leave the count at 0.
    Frames(3);
    eng->render = [&] {
        ++frames;
        system.Build();
    };
    Frames(2);
    EXPECT_EQ(frames, 2);
    // Besides proving that drawing stops, this drops the callback before `frames`, which it
    // captures by reference, goes out of scope.
    eng->render = nullptr;
    Frames(1);
    EXPECT_EQ(frames, 2);
}

}  // namespace
