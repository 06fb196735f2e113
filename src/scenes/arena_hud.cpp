#include "scenes/arena_hud.h"

#include <algorithm>
#include <string>

#include "core/input_controller.h"
#include "core/mouse_steering.h"
#include "core/pointer_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/animation_clip.h"
#include "engine/render/clip_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fit_to_canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/narrow_placement.h"
#include "engine/ui/press_button.h"
#include "engine/ui/ui_particle_system.h"
#include "model/main_model.h"
#include "scenes/arena_popups.h"
#include "scenes/menu_scene.h"
#include "scenes/results_popup_builder.h"
#include "scenes/treasure_popup_builder.h"
#include "scenes/tutorial_builder.h"
#include "scenes/ui_builder.h"
#include "ui/match/controls_fade.h"
#include "ui/match/ingame_canvas.h"
#include "ui/match/multiple_kill_display.h"
#include "ui/match/rank_display.h"
#include "ui/match/rank_display_manager.h"
#include "ui/match/treasure_key_display.h"

namespace game {

using namespace engine;

namespace {

using Align = Text::Alignment;
constexpr Vector2 CANVAS_SIZE = Canvas::REFERENCE_RESOLUTION;
constexpr Vector2 TOP_LEFT{0, 1};
constexpr Vector2 TOP{0.5f, 1};
constexpr Vector2 TOP_RIGHT{1, 1};
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 LEFT{0, 0.5f};
constexpr Vector2 RIGHT{1, 0.5f};
constexpr float MARGIN = 24;
constexpr Color GOLD_TEXT{1.0f, 0.86f, 0.3f, 1};
constexpr Color SOFT_TEXT{0.8f, 0.92f, 1.0f, 1};
constexpr int BOARD_ROWS = 5;
// The centres of the stick and the boost button, each this far in from its lower corner of the canvas: clear
// of the banner strip below them and far apart on every screen shape, down to a tall phone's canvas (under
// 1000 units wide, where the two used to touch).
constexpr Vector2 CONTROL_INSET{260, 330};
constexpr float ROW_HEIGHT = 54;
constexpr float BANNER_OUTLINE = 6;
// Canvas widths below this are narrow screens (a phone held upright has about 980).
constexpr float NARROW_CANVAS = 1400;

// A rounded panel: the sliced HUD panel sprite on a new rectangle.
RectTransform& Panel(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                     Vector2 position, Vector2 size) {
    RectTransform& rect = UiBuilder::Rect(scene, name, parent, anchor, position, size);
    UiBuilder::Picture(rect, "hud_panel", Image::Type::Sliced);
    return rect;
}

// The kill counter (child 1) and the mana bar (child 0, which the tutorial shows later) in one group.
GameObject& BuildPlayerStats(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    RectTransform& group =
        UiBuilder::Rect(scene, "PlayerStats", canvas, TOP_LEFT, {MARGIN, -MARGIN}, {440, 150});
    RectTransform& mana = UiBuilder::Rect(scene, "ManaBar", group, TOP_LEFT, {0, -96}, {420, 40});
    UiBuilder::Picture(mana, "hud_bar_back", Image::Type::Sliced);
    Image& fill =
        UiBuilder::Picture(scene, "Fill", mana, LEFT, {0, 0}, {420, 40}, "hud_bar_fill", Image::Type::Filled);
    fill.fillMethod = Image::FillMethod::Horizontal;
    hud.manaProcess = fill;
    RectTransform& kills = Panel(scene, "KillCounter", group, TOP_LEFT, {0, 0}, {200, 80});
    UiBuilder::Picture(scene, "Icon", kills, LEFT, {14, 0}, {56, 56}, "icon_kill");
    hud.killCounterText = UiBuilder::Label(scene, "Kills", kills, RIGHT, {-18, 0}, {110, 60}, 46,
                                           Align::MiddleRight, Color::white(), true);
    hud.killCounterText->text = "0";
    return group.gameObject();
}

GameObject& BuildTimer(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    RectTransform& timer = Panel(scene, "SessionTimer", canvas, TOP, {0, -MARGIN}, {240, 80});
    UiBuilder::Picture(scene, "Icon", timer, LEFT, {14, 0}, {54, 54}, "icon_clock");
    hud.sessionTimerText = UiBuilder::Label(scene, "Time", timer, RIGHT, {-18, 0}, {150, 60}, 46,
                                            Align::MiddleRight, Color::white(), true);
    return timer.gameObject();
}

// The start-boost countdown under the player's stats: text (child 0) and the boost's icon (child 1).
GameObject& BuildStartBoost(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    RectTransform& group = Panel(scene, "StartBoostTimer", canvas, TOP_LEFT, {MARGIN, -190}, {220, 76});
    hud.startBoostTimerText = UiBuilder::Label(scene, "Time", group, RIGHT, {-16, 0}, {130, 56}, 40,
                                               Align::MiddleRight, SOFT_TEXT, true);
    UiBuilder::Picture(scene, "Icon", group, LEFT, {12, 0}, {56, 56}, "");
    hud.startBoostTimer = group.gameObject();
    return group.gameObject();
}

// A row of the board: its rank (a fixed number on the board, the player's rank on the player's own row),
// a name and the points.
RankDisplay& BuildRow(Scene& scene, RectTransform& row, Color rankColor, Color nameColor, bool boldName) {
    Text& rank = UiBuilder::Label(scene, "Rank", row, LEFT, {10, 0}, {52, 44}, 30, Align::MiddleCenter,
                                  rankColor, true);
    RankDisplay& display = row.gameObject().AddComponent<RankDisplay>();
    display.rankText = rank;
    display.nameText = UiBuilder::Label(scene, "Name", row, LEFT, {68, 0}, {236, 44}, 28, Align::MiddleLeft,
                                        nameColor, boldName);
    display.pointText = UiBuilder::Label(scene, "Point", row, RIGHT, {-16, 0}, {90, 44}, 28,
                                         Align::MiddleRight, GOLD_TEXT, true);
    return display;
}

// The player's own row hangs under the board, in a panel of its own, for a player outside the top rows. On
// a narrow screen the top row has no room for the board beside the timer and the pause button: it moves
// down under them.
GameObject& BuildBoard(Scene& scene, RectTransform& canvas, int fishCount, int bossPointCondition) {
    int rows = std::min(BOARD_ROWS, std::max(fishCount, 1));
    RectTransform& board =
        Panel(scene, "Ranking", canvas, TOP_RIGHT, {-MARGIN, -MARGIN}, {400, 24 + rows * ROW_HEIGHT});
    NarrowPlacement& narrow = board.gameObject().AddComponent<NarrowPlacement>();
    narrow.maxWidth = NARROW_CANVAS;
    narrow.narrowPosition = {-MARGIN, -230};
    RankDisplayManager& manager = board.gameObject().AddComponent<RankDisplayManager>();
    manager.bossPointCondition = bossPointCondition;
    for (int i = 0; i < rows; ++i) {
        RectTransform& row =
            UiBuilder::Rect(scene, "Row", board, TOP_LEFT, {0, -12 - i * ROW_HEIGHT}, {400, ROW_HEIGHT});
        RankDisplay& display = BuildRow(scene, row, i == 0 ? GOLD_TEXT : SOFT_TEXT, Color::white(), false);
        display.UpdateRank(i + 1);
        manager.rankDisplays.push_back(display);
    }
    RectTransform& own =
        Panel(scene, "PlayerRow", board, {0, 0}, {0, -ROW_HEIGHT - 20}, {400, ROW_HEIGHT + 12});
    manager.playerRow = BuildRow(scene, own, GOLD_TEXT, GOLD_TEXT, true);
    own.gameObject().SetActive(false);  // until the match has ranked the player
    return board.gameObject();
}

// The banners sit over the bright water near the surface: each has a dark rim. The group hides with the
// rest of the HUD while a popup is open, so a banner caught mid-way by the end of the match never shows
// over the end panel.
GameObject& BuildKillBanners(Scene& scene, RectTransform& canvas) {
    RectTransform& root = UiBuilder::Rect(scene, "MultiKill", canvas, {0.5f, 0.72f}, {0, 0}, {1000, 160});
    MultipleKillDisplay& display = root.gameObject().AddComponent<MultipleKillDisplay>();
    for (const char* label : {"DOUBLE KILL", "TRIPLE KILL", "QUADRA KILL", "PENTA KILL", "GODLIKE"}) {
        Text& text = UiBuilder::Label(scene, label, root, CENTRE, {0, 0}, {1000, 140}, 96,
                                      Align::MiddleCenter, GOLD_TEXT, true);
        text.text = label;
        text.outline.width = BANNER_OUTLINE;
        GameObject& banner = text.gameObject();
        ClipAnimation& pop = banner.AddComponent<ClipAnimation>();
        // Pops in with an overshoot, holds, then shrinks away.
        pop.AddClip(AnimationClip("pop", 1.4f, AnimationClip::WrapMode::Once)
                        .LocalScale({{0, {0.3f, 0.3f, 1}},
                                     {0.15f, {1.2f, 1.2f, 1}},
                                     {0.3f, {1, 1, 1}},
                                     {1.1f, {1, 1, 1}},
                                     {1.4f, {0, 0, 1}}}));
        banner.SetActive(false);
        display.multiText.emplace_back(banner);
    }
    return root.gameObject();
}

// The boss warning: a pulsing red frame round the screen and a banner; hidden until a boss is announced.
// The frame tints the sea, not the HUD: it is the canvas's first child, under everything else.
void BuildBossWarningFrame(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    RectTransform& frame = UiBuilder::Stretch(scene, "BossComingFrame", canvas);
    hud.bossComingFrame = UiBuilder::Picture(frame, "boss_frame", Image::Type::Sliced);
}

void BuildBossWarningBanner(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    hud.bossComingImage =
        UiBuilder::Picture(scene, "BossComing", canvas, {0.5f, 0.66f}, {0, 0}, {760, 120}, "boss_coming");
}

// The key row (three slots, each with its key as child 0) and the key that flies into it. The row covers
// its holder exactly and both centre their contents, so the flight's places in the holder match the slots'.
void BuildKeys(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    RectTransform& holder = UiBuilder::Rect(scene, "TreasureKeys", canvas, TOP, {0, -120}, {300, 90});
    // On a narrow screen the mana bar reaches under the timer: the row moves down, left of the board.
    NarrowPlacement& narrow = holder.gameObject().AddComponent<NarrowPlacement>();
    narrow.maxWidth = NARROW_CANVAS;
    narrow.narrowPosition = {-150, -290};
    TreasureKeyDisplay& display = holder.gameObject().AddComponent<TreasureKeyDisplay>();
    RectTransform& row = UiBuilder::Stretch(scene, "Keys", holder);
    for (int i = 0; i < 3; ++i) {
        Image& slot =
            UiBuilder::Picture(scene, "Slot", row, CENTRE, {(i - 1) * 90.0f, 0}, {76, 76}, "key_slot");
        UiBuilder::Picture(scene, "Key", slot.transform(), CENTRE, {0, 0}, {60, 60}, "icon_key");
        display.keys[static_cast<size_t>(i)] = slot;
        hud.keys[static_cast<size_t>(i)] = slot.rectTransform();
    }
    display.eff = UiBuilder::Sparkles(scene, "KeyEff", row, 70, false);
    display.keyContainer = row.gameObject();
    row.gameObject().SetActive(false);
    RectTransform& flying = UiBuilder::Rect(scene, "KeyMove", canvas, CENTRE, {0, 0}, {70, 70});
    UiBuilder::Picture(flying, "icon_key");
    flying.gameObject().SetActive(false);
    hud.keyMove = flying;
}

Ref<PointerManager> BuildPointer(Scene& scene, RectTransform& canvas) {
    RectTransform& pointer = UiBuilder::Rect(scene, "Pointer", canvas, {0, 0}, {0, 0}, CANVAS_SIZE);
    RectTransform& arrow = UiBuilder::Rect(scene, "arrow", pointer, {0, 0}, {0, 0}, {96, 96});
    UiBuilder::Picture(arrow, "arrow");
    arrow.gameObject().SetActive(false);
    return pointer.gameObject().AddComponent<PointerManager>();
}

// The stick and the boost button, placed by the InputController, faded while the player plays without
// touch; the mouse steering shares the stick.
void BuildControls(Scene& scene, RectTransform& canvas, ArenaHud::Parts& parts) {
    RectTransform& controls = UiBuilder::Stretch(scene, "Controls", canvas);
    RectTransform& left =
        UiBuilder::Rect(scene, "LeftControllerPos", controls, {0, 0}, CONTROL_INSET, {0, 0});
    RectTransform& right = UiBuilder::Rect(scene, "RightControllerPos", controls, {1, 0},
                                           {-CONTROL_INSET.x, CONTROL_INSET.y}, {0, 0});
    // Both controls sit centred on the anchor the InputController puts them on.
    RectTransform& stick = UiBuilder::Rect(scene, "Joystick", controls, {0, 0}, {0, 0}, {320, 320});
    stick.SetPivot(CENTRE);
    UiBuilder::Picture(stick, "stick_base");
    Joystick& joystick = stick.gameObject().AddComponent<Joystick>();
    joystick.handleRange = 0.7f;
    joystick.handle =
        UiBuilder::Picture(scene, "Handle", stick, CENTRE, {0, 0}, {140, 140}, "stick_knob").rectTransform();
    RectTransform& button = UiBuilder::Rect(scene, "SpeedButton", controls, {0, 0}, {0, 0}, {220, 220});
    button.SetPivot(CENTRE);
    UiBuilder::Picture(button, "boost_button");
    PressButton& press = button.gameObject().AddComponent<PressButton>();
    InputController& input = controls.gameObject().AddComponent<InputController>();
    input.leftControllerPos = left;
    input.rightControllerPos = right;
    input.joystick = stick;
    input.slideButton = button;
    ControlsFade& fade = controls.gameObject().AddComponent<ControlsFade>();
    fade.joystick = joystick;
    fade.button = press;
    MouseSteering& mouse = controls.gameObject().AddComponent<MouseSteering>();
    mouse.joystick = joystick;
    mouse.input = input;
    parts.joystick = joystick;
    parts.speedButton = press;
    parts.mouseSteering = mouse;
}

// Above everything else of the HUD, so its dimmer keeps every tap off the match while it shows.
void BuildNoInternetNotice(Scene& scene, RectTransform& canvas, IngameCanvas& hud) {
    RectTransform& dim = UiBuilder::Stretch(scene, "NoInternetNotice", canvas);
    dim.gameObject().AddComponent<Image>().color = Color{0, 0.02f, 0.06f, 0.65f};
    RectTransform& panel = Panel(scene, "Panel", dim, CENTRE, {0, 0}, {900, 300});
    panel.gameObject().AddComponent<FitToCanvas>();
    UiBuilder::Label(scene, "Title", panel, TOP, {0, -40}, {860, 110}, 80, Align::MiddleCenter, GOLD_TEXT,
                     true)
        .text = "No connection";
    UiBuilder::Label(scene, "Hint", panel, {0.5f, 0}, {0, 40}, {860, 120}, 38, Align::MiddleCenter,
                     Color::white())
        .text = "The match waits until the network is back.";
    hud.noInternetNotice = dim.gameObject();
}

}  // namespace

ArenaHud::Parts ArenaHud::Build(Scene& scene, const ArenaValues& values) {
    GameObject& canvasObject = scene.CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    canvasObject.AddComponent<Canvas>();
    auto& canvas = static_cast<RectTransform&>(canvasObject.transform());
    canvas.SetSizeDelta(CANVAS_SIZE);
    canvas.SetAnchoredPosition(CANVAS_SIZE * 0.5f);

    Parts parts;
    IngameCanvas& hud = canvasObject.AddComponent<IngameCanvas>();
    BuildBossWarningFrame(scene, canvas, hud);
    parts.pointer = BuildPointer(scene, canvas);
    BuildControls(scene, canvas, parts);
    hud.topDisplayObjects.emplace_back(BuildPlayerStats(scene, canvas, hud));
    hud.topDisplayObjects.emplace_back(BuildTimer(scene, canvas, hud));
    hud.topDisplayObjects.emplace_back(
        BuildBoard(scene, canvas, values.match.fakePlayerAmount + 1, values.match.bossPointCondition));
    hud.topDisplayObjects.emplace_back(BuildStartBoost(scene, canvas, hud));
    hud.topDisplayObjects.emplace_back(BuildKillBanners(scene, canvas));
    BuildKeys(scene, canvas, hud);
    BuildBossWarningBanner(scene, canvas, hud);
    // Over the match's HUD, under its popups (the pause menu shows over the guide).
    TutorialBuilder::Build(scene, canvas, static_cast<RectTransform&>(parts.joystick->transform()),
                           static_cast<RectTransform&>(parts.speedButton->transform()));
    ArenaPopups::Build(scene, canvas, hud, MenuScene::BUILD_INDEX);
    ArenaPopups::BuildBossOffer(scene, canvas, hud, MainModel::girlBossAmount);
    // The end of the match: the chest (with three keys), then the results, whose ways out lead to the menu.
    TreasurePopupBuilder::Build(scene, canvas, hud);
    ResultsPopupBuilder::Build(scene, canvas, hud, MenuScene::BUILD_INDEX);
    // Every match opens under the jaws, whether the lobby or the bonus race led to it.
    ArenaPopups::BuildMask(scene, canvas, true);
    BuildNoInternetNotice(scene, canvas, hud);
    return parts;
}

}  // namespace game
