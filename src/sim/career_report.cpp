/*
 * Builds up the record of a career one match at a time and renders it as JSON or text. Add takes a
 * finished match with lists of fish, sword and boss types, lets Note record the types not seen
 * before, and appends the match. Wins, keys, chests and similar totals are worked out from the
 * match list on each call. The summaries join them with the first-unlock maps and the tables in
 * MainModel, which decide the types that are listed, so those tables have to be filled before a
 * summary is made.
 */
#include "sim/career_report.h"

#include <algorithm>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "model/main_model.h"

namespace game {

namespace {
// Head shares its branch with default, so a value outside the three named conditions is also
// reported as head.
const char* ConditionName(ConditionType condition) {
    switch (condition) {
        case ConditionType::Boss:
            return "boss";
        case ConditionType::Level:
            return "level";
        case ConditionType::Head:
        default:
            return "head";
    }
}

// The entry of `type` in `firsts` as JSON: null while it has not happened.
nlohmann::ordered_json After(const std::map<int, int>& firsts, int type) {
    auto found = firsts.find(type);
    // A default-constructed JSON value is null, so the key still appears in the output when there
    // is no number for it.
    return found == firsts.end() ? nlohmann::ordered_json() : nlohmann::ordered_json(found->second);
}

// The text counterpart of After, with a dash where that one gives null.
std::string AfterText(const std::map<int, int>& firsts, int type) {
    auto found = firsts.find(type);
    return found == firsts.end() ? std::string("-") : std::to_string(found->second);
}

// The last of `firsts`, or -1 when a row of `types` never happened.
int AllAfter(const std::map<int, int>& firsts, const std::vector<int>& types) {
    // Types 1, 2 and 3 first seen after 0, 4 and 9 matches give 9; without an entry for type 2 the
    // result is -1. Zero is a real answer, so callers test for a negative value. An empty list of
    // types also gives 0.
    int last = 0;
    for (int type : types) {
        auto found = firsts.find(type);
        if (found == firsts.end()) return -1;
        last = std::max(last, found->second);
    }
    return last;
}

// The types keep the order of the configuration rows, and the summary text prints them in that
// order.
std::vector<int> FishTypes() {
    std::vector<int> types;
    for (const FishConfig& row : MainModel::fishLevelConfig.configs) types.push_back(ToInt(row.fishType));
    return types;
}

std::vector<int> SwordTypes() {
    std::vector<int> types;
    for (const Sword& row : MainModel::swordConfig.swords) types.push_back(ToInt(row.swordType));
    return types;
}

// Boss types are numbered rather than read from rows: an amount of 3 gives 1, 2 and 3, and an
// amount of 0 gives an empty list.
std::vector<int> BossTypes() {
    std::vector<int> types;
    for (int boss = 1; boss <= MainModel::girlBossAmount; ++boss) types.push_back(boss);
    return types;
}

nlohmann::ordered_json AllAfterJson(const std::map<int, int>& firsts, const std::vector<int>& types) {
    const int after = AllAfter(firsts, types);
    return after < 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(after);
}
}  // namespace

std::string CareerMatch::ToJson() const {
    // ordered_json keeps the keys in the order written here, where the plain json type would sort
    // them. CareerFile stores these same keys and reads them back in MatchOf, so a key renamed
    // here has to be renamed there too.
    nlohmann::ordered_json j{{"match", match},
                             {"seed", seed},
                             {"won", won},
                             {"highestRank", highestRank},
                             {"kills", kills},
                             {"heads", heads},
                             {"bossKills", bossKills},
                             {"keysEarned", keysEarned},
                             {"keysHeld", keysHeld},
                             {"chestOpened", chestOpened},
                             {"tutorial", tutorial},
                             {"bonusRace", bonusRace},
                             {"coinsAfter", coinsAfter},
                             {"unlocks", unlocks},
                             {"simSeconds", simSeconds},
                             {"frames", frames}};
    return j.dump();
}

std::string CareerMatch::ToText() const {
    std::string unlocked;
    for (const std::string& unlock : unlocks) unlocked += (unlocked.empty() ? "" : ", ") + unlock;
    // The last four placeholders receive empty strings when they do not apply, so a plain match
    // with no unlocks ends at its coins.
    return fmt::format(
        "match {:>4}  {}  rank {:>2}  kills {:>3}  heads {:>3}  bosses {}  keys +{} ({} held){}  coins {:>5}"
        "{}{}{}{}",
        match, won ? "WIN " : "loss", highestRank, kills, heads, bossKills, keysEarned, keysHeld,
        chestOpened ? "  chest" : "", coinsAfter, tutorial ? "  tutorial" : "", bonusRace ? "  race" : "",
        unlocked.empty() ? "" : "  unlocked: ", unlocked);
}

// Records the types in list that firsts does not hold yet, and names each of them in the match's
// unlocks. The stored number is the match's own number plus one, so a type first seen in match 0
// counts as after 1 match, and 0 is left for what the profile starts with.
void CareerReport::Note(std::map<int, int>& firsts, const std::vector<int>& list, const char* kind,
                        CareerMatch& match) {
    for (int type : list) {
        // A type already in the map keeps its first number, which also makes a repeat within the
        // same list harmless. Types of zero or below are passed over.
        if (type <= 0 || firsts.contains(type)) continue;
        firsts[type] = match.match + 1;
        match.unlocks.push_back(fmt::format("{} {}", kind, type));
    }
}

// The match is taken by value because Note adds to its unlocks. All three Note calls have to come
// before the push_back, which moves the match into the list.
void CareerReport::Add(CareerMatch match, const std::vector<int>& fishes, const std::vector<int>& swords,
                       const std::vector<int>& bosses) {
    // The starter fish and sword are the profile's from the first run: "after 0 matches".
    if (matches.empty() && fishUnlocked.empty()) fishUnlocked[1] = 0;
    // With type 1 already in the map, Note passes over it, so the starter does not show among the
    // first match's unlocks. A report that already has matches or entries is left as it is.
    if (matches.empty() && swordUnlocked.empty()) swordUnlocked[1] = 0;
    Note(fishUnlocked, fishes, "fish", match);
    Note(swordUnlocked, swords, "sword", match);
    Note(bossCollected, bosses, "boss", match);
    matches.push_back(std::move(match));
}

int CareerReport::wins() const {
    return static_cast<int>(
        std::count_if(matches.begin(), matches.end(), [](const auto& m) { return m.won; }));
}

int CareerReport::keysEarned() const {
    int keys = 0;
    for (const CareerMatch& m : matches) keys += m.keysEarned;
    return keys;
}

int CareerReport::tutorials() const {
    return static_cast<int>(
        std::count_if(matches.begin(), matches.end(), [](const auto& m) { return m.tutorial; }));
}

int CareerReport::bonusRaces() const {
    return static_cast<int>(
        std::count_if(matches.begin(), matches.end(), [](const auto& m) { return m.bonusRace; }));
}

int CareerReport::chestsOpened() const {
    return static_cast<int>(
        std::count_if(matches.begin(), matches.end(), [](const auto& m) { return m.chestOpened; }));
}

double CareerReport::simSeconds() const {
    double seconds = 0;
    for (const CareerMatch& m : matches) seconds += m.simSeconds;
    return seconds;
}

// Each configured fish and sword and each boss number gets an entry, reached or not; those not
// reached carry null.
std::string CareerReport::SummaryJson() const {
    nlohmann::ordered_json fish = nlohmann::ordered_json::array();
    for (const FishConfig& row : MainModel::fishLevelConfig.configs)
        fish.push_back({{"type", ToInt(row.fishType)},
                        {"condition", ConditionName(row.conditionType)},
                        {"amount", row.headToUnlock},
                        {"unlockedAfter", After(fishUnlocked, ToInt(row.fishType))}});
    nlohmann::ordered_json swords = nlohmann::ordered_json::array();
    for (const Sword& row : MainModel::swordConfig.swords)
        swords.push_back({{"type", ToInt(row.swordType)},
                          {"heads", row.headToUnlock},
                          {"unlockedAfter", After(swordUnlocked, ToInt(row.swordType))}});
    nlohmann::ordered_json bosses = nlohmann::ordered_json::array();
    for (int boss : BossTypes())
        bosses.push_back({{"type", boss}, {"collectedAfter", After(bossCollected, boss)}});
    nlohmann::ordered_json bought = nlohmann::ordered_json::array();
    for (const CareerPurchase& p : purchases)
        bought.push_back({{"match", p.match}, {"kind", p.kind}, {"type", p.type}, {"price", p.price}});
    // The coins held are those after the latest match. The empty check is needed because back() on
    // an empty vector is undefined, and a career without matches reports 0.
    nlohmann::ordered_json s{{"matches", matches.size()},
                             {"wins", wins()},
                             {"coinsEarned", coinsEarned},
                             {"coinsSpent", coinsSpent},
                             {"coinsHeld", matches.empty() ? 0 : matches.back().coinsAfter},
                             {"keysEarned", keysEarned()},
                             {"chestsOpened", chestsOpened()},
                             {"tutorials", tutorials()},
                             {"bonusRaces", bonusRaces()},
                             {"allFishAfter", AllAfterJson(fishUnlocked, FishTypes())},
                             {"allSwordsAfter", AllAfterJson(swordUnlocked, SwordTypes())},
                             {"fish", fish},
                             {"swords", swords},
                             {"bosses", bosses},
                             {"purchases", bought},
                             {"simSeconds", simSeconds()},
                             {"wallMs", wallMs}};
    return nlohmann::ordered_json{{"career", s}}.dump();
}

std::string CareerReport::SummaryText() const {
    // For types 1 to 3 with entries 1 after 0 and 2 after 4, the row reads 1@0 2@4 3@- and ends in
    // (not all). Once type 3 is recorded after 9, it ends in (all after 9). The label is padded to
    // seven characters so that the rows line up.
    auto line = [](const char* what, const std::map<int, int>& firsts, const std::vector<int>& types) {
        std::string text = fmt::format("{:<7}", what);
        for (int type : types) text += fmt::format(" {}@{}", type, AfterText(firsts, type));
        const int all = AllAfter(firsts, types);
        return text + (all < 0 ? "  (not all)" : fmt::format("  (all after {})", all)) + "\n";
    };
    // Each piece but the last ends in a newline, so the returned text has none at its end.
    return fmt::format(
               "{} matches: {} wins, coins earned {} spent {}, keys {}, chests {}, purchases {}, "
               "tutorials {}, bonus races {}\n",
               matches.size(), wins(), coinsEarned, coinsSpent, keysEarned(), chestsOpened(),
               purchases.size(), tutorials(), bonusRaces()) +
           "unlocked after N matches (type@N, - never):\n" + line("fish", fishUnlocked, FishTypes()) +
           line("swords", swordUnlocked, SwordTypes()) + line("bosses", bossCollected, BossTypes()) +
           fmt::format("{:.0f} s played in {:.0f} ms", simSeconds(), wallMs);
}

}  // namespace game
