/*
 * Checks the order in which the data directory is picked: an explicit override, then an absolute
 * XDG_DATA_HOME, then HOME, then a bare relative name. One table drives the test, and a row sets
 * both variables and the override before it asks for the path.
 */
#include "engine/storage/data_directory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/scoped_env.h"

using namespace engine;

namespace {

TEST(DataDirectoryTest, OverrideThenXdgThenHome) {
    const std::optional<std::string> unset;
    struct Case {
        const char* what;
        std::string override;
        // An absent value is kept apart from an empty string, since either one has to send the
        // choice on to HOME.
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"flag wins", "/games/data", std::string("/x"), std::string("/h"), "/games/data"},
        {"xdg", "", std::string("/x/share"), std::string("/h"), "/x/share/reefblade"},
        {"relative xdg ignored", "", std::string("share"), std::string("/h"), "/h/.local/share/reefblade"},
        {"empty xdg ignored", "", std::string(""), std::string("/h"), "/h/.local/share/reefblade"},
        {"home", "", unset, std::string("/home/kai"), "/home/kai/.local/share/reefblade"},
        {"no home", "", unset, unset, "reefblade-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        test::ScopedEnv home("HOME", c.home);
        SetDataDirectory(c.override);
        EXPECT_EQ(DataDirectory(), std::filesystem::path(c.expected));
    }
    // The override outlives the loop, so it is cleared here for whatever runs later in the
    // process.
    SetDataDirectory({});
}

}  // namespace
