#pragma once

#include <memory>

#include "engine/storage/memory_prefs_store.h"
#include "engine/storage/player_prefs.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"

namespace test {

// An engine plus a first-run profile over an empty in-memory profile store, and a fresh match state (as the
// match manager starts every match).
class ModelTest : public EngineTest {
protected:
    ModelTest() {
        auto memory = std::make_unique<engine::MemoryPrefsStore>();
        store = memory.get();
        engine::PlayerPrefs::Install(std::move(memory));
        game::MainModel::LoadUserInfor();
        game::MainModel::match = {};
    }

    engine::MemoryPrefsStore* store = nullptr;
};

}  // namespace test
