/*
 * Reduces the recorded frame times to a mean and nearest-sample quantiles, and reports them as
 * JSON or text. Both reports call the same Quantile and Mean, which compute from frameMs on every
 * call.
 */
#include "sim/steady_frames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

namespace game {

double SteadyFrames::Quantile(double q) const {
    if (frameMs.empty()) return 0;
    // Sorting a copy leaves frameMs in the order played.
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    // Rounds to the nearest sample without interpolating: with 4 frames the median is at 0.5 * 3 =
    // 1.5, rounded to index 2, the third shortest. The empty check above keeps size() - 1 from
    // wrapping.
    auto at = static_cast<size_t>(std::lround(std::clamp(q, 0.0, 1.0) * double(sorted.size() - 1)));
    return sorted[at];
}

double SteadyFrames::Mean() const {
    // The 0.0 start makes the sum a double; an int 0 would cut off fractions at each addition.
    return frameMs.empty() ? 0
                           : std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / double(frameMs.size());
}

std::string SteadyFrames::ToJson() const {
    nlohmann::ordered_json j{{"bench",
                              {{"fish", fish},
                               {"objects", objects},
                               {"spawnFrames", spawnFrames},
                               {"frames", frameMs.size()},
                               {"medianMs", Quantile(0.5)},
                               {"meanMs", Mean()},
                               {"p99Ms", Quantile(0.99)},
                               {"maxMs", Quantile(1)}}}};
    return j.dump();
}

std::string SteadyFrames::ToText() const {
    return fmt::format(
        "bench: {} fish, {} objects, spawned in {} frames; {} frames: median {:.3f} ms, mean {:.3f} ms, "
        "p99 {:.3f} ms, max {:.3f} ms",
        fish, objects, spawnFrames, frameMs.size(), Quantile(0.5), Mean(), Quantile(0.99), Quantile(1));
}

}  // namespace game
