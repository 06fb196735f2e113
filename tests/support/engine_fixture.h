#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/time/random.h"

namespace test {

inline constexpr float FRAME = 1.0f / 60.0f;

// A fresh engine per test, stepped by hand at 60 Hz, with a seeded generator.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine::Random::InitState(1234); }

    void Frames(int n) { eng->Run(n, FRAME); }
    engine::Scene& scene() { return engine::SceneManager::GetActiveScene(); }

    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();
};

}  // namespace test
