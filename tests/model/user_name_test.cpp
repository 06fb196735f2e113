#include "model/user_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::UserName;

TEST(UserNameTest, CleansWhatThePlayerTyped) {
    struct Case {
        std::string typed;
        std::string saved;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"", "player_2898"},
        {"     ", "player_2898"},
        {"\t\n\x01", "player_2898"},
        {"Reef Rider", "Reef Rider"},
        {"   Reef Rider  ", "Reef Rider"},
        {"Re\tef\x7f Ri\x1b" "der", "Reef Rider"},
        {"Marlin\xC2\x85Max", "MarlinMax"},                              // a C1 control
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},               // 16 characters
        {"\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85"
         "\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85",
         "\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85"
         "\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85"},  // 17 two-byte letters cut whole
        {"\xF0\x9F\x90\x9F fish", "\xF0\x9F\x90\x9F fish"},             // a four-byte character kept
        {"bad\xFF\xC3" "byte\x80s", "badbytes"},                         // malformed bytes dropped
        {"\xC0\xAF" "slash", "slash"},                                   // an overlong form dropped
        {"fifteen letters  x", "fifteen letters"},                       // a cut leaves no trailing blank
        {"\xC2\xA0name\xC2\xA0", "name"},                                // no-break spaces trimmed
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(UserName::Clean(c.typed), c.saved) << "typed: " << c.typed;
}

}  // namespace
