/*
 * Checks how a locale string becomes a two-letter territory code and then an English region name.
 * A locale without a known territory ends at "United States". The last tests hold the region table
 * against the game's content and against itself.
 */
#include "engine/platform/region_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"

using namespace engine;

namespace {

TEST(RegionNamesTest, LocaleNamesMapToTheirRegion) {
    struct Case {
        const char* locale;
        const char* region;
    };
    // Both "_" and "-" separate parts, case does not matter, and what follows "." or "@" is
    // ignored. In "zh-Hant-TW" the four-letter script is passed over. "xx_ZZ" has the right form
    // but an unknown territory, so it takes the fallback.
    const std::vector<Case> cases = {
        {"vi_VN", "Vietnam"},
        {"en_US.UTF-8", "United States"},
        {"en_GB.UTF-8", "United Kingdom"},
        {"ko_KR.EUC-KR", "South Korea"},
        {"pt_BR.utf8", "Brazil"},
        {"nb_NO.UTF-8@euro", "Norway"},
        {"es-MX", "Mexico"},
        {"zh-Hant-TW", "Taiwan"},
        {"de_de", "Germany"},
        {"ru_RU", "Russia"},
        {"tr_TR.UTF-8", "Turkey"},
        {"C", "United States"},
        {"C.UTF-8", "United States"},
        {"POSIX", "United States"},
        {"fr", "United States"},
        {"", "United States"},
        {"xx_ZZ.UTF-8", "United States"},
    };
    for (const Case& c : cases) EXPECT_EQ(RegionNames::ForLocale(c.locale), c.region) << c.locale;
}

TEST(RegionNamesTest, TerritoryIsTheFirstTwoLetterPartAfterTheLanguage) {
    EXPECT_EQ(RegionNames::TerritoryOf("sr_RS@latin"), "RS");
    // The code comes back in upper case whatever the input's case.
    EXPECT_EQ(RegionNames::TerritoryOf("zh-Hans-cn"), "CN");
    EXPECT_EQ(RegionNames::TerritoryOf("en"), std::nullopt);
    EXPECT_EQ(RegionNames::TerritoryOf("C.UTF-8"), std::nullopt) << "the codeset is not a territory";
}

// The player's flag and the bots' names are looked up by the exact English name, so every region the
// content knows must be reachable from a territory code with the same spelling.
TEST(RegionNamesTest, EveryContentRegionHasATerritory) {
    std::set<std::string> known;
    for (const RegionNames::Region& r : RegionNames::All()) known.emplace(r.englishName);
    const nlohmann::json names = Resources::LoadJson("Name_Manager");
    const nlohmann::json flags = Resources::LoadJson("Flag");
    std::vector<std::string> regions;
    for (const auto& row : names["namesByRegion"]) regions.push_back(row["region"]);
    for (const auto& row : flags["flags"]) regions.push_back(row["region"]);
    // Stops an empty or shrunken resource from passing, since the loop below would then check
    // little or nothing.
    ASSERT_GT(regions.size(), 20u);
    // "DefaultFlag" is exempt: it appears among the regions but needs no territory.
    for (const std::string& region : regions)
        EXPECT_TRUE(region == "DefaultFlag" || known.count(region)) << region;
}

TEST(RegionNamesTest, CodesAndNamesAreUnique) {
    std::set<std::string_view> codes, names;
    for (const RegionNames::Region& r : RegionNames::All()) {
        // insert reports false for a value already in the set, so a repeated code or name fails on
        // its second row.
        EXPECT_TRUE(codes.insert(r.code).second) << r.code;
        EXPECT_TRUE(names.insert(r.englishName).second) << r.englishName;
        // A lookup by code must lead back to the same row.
        EXPECT_EQ(RegionNames::EnglishName(r.code), r.englishName);
    }
}

}  // namespace
