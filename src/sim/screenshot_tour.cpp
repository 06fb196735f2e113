#include "sim/screenshot_tour.h"

#include <algorithm>
#include <cstdio>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/key_treasure.h"
#include "core/main_controller.h"
#include "core/player.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "model/main_model.h"
#include "modes/finish_line.h"
#include "modes/player_m_bonus.h"
#include "scenes/arena_scene.h"
#include "scenes/bonus_race_scene.h"
#include "scenes/game_start.h"
#include "scenes/loading_scene_builder.h"
#include "scenes/menu_scene.h"
#include "sim/autopilot.h"
#include "sim/autopilot_driver.h"
#include "ui/match/ingame_canvas.h"
#include "ui/menu/main_canvas.h"
#include "ui/menu/popup_shop.h"

namespace game {

using namespace engine;

namespace {

// Every shot plays the same match up to its moment, so the pictures are the same from run to run.
constexpr std::uint64_t SEED = 7;
constexpr int SECOND = 60;
constexpr int ARENA = ArenaScene::BUILD_INDEX;
constexpr int MENU = MenuScene::BUILD_INDEX;
constexpr int LOADING = LoadingSceneBuilder::BUILD_INDEX;
constexpr int RACE = BonusRaceScene::BUILD_INDEX;
// How far before the finish line the race fish is put for the finish shot: it crosses it a moment later.
constexpr float BEFORE_FINISH = 250;
// The boss the player frees in the boss shots (its skin and its place in the collection).
constexpr int FREED_BOSS = 2;
constexpr float IMMORTAL_SECONDS = 1e9f;
// From the guide's teaching of the speed button to "LET'S GO" shown in full: the pilot's press, three seconds
// and the guide's fade in.
constexpr int LETS_GO_FRAMES = 272;

template <class T>
T* Find() {
    std::vector<T*> found = SceneManager::GetActiveScene().FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

// The HUD's own pause button handler.
void Pause() {
    if (IngameCanvas* hud = Find<IngameCanvas>()) hud->PauseOnClick();
}

// The player's fish dies as a sword would kill it: slow motion, then the revive offer.
void KillPlayer() {
    Player* player = Find<Player>();
    if (player && player->myFish && !player->myFish->IsDead()) player->myFish->Dead();
}

// The player's fish swims to the treasure key as soon as it has come up from the sea floor and its sword
// bursts it: the key flies into the key row, which sparkles.
void BreakKey() {
    KeyTreasure* key = Find<KeyTreasure>();
    Player* player = Find<Player>();
    if (!key || !player) return;
    key->transform().SetPosition(player->transform().position());
    key->Broken();
}

// The cage freed a boss during the match; the clock then runs out. (The tour runs without the ad network,
// so no interstitial comes between the mask and the end panel.)
void FreeBossAndEnd() {
    MainModel::match.bossJustGet = FREED_BOSS;
    GameController::Win();
}

// The claim's reward, as the rewarded ad raises it when watched to the end.
void ClaimBoss() {
    FreeBossAndEnd();
    GameController::GetBoss(FREED_BOSS);
}

// The match ends with three treasure keys held: the chest opens before the results.
void EndWithKeys() {
    MainModel::keyTreasure = 3;
    GameController::Win();
}

// The match ends having crossed every track: enough heads for the next skin (from the chest), a boss killed
// and the matches for the next level skin, so the results hand all three to the unlock popup, which presents
// them one a second after the counters.
void EndUnlockingEverything() {
    MainModel::match.chestHeads = MainModel::nextFish ? MainModel::nextFish->headToUnlock : 10;
    MainModel::match.bossKilledInSession = 1;
    if (MainModel::nextLevelFish) MainModel::totalLevelPlayed = MainModel::nextLevelFish->headToUnlock;
    GameController::Win();
}

// A menu popup, opened through the menu's hub as its buttons open it.
std::function<void()> OpenMenuPopup(PopupType type) {
    return [type] {
        MainController::OpenPopup(type, {}, type != PopupType::Setting && type != PopupType::RateUs);
    };
}

// The menu's sword shop button opens the shop on its sword page. Later shots open the shop on its fish page,
// as a launch does.
void OpenSwordShop() {
    if (MainCanvas* menu = Find<MainCanvas>(); menu && menu->swordShopButton) menu->swordShopButton->Click();
    PopupShop::openFishTab = true;
}

// Coins waiting from a long time away, as the first menu of a launch finds them.
void OfferOfflineCoins() {
    MainModel::coinOffline = 75;
    MainController::OpenPopup(PopupType::OfflineReward, {}, false);
}

// The race fish, on its way, a length before the finish line: it crosses it on the next frames and the
// race's mask closes.
void RaceToFinish() {
    PlayerMBonus* fish = Find<PlayerMBonus>();
    FinishLine* line = Find<FinishLine>();
    if (!fish || !line) return;
    const Vector3 at = fish->transform().position();
    fish->transform().SetPosition({line->transform().position().x - BEFORE_FINISH, at.y, at.z});
}

bool Shows(const std::string& name) {
    if (name.empty()) return true;
    bool shown = false;
    SceneManager::GetActiveScene().ForEachObject([&](GameObject& object) {
        if (object.name() == name && object.activeInHierarchy()) shown = true;
    });
    return shown;
}

// Steps until `name` shows, at most `frames` frames; true when it shows.
bool StepUntilShown(Engine& engine, const std::string& name, int frames) {
    for (int waited = 0; !Shows(name) && waited < frames; ++waited) engine.Step(ScreenshotTour::STEP);
    return Shows(name);
}

bool Refuse(const ScreenshotTour::Shot& shot, const std::string& why) {
    std::fprintf(stderr, "screenshots: %s did not come up (%s)\n", shot.name.c_str(), why.c_str());
    return false;
}

AutopilotDriver& EnsureAutopilot() {
    Scene& persistent = SceneManager::persistentScene();
    std::vector<AutopilotDriver*> drivers = persistent.FindObjectsOfType<AutopilotDriver>();
    return drivers.empty() ? persistent.CreateGameObject("Autopilot").AddComponent<AutopilotDriver>()
                           : *drivers.front();
}

}  // namespace

// clang-format off
const std::vector<ScreenshotTour::Shot>& ScreenshotTour::Shots() {
    static const std::vector<Shot> shots{
        {"arena-hud",             ARENA, 25 * SECOND, nullptr,        "",              1,  "", "", MAX_WAIT_FRAMES, true},
        {"arena-kill-banner",     ARENA, 12 * SECOND, [] { GameController::ShowKillEff(3); }, "MultiKill", 12},
        {"arena-key-row",         ARENA, 20 * SECOND, BreakKey,       "Keys",          68, "KeyMove", "treasure-key", MAX_WAIT_FRAMES, true},
        {"popup-pause",           ARENA, 8 * SECOND,  Pause,          "PopupPause",    30},
        {"popup-revive",          ARENA, 8 * SECOND,  KillPlayer,     "PopupRevive",   40},
        {"popup-boss-offer",      ARENA, 8 * SECOND,  FreeBossAndEnd, "PopupGetBoss",  45},
        {"popup-boss-collection", ARENA, 8 * SECOND,  ClaimBoss,      "Collection",    45},
        {"mask-half-closed",      ARENA, 8 * SECOND,  GameController::Win, "MaskShark",     24},
        {"end-panel",             ARENA, 8 * SECOND,  GameController::Win, "PopupLose",     90},
        {"popup-treasure",        ARENA, 8 * SECOND,  EndWithKeys,    "PopupTreasure", 90},
        {"popup-unlock",          ARENA, 8 * SECOND,  EndUnlockingEverything, "LevelFrame", 7 * SECOND, "PopupLose"},
        {"race-start",            RACE,  SECOND / 2,  nullptr,        "ButtonPlay",    1},
        {"race-mid",              RACE,  5 * SECOND,  nullptr,        "",              1},
        {"race-finish",           RACE,  4 * SECOND,  RaceToFinish,   "MaskShark",     26},
        {"tutorial-intro",        ARENA, 2 * SECOND,  nullptr,        "Intro",         1,  "", "", MAX_WAIT_FRAMES, false, 0},
        {"tutorial-stick",        ARENA, SECOND,      nullptr,        "StickGlow",     70, "", "", MAX_WAIT_FRAMES, false, 1},
        {"tutorial-boost",        ARENA, SECOND,      nullptr,        "BoostGlow",     70, "", "", 8 * SECOND,      false, 2},
        {"tutorial-lets-go",      ARENA, SECOND,      nullptr,        "Guide",         LETS_GO_FRAMES, "BoostGlow", "", 8 * SECOND, false, 3},
        {"loading",               LOADING, SECOND / 2, nullptr,       "",              1},
        {"menu",                  MENU,  SECOND,      nullptr,        "",              1},
        {"menu-shop",             MENU,  SECOND,      OpenMenuPopup(PopupType::Shop),        "PopupShop",        30},
        {"menu-shop-swords",      MENU,  SECOND,      OpenSwordShop,                         "TabSword",         30},
        {"menu-lobby",            MENU,  SECOND,      OpenMenuPopup(PopupType::MatchMaking), "PopupMatchmaking", 100},
        {"menu-collection",       MENU,  SECOND,      OpenMenuPopup(PopupType::Collection),  "Collection",       30},
        {"menu-settings",         MENU,  SECOND,      OpenMenuPopup(PopupType::Setting),     "PopupSetting",     40},
        {"menu-rating",           MENU,  SECOND,      OpenMenuPopup(PopupType::RateUs),      "PopupRating",      40},
        {"menu-offline-reward",   MENU,  SECOND,      OfferOfflineCoins,                     "PopupOfflineReward", 40},
    };
    return shots;
}

const std::vector<ScreenshotTour::Shape>& ScreenshotTour::Shapes() {
    static const std::vector<Shape> shapes{
        {"16x9",  1920, 1080},
        {"4x3",   1024, 768},
        {"phone", 780,  1688},  // 390 x 844 points at two pixels a point
    };
    return shapes;
}
// clang-format on

std::string ScreenshotTour::FileName(const Shot& shot, const Shape& shape) {
    return shot.name + "-" + shape.name + ".png";
}

bool ScreenshotTour::Play(Engine& engine, const StartOptions& start, const Shot& shot,
                          const std::function<void()>& beforePicture) {
    AutopilotDriver& driver = EnsureAutopilot();
    driver.tutorialWaits = std::max(shot.tutorialWaits, 0);
    Random::InitState(SEED);
    StartOptions profile = start;
    profile.tutorialDone = shot.tutorialWaits < 0;
    GameStart::LoadProfile(profile);
    engine.sceneManager.LoadSceneNow(shot.scene);
    // Set before the fish starts, so its first shield already lasts.
    if (Fish* player = Autopilot::PlayerFish(SceneManager::GetActiveScene()); player && shot.playerImmortal)
        player->immortalTime = IMMORTAL_SECONDS;
    for (int i = 0; i < shot.warmUpFrames; ++i) engine.Step(STEP);
    if (!StepUntilShown(engine, shot.needs, shot.maxWaitFrames))
        return Refuse(shot, shot.needs + " never came");
    if (shot.bringUp) shot.bringUp();
    const std::string& cue = shot.cue.empty() ? shot.shows : shot.cue;
    if (!StepUntilShown(engine, cue, shot.maxWaitFrames)) return Refuse(shot, cue + " never showed");
    for (int i = 1; i < shot.settleFrames; ++i) engine.Step(STEP);
    if (!Shows(shot.shows)) return Refuse(shot, shot.shows + " was gone again");
    if (beforePicture) beforePicture();
    engine.Step(STEP);
    return true;
}

}  // namespace game
