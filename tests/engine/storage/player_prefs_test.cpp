/*
 * Tests the global PlayerPrefs on top of an in-memory store: typed reads and writes, defaults,
 * deletion, and the rule that changes reach the store at Save and not before. Installing a store
 * loads its values and discards unsaved ones; the fixture relies on this for a clean start, and
 * the tests use it to imitate a restart. PlayerPrefs owns the installed store, while the tests
 * keep a raw pointer to look at its contents and count its writes.
 */
#include "engine/storage/player_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/memory_prefs_store.h"

using namespace engine;

namespace {

// Every test starts over an empty in-memory store and leaves one behind.
class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest() { memory = Fresh(); }
    ~PlayerPrefsTest() override { Fresh(); }

    // The pointer is taken before ownership moves to PlayerPrefs and should be used only until
    // another store is installed. Read what is needed from the old store before calling this
    // again.
    MemoryPrefsStore* Fresh(PrefMap stored = {}) {
        auto store = std::make_unique<MemoryPrefsStore>(std::move(stored));
        MemoryPrefsStore* raw = store.get();
        PlayerPrefs::Install(std::move(store));
        return raw;
    }

    MemoryPrefsStore* memory = nullptr;
};

// The setter is chosen by the type the variant holds. The branches need `if constexpr`: with a
// plain `if`, the SetInt call would also be compiled for a string and be rejected.
void Set(const std::string& key, const PrefValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt(key, v);
            if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::SetString(key, v);
        },
        value);
}

// The key read back with the getter of `like`'s type.
PrefValue Get(const std::string& key, const PrefValue& like) {
    // The numbers follow the order of PrefValue's alternatives, int, float, string, and must
    // change with it.
    switch (like.index()) {
        case 0:
            return PlayerPrefs::GetInt(key);
        case 1:
            return PlayerPrefs::GetFloat(key);
        default:
            return PlayerPrefs::GetString(key);
    }
}

// What each getter returns for the key, with defaults no test value uses.
struct Reads {
    int asInt;
    float asFloat;
    std::string asString;
};

// Asking all three getters shows that the matching one finds the value and also that the other two
// do not convert it.
Reads ReadAll(const std::string& key) {
    return {PlayerPrefs::GetInt(key, -77), PlayerPrefs::GetFloat(key, -7.5f),
            PlayerPrefs::GetString(key, "none")};
}

TEST_F(PlayerPrefsTest, EachTypeSurvivesSaveAndReload) {
    const PrefMap values = {{"total-coin", 1250},      {"low", INT_MIN},
                            {"high", INT_MAX},         {"volume", 0.1f},
                            {"whole", 3.0f},           {"user_name", std::string("Ngọc \"Pro\"")},
                            {"empty", std::string("")}};
    for (const auto& [key, value] : values) Set(key, value);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Fresh takes its map by value, so the saved values are out of the old store before the new
    // one replaces it.
    Fresh(memory->stored());
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(Get(key, value), value);
    }
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    struct Case {
        PrefValue stored;
        Reads expected;
    };
    // No conversion happens in either direction: 5 does not read as 5.0f, 2.0f does not read as 2,
    // and the text "7" is not parsed into a number.
    const std::vector<Case> cases = {
        {5, {5, -7.5f, "none"}},
        {2.0f, {-77, 2.0f, "none"}},
        {std::string("7"), {-77, -7.5f, "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.index());
        // The rows share one key, so the second and third also replace a value of another type.
        Set("key", c.stored);
        Reads reads = ReadAll("key");
        EXPECT_EQ(reads.asInt, c.expected.asInt);
        EXPECT_EQ(reads.asFloat, c.expected.asFloat);
        EXPECT_EQ(reads.asString, c.expected.asString);
    }
}

// A key holds one value whatever its type. If ints and strings were kept apart, the old 1 would
// still be found here instead of the default 0.
TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValue) {
    PlayerPrefs::SetInt("music", 1);
    PlayerPrefs::SetString("music", "on");
    EXPECT_EQ(PlayerPrefs::GetInt("music", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("music"), "on");
}

TEST_F(PlayerPrefsTest, AbsentKeysReadAsTheirDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("user-rank"));
    EXPECT_EQ(PlayerPrefs::GetInt("user-rank", 10000), 10000);
    EXPECT_EQ(PlayerPrefs::GetString("user_name", "player"), "player");
    EXPECT_EQ(PlayerPrefs::GetFloat("x"), 0.0f);
}

TEST_F(PlayerPrefsTest, DeletedKeysAreGoneFromMemoryAndFromTheNextSave) {
    PlayerPrefs::SetInt("swap-controller", 1);
    PlayerPrefs::SetInt("music", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    // The deletion shows in memory at once, but the store keeps the key until the next save, which
    // replaces the stored map as a whole.
    PlayerPrefs::DeleteKey("swap-controller");
    EXPECT_FALSE(PlayerPrefs::HasKey("swap-controller"));
    EXPECT_EQ(PlayerPrefs::GetInt("swap-controller"), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("music"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(memory->stored(), (PrefMap{{"music", 1}}));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(memory->stored().empty());
}

// Three changes end in a single write, and a key set and deleted between saves leaves no trace in
// it.
TEST_F(PlayerPrefsTest, SettersWriteNothingUntilSave) {
    PlayerPrefs::SetInt("total-coin", 10);
    PlayerPrefs::DeleteKey("total-coin");
    PlayerPrefs::SetString("user_name", "Minh");
    EXPECT_EQ(memory->writeCount(), 0);
    EXPECT_TRUE(memory->stored().empty());

    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(memory->writeCount(), 1);
    EXPECT_EQ(memory->stored(), (PrefMap{{"user_name", std::string("Minh")}}));
}

TEST_F(PlayerPrefsTest, InstallLoadsTheStoredValuesAndDropsUnsavedOnes) {
    PlayerPrefs::SetInt("unsaved", 1);
    Fresh({{"tutorial-done", 1}});
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("tutorial-done"), 1);
}

TEST_F(PlayerPrefsTest, AFailedSaveReportsOnceAndKeepsTheValues) {
    // This store takes the place of the fixture's, so the checks go through its own reference and
    // not through `memory`.
    MemoryPrefsStore& store = *Fresh({{"total-coin", 5}});
    store.SetFailWrites(true);
    PlayerPrefs::SetInt("total-coin", 90);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(PlayerPrefs::Save());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(PlayerPrefs::GetInt("total-coin"), 90);
    EXPECT_EQ(store.stored(), (PrefMap{{"total-coin", 5}}));

    // Nothing is set again before this second save, so the failed one must not have marked the 90
    // as already stored.
    store.SetFailWrites(false);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(store.stored(), (PrefMap{{"total-coin", 90}}));
}

}  // namespace
