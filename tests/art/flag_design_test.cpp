/*
 * Checks that FlagDesign::FromJson turns one flag's JSON into layout, colours and emblems, and
 * that it refuses bad rows with a ContentError naming the field. Both tests go through Parse,
 * which places the row at the path "flags[4]"; the expected messages are built on that prefix.
 * Nothing is drawn or loaded from disk here.
 */
#include "art/flag_design.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"

using namespace engine;
using game::FlagDesign;

namespace {

// The path is merely a label for error messages, since the row is parsed on its own and not taken
// from an array. The JSON is held in a local variable so that it outlives the reader. Text that is
// not JSON at all would throw the parser's own exception and not a ContentError, so the test rows
// must be well formed.
FlagDesign Parse(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text);
    return FlagDesign::FromJson(JsonReader("Flag.json", json, "flags[4]"));
}

// The emblem field has three accepted forms: a single object, an array of objects, and null. They
// end up in the same list, with one, several or no entries.
TEST(FlagDesignTest, ReadsLayoutColoursAndEmblemsOneOrMany) {
    FlagDesign one = Parse(R"({"region": "Turkey", "layout": "plain", "colors": ["#E30A17"],
        "emblem": {"shape": "crescent", "color": "#FFFFFF", "x": 0.4, "y": 0.25, "size": 0.5}})");
    EXPECT_EQ(one.region, "Turkey");
    EXPECT_EQ(one.layout, FlagDesign::Layout::Plain);
    ASSERT_EQ(one.colors.size(), 1u);
    // 0xE3 is 227, and 227 / 255 is about 0.890.
    EXPECT_NEAR(one.colors[0].r, 0xE3 / 255.0f, 1e-4f);
    ASSERT_EQ(one.emblems.size(), 1u);
    EXPECT_EQ(one.emblems[0].shape, FlagDesign::Shape::Crescent);
    EXPECT_EQ(one.emblems[0].centre, (Vector2{0.4f, 0.25f}));
    // The row gives no number of points, and the design records that as 0.
    EXPECT_EQ(one.emblems[0].points, 0);

    FlagDesign many = Parse(R"({"region": "Australia", "layout": "ensign",
        "colors": ["#012169", "#012169", "#FFFFFF", "#C8102E"],
        "emblem": [{"shape": "star", "color": "#FFFFFF", "x": 0.25, "y": 0.75, "size": 0.3, "points": 7},
                   {"shape": "constellation", "color": "#FFFFFF", "x": 0.75, "y": 0.5, "size": 0.8}]})");
    EXPECT_EQ(many.layout, FlagDesign::Layout::Ensign);
    // The emblems keep the order of the array, which the two checks below depend on.
    ASSERT_EQ(many.emblems.size(), 2u);
    EXPECT_EQ(many.emblems[0].points, 7);
    EXPECT_EQ(many.emblems[1].shape, FlagDesign::Shape::Constellation);

    EXPECT_TRUE(Parse(R"({"region": "Japan", "layout": "circle", "colors": ["#FFFFFF", "#BC002D"],
                          "emblem": null})")
                    .emblems.empty());
}

// A damaged design is refused with the field that is wrong, so the content's author can find it.
TEST(FlagDesignTest, MalformedDesignNamesItsField) {
    // The field text is a part of the expected message, not the whole of it, so the wording around
    // it may change.
    struct Case {
        const char* row;
        const char* field;
    };
    // Each row is meant to break a single rule. The number of colours depends on the layout:
    // "plain" refuses two and "nordic" refuses one. Paths follow the form of the input: a lone
    // emblem is reported as flags[4].emblem.y and so on, while one in an array carries its index,
    // as in flags[4].emblem[0].y. The limits are probed too: a y of 1.5 is outside 0 .. 1, a size
    // of 0 is too small, and a star cannot have 2 points.
    const std::vector<Case> cases{
        {R"({"layout": "plain", "colors": ["#DA251D"]})", "flags[4].region: missing"},
        {R"({"region": "X", "layout": "zigzag", "colors": ["#DA251D"]})", "flags[4].layout: unknown layout"},
        {R"({"region": "X", "layout": "plain", "colors": ["#DA251D", "#FFFFFF"]})",
         "flags[4].colors: the \"plain\""},
        {R"({"region": "X", "layout": "nordic", "colors": ["#006AA7"]})", "flags[4].colors: the \"nordic\""},
        {R"({"region": "X", "layout": "vertical", "colors": ["#0055A4", "white"]})", "flags[4].colors[1]"},
        {R"({"region": "X", "layout": "vertical", "colors": ["#0055A4", 7]})", "flags[4].colors[1]"},
        {R"({"region": "X", "layout": "plain", "colors": "#DA251D"})", "flags[4].colors: expected an array"},
        {R"({"region": "X", "layout": "plain", "colors": ["#DA251D"],
             "emblem": {"shape": "dragon", "color": "#FFFF00", "x": 0.5, "y": 0.5, "size": 0.5}})",
         "flags[4].emblem.shape: unknown shape"},
        {R"({"region": "X", "layout": "plain", "colors": ["#DA251D"],
             "emblem": {"shape": "star", "x": 0.5, "y": 0.5, "size": 0.5}})",
         "flags[4].emblem.color: missing"},
        {R"({"region": "X", "layout": "plain", "colors": ["#DA251D"],
             "emblem": [{"shape": "star", "color": "#FFFF00", "x": 0.5, "y": 1.5, "size": 0.5}]})",
         "flags[4].emblem[0].y: expected 0 .. 1"},
        {R"({"region": "X", "layout": "plain", "colors": ["#DA251D"],
             "emblem": {"shape": "star", "color": "#FFFF00", "x": 0.5, "y": 0.5, "size": 0}})",
         "flags[4].emblem.size"},
        {R"({"region": "X", "layout": "plain", "colors": ["#DA251D"],
             "emblem": {"shape": "star", "color": "#FFFF00", "x": 0.5, "y": 0.5, "size": 0.5, "points": 2}})",
         "flags[4].emblem.points"},
    };
    for (const Case& c : cases) {
        // Any exception other than ContentError is not caught here and fails the whole test, so a
        // bad row has to be reported in that type.
        try {
            Parse(c.row);
            // Prints the accepted row and goes on with the next case, so one run shows all the
            // rows that slipped through.
            ADD_FAILURE() << "accepted: " << c.row;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
