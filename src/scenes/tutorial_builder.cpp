#include "scenes/tutorial_builder.h"

#include <algorithm>
#include <string>

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "engine/ui/fit_to_canvas.h"
#include "engine/ui/narrow_placement.h"
#include "engine/ui/press_button.h"
#include "engine/ui/ui_particle_system.h"
#include "model/game_constant.h"
#include "modes/tutorial.h"
#include "modes/tutorial_input_manager.h"
#include "modes/tutorial_object.h"
#include "scenes/skeleton_picture_box.h"
#include "scenes/ui_builder.h"
#include "ui/menu/main_content.h"

namespace game {

using namespace engine;

namespace {

using Align = Text::Alignment;
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 TOP{0.5f, 1};
constexpr Vector2 INTRO_SIZE{1500, 220};
constexpr float DEMO_FISH_WIDTH = 380;  // canvas units a demo fish and its sword span
constexpr float DEMO_START_X = 520;     // the demo fish start this far either side of the middle
// The guide's frame hangs from the top of the screen, over the water above the player's fish (which the
// camera keeps in the middle) and far from the controls at the bottom; its own units shrink with a canvas
// narrower than the frame. The match's top row is hidden while she teaches, all but the kill counter and the
// mana bar in the top corner: the frame starts below them.
constexpr Vector2 GUIDE_FRAME{1700, 600};
constexpr float GUIDE_TOP = 170;
constexpr Vector2 SPEECH_BOX{1180, 220};
constexpr Vector2 SPEECH_TEXT{1120, 140};
constexpr float SPEECH_TEXT_RAISE = 22;  // the bubble above its tail
constexpr float TEXT_SIZE = 56;
constexpr float PULSE_SECONDS = 0.6f;  // each swell of a glow or of the touch sign, and each ebb
constexpr float PULSE_SCALE = 1.12f;
constexpr float NARROW_CANVAS = 1400;  // canvas widths below this are narrow screens

struct DemoLook {
    std::string name;
    int fish;
    int sword;
    float x;            // where the fish starts
    float destination;  // where its glide ends
    bool facesLeft;
};

// The player's fish swims in from the left, the victim from the right; they meet a little right of the
// middle, where the player's blade reaches the victim.
const DemoLook DEMO_PLAYER{"DemoPlayer", 1, 1, -DEMO_START_X, 40, false};
const DemoLook DEMO_TARGET{"DemoTarget", 4, 2, DEMO_START_X, 300, true};

// A skeleton of `data` in its setup pose with `skin` on.
Skeleton Posed(const std::shared_ptr<const SkeletonData>& data, const std::string& skin) {
    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
    return skeleton;
}

std::string SwordSkin(int sword) { return GameConstant::WEAPON_HEADER + std::to_string(sword) + "_1"; }

// Bubbles streaming off a swimming fish: the demo's first child.
void Bubbles(Scene& scene, RectTransform& parent, float behind) {
    GameObject& go = UiBuilder::Rect(scene, "Bubbles", parent, CENTRE, {behind, 10}, {0, 0}).gameObject();
    UiParticleSystem& bubbles = go.AddComponent<UiParticleSystem>();
    bubbles.rateOverTime = 9;
    bubbles.startLifetime = 1.6f;
    bubbles.startSpeed = 50;
    bubbles.startSize = 26;
    bubbles.shapeRadius = 30;
    bubbles.acceleration = {0, 70};
    bubbles.endSize = 1.5f;
    bubbles.endColor = Color{1, 1, 1, 0};
    bubbles.sprite = Resources::LoadSprite("bubble");
}

// The demo fish with its sword on its snout, `DEMO_FISH_WIDTH` wide together and centred on `parent`;
// returns the two skeletons.
std::pair<SkeletonGraphic*, SkeletonGraphic*> DemoFish(Scene& scene, RectTransform& parent,
                                                       const DemoLook& look) {
    const std::string fishSkin = std::to_string(look.fish);
    Skeleton fish = Posed(SkeletonLibrary::Fish(), fishSkin);
    Skeleton sword = Posed(SkeletonLibrary::Sword(), SwordSkin(look.sword));
    const Vector2 mount = MainContent::WeaponPoint(fish, fishSkin).value_or(Vector2{});
    Aabb box = SkeletonPictureBox::Of(fish);
    const Aabb bladeBox = SkeletonPictureBox::Of(sword);
    if (bladeBox.valid()) {
        box.Include(bladeBox.min + mount);
        box.Include(bladeBox.max + mount);
    }
    const float scale = box.valid() ? DEMO_FISH_WIDTH / std::max(box.max.x - box.min.x, 1e-3f) : 1;
    const Vector2 middle = box.valid() ? (box.min + box.max) * 0.5f : Vector2{};
    const float facing = look.facesLeft ? -1.0f : 1.0f;
    RectTransform& body = UiBuilder::Rect(scene, "Body", parent, CENTRE,
                                          {-middle.x * scale * facing, -middle.y * scale}, {1, 1});
    body.SetLocalScale({scale * facing, scale, 1});
    SkeletonGraphic& bodySkeleton = body.gameObject().AddComponent<SkeletonGraphic>();
    bodySkeleton.skeletonDataAsset = SkeletonLibrary::Fish();
    bodySkeleton.initialSkinName = fishSkin;
    bodySkeleton.startingAnimation = "Swim_fast";
    bodySkeleton.loop = true;
    RectTransform& blade = UiBuilder::Rect(scene, "Sword", body, CENTRE, mount, {1, 1});
    SkeletonGraphic& swordSkeleton = blade.gameObject().AddComponent<SkeletonGraphic>();
    swordSkeleton.skeletonDataAsset = SkeletonLibrary::Sword();
    swordSkeleton.initialSkinName = SwordSkin(look.sword);
    return {&bodySkeleton, &swordSkeleton};
}

// The victim's death: the two halves of a fish skeleton and a burst of sparks, hidden until it dies.
GameObject& DeadEffect(Scene& scene, RectTransform& parent) {
    RectTransform& effect = UiBuilder::Rect(scene, "DeadEff", parent, CENTRE, {0, 0}, {0, 0});
    for (const char* half : {"bone-up", "bone-down"}) {
        std::string sprite = half;
        std::replace(sprite.begin(), sprite.end(), '-', '_');
        Image& bone = UiBuilder::Picture(scene, half, effect, CENTRE, {0, 0}, {150, 150}, sprite);
        bone.color.a = 0;
        bone.raycastTarget = false;
    }
    UiBuilder::Sparkles(scene, "Hit", effect, 170, false).useUnscaledTime = false;
    effect.gameObject().SetActive(false);
    return effect.gameObject();
}

TutorialObject& Demo(Scene& scene, RectTransform& intro, const DemoLook& look, Tutorial& tutorial) {
    RectTransform& root =
        UiBuilder::Rect(scene, look.name, intro, CENTRE, {look.x, 0}, {DEMO_FISH_WIDTH, INTRO_SIZE.y});
    Bubbles(scene, root, look.facesLeft ? DEMO_FISH_WIDTH * 0.4f : -DEMO_FISH_WIDTH * 0.4f);
    auto [body, sword] = DemoFish(scene, root, look);
    tutorial.skeletons.emplace_back(*body);
    tutorial.skeletons.emplace_back(*sword);
    TutorialObject& demo = root.gameObject().AddComponent<TutorialObject>();
    demo.destination = {look.destination, 0};
    demo.ease = Ease::InOutQuad;
    return demo;
}

// On a narrow screen (a phone held upright) the touch sign moves up the tall canvas, clear of the controls.
void Narrow(RectTransform& element, Vector2 position) {
    NarrowPlacement& narrow = element.gameObject().AddComponent<NarrowPlacement>();
    narrow.maxWidth = NARROW_CANVAS;
    narrow.narrowPosition = position;
}

void Pulse(Transform& target) {
    Tween::Scale(target, PULSE_SCALE, PULSE_SECONDS).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

void BuildIntro(Scene& scene, RectTransform& layer, Tutorial& tutorial) {
    // Under the guide, in the middle of the screen where the player's fish shows once the intro is over.
    RectTransform& intro = UiBuilder::Rect(scene, "Intro", layer, CENTRE, {0, 0}, INTRO_SIZE);
    intro.gameObject().AddComponent<FitToCanvas>().margin = 24;
    tutorial.player = Demo(scene, intro, DEMO_PLAYER, tutorial).gameObject();
    TutorialObject& target = Demo(scene, intro, DEMO_TARGET, tutorial);
    target.deadEff = DeadEffect(scene, *static_cast<RectTransform*>(&target.transform()));
    tutorial.targetFish = target.gameObject();

    // Over the whole screen: the first touch anywhere begins.
    RectTransform& area = UiBuilder::Stretch(scene, "TouchArea", layer);
    area.gameObject().AddComponent<Image>().color = Color{0, 0, 0, 0};
    TutorialInputManager& input = area.gameObject().AddComponent<TutorialInputManager>();
    input.area = area.gameObject().AddComponent<PressButton>();
    Image& sign =
        UiBuilder::Picture(scene, "TouchSign", area, BOTTOM, {0, 220}, {170, 170}, "tutorial_touch");
    sign.raycastTarget = false;
    Narrow(*sign.rectTransform(), {0, 760});
    Pulse(sign.transform());
}

void BuildGuide(Scene& scene, RectTransform& layer, Tutorial& tutorial) {
    RectTransform& frame = UiBuilder::Rect(scene, "Guide", layer, TOP, {0, -GUIDE_TOP}, GUIDE_FRAME);
    frame.gameObject().AddComponent<FitToCanvas>().margin = 0;
    RectTransform& mermaid = UiBuilder::Rect(scene, "Mermaid", frame, TOP, {0, 0}, {1, 1});
    SkeletonGraphic& guide = mermaid.gameObject().AddComponent<SkeletonGraphic>();
    guide.skeletonDataAsset = SkeletonLibrary::Get(PropSkeletons::MERMAID);
    guide.startingAnimation = "idle";
    guide.loop = true;
    tutorial.skeletons.insert(tutorial.skeletons.begin(), Ref<SkeletonGraphic>(guide));

    Image& box = UiBuilder::Picture(scene, "TextBox", frame, TOP, {0, 0}, SPEECH_BOX, "tutorial_speech");
    box.rectTransform()->SetPivot(CENTRE);
    box.raycastTarget = false;
    tutorial.textBox = box;
    // The speech sits on the bubble above its tail.
    Text& text = UiBuilder::Label(scene, "Text", box.transform(), CENTRE, {0, SPEECH_TEXT_RAISE}, SPEECH_TEXT,
                                  TEXT_SIZE, Align::MiddleCenter, Color{1, 0, 0, 1}, true);
    tutorial.tutorialText = text;
    tutorial.RotateMermaid(-Tutorial::JoystickGuideSide());
}

// A glow round `control`, hidden until the guide teaches it.
GameObject& Highlight(Scene& scene, const std::string& name, RectTransform& control, float size) {
    Image& glow = UiBuilder::Picture(scene, name, control, CENTRE, {0, 0}, {size, size}, "tutorial_glow");
    glow.raycastTarget = false;
    Pulse(glow.transform());
    glow.gameObject().SetActive(false);
    return glow.gameObject();
}

}  // namespace

void TutorialBuilder::Build(Scene& scene, RectTransform& canvas, RectTransform& joystick,
                            RectTransform& speedButton) {
    RectTransform& layer = UiBuilder::Stretch(scene, "Tutorial", canvas);
    Tutorial& tutorial = layer.gameObject().AddComponent<Tutorial>();
    BuildIntro(scene, layer, tutorial);
    BuildGuide(scene, layer, tutorial);
    tutorial.moveButtonEff = Highlight(scene, "StickGlow", joystick, joystick.sizeDelta().x * 1.35f);
    tutorial.slideButtonEff = Highlight(scene, "BoostGlow", speedButton, speedButton.sizeDelta().x * 1.5f);
}

}  // namespace game
