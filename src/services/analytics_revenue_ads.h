#pragma once

#include <string>

#include "services/impression_data.h"

namespace game {

// Reports each paid ad impression to analytics as two events, "ad_impression" and then
// "ad_impression_brevel", with the same eight parameters.
class AnalyticsRevenueAds {
public:
    AnalyticsRevenueAds() = delete;

    // The ad-mediation platform's name reported with every impression until the advertising side sets its
    // own.
    static constexpr const char* DEFAULT_AD_PLATFORM = "local";

    static void SendEventRealtime(const ImpressionData& data);
    static void SendEvent(const ImpressionData& data);
    // The platform name from the ad settings; stored in lower case.
    static void SetAdPlatform(const std::string& name);
    static const std::string& adPlatform();
};

}  // namespace game
