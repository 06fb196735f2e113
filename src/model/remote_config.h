#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "sdk/remote_config_service.h"

namespace engine {
class Scene;
}

namespace game {

// The operator's tunables: registers the in-game defaults with the remote-configuration service when it
// wakes, fetches once when it starts, activates whatever came, and copies every value into its MainModel
// field. A value that is not of its key's type keeps the default; a count or duration out of its range is
// clamped into it (one stderr line names the key). One shared instance survives scene changes; a second
// one stays idle and never fetches.
class RemoteConfig : public engine::Component {
public:
    static constexpr const char* KEY_SHOW_INTER_AT_LEVEL = "SHOW_INTER_AT_LEVEL";
    static constexpr const char* KEY_REVIVE_UNLIMITED_BEFORE = "REVIVE_UNLIMITED_BEFORE";
    static constexpr const char* KEY_NUMBER_REVIVE = "NUMBER_REVIVE";
    static constexpr const char* KEY_NUMBER_WIN_SHOW_POP_UP_RATE = "NUMBER_WIN_SHOW_POP_UP_RATE";
    static constexpr const char* KEY_DIFFICULT_WIN_RATE = "DIFFICULT_WIN_RATE";
    static constexpr const char* KEY_WIN_UNLOCK_MAP = "WIN_UNLOCK_MAP";
    static constexpr const char* KEY_SHOW_NO_INTERNET = "SHOW_NO_INTERNET";
    static constexpr const char* KEY_STUPID_FISH_AMOUNT = "STUPID_FISH_AMOUNT";
    static constexpr const char* KEY_LOSE_ACTIVE_STUPID_FISH = "LOSE_ACTIVE_STUPID_FISH";
    static constexpr const char* KEY_STUPID_FISH_TUT = "STUPID_FISH_TUT";
    static constexpr const char* KEY_MINIGAME_PROGRESS_CONDITION = "MINIGAME_PROGRESS_CONDITION";
    static constexpr const char* KEY_MINI_GAME_DURATION = "MINI_GAME_DURATION";

    // The operator's file inside the data directory, and the activated values kept for the next launch.
    static constexpr const char* FILE_NAME = "remote_config.json";
    static constexpr const char* ACTIVE_FILE_NAME = "remote_config_active.json";

    static inline engine::Ref<RemoteConfig> s_api;

    // Builds the manager in `scene`, fetching from `source` (a file or an HTTP(S) address; empty means
    // FILE_NAME in the data directory) and keeping activated values in `activeFile` (empty: in memory
    // only). When a manager is registered already, that one is returned and nothing is built.
    static RemoteConfig& CreateIn(engine::Scene& scene, std::string source, std::string activeFile);

    // Copies every key into MainModel, in the fixed order. Called when activation completes.
    void ParseData();
    // Whether this launch's fetch has come back and its values (or the defaults) are in MainModel.
    bool applied() const { return parsed; }
    // "DIFFICULT_WIN_RATE" as the difficulty list: empty when the text is blank, else every comma-separated
    // piece as it stands (empty and untrimmed pieces kept).
    static std::vector<std::string> DifficultLevels(const std::string& text);

protected:
    void Awake() override;
    void Start() override;

private:
    std::int64_t ReadCount(const char* key, std::int64_t low, std::int64_t high) const;

    std::string source;
    std::string activeFile;
    std::unique_ptr<sdk::RemoteConfigService> service;
    bool parsed = false;
};

}  // namespace game
