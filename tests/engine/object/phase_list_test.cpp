#include "engine/object/phase_list.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/component.h"

using namespace engine;

namespace {

// A behaviour on no object: the list only reads and writes its slot.
class Entry : public Component {
public:
    char name = '?';
};

class PhaseListTest : public ::testing::Test {
protected:
    PhaseListTest() {
        for (size_t i = 0; i < entries.size(); ++i) entries[i].name = static_cast<char>('a' + i);
    }
    std::string Walk(const std::function<void(Entry&)>& during = {}) {
        std::string seen;
        list.ForEachLive([&](Component& c) {
            auto& e = static_cast<Entry&>(c);
            seen += e.name;
            if (during) during(e);
        });
        return seen;
    }
    void AddAll(bool live) {
        for (Entry& e : entries) list.Add(e, live);
    }

    std::array<Entry, 8> entries;
    PhaseList list{1};
};

TEST_F(PhaseListTest, AWalkSeesTheLiveEntriesInTheOrderTheyJoined) {
    struct Case {
        const char* what;
        std::function<void(PhaseList&, std::array<Entry, 8>&)> change;
        std::string seen;
    };
    const std::vector<Case> cases{
        {"all live", [](PhaseList&, auto&) {}, "abcdefgh"},
        {"two asleep", [](PhaseList& l, auto& e) { l.SetLive(e[1], false), l.SetLive(e[6], false); },
         "acdefh"},
        {"asleep and awake again",
         [](PhaseList& l, auto& e) { l.SetLive(e[2], false), l.SetLive(e[2], true); }, "abcdefgh"},
        {"removed", [](PhaseList& l, auto& e) { l.Remove(e[0]), l.Remove(e[7]); }, "bcdefg"},
        {"removed twice", [](PhaseList& l, auto& e) { l.Remove(e[3]), l.Remove(e[3]); }, "abcefgh"},
        {"woken after removal", [](PhaseList& l, auto& e) { l.Remove(e[4]), l.SetLive(e[4], true); },
         "abcdfgh"},
        {"squeezed, then edited",
         [](PhaseList& l, auto& e) {
             for (int i : {0, 1, 2, 5}) l.Remove(e[static_cast<size_t>(i)]);
             l.Compact(true);
             l.SetLive(e[6], false);
             l.Remove(e[3]);
         },
         "eh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.Clear();
        AddAll(true);
        c.change(list, entries);
        EXPECT_EQ(Walk(), c.seen);
        list.Compact(true);
        EXPECT_EQ(Walk(), c.seen) << "squeezing keeps the order";
    }
}

TEST_F(PhaseListTest, EditsDuringAWalkNeverSkipOrRepeatAnyone) {
    AddAll(true);
    list.Remove(entries[7]);
    std::string seen = Walk([this](Entry& e) {
        if (e.name == 'b') {
            list.Remove(entries[0]);  // behind the walk
            list.Remove(entries[3]);  // ahead of it
            list.SetLive(entries[5], false);
            list.Add(entries[7], true);  // joins after the walk began
        }
    });
    EXPECT_EQ(seen, "abceg");
    EXPECT_EQ(Walk(), "bcegh");
    list.Compact(true);
    EXPECT_EQ(list.size(), 6u) << "the one asleep stays";
    EXPECT_TRUE(list.Contains(entries[7]));
    EXPECT_FALSE(list.Contains(entries[0]));
}

// A pool: long runs of switched-off entries between a few live ones, across and inside the stretches the
// walk passes over in one step, with entries woken and put to sleep ahead of the walk while it runs.
TEST(PhaseListPoolTest, AWalkFindsTheFewLiveAmongLongRunsAsleep) {
    constexpr size_t POOL = 43;  // not a whole number of the walk's stretches
    struct Case {
        const char* what;
        std::vector<size_t> live;
        size_t waker;                  // the live entry whose turn wakes and silences the ones below
        std::vector<size_t> woken;     // asleep, switched on during the walk
        std::vector<size_t> silenced;  // live, switched off during the walk
        std::vector<size_t> seen;
    };
    const std::vector<Case> cases{
        {"none live", {}, POOL, {}, {}, {}},
        {"first and last", {0, 42}, POOL, {}, {}, {0, 42}},
        {"at the edges of stretches", {7, 8, 15, 16, 39, 40}, POOL, {}, {}, {7, 8, 15, 16, 39, 40}},
        {"one in the tail", {41}, POOL, {}, {}, {41}},
        {"woken deep in a run ahead", {3}, 3, {20, 42}, {}, {3, 20, 42}},
        {"woken behind the walk", {30}, 30, {2}, {}, {30}},
        {"silenced ahead", {1, 9, 33}, 1, {}, {9, 33}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<Entry, POOL> pool;
        PhaseList list{1};
        for (Entry& e : pool) list.Add(e, false);
        for (size_t i : c.live) list.SetLive(pool[i], true);
        std::vector<size_t> seen;
        list.ForEachLive([&](Component& comp) {
            size_t at = static_cast<size_t>(static_cast<Entry*>(&comp) - pool.data());
            seen.push_back(at);
            if (at != c.waker) return;
            for (size_t i : c.woken) list.SetLive(pool[i], true);
            for (size_t i : c.silenced) list.SetLive(pool[i], false);
        });
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(PhaseListTest, AClearedListForgetsItsEntries) {
    AddAll(true);
    list.Clear();
    EXPECT_FALSE(list.Contains(entries[0]));
    list.Add(entries[5], true);
    list.Remove(entries[0]);  // its old slot names another entry now: left alone
    EXPECT_EQ(Walk(), "f");
}

}  // namespace
