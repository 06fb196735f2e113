#pragma once

#include <string>

namespace game {

// One paid advertisement impression, as the ad network reports it: what the advertising manager hands to
// the revenue analytics.
struct ImpressionData {
    std::string CountryCode;  // the ad network configuration's country code
    std::string NetworkName;  // the network that served the ad
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;    // US dollars
    std::string AdFormat;  // the network's format label
};

}  // namespace game
