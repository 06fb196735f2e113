/*
 * Exercises the JSON file store for preferences on real files: round trips, the format on disk,
 * the backup kept beside the main file, and what loading does when content is missing, damaged or
 * not a profile. The loading tests put raw text into the main and backup files, load through a new
 * store and compare the values as well as the number of stderr lines. The last tests go through
 * PlayerPrefs, whose installed store is global, so the fixture swaps a memory store back in before
 * its directory is removed.
 */
#include "engine/storage/file_prefs_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/memory_prefs_store.h"
#include "engine/storage/player_prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A private directory under the system's temporary directory, removed with everything in it.
class FilePrefsStoreTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart, and the counter does so for
    // fixtures within one program: the second fixture of process 41 gets "reefblade-prefs-41-2".
    FilePrefsStoreTest() {
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("reefblade-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(dir);
    }
    ~FilePrefsStoreTest() override {
        // Done before the removal, so PlayerPrefs no longer holds a store that points into the
        // vanishing directory.
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        // The error-code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller's next line reads it. Binary mode keeps them as given.
    static void WriteText(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened gives nullopt, which a comparison tells apart from an empty
    // file's empty string.
    static std::optional<std::string> ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Loads with stderr captured; returns the values and fills `err`.
    static PrefMap LoadCapturing(FilePrefsStore& store, std::string& err) {
        // gtest holds one stderr capture at a time, so it begins and ends around the load alone,
        // and a later failing check can print as usual.
        testing::internal::CaptureStderr();
        PrefMap values = store.Load();
        err = testing::internal::GetCapturedStderr();
        return values;
    }
    // Counts line ends, so a message without a final newline would not be counted.
    static long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

    fs::path dir;
    fs::path path() const { return dir / FilePrefsStore::FILE_NAME; }
    // Spelled out rather than built from FILE_NAME, so the two have to be changed together.
    fs::path backup() const { return dir / "prefs.json.bak"; }
};

// Raw texts paired with the values they load as. The coins differ, 10 against 20, so a result
// shows which of the two files was read.
const std::string GOOD_A = R"({"total-coin": 10, "user_name": "Linh"})";
const PrefMap VALUES_A = {{"total-coin", 10}, {"user_name", std::string("Linh")}};
const std::string GOOD_B = R"({"total-coin": 20})";
const PrefMap VALUES_B = {{"total-coin", 20}};

// A second store does the loading, so the values must come from disk. Map equality also compares
// the type held: 3.0f coming back as the int 3 would fail, and so would 0.1f coming back one
// rounding step off.
TEST_F(FilePrefsStoreTest, EachTypeSurvivesWriteAndLoad) {
    const PrefMap values = {{"coins", 1250},
                            {"low", INT_MIN},
                            {"high", INT_MAX},
                            {"volume", 0.1f},
                            {"whole", 3.0f},
                            {"tiny", -1.5e-7f},
                            {"name", std::string("Ngọc \"Pro\"\n")},
                            {"empty", std::string()}};
    FilePrefsStore store(path());
    ASSERT_TRUE(store.Write(values));
    EXPECT_EQ(FilePrefsStore(path()).Load(), values);
}

TEST_F(FilePrefsStoreTest, FileIsOneObjectWithIntsAsIntegersAndFloatsWithAFraction) {
    ASSERT_TRUE(FilePrefsStore(path()).Write({{"music", 1}, {"whole", 3.0f}, {"volume", 0.1f}}));
    std::string text = ReadText(path()).value();
    nlohmann::json root = nlohmann::json::parse(text);
    ASSERT_TRUE(root.is_object());
    EXPECT_TRUE(root["music"].is_number_integer());
    EXPECT_TRUE(root["whole"].is_number_float());
    // The fraction is what keeps the type in the file, as a plain 3 would load as an int.
    EXPECT_EQ(root["whole"].dump(), "3.0");
    // 0.1f widened to a double would print as 0.10000000149011612.
    EXPECT_EQ(root["volume"].dump(), "0.1") << "the float's shortest form, not its double widening";
}

TEST_F(FilePrefsStoreTest, SavingKeepsThePreviousFileAsTheBackup) {
    FilePrefsStore store(path());
    ASSERT_TRUE(store.Write(VALUES_A));
    EXPECT_FALSE(fs::exists(backup())) << "nothing to keep on the first save";
    ASSERT_TRUE(store.Write(VALUES_B));
    // The backup is itself a complete profile, so another store can open it as its main file.
    EXPECT_EQ(FilePrefsStore(backup()).Load(), VALUES_A);
    EXPECT_EQ(FilePrefsStore(path()).Load(), VALUES_B);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.bak.tmp"));
}

TEST_F(FilePrefsStoreTest, SavingCreatesMissingParentDirectories) {
    fs::path nested = dir / "a" / "b" / "prefs.json";
    ASSERT_TRUE(FilePrefsStore(nested).Write(VALUES_A));
    EXPECT_EQ(FilePrefsStore(nested).Load(), VALUES_A);
}

// The backup steps in when the main file is missing or does not parse as an object, at the cost of
// one stderr line. With neither file there, it is an ordinary first start and stays silent.
TEST_F(FilePrefsStoreTest, LoadFallsBackFromAMissingOrDamagedFile) {
    const std::optional<std::string> missing;
    struct Case {
        const char* what;
        std::optional<std::string> main, bak;
        PrefMap expected;
        long lines;  // stderr lines, each naming the main file
    };
    // GOOD_A.substr(0, 18) is {"total-coin": 10, with one whole pair before the cut, and still
    // none of it may be used: the result is B's 20 or nothing. The garbage row passes its length,
    // 4, because the string would otherwise end at the zero byte. 1e400 lies past the double limit
    // of about 1.8e308, which the JSON library reports as a range error rather than a syntax
    // error, so it has rows of its own.
    const std::vector<Case> cases = {
        {"first run", missing, missing, {}, 0},
        {"good file", GOOD_A, missing, VALUES_A, 0},
        {"good file, damaged backup", GOOD_A, std::string("{"), VALUES_A, 0},
        {"truncated", GOOD_A.substr(0, 18), GOOD_B, VALUES_B, 1},
        {"empty file", std::string(), GOOD_B, VALUES_B, 1},
        {"not an object", std::string("[1, 2]"), GOOD_B, VALUES_B, 1},
        {"a bare number", std::string("12"), GOOD_B, VALUES_B, 1},
        {"binary garbage", std::string("\x01\xff\x00{", 4), GOOD_B, VALUES_B, 1},
        {"missing, backup kept", missing, GOOD_B, VALUES_B, 1},
        {"truncated, no backup", GOOD_A.substr(0, 18), missing, {}, 1},
        {"both damaged", GOOD_A.substr(0, 18), std::string("{\"a\": "), {}, 1},
        {"missing, backup damaged", missing, std::string("nope"), {}, 1},
        {"number beyond a double, truncated", std::string("[1e400"), GOOD_B, VALUES_B, 1},
        {"number beyond a double", std::string(R"({"total-coin": 1e400})"), GOOD_B, VALUES_B, 1},
        {"number beyond a double, no backup", std::string(R"({"total-coin": -1e400})"), missing, {}, 1},
        {"both beyond a double", std::string("[1e400"), std::string(R"({"a": 1e999})"), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one directory, so a file left by the row before would stand in for one
        // meant to be missing.
        fs::remove(path());
        fs::remove(backup());
        if (c.main) WriteText(path(), *c.main);
        if (c.bak) WriteText(backup(), *c.bak);
        FilePrefsStore store(path());
        std::string err;
        EXPECT_EQ(LoadCapturing(store, err), c.expected);
        EXPECT_EQ(Lines(err), c.lines) << err;
        // A silent row has no message in which to look for the path.
        if (c.lines) {
            EXPECT_NE(err.find(path().string()), std::string::npos) << err;
        }
    }
}

// A store that knows the profile's keys tells a profile from JSON that merely parses.
TEST_F(FilePrefsStoreTest, AFileThatIsNotAProfileGivesWayToAGoodBackup) {
    const PrefKinds known = {{"total-coin", PrefKind::Int}, {"user_name", PrefKind::String}};
    const std::string good = R"({"total-coin": 777})";
    const PrefMap goodValues = {{"total-coin", 777}};
    const std::optional<std::string> missing;
    struct Case {
        const char* what;
        std::string main;
        std::optional<std::string> bak;
        PrefMap expected;
        long lines;
    };
    // Taken together, the rows ask for at least one known key and no known key of another kind. In
    // the third row a correct user_name does not make up for a textual total-coin. Unknown keys do
    // no harm beside a good known one and are loaded with it. With no usable backup, the main
    // file's values are used whatever their kind.
    const std::vector<Case> cases = {
        {"empty object", "{}", good, goodValues, 1},
        {"only unknown keys", R"({"colour": 3})", good, goodValues, 1},
        {"a known key of the wrong kind", R"({"total-coin": "lots", "user_name": "Linh"})", good, goodValues,
         1},
        {"a float where an int belongs", R"({"total-coin": 1.5})", good, goodValues, 1},
        {"a profile", R"({"total-coin": 5, "colour": 3})", good, {{"total-coin", 5}, {"colour", 3}}, 0},
        {"empty object, no backup", "{}", missing, {}, 0},
        {"wrong kind, damaged backup",
         // the file is all there is: used, and said so
         R"({"total-coin": "lots"})",
         std::string("{"),
         {{"total-coin", std::string("lots")}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path());
        fs::remove(backup());
        WriteText(path(), c.main);
        if (c.bak) WriteText(backup(), *c.bak);
        FilePrefsStore store(path(), known);
        std::string err;
        EXPECT_EQ(LoadCapturing(store, err), c.expected);
        EXPECT_EQ(Lines(err), c.lines) << err;
    }
}

// The load passes over the {} and takes 777 from the backup. If the save then moved the {} into
// the backup's place, the last good copy of the earlier coins would be lost.
TEST_F(FilePrefsStoreTest, SavingOverAFileThatIsNotAProfileKeepsTheGoodBackup) {
    const PrefKinds known = {{"total-coin", PrefKind::Int}};
    WriteText(path(), "{}");
    WriteText(backup(), R"({"total-coin": 777})");
    FilePrefsStore store(path(), known);
    std::string err;
    EXPECT_EQ(LoadCapturing(store, err), (PrefMap{{"total-coin", 777}}));
    ASSERT_TRUE(store.Write({{"total-coin", 778}}));
    EXPECT_EQ(FilePrefsStore(backup(), known).Load(), (PrefMap{{"total-coin", 777}}));
}

// In the second round nothing has been loaded, so the store cannot already know that the main file
// is damaged; the save has to find that out itself.
TEST_F(FilePrefsStoreTest, SavingOverADamagedFileNeverReplacesTheGoodBackup) {
    for (bool loadFirst : {true, false}) {
        SCOPED_TRACE(loadFirst ? "after loading" : "without loading");
        // Cut to {"total-co, in the middle of the key.
        WriteText(path(), GOOD_B.substr(0, 10));
        WriteText(backup(), GOOD_A);
        FilePrefsStore store(path());
        if (loadFirst) {
            std::string err;
            EXPECT_EQ(LoadCapturing(store, err), VALUES_A);
        }
        ASSERT_TRUE(store.Write(VALUES_B));
        // Compares the raw text, so even rewriting the backup with equal values in another layout
        // would fail.
        EXPECT_EQ(ReadText(backup()), GOOD_A);
        EXPECT_EQ(FilePrefsStore(path()).Load(), VALUES_B);

        ASSERT_TRUE(store.Write({{"total-coin", 30}}));
        EXPECT_EQ(FilePrefsStore(backup()).Load(), VALUES_B) << "a good file becomes the backup again";
    }
}

// The seven skipped entries are list, none, flag, nested, huge (2 to the 32nd), under (one below
// INT_MIN) and too-big-float (a float ends near 3.4e38). Both int limits themselves are kept. One
// line reports the total, and a file with such entries still counts as good.
TEST_F(FilePrefsStoreTest, EntriesOfUnsupportedTypesAreSkippedAndTheRestIsUsed) {
    WriteText(path(), R"({"coins": 7, "list": [1], "none": null, "flag": true, "nested": {"a": 1},
                          "huge": 4294967296, "under": -2147483649, "too-big-float": 1e39,
                          "max": 2147483647, "min": -2147483648, "name": "Tuan", "volume": 0.5})");
    FilePrefsStore store(path());
    std::string err;
    EXPECT_EQ(LoadCapturing(store, err), (PrefMap{{"coins", 7},
                                                  {"max", INT_MAX},
                                                  {"min", INT_MIN},
                                                  {"name", std::string("Tuan")},
                                                  {"volume", 0.5f}}));
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("skipped 7"), std::string::npos) << err;
}

// JSON has no form for NaN or infinity, and its text must be UTF-8, in which the byte 0xff cannot
// occur. One bad value must not make the whole save fail, so the coins have to arrive regardless.
TEST_F(FilePrefsStoreTest, ValuesJsonCannotHoldAreWrittenSafely) {
    const PrefMap values = {
        {"name", std::string("bad \xff byte")}, {"nan", std::nanf("")}, {"inf", INFINITY}, {"coins", 3}};
    ASSERT_TRUE(FilePrefsStore(path()).Write(values));
    PrefMap loaded = FilePrefsStore(path()).Load();
    EXPECT_EQ(loaded.count("nan") + loaded.count("inf"), 0u) << "non-finite floats are not stored";
    EXPECT_EQ(loaded.at("coins"), PrefValue(3));
    const std::string& name = std::get<std::string>(loaded.at("name"));
    // Only the start is compared, which leaves open what stands in for the bad byte.
    EXPECT_EQ(name.rfind("bad ", 0), 0u) << name;
}

TEST_F(FilePrefsStoreTest, AnUnwritablePlaceReportsFailureAndLeavesTheOldFilesAlone) {
    WriteText(dir / "a-file", "not a directory");
    fs::create_directories(dir / "a-directory");
    // Two ways to fail: the first target's parent is a plain file, so no directory can be made
    // there, and the second target is itself a directory, which a file cannot replace.
    for (const fs::path& target : {dir / "a-file" / "prefs.json", dir / "a-directory"}) {
        SCOPED_TRACE(target.string());
        testing::internal::CaptureStderr();
        PlayerPrefs::Install(std::make_unique<FilePrefsStore>(target));  // a directory reads as damaged
        // Whatever the load printed is dropped, so the count below covers the save alone.
        testing::internal::GetCapturedStderr();
        PlayerPrefs::SetInt("total-coin", 42);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(PlayerPrefs::Save());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find(target.string()), std::string::npos) << err;
        // A failed save leaves the value in memory, so a later save can still store it.
        EXPECT_EQ(PlayerPrefs::GetInt("total-coin"), 42);
    }
    EXPECT_EQ(ReadText(dir / "a-file"), "not a directory");
    EXPECT_TRUE(fs::is_empty(dir / "a-directory"));
    EXPECT_FALSE(fs::exists(dir / "a-directory.tmp")) << "the half-done save is cleaned up";
}

TEST_F(FilePrefsStoreTest, PlayerPrefsOverAFileSurviveARestart) {
    PlayerPrefs::Install(std::make_unique<FilePrefsStore>(path()));
    PlayerPrefs::SetString("user_name", "Hoang");
    PlayerPrefs::SetFloat("volume", 0.75f);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Installing again loads from the file and forgets what was in memory, which is as good as a
    // restart here.
    PlayerPrefs::Install(std::make_unique<FilePrefsStore>(path()));
    EXPECT_EQ(PlayerPrefs::GetString("user_name"), "Hoang");
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
}

}  // namespace
