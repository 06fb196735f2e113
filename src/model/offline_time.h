#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The time the app was away, as the offline reward counts it: the last moment the app ran is stored as
// whole seconds since the epoch (decimal text), so it reads back the same in any locale and time zone.
class OfflineTime {
public:
    OfflineTime() = delete;

    static constexpr std::int64_t FREE_SECONDS = 3600;  // the first hour away earns nothing
    static constexpr std::int64_t SECONDS_PER_COIN = 60;

    static std::string Format(std::int64_t epochSeconds);
    // Whole seconds from `stored` to `now`; nothing when the text is empty, not a whole number of seconds,
    // or later than `now` (a clock set back, or a damaged save).
    static std::optional<std::int64_t> PassedSeconds(const std::string& stored, std::int64_t now);
    // One coin per full minute beyond the first hour, and none for less than a minute beyond it; at most
    // the largest coin count a profile holds.
    static int Coins(std::int64_t passedSeconds);
};

}  // namespace game
