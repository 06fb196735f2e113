/*
 * Keeps the player's profile, the content tables and the bot line-up in static fields shared by
 * the whole game. LoadConfig reads the tables, then the stored profile, which is checked against
 * them; SaveAllInfor writes progress back. The Find methods choose which locked skins stand on
 * offer, the Add methods raise the counters, and ApplyUnlockRule compares the two, unlocks what
 * was reached and starts that counter again at 0. The rest makes up bots with names, skins and
 * regions, and finds places outside the camera's view.
 */
#include "model/main_model.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/random.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/head_picks.h"
#include "model/player_pref_controller.h"
#include "model/progress_track.h"
#include "model/saturating_add.h"
#include "model/text_list.h"

namespace game {

using namespace engine;
using K = GameConstant;

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Loads one content table by resource name; a missing or malformed table is reported once and left
// empty, so the game runs on (every lookup on it then finds nothing).
template <class Table>
Table LoadTable(const std::string& name) {
    try {
        return Table::FromJson(JsonReader(name + ".json", Resources::LoadJson(name)));
    } catch (const ContentError& e) {
        // Only ContentError is handled here; another kind of exception would pass through and end
        // LoadConfig.
        std::fprintf(stderr, "content: %s\n", e.what());
        return Table{};
    }
}

// The fallback is given in the stored text form, so "1" becomes a list holding the number 1.
std::vector<int> LoadList(const std::string& key, const std::string& fallback) {
    return TextList::DecodeInts(PlayerPrefs::GetString(key, fallback));
}

void SaveList(const std::string& key, const std::vector<int>& list) {
    std::string text = TextList::EncodeInts(list);
    // An empty text is not written, so the store keeps the last list that had entries.
    if (!text.empty()) PlayerPrefs::SetString(key, text);
}

}  // namespace

// Called once the content can be read, and it sets up the whole model. The bot names arrive as
// JSON text and are kept as text: they are parsed here just to report an empty list, and again
// whenever bots are made.
void MainModel::LoadConfig(const std::string& fakeName) {
    justOpenApp = true;
    fakeNameConfig = fakeName;
    if (FakeName::Parse(fakeName).Name.empty())
        std::fprintf(stderr, "content: Fake_Name.json holds no bot names; bots take generated names\n");
    // The tables first: the profile's skins are checked against them.
    fishLevelConfig = LoadTable<FishLevelConfig>("Fish_Level_Config");
    swordConfig = LoadTable<SwordConfig>("Sword_Config");
    boosterInforConfig = LoadTable<BoosterInfor>("Booster_Infor");
    nameManager = LoadTable<NameManager>("Name_Manager");
    startBoostConfig = LoadTable<StartBoostConfig>("Start_Boost_Config");
    // After the tables because both the skin check and the restored picks look up rows in them.
    LoadUserInfor();
    multiKillSounds = {K::AUDIO_DOUBLE_KILL, K::AUDIO_TRIPLE_KILL, K::AUDIO_QUADRA_KILL, K::AUDIO_PENTA_KILL,
                       K::AUDIO_GODLIKE};
    targetPopup = PopupType::None;
    regionFlags = Resources::LoadAll("Flag");
    defaulFlag = Resources::LoadSprite("DefaultFlag");
    playerRegionName = Platform::regionEnglishName();
    // Last, because making bots draws from the fish and sword tables and from regionFlags. With
    // the tutorial done, the line-up is left for later calls to make.
    if (!tutorialDone) LoadFakePlayer();
}

void MainModel::LoadUserInfor() {
    // The height is raised to at least 1, so a window without a size does not cause a division by
    // zero.
    aspectRatio = static_cast<float>(Platform::screenWidth()) /
                  static_cast<float>(std::max(1, Platform::screenHeight()));
    totalHead = PlayerPrefController::GetTotalHead();
    totalBossKilled = PlayerPrefController::GetTotalBossKilled();
    totalLevelPlayed = PlayerPrefController::GetTotalLevelPlayed();
    keyTreasure = PlayerPrefController::GetKeyTreasure();
    currentFish = PlayerPrefController::GetPlayerFishType();
    currentSword = PlayerPrefController::GetPlayerSwordType();
    totalCoin = PlayerPrefController::GetTotalCoin();
    winCounter = PlayerPrefController::GetWinTime();
    tutorialDone = PlayerPrefController::GetTutorialDone() == 1;
    swapController = PlayerPrefController::GetSwapController() == 1;
    reviewed = PlayerPrefController::GetReviewComplete() == 1;
    lastGameWin = false;
    // A player who has finished the tutorial counts as having moved and slid already.
    firstMove = firstSlide = tutorialDone;
    gotBoost.clear();
    unlockedMap = PlayerPrefController::GetUnlockMap() == 1;
    unlockedFishes = LoadList(K::PLAYER_PREF_UNLOCKED_FISHES, "1");
    unlockedSwords = LoadList(K::PLAYER_PREF_UNLOCKED_SWORDS, "1");
    gotFishes = LoadList(K::PLAYER_PREF_GOT_FISHES, "1");
    gotSwords = LoadList(K::PLAYER_PREF_GOT_SWORDS, "1");
    gotBosses = LoadList(K::PLAYER_PREF_GOT_BOSS, "0");
    // The clean-up runs after the lists and selected skins are read, since it corrects those
    // fields. ClearPicks has to come before HeadPicks::Load, which leaves a pick alone where the
    // stored type is 0; picks of an earlier profile would otherwise stay.
    KeepKnownSkins();
    KeepNameShort();
    ClearPicks();
    HeadPicks::Load();
}

// A stored name longer than the name field takes is cut where it is stored too, so the saves stay small.
void MainModel::KeepNameShort() {
    std::string name = PlayerPrefController::GetUserName();
    // GetUserName returns the name already cut to length, so a difference in size means the stored
    // one is longer. Without a stored name there is nothing to shorten, and a default name must
    // not be written as if the player had chosen it.
    if (!PlayerPrefs::HasKey(K::PLAYER_PREF_USER_NAME) ||
        PlayerPrefs::GetString(K::PLAYER_PREF_USER_NAME).size() == name.size())
        return;
    std::fprintf(stderr, "profile: the stored name is longer than %zu characters; it is cut\n",
                 PlayerPrefController::USER_NAME_MAX_CHARS);
    PlayerPrefController::SetUserName(name);
}

namespace {
bool KnownFish(int type) { return MainModel::fishLevelConfig.GetConfigByInt(type) != nullptr; }
bool KnownSword(int type) {
    return MainModel::swordConfig.GetConfigByType(static_cast<SwordType>(type)) != nullptr;
}
// 0 is the entry a profile without bosses starts with. Were it not accepted, a new profile would
// be reported as holding an unknown type.
bool KnownBoss(int type) { return type == 0 || KnownFish(type); }

// A selected skin that no row of the table has becomes the starter one (one line), in the model and in the
// store, which the arena reads directly.
int KnownSkinOr(int type, bool (*known)(int), const char* what, void (*store)(int)) {
    // The check comes as a function pointer so that fish and swords share this code. A known type
    // returns at once and nothing is written to the store.
    if (known(type)) return type;
    std::fprintf(stderr, "profile: no %s has type %d; the starter %s is used\n", what, type, what);
    store(1);
    return 1;
}

// The list without the types no row has (one line when any was dropped); `fallback` when none is left.
void KeepKnown(std::vector<int>& list, bool (*known)(int), const std::string& key, int fallback) {
    // Removes the unknown types in place and keeps the order of the others: 1, 40, 3 becomes 1, 3
    // when no row has type 40. The store still has the old list until the next SaveAllInfor.
    auto dropped = std::erase_if(list, [&](int type) { return !known(type); });
    if (dropped == 0) return;
    std::fprintf(stderr, "profile: %s: dropped %zu types that the content does not have\n", key.c_str(),
                 dropped);
    if (list.empty()) list.push_back(fallback);
}
}  // namespace

// An empty table (damaged content, already reported) says nothing about the profile, so it is not checked.
void MainModel::KeepKnownSkins() {
    if (!fishLevelConfig.configs.empty()) {
        currentFish = KnownSkinOr(currentFish, KnownFish, "fish", PlayerPrefController::SetPlayerFishType);
        KeepKnown(unlockedFishes, KnownFish, K::PLAYER_PREF_UNLOCKED_FISHES, 1);
        KeepKnown(gotFishes, KnownFish, K::PLAYER_PREF_GOT_FISHES, 1);
        // Bosses are fish rows too, so this list is checked against the fish table and belongs
        // under the same test for an empty one.
        KeepKnown(gotBosses, KnownBoss, K::PLAYER_PREF_GOT_BOSS, 0);
    }
    if (!swordConfig.swords.empty()) {
        currentSword =
            KnownSkinOr(currentSword, KnownSword, "sword", PlayerPrefController::SetPlayerSwordType);
        KeepKnown(unlockedSwords, KnownSword, K::PLAYER_PREF_UNLOCKED_SWORDS, 1);
        KeepKnown(gotSwords, KnownSword, K::PLAYER_PREF_GOT_SWORDS, 1);
    }
}

// Picks are drawn from the profile's unlocks, so a newly loaded profile draws its own.
void MainModel::ClearPicks() {
    nextFish.reset();
    nextTwoFish.reset();
    fishTreasure.reset();
    nextBossFish.reset();
    nextLevelFish.reset();
    nextSword.reset();
    nextTwoSword.reset();
    swordTreasure.reset();
}

// Writes the whole of the progress whichever field changed, so callers need not track what is
// dirty. Flags such as tutorialDone and reviewed are not written here.
void MainModel::SaveAllInfor() {
    PlayerPrefController::SetTotalHead(totalHead);
    PlayerPrefController::SetTotalBossKilled(totalBossKilled);
    PlayerPrefController::SetTotalLevelPlayed(totalLevelPlayed);
    PlayerPrefController::SetPlayerFishType(currentFish);
    PlayerPrefController::SetPlayerSwordType(currentSword);
    PlayerPrefController::SetKeyTreasure(keyTreasure);
    PlayerPrefController::SetWinTime(winCounter);
    PlayerPrefController::SetTotalCoin(totalCoin);
    SaveList(K::PLAYER_PREF_UNLOCKED_FISHES, unlockedFishes);
    SaveList(K::PLAYER_PREF_UNLOCKED_SWORDS, unlockedSwords);
    SaveList(K::PLAYER_PREF_GOT_FISHES, gotFishes);
    SaveList(K::PLAYER_PREF_GOT_SWORDS, gotSwords);
    SaveList(K::PLAYER_PREF_GOT_BOSS, gotBosses);
    // The picks go in before the flush so that the offer and the heads counted toward it reach the
    // disk together.
    HeadPicks::Save();
    PlayerPrefs::Save();
}

namespace {
bool NameTaken(const std::string& name) {
    for (const FakePlayer& p : MainModel::fakePlayers)
        if (p.fakePlayerName == name) return true;
    return false;
}
}  // namespace

// Picks a name that no bot in fakePlayers has yet. When all names are taken it draws from the full
// list, so a name can then repeat; with no names at all it makes one up. The pointers lead into
// `names`, which outlives this call.
std::string MainModel::UnusedFakeName(const FakeName& names) {
    if (names.Name.empty()) return GeneratedName();
    std::vector<const std::string*> free;
    for (const auto& entry : names.Name)
        if (!NameTaken(entry.name)) free.push_back(&entry.name);
    if (free.empty())
        for (const auto& entry : names.Name) free.push_back(&entry.name);
    return *free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

// Replaces the line-up with nine new bots. The tables may be empty: the fish type is then 1, and
// so is the sword type.
void MainModel::LoadFakePlayer() {
    fakePlayers.clear();
    const FakeName names = FakeName::Parse(fakeNameConfig);
    for (int i = 0; i < 9; ++i) {
        FakePlayer p;
        p.fakePlayerName = UnusedFakeName(names);
        p.fakePlayerFishType = ToInt(fishLevelConfig.GetRandomType());
        const Sword* sword = swordConfig.GetRandomSword();
        p.fakePlayerSwordType = sword ? ToInt(sword->swordType) : 1;
        // Whole points from 50 to 99, as the upper bound is left out.
        p.fakePlayerPoint = Random::Range(50, 100);
        p.fakePlayerRegion = GetRandomRegion();
        // Added before the next bot is made, because UnusedFakeName looks for taken names in this
        // list.
        fakePlayers.push_back(std::move(p));
    }
}

// Makes bots in batches of nine until there are at least `amount`, so the line-up can come out
// larger: 12 gives 18. An amount of 0 gives an empty one. The batches are gathered in a local list
// because LoadFakePlayer clears fakePlayers each time.
void MainModel::FillLineUp(int amount) {
    std::vector<FakePlayer> lineUp;
    while (static_cast<int>(lineUp.size()) < amount) {
        LoadFakePlayer();
        lineUp.insert(lineUp.end(), fakePlayers.begin(), fakePlayers.end());
    }
    fakePlayers = std::move(lineUp);
}

// Brings the line-up to at least `amount` bots while keeping those the lobby has already shown. A
// line-up that did not come from the lobby is replaced completely.
void MainModel::CompleteLineUp(int amount) {
    const bool fromLobby = lineUpFromLobby;
    // The mark counts for one call. Cleared here, it cannot make the next match reuse the same
    // bots.
    lineUpFromLobby = false;
    if (!fromLobby || fakePlayers.empty()) {
        FillLineUp(amount);
        return;
    }
    const int missing = amount - static_cast<int>(fakePlayers.size());
    // A lobby line-up that is already large enough stays whole; it is not cut down to `amount`.
    if (missing <= 0) return;
    // Moved aside because FillLineUp overwrites fakePlayers. With 7 bots from the lobby and 9
    // wanted, 2 are missing: the fill makes a batch of nine, its first 2 are appended, and the
    // rest are dropped.
    std::vector<FakePlayer> named = std::move(fakePlayers);
    FillLineUp(missing);
    named.insert(named.end(), fakePlayers.begin(), fakePlayers.begin() + missing);
    fakePlayers = std::move(named);
}

// Gives "Player1000" to "Player9999", so the number has four digits.
std::string MainModel::GeneratedName() { return "Player" + std::to_string(Random::Range(1000, 10000)); }

// Unlike UnusedFakeName this does not look at the line-up, so it can return a name that a bot
// already has.
std::string MainModel::GetRandomFakeName() {
    FakeName names = FakeName::Parse(fakeNameConfig);
    if (names.Name.empty()) return GeneratedName();
    return names.Name[static_cast<size_t>(Random::Range(0, static_cast<int>(names.Name.size())))].name;
}

// The Add methods save at once but unlock nothing. Reaching a target takes effect at the next
// ApplyUnlockRule.
void MainModel::AddTotalHead(int value) {
    totalHead = SaturatingAdd(totalHead, value);
    SaveAllInfor();
}

void MainModel::AddTotalBossKilled(int value) {
    totalBossKilled = SaturatingAdd(totalBossKilled, value);
    SaveAllInfor();
}

void MainModel::AddTotalLevelPlayed(int value) {
    totalLevelPlayed = SaturatingAdd(totalLevelPlayed, value);
    SaveAllInfor();
}

// An unlock lists a skin once, however often it is reached.
void MainModel::UnlockFish(int fish) {
    if (!Contains(unlockedFishes, fish)) unlockedFishes.push_back(fish);
    // Emptying the pick lets the next FindNextReward draw a new offer; while it is set that method
    // returns early. nextTwoFish and the treasure picks stay as they are until then.
    nextFish.reset();
    SaveAllInfor();
}

void MainModel::UnlockBossFish(int fish) {
    // Boss and level fish go into the same unlocked list as head fish. What differs is the pick
    // that is emptied, so the other tracks keep their offers.
    if (!Contains(unlockedFishes, fish)) unlockedFishes.push_back(fish);
    nextBossFish.reset();
    SaveAllInfor();
}

void MainModel::UnlockLevelFish(int fish) {
    if (!Contains(unlockedFishes, fish)) unlockedFishes.push_back(fish);
    nextLevelFish.reset();
    SaveAllInfor();
}

void MainModel::UnlockSword(int sword) {
    if (!Contains(unlockedSwords, sword)) unlockedSwords.push_back(sword);
    nextSword.reset();
    SaveAllInfor();
}

// The got lists are appended to as they come, without the duplicate test of the unlock methods.
// Code that counts entries must allow for the same type appearing twice.
void MainModel::GetFish(int fish) {
    gotFishes.push_back(fish);
    SaveAllInfor();
}

void MainModel::GetSword(int sword) {
    gotSwords.push_back(sword);
    SaveAllInfor();
}

void MainModel::GetBoss(int bossType) {
    gotBosses.push_back(bossType);
    SaveAllInfor();
}

namespace {
// Must use the same test as the candidates in FindNextFish. If the two differed, the fish track
// could be chosen without having a fish to offer.
bool HasLockedHeadFish() {
    return std::any_of(MainModel::fishLevelConfig.configs.begin(), MainModel::fishLevelConfig.configs.end(),
                       [](const FishConfig& row) {
                           return row.conditionType == ConditionType::Head &&
                                  !Contains(MainModel::unlockedFishes, ToInt(row.fishType));
                       });
}

bool HasLockedSword() {
    return std::any_of(
        MainModel::swordConfig.swords.begin(), MainModel::swordConfig.swords.end(),
        [](const Sword& row) { return !Contains(MainModel::unlockedSwords, ToInt(row.swordType)); });
}
}  // namespace

// A track with nothing left to unlock leaves the offer to the other: a fish offer with every head fish
// unlocked falls back to the first row, which never unlocks again, and would stand for ever in front of
// the swords still locked (and the other way round).
void MainModel::FindNextReward() {
    // An offer stands until it is unlocked, so calling this again does not change what the player
    // is working toward.
    if (nextFish || nextSword) return;
    // A toss between two tracks: 0 is fish, 1 is sword. It stands when both tracks have locked
    // rows or neither has.
    bool sword = Random::Range(0, 2) == 1;
    const bool swordsLeft = HasLockedSword();
    if (HasLockedHeadFish() != swordsLeft) sword = swordsLeft;  // only one track has a row left: that one
    if (sword) {
        // The order is needed: the second pick leaves out the first, and the treasure picks below
        // leave out both. With head fish 3, 5 and 8 locked in that row order, 3 is next, 5 follows
        // and 8 goes into the chest.
        nextSword = FindNextSword(0);
        nextTwoSword = FindNextSword(1);
    } else {
        nextFish = FindNextFish(0);
        nextTwoFish = FindNextFish(1);
    }
    // Both prizes are drawn whichever track was chosen. A pick that is not set excludes nothing.
    fishTreasure = FindNextFish(2);
    swordTreasure = FindNextSword(2);
}

namespace {
// The first row of `rows` passing `candidate` and differing from the excluded picks (when set).
template <class Row, class Type, class Pred>
const Row* FirstCandidate(const std::vector<Row>& rows, Type Row::*typeField, Pred candidate,
                          const std::optional<Row>& exclude1, const std::optional<Row>& exclude2) {
    for (const Row& row : rows) {
        if (!candidate(row)) continue;
        // The type field is passed as a pointer to member, so fish and sword rows share this
        // search although their fields have different names.
        if (exclude1 && row.*typeField == (*exclude1).*typeField) continue;
        if (exclude2 && row.*typeField == (*exclude2).*typeField) continue;
        return &row;
    }
    return nullptr;
}

template <class Row>
std::optional<Row> FirstRowOr(const std::vector<Row>& rows, const Row* found) {
    // Returns a copy, so a pick remains valid by itself and does not point into the table. With no
    // row found the first one stands in, and just an empty table leaves the pick unset.
    if (found) return *found;
    if (rows.empty()) return std::nullopt;
    return rows.front();
}
}  // namespace

// `nextValue` says which pick is wanted: 0 is the next fish, 1 the one after it, which must differ
// from nextFish, and 2 the treasure, which must differ from both. It reads those picks from the
// model, so they have to be set first.
std::optional<FishConfig> MainModel::FindNextFish(int nextValue) {
    auto isCandidate = [](const FishConfig& c) {
        return !Contains(unlockedFishes, ToInt(c.fishType)) && c.conditionType == ConditionType::Head;
    };
    const std::vector<FishConfig>& rows = fishLevelConfig.configs;
    const FishConfig* found = nullptr;
    if (nextValue == 1)
        found =
            FirstCandidate(rows, &FishConfig::fishType, isCandidate, nextFish, std::optional<FishConfig>());
    else if (nextValue == 2)
        found = FirstCandidate(rows, &FishConfig::fishType, isCandidate, nextTwoFish, nextFish);
    else
        found = FirstCandidate(rows, &FishConfig::fishType, isCandidate, std::optional<FishConfig>(),
                               std::optional<FishConfig>());
    // The candidate's row is looked up again by its type clamped to the table's range.
    if (found)
        found = fishLevelConfig.GetConfigByInt(
            std::clamp(ToInt(found->fishType), 1, static_cast<int>(rows.size())));
    return FirstRowOr(rows, found);
}

// Works as FindNextFish with the same three values. Swords have no unlock condition to test, so
// each locked one is a candidate.
std::optional<Sword> MainModel::FindNextSword(int nextValue) {
    auto isCandidate = [](const Sword& s) { return !Contains(unlockedSwords, ToInt(s.swordType)); };
    const std::vector<Sword>& rows = swordConfig.swords;
    const Sword* found = nullptr;
    if (nextValue == 1)
        found = FirstCandidate(rows, &Sword::swordType, isCandidate, nextSword, std::optional<Sword>());
    else if (nextValue == 2)
        found = FirstCandidate(rows, &Sword::swordType, isCandidate, nextTwoSword, nextSword);
    else
        found = FirstCandidate(rows, &Sword::swordType, isCandidate, std::optional<Sword>(),
                               std::optional<Sword>());
    return FirstRowOr(rows, found);
}

namespace {
// Unlike the head picks this has no first-row fallback: once the fish of the condition are all
// unlocked, the pick stays empty and ApplyUnlockRule passes over that track.
std::optional<FishConfig> FirstLockedWithCondition(ConditionType condition) {
    for (const FishConfig& c : MainModel::fishLevelConfig.configs)
        if (c.conditionType == condition && !Contains(MainModel::unlockedFishes, ToInt(c.fishType))) return c;
    return std::nullopt;
}
}  // namespace

void MainModel::FindNextBossSkin() {
    // Table order decides, without chance, so the same profile gives the same fish after a restart
    // and the pick need not be stored.
    if (!nextBossFish) nextBossFish = FirstLockedWithCondition(ConditionType::Boss);
}

void MainModel::FindNextLevelSkin() {
    if (!nextLevelFish) nextLevelFish = FirstLockedWithCondition(ConditionType::Level);
}

namespace {
// A pick unlocks when its counter reached a target that can be reached (a target of 0 or less never
// unlocks) and it is still locked: with everything unlocked the picks fall back to a first row the player
// already has, which must not unlock again every match.
bool Unlocks(int total, int target, const std::vector<int>& unlocked, int type) {
    return ProgressTrack::Reached(total, target) && !Contains(unlocked, type);
}
}  // namespace

// Settles the three tracks one after another; a single call can unlock a head reward, a boss fish
// and a level fish. The result carries the types so that the caller can show them.
MainModel::UnlockResult MainModel::ApplyUnlockRule() {
    UnlockResult result;
    if (nextFish && Unlocks(totalHead, nextFish->headToUnlock, unlockedFishes, ToInt(nextFish->fishType))) {
        // Copied before UnlockFish, which empties nextFish; reading the pick afterwards would
        // touch an unset optional.
        result.headReward = ToInt(nextFish->fishType);
        result.headRewardIsFish = true;
        UnlockFish(result.headReward);
        // The counter starts again and a surplus is not carried over: 130 heads against a target
        // of 100 leave 0, not 30.
        totalHead = 0;
    } else if (nextSword &&
               Unlocks(totalHead, nextSword->headToUnlock, unlockedSwords, ToInt(nextSword->swordType))) {
        result.headReward = ToInt(nextSword->swordType);
        UnlockSword(result.headReward);
        totalHead = 0;
    }
    if (nextBossFish &&
        Unlocks(totalBossKilled, nextBossFish->headToUnlock, unlockedFishes, ToInt(nextBossFish->fishType))) {
        result.bossFish = ToInt(nextBossFish->fishType);
        UnlockBossFish(result.bossFish);
        totalBossKilled = 0;
    }
    if (nextLevelFish && Unlocks(totalLevelPlayed, nextLevelFish->headToUnlock, unlockedFishes,
                                 ToInt(nextLevelFish->fishType))) {
        result.levelFish = ToInt(nextLevelFish->fishType);
        UnlockLevelFish(result.levelFish);
        totalLevelPlayed = 0;
    }
    // The unlock methods save before the counters are set to 0, so this last save is the one that
    // stores the reset. Without it a restart would bring back the old counts.
    SaveAllInfor();
    return result;
}

SpriteRef MainModel::GetFlagByRegion(const std::string& regionName) {
    // A region is matched by the exact name of its flag sprite. Empty entries are skipped, and a
    // region without a flag gets the default one.
    for (const SpriteRef& flag : regionFlags)
        if (flag && flag->name == regionName) return flag;
    return defaulFlag;
}

// Draws from the loaded flags rather than from a list of regions, so the name returned has a
// picture that GetFlagByRegion can find.
std::string MainModel::GetRandomRegion() {
    if (regionFlags.empty()) return std::string();
    const SpriteRef& flag =
        regionFlags[static_cast<size_t>(Random::Range(0, static_cast<int>(regionFlags.size())))];
    return flag ? flag->name : std::string();
}

std::string MainModel::GetNameByRegion(const std::string& region) {
    std::vector<std::string> names = nameManager.GetAllNameByRegion(region);
    // A region without names of its own falls back on the general bot names.
    if (names.empty()) return GetRandomFakeName();
    return names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
}

// difficultLevels holds win counts as text, and the position of the matching one is the level: if
// the third entry is "5", the fifth win gives level 2. The win count must match exactly; a number
// in between gives level 0.
void MainModel::GetDifficultLevelByWin() {
    std::string wins = std::to_string(winCounter);
    for (size_t i = 0; i < difficultLevels.size(); ++i) {
        if (difficultLevels[i] != wins) continue;
        PlayerPrefController::SetDifficultLevel(static_cast<int>(i));
        // Read back rather than assigned, so the model has the value the controller reports for
        // it.
        difficultLevel = PlayerPrefController::GetDifficultLevel();
        return;
    }
    // Sets the model alone; the level stored earlier is not overwritten.
    difficultLevel = 0;
}

Vector3 MainModel::RandomPosOutOfView() {
    // Uniform redraws until the point is out of view. A view wider than the arena would never let that
    // happen, so after enough misses the arena corner farthest from the view is used.
    constexpr int MAX_DRAWS = 256;
    for (int i = 0; i < MAX_DRAWS; ++i) {
        float x = Random::Range(-K::X_BORDER, K::X_BORDER);
        float y = Random::Range(-K::Y_BORDER, K::Y_BORDER);
        // Without a main camera PointInCameraView answers false, so the first draw is taken.
        if (!GameExtension::PointInCameraView({x, y, 0})) return {x, y, 0};
    }
    Camera* camera = Camera::main();
    Vector3 centre = camera ? camera->transform().position() : Vector3{};
    // On each axis the border on the opposite side of the camera is used: a camera at x 1000, y
    // -200 gives the corner (-6800, 3400). A coordinate of exactly 0 takes the positive border.
    return {centre.x > 0 ? -K::X_BORDER : K::X_BORDER, centre.y > 0 ? -K::Y_BORDER : K::Y_BORDER, 0};
}

}  // namespace game
