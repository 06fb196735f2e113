#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sdk {

// The ad network's account and behaviour, kept in `ads.json` in the data directory. A first run writes the
// file with a fresh account (an SDK key and four ad unit ids of the network's forms) and the behaviour
// defaults. The key is a secret of the account: it is never printed or logged.
struct AdSettings {
    static constexpr const char* FILE_NAME = "ads.json";

    std::string sdkKey;  // 86 characters of letters, digits, "-" and "_"
    std::string interstitialUnit, rewardedUnit, bannerUnit, appOpenUnit;  // 16 lowercase hex digits each
    float fillRate = 0.9f;     // share of loads that get an ad, 0..1
    float loadSeconds = 1.5f;  // time a load takes
    float interstitialSeconds = 5;
    float rewardedSeconds = 15;  // watched to the end, the reward is paid
    float closableAfter = 3;     // the close button appears after this many seconds
    float displayFailRate = 0;   // share of shows that fail to display, 0..1
    std::string countryCode = "US";

    // Reads `path`; writes a new account there when the file is missing. A damaged file or a value out of
    // range is reported once on stderr (without its contents) and replaced by the default.
    static AdSettings Load(const std::filesystem::path& path, std::uint64_t seed);
    // A fresh account with the default behaviour, kept in memory only.
    static AdSettings NewAccount(std::uint64_t seed);
};

}  // namespace sdk
