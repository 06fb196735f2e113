/*
 * Turns a locale string into an English region name. ForLocale has TerritoryOf pick out a
 * two-letter code and EnglishName look it up in a fixed table; a failure at either step gives an
 * empty optional, which ForLocale replaces with DEFAULT_REGION, so its callers always get a name.
 */
#include "engine/platform/region_names.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace engine {

namespace {
// A table reads best in columns.
// clang-format off
constexpr RegionNames::Region REGIONS[] = {
    {"AE", "United Arab Emirates"}, {"AR", "Argentina"},   {"AT", "Austria"},      {"AU", "Australia"},
    {"BD", "Bangladesh"},           {"BE", "Belgium"},     {"BR", "Brazil"},       {"CA", "Canada"},
    {"CH", "Switzerland"},          {"CL", "Chile"},       {"CN", "China"},        {"CO", "Colombia"},
    {"CZ", "Czechia"},              {"DE", "Germany"},     {"DK", "Denmark"},      {"EG", "Egypt"},
    {"ES", "Spain"},                {"FI", "Finland"},     {"FR", "France"},       {"GB", "United Kingdom"},
    {"GR", "Greece"},               {"HK", "Hong Kong"},   {"HU", "Hungary"},      {"ID", "Indonesia"},
    {"IE", "Ireland"},              {"IL", "Israel"},      {"IN", "India"},        {"IT", "Italy"},
    {"JP", "Japan"},                {"KR", "South Korea"}, {"MX", "Mexico"},       {"MY", "Malaysia"},
    {"NG", "Nigeria"},              {"NL", "Netherlands"}, {"NO", "Norway"},       {"NZ", "New Zealand"},
    {"PE", "Peru"},                 {"PH", "Philippines"}, {"PK", "Pakistan"},     {"PL", "Poland"},
    {"PT", "Portugal"},             {"RO", "Romania"},     {"RU", "Russia"},       {"SA", "Saudi Arabia"},
    {"SE", "Sweden"},               {"SG", "Singapore"},   {"TH", "Thailand"},     {"TR", "Turkey"},
    {"TW", "Taiwan"},               {"UA", "Ukraine"},     {"US", "United States"}, {"VN", "Vietnam"},
    {"ZA", "South Africa"},
};
// clang-format on

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    // std::toupper is undefined for negative values other than EOF, which a plain char beyond
    // ASCII may have, hence the cast to unsigned char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool IsTerritory(std::string_view part) {
    // The length separates territories from script names such as "Hant", and the letter test
    // rejects two-digit parts.
    return part.size() == 2 && std::all_of(part.begin(), part.end(), [](char c) {
               return std::isalpha(static_cast<unsigned char>(c));
           });
}
}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const RegionNames::Region> RegionNames::All() { return REGIONS; }

std::optional<std::string> RegionNames::EnglishName(std::string_view territoryCode) {
    std::string code = UpperCase(territoryCode);
    // Codes in the table are upper case and the argument was raised to match, so "vn" finds "VN".
    auto it =
        std::find_if(std::begin(REGIONS), std::end(REGIONS), [&](const Region& r) { return r.code == code; });
    if (it == std::end(REGIONS)) return std::nullopt;
    return std::string(it->englishName);
}

std::optional<std::string> RegionNames::TerritoryOf(std::string_view locale) {
    // Codeset (".UTF-8") and modifier ("@latin") follow the territory; the language comes first.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Starting at the first separator skips the language, so the "de" of a bare "de" is not taken
    // for a territory.
    std::size_t start = locale.find_first_of("_-");
    while (start != std::string_view::npos) {
        // Each pass examines the part between two separators. "zh_Hant_TW.UTF-8" is first cut to
        // "zh_Hant_TW"; start 2 and end 7 give "Hant", which is rejected, then start 7 with no
        // further separator gives "TW".
        std::size_t end = locale.find_first_of("_-", start + 1);
        std::string_view part =
            locale.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        if (IsTerritory(part)) return UpperCase(part);
        // After the last part end is npos, which ends the loop.
        start = end;
    }
    return std::nullopt;
}

std::string RegionNames::ForLocale(std::string_view locale) {
    auto territory = TerritoryOf(locale);
    auto name = territory ? EnglishName(*territory) : std::nullopt;
    // "en_XX" has a well-formed territory that the table lacks, and "C" has none; both end in the
    // default.
    return name ? *name : std::string(DEFAULT_REGION);
}

}  // namespace engine
