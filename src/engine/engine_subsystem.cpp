/*
 * Reports engine use without a running Engine on stderr, then aborts.
 */
#include "engine/engine_subsystem.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AbortWithoutEngine() {
    std::fprintf(stderr, "engine: used before an Engine was created\n");
    std::abort();
}

}  // namespace engine
