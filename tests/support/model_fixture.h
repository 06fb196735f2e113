#pragma once

#include <memory>

#include "core/game_controller.h"
#include "engine/storage/memory_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"

namespace test {

// An engine plus a clean game model over an empty in-memory profile store.
class ModelTest : public EngineTest {
protected:
    ModelTest() {
        game::MainModel::ResetForTests();
        game::GameController::noRevive = false;
        game::GameController::isPaused = false;
        auto memory = std::make_unique<engine::MemoryPrefsStore>();
        store = memory.get();
        engine::PlayerPrefs::Install(std::move(memory));
    }
    ~ModelTest() override { game::MainModel::ResetForTests(); }

    engine::MemoryPrefsStore* store = nullptr;
};

}  // namespace test
