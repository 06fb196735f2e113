// Placeholder entry until the window exists: builds the engine and steps it headless.
#include "engine/engine.h"

int main() {
    engine::Engine engine;
    engine.Run(60);
    return 0;
}
