/*
 * Carries remote tunables from the configuration service into MainModel's static fields. Awake
 * builds the service and registers the defaults, then Start chains fetch, activation and
 * ParseData, which clamps the numbers through ReadCount. s_api marks the one instance that owns a
 * service: a second instance leaves Awake early, and its null service makes Start and ParseData
 * return at once.
 */
#include "model/remote_config.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/storage/data_directory.h"
#include "model/main_model.h"

namespace game {

using namespace engine;

namespace {

// Upper bound for values with no tighter limit of their own: the service delivers 64-bit numbers,
// and this holds them to the 32-bit range.
constexpr std::int64_t INT32_TOP = std::numeric_limits<std::int32_t>::max();
// A revive window longer than a day, more than ten revives or more passive bots than a crowded arena holds
// are operator typos, not tuning.
constexpr std::int64_t LONGEST_REVIVE_WINDOW = 24 * 60 * 60;
constexpr std::int64_t MOST_REVIVES = 10;
constexpr std::int64_t MOST_PASSIVE_BOTS = 100;

using Value = sdk::RemoteConfigService::Value;

// The registered defaults, in the order they are registered.
std::vector<std::pair<std::string, Value>> Defaults() {
    return {
        {RemoteConfig::KEY_SHOW_INTER_AT_LEVEL, std::int64_t{1}},
        {RemoteConfig::KEY_REVIVE_UNLIMITED_BEFORE, std::int64_t{0}},
        {RemoteConfig::KEY_NUMBER_REVIVE, std::int64_t{1}},
        {RemoteConfig::KEY_NUMBER_WIN_SHOW_POP_UP_RATE, std::int64_t{2}},
        {RemoteConfig::KEY_DIFFICULT_WIN_RATE, std::string("0,1")},
        {RemoteConfig::KEY_WIN_UNLOCK_MAP, std::int64_t{3}},
        {RemoteConfig::KEY_SHOW_NO_INTERNET, true},
        {RemoteConfig::KEY_STUPID_FISH_AMOUNT, std::int64_t{0}},
        {RemoteConfig::KEY_LOSE_ACTIVE_STUPID_FISH, std::int64_t{3}},
        {RemoteConfig::KEY_STUPID_FISH_TUT, std::int64_t{5}},
        {RemoteConfig::KEY_MINIGAME_PROGRESS_CONDITION, std::int64_t{50}},
        {RemoteConfig::KEY_MINI_GAME_DURATION, std::int64_t{999}},
    };
}

// Empty text counts as blank too. The lambda takes unsigned char because std::isspace is undefined
// for negative values, which plain char can give for non-ASCII bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

RemoteConfig& RemoteConfig::CreateIn(Scene& scene, std::string source, std::string activeFile) {
    // An existing manager keeps its own source and file; both arguments are ignored here.
    if (s_api) return *s_api;
    ConstructionScope scope(scene);  // the sources are set before the manager wakes
    RemoteConfig& manager = scene.CreateGameObject("RemoteConfig").AddComponent<RemoteConfig>();
    manager.source = source.empty() ? (DataDirectory() / FILE_NAME).string() : std::move(source);
    manager.activeFile = std::move(activeFile);
    return manager;
}

void RemoteConfig::Awake() {
    if (s_api) return;
    s_api = this;
    DontDestroyOnLoad(gameObject());
    service = std::make_unique<sdk::RemoteConfigService>(source, activeFile);
    // Must precede the fetch in Start, so that each key ParseData reads has a value even when
    // nothing arrives.
    service->SetDefaults(Defaults());
}

// Whatever the fetch and the activation bring, the parse follows: the fields then hold the remote values,
// those activated in an earlier launch, or the defaults.
void RemoteConfig::Start() {
    if (!service) return;
    // Both bool results are ignored, so a failed fetch still leads to activation and parsing. The
    // callbacks hold a plain this; DontDestroyOnLoad in Awake keeps the object alive through scene
    // changes meanwhile.
    service->Fetch([this](bool) { service->Activate([this](bool) { ParseData(); }); });
}

// Needs a non-null service, which ParseData checks first, and low no greater than high, as
// std::clamp requires. For a range of 0 to 10, a remote 25 becomes 10 and -3 becomes 0, each with
// a line on stderr.
std::int64_t RemoteConfig::ReadCount(const char* key, std::int64_t low, std::int64_t high) const {
    std::int64_t value = service->GetInt64(key);
    std::int64_t kept = std::clamp(value, low, high);
    if (kept != value)
        std::fprintf(stderr, "remote configuration: %s = %lld is out of range; using %lld\n", key,
                     static_cast<long long>(value), static_cast<long long>(kept));
    return kept;
}

void RemoteConfig::ParseData() {
    if (!service) return;
    MainModel::reviveUnlimitTime = ReadCount(KEY_REVIVE_UNLIMITED_BEFORE, 0, LONGEST_REVIVE_WINDOW);
    MainModel::maxReviveTime = ReadCount(KEY_NUMBER_REVIVE, 0, MOST_REVIVES);
    MainModel::winShowRating = ReadCount(KEY_NUMBER_WIN_SHOW_POP_UP_RATE, 0, INT32_TOP);
    // The lower bound is 1 here, not 0, so a remote 0 or negative number becomes 1.
    MainModel::winToUnlockMap = ReadCount(KEY_WIN_UNLOCK_MAP, 1, INT32_TOP);
    MainModel::stupidFishAmount = ReadCount(KEY_STUPID_FISH_AMOUNT, 0, MOST_PASSIVE_BOTS);
    MainModel::stupidFishTut = ReadCount(KEY_STUPID_FISH_TUT, 0, MOST_PASSIVE_BOTS);
    MainModel::loseTimeActiveStupid = ReadCount(KEY_LOSE_ACTIVE_STUPID_FISH, 0, INT32_TOP);
    // MStartManager compares this with a percentage of collected rewards, hence 0 to 100; at 0 the
    // condition holds even with nothing collected.
    MainModel::interStartCondition = ReadCount(KEY_MINIGAME_PROGRESS_CONDITION, 0, 100);
    MainModel::minigameDuration = ReadCount(KEY_MINI_GAME_DURATION, 0, INT32_TOP);
    MainModel::showNoInternet = service->GetBool(KEY_SHOW_NO_INTERNET);
    MainModel::difficultLevels = DifficultLevels(service->GetString(KEY_DIFFICULT_WIN_RATE));
    // Set last, so applied() turns true only after the fields above are written.
    parsed = true;
}

std::vector<std::string> RemoteConfig::DifficultLevels(const std::string& text) {
    std::vector<std::string> levels;
    if (IsBlank(text)) return levels;
    std::size_t begin = 0;
    while (true) {
        std::size_t comma = text.find(',', begin);
        // The piece after the last comma is pushed before the loop ends, so "1,,2," gives "1", "",
        // "2" and "".
        levels.push_back(text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        if (comma == std::string::npos) return levels;
        begin = comma + 1;
    }
}

}  // namespace game
