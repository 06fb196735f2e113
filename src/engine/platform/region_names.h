#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// English region names by two-letter territory code, spelled as the game's content names its regions
// (flags and bot names), so a device's locale can be turned into the player's region.
class RegionNames {
public:
    struct Region {
        std::string_view code;  // upper-case territory code, "VN"
        std::string_view englishName;
    };

    // The region of a device whose locale names no known territory.
    static constexpr std::string_view DEFAULT_REGION = "United States";

    // Every known region, in no particular order.
    static std::span<const Region> All();
    // The English name of a territory code, in either case ("vn", "VN"); nullopt when unknown.
    static std::optional<std::string> EnglishName(std::string_view territoryCode);
    // The territory code of a locale name ("vi_VN.UTF-8", "sr_RS@latin", "en-US", "zh-Hant-TW"), in
    // upper case; nullopt when it names none ("C", "POSIX", "fr").
    static std::optional<std::string> TerritoryOf(std::string_view locale);
    // The English name of the locale's territory, else DEFAULT_REGION.
    static std::string ForLocale(std::string_view locale);
};

}  // namespace engine
