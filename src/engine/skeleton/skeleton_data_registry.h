#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

// Skeleton data by name, the way content is loaded by name. Whoever owns the art registers a factory per name
// at start-up; the data is built on the first Get and shared from then on.
class SkeletonDataRegistry {
public:
    using Factory = std::function<std::shared_ptr<const SkeletonData>()>;

    // Registers (or replaces, dropping any data built before) the factory for `name`.
    static void Register(const std::string& name, Factory factory);
    // The data of that name, built on first use. Null, with one stderr line per name, when nothing is
    // registered under it or its factory failed (threw or returned null).
    static std::shared_ptr<const SkeletonData> Get(const std::string& name);
    static bool Has(const std::string& name);
    // Every registered name, sorted.
    static std::vector<std::string> Names();
    // Forgets every factory and every built data (tests).
    static void Clear();
};

}  // namespace engine
