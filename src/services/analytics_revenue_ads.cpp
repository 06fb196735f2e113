/*
 * Turns an ImpressionData record into one parameter set, adds the process-wide platform name, and
 * logs the set under two event names.
 */
#include "services/analytics_revenue_ads.h"

#include <algorithm>
#include <cctype>

#include "sdk/analytics.h"

namespace game {

namespace {

// A function-local static is built on first use, so the name is ready whichever caller comes
// first, even during static initialisation.
std::string& PlatformName() {
    static std::string name = AnalyticsRevenueAds::DEFAULT_AD_PLATFORM;
    return name;
}

}  // namespace

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data) {
    const sdk::EventParameters parameters{
        {"ad_platform", adPlatform()},
        {"ad_source", data.NetworkName},
        {"ad_unit_name", data.AdUnitIdentifier},
        {"currency", std::string("USD")},
        {"value", data.Revenue},
        {"placement", data.Placement},
        {"country_code", data.CountryCode},
        {"ad_format", data.AdFormat},
    };
    sdk::Analytics::LogEvent("ad_impression", parameters);
    sdk::Analytics::LogEvent("ad_impression_brevel", parameters);
}

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data) { SendEventRealtime(data); }

void AnalyticsRevenueAds::SetAdPlatform(const std::string& name) {
    std::string lower = name;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes. "Local" becomes "local".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    PlatformName() = lower;
}

const std::string& AnalyticsRevenueAds::adPlatform() { return PlatformName(); }

}  // namespace game
