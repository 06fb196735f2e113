/*
 * Checks which content folder is chosen for a given program folder. Each case builds a small
 * directory tree, asks for the content directory of its bin folder and compares the path with the
 * one expected.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::Resources;
namespace fs = std::filesystem;

namespace {

// A scratch tree laid out like a build folder or an installed prefix, gone afterwards.
class ContentLookupTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(root); }

    // The process id keeps test processes running at the same time from deleting each other's
    // tree.
    const fs::path root = fs::temp_directory_path() / ("reefblade-lookup-" + std::to_string(::getpid()));
};

TEST_F(ContentLookupTest, ProgramFolderFindsItsContentBesideThenInstalledThenInTheSourceTree) {
    struct Case {
        const char* what;
        std::vector<std::string> folders;  // made under the scratch root
        std::vector<std::string> files;    // likewise
        std::string expected;              // under the scratch root; empty: the source tree's content
    };
    const std::vector<Case> cases = {
        {"a build folder with content beside the program", {"bin/content"}, {}, "bin/content"},
        {"an installed prefix", {"bin", "share/reefblade"}, {}, "share/reefblade"},
        {"both: the content beside the program wins", {"bin/content", "share/reefblade"}, {}, "bin/content"},
        {"neither", {"bin"}, {}, ""},
        {"a file where the installed folder would be", {"bin", "share"}, {"share/reefblade"}, ""},
    };
    for (const Case& c : cases) {
        // Folders left by the case before would change the answer, so each case starts from
        // nothing.
        fs::remove_all(root);
        for (const std::string& folder : c.folders) fs::create_directories(root / folder);
        // Folders are made first because ofstream does not create missing parents. The file has
        // the right name but is not a directory, so the lookup must pass over it.
        for (const std::string& file : c.files) std::ofstream(root / file) << "not a folder";
        fs::path expected = c.expected.empty() ? fs::path(REEFBLADE_SOURCE_CONTENT_DIR) : root / c.expected;
        EXPECT_EQ(Resources::ContentDirectoryOf(root / "bin"), expected) << c.what;
    }
}

}  // namespace
