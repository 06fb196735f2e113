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

TEST_F(PhaseListTest, AClearedListForgetsItsEntries) {
    AddAll(true);
    list.Clear();
    EXPECT_FALSE(list.Contains(entries[0]));
    list.Add(entries[5], true);
    list.Remove(entries[0]);  // its old slot names another entry now: left alone
    EXPECT_EQ(Walk(), "f");
}

}  // namespace
