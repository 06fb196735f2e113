#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The two keys around `time` in a time-sorted key list and how far between them `time` lies (0..1). Before
// the first key both are the first key; after the last, both are the last. `keys` must not be empty.
template <class K>
struct KeySpan {
    const K* from;
    const K* to;
    float t;
};

template <class K>
KeySpan<K> FindKeySpan(const std::vector<K>& keys, float time) {
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float v, const K& k) { return v < k.time; });
    if (after == keys.begin()) return {&keys.front(), &keys.front(), 0};
    if (after == keys.end()) return {&keys.back(), &keys.back(), 0};
    const K& a = *(after - 1);
    const K& b = *after;
    float span = b.time - a.time;
    return {&a, &b, span > 0 ? (time - a.time) / span : 0};
}

// Sorts keys by time, keeping the given order of keys that share a time.
template <class K>
std::vector<K> SortedKeys(std::vector<K> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
    return keys;
}

}  // namespace engine
