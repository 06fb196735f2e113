#pragma once

#include <string>

namespace sdk {

// The ad network's formats.
enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

// The network's label of a format, as impressions report it.
const char* FormatLabel(AdFormat format);

// What the network tells of an ad it served.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    std::string format;  // FormatLabel
    double revenue = 0;  // US dollars
};

}  // namespace sdk
