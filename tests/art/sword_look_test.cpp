/*
 * Parses small JSON rows into a sword look and checks the result: the fields of a good row, the
 * guard used when that key is absent, and the error raised for a bad value. Both tests start from
 * one shared valid row and change a single key.
 */
#include "art/sword_look.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"

using namespace engine;
using game::SwordLook;

namespace {

SwordLook Read(const nlohmann::json& look) {
    return SwordLook::FromJson(JsonReader("Sword_Config.json", look));
}

nlohmann::json Row() {
    return {{"blade", "trident"},     {"guard", "claws"},       {"colorBlade", "#3FA7D6"},
            {"colorEdge", "#BDEBFF"}, {"colorHilt", "#1E4E73"}, {"length", 1.05}};
}

TEST(SwordLookTest, ReadsTheRowAndItsGuard) {
    SwordLook look = Read(Row());
    EXPECT_EQ(look.blade, SwordLook::Blade::Trident);
    EXPECT_EQ(look.guard, SwordLook::Guard::Claws);
    EXPECT_FLOAT_EQ(look.length, 1.05f);
    nlohmann::json plain = Row();
    plain.erase("guard");
    EXPECT_EQ(Read(plain).guard, SwordLook::Guard::Bar);
}

// A bad value names the field it was found in.
TEST(SwordLookTest, ABadValueNamesItsField) {
    const struct {
        const char* key;
        // Kept as JSON so a case can hold a wrong type, such as the number 3 for guard, as well as
        // an unknown word.
        nlohmann::json value;
    } cases[] = {{"blade", "spoon"}, {"guard", "basket"}, {"guard", 3}, {"colorEdge", "teal"}, {"length", 9}};
    for (const auto& c : cases) {
        nlohmann::json row = Row();
        row[c.key] = c.value;
        try {
            Read(row);
            ADD_FAILURE() << c.key << " = " << c.value.dump() << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
    }
}

}  // namespace
