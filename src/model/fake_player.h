#pragma once

#include <string>
#include <vector>

namespace game {

// A bot identity: name, skin, sword, starting points and region (whose flag it shows).
struct FakePlayer {
    std::string fakePlayerName;
    int fakePlayerFishType = 1;
    int fakePlayerSwordType = 1;
    int fakePlayerPoint = 50;
    std::string fakePlayerRegion;
};

// One entry of the bot-name JSON ({"Name": [{"id": 1, "name": "..."}, ...]}).
struct Name {
    int id = 0;
    std::string name;
};

struct FakeName {
    std::vector<game::Name> Name;

    // Parses the bot-name text; entries without a string "name" are skipped, and text that is not of
    // this shape yields an empty list.
    static FakeName Parse(const std::string& text);
};

}  // namespace game
