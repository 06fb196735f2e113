#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// One thing the career's shopper took from the shop.
struct CareerPurchase {
    int match = 0;     // the index of the match whose menu visit bought it
    std::string kind;  // "fish" or "sword"
    int type = 0;
    int price = 0;  // coins paid; 0 for an item the shop hands over (ads are off in the simulator)
};

// What one match of a career did to the profile: the match itself, and what the end chain booked.
struct CareerMatch {
    int match = 0;
    std::uint64_t seed = 0;
    bool won = false;
    int highestRank = 10;
    int kills = 0;
    int heads = 0;  // booked toward the next fish or sword: the kills, the chest's heads, doubled or not
    int bossKills = 0;
    int keysEarned = 0;
    int keysHeld = 0;  // after the match (and its chest)
    bool chestOpened = false;
    bool tutorial = false;   // the guided first match
    bool bonusRace = false;  // began with the bonus race
    int coinsAfter = 0;
    std::vector<std::string> unlocks;  // "fish 3", "sword 2", "boss 4": new this match
    double simSeconds = 0;
    long long frames = 0;

    std::string ToJson() const;
    std::string ToText() const;
};

// A whole career: its matches, in order, and the progression they make. A type's entry in `fishUnlocked`,
// `swordUnlocked` or `bossCollected` is the number of matches played when it first joined the profile's
// unlocked fish, unlocked swords or collected bosses.
class CareerReport {
public:
    std::vector<CareerMatch> matches;
    std::map<int, int> fishUnlocked;
    std::map<int, int> swordUnlocked;
    std::map<int, int> bossCollected;
    std::vector<CareerPurchase> purchases;
    int coinsEarned = 0;
    int coinsSpent = 0;
    double wallMs = 0;  // machine time; the only field that differs between two runs of the same career

    // Adds a finished match and the unlocks it made (the lists as they stand after it).
    void Add(CareerMatch match, const std::vector<int>& fishes, const std::vector<int>& swords,
             const std::vector<int>& bosses);
    int wins() const;
    int keysEarned() const;
    int chestsOpened() const;
    int tutorials() const;
    int bonusRaces() const;
    double simSeconds() const;

    // The summary line: totals, the progression of every row of the fish and sword tables and every boss.
    std::string SummaryJson() const;
    std::string SummaryText() const;

private:
    void Note(std::map<int, int>& firsts, const std::vector<int>& list, const char* kind, CareerMatch& match);
};

}  // namespace game
