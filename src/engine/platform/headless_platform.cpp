/*
 * Answers platform queries without a display: a region or clock set on the object wins, and
 * otherwise the environment or the system clock is read at each call, so later changes show.
 */
#include "engine/platform/headless_platform.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/region_names.h"

namespace engine {

namespace {
// The variable's value, or empty when unset.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // A std::string cannot be built from null; unset and empty variables therefore look alike to
    // the callers.
    return value ? value : "";
}
}  // namespace

std::string HeadlessPlatform::RegionEnglishName() const {
    if (!region.empty()) return region;
    if (std::string named = Environment("REEFBLADE_REGION"); !named.empty()) return named;
    // The locale variables' own precedence: a set LC_ALL decides alone.
    std::string locale = Environment("LC_ALL");
    if (locale.empty()) locale = Environment("LANG");
    // With LC_ALL "C" and LANG "de_DE" the result is the default region, as "C" has no territory.
    return RegionNames::ForLocale(locale);
}

std::chrono::system_clock::time_point HeadlessPlatform::Now() const {
    return clock ? clock() : std::chrono::system_clock::now();
}

void HeadlessPlatform::SetScreenSize(int screenWidth, int screenHeight) {
    width = std::max(1, screenWidth);
    height = std::max(1, screenHeight);
}

void HeadlessPlatform::SetRefreshRate(int hz) { refreshRate = std::max(1, hz); }

}  // namespace engine
