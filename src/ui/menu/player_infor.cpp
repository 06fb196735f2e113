/*
 * Takes one lobby card from its loading look to a finished player. InitPlayer resets the card and
 * starts a coroutine, which waits, fills in fish, sword and flag, waits again and reports to
 * MainController. The load steps leave their results in fields, and for an opponent these are
 * copied into MainModel::fakePlayers just before the report, so a listener finds the record
 * already there.
 */
#include "ui/menu/player_infor.h"

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"

namespace game {

using namespace engine;

namespace {
// The delays are in seconds: a random 1 to 3 before the card is filled and 1 more before it
// reports, so a card takes about 2 to 4 seconds.
constexpr float MIN_DELAY = 1;
constexpr float MAX_DELAY = 3;
constexpr float SHOWN_BEFORE_DONE = 1;
constexpr int MIN_POINT = 50;
constexpr int MAX_POINT = 100;  // exclusive
}  // namespace

// Null when the child is missing or carries no Image, so the users of `flagImage` and `infoFrame`
// test them first.
Image* PlayerInfor::ChildImage(const std::string& name) const {
    Transform* child = transform().Find(name);
    return child ? child->GetComponent<Image>() : nullptr;
}

void PlayerInfor::Awake() { infoFrame = ChildImage(FRAME_CHILD); }

void PlayerInfor::InitPlayer(bool isRealPlayer, const FishLevelConfig& fishes, const SwordConfig& swords) {
    flagImage = ChildImage(FLAG_CHILD);
    if (flagImage) flagImage->gameObject().SetActive(false);
    // The configs are copied into the card because the coroutine draws from them seconds later,
    // after the caller's references may have ended.
    fishLevelConfig = fishes;
    swordConfig = swords;
    if (nameText) nameText->text = LOADING_NAME;
    // The fish and the flag stay hidden until LoadFishIcon and LoadFlag switch them on again.
    if (skeleton) skeleton->gameObject().SetActive(false);
    if (randomFishImage) randomFishImage->SetActive(true);
    StartCoroutine(ShowPlayerInfor(isRealPlayer));
}

// Every card waits on its own, so the lobby fills in a random order; the opponents are recorded in the
// order their cards finish.
Routine PlayerInfor::ShowPlayerInfor(bool isRealPlayer) {
    co_await WaitForSecondsRealtime(Random::Range(MIN_DELAY, MAX_DELAY));
    LoadFishIcon(isRealPlayer);
    LoadSword(isRealPlayer);
    LoadFlag(isRealPlayer);
    if (infoFrame && loadedFrameSprite) infoFrame->sprite = loadedFrameSprite;
    co_await WaitForSecondsRealtime(SHOWN_BEFORE_DONE);
    if (!isRealPlayer) {
        // Starts from a blank record so that nothing from an earlier run of this card is carried
        // over. LoadFlag must have run by now, as it sets both the name and the region.
        me = FakePlayer{};
        me.fakePlayerFishType = myType;
        me.fakePlayerName = shownName;
        me.fakePlayerSwordType = mySwordType;
        me.fakePlayerPoint = Random::Range(MIN_POINT, MAX_POINT);
        me.fakePlayerRegion = regionName;
        MainModel::fakePlayers.push_back(me);
    }
    // Reported for the real player too, who adds no record: ten cards give ten reports but nine
    // entries in `fakePlayers`.
    MainController::LoadPlayerInforComplete();
}

void PlayerInfor::LoadFishIcon(bool isRealPlayer) {
    // Set even without a skeleton, since the opponent's record needs it. The number is also the
    // skin's name: type 3 wears skin "3".
    myType =
        isRealPlayer ? PlayerPrefController::GetPlayerFishType() : ToInt(fishLevelConfig.GetRandomType());
    if (skeleton) {
        skeleton->gameObject().SetActive(true);
        GameExtension::SetSkin(*skeleton, std::to_string(myType));
    }
    if (randomFishImage) randomFishImage->SetActive(false);
}

// The sword is not drawn on the card; the match gives it to the bot.
void PlayerInfor::LoadSword(bool isRealPlayer) {
    if (isRealPlayer) {
        mySwordType = PlayerPrefController::GetPlayerSwordType();
        return;
    }
    const Sword* sword = swordConfig.GetRandomSword();
    // Type 1 stands in when the config yields no sword.
    mySwordType = sword ? ToInt(sword->swordType) : 1;
}

void PlayerInfor::LoadFlag(bool isRealPlayer) {
    regionName = isRealPlayer ? MainModel::playerRegionName : MainModel::GetRandomRegion();
    if (flagImage) {
        flagImage->sprite = MainModel::GetFlagByRegion(regionName);
        flagImage->SetNativeSize();
        flagImage->gameObject().SetActive(true);
    }
    // The region has to be chosen first, because a generated opponent's name is drawn for that
    // region.
    shownName = isRealPlayer ? PlayerPrefController::GetUserName() : MainModel::GetNameByRegion(regionName);
    if (nameText) nameText->text = shownName;
}

}  // namespace game
