#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/engine_subsystem.h"
#include "engine/object/scene.h"

namespace engine {

// Progress of an asynchronous scene load; done once the new scene has been built.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

// Scenes by build index, built by registered builder functions. A load replaces the active scene at the
// end of the frame; objects marked DontDestroyOnLoad live in a scene of their own that is never unloaded.
class SceneManager : public EngineSubsystem<SceneManager> {
public:
    using Builder = std::function<void(Scene&)>;

    // Adds (or replaces) the builder of a build index.
    static void Register(int buildIndex, std::string name, Builder builder);
    // True when a builder is registered for the build index.
    static bool IsRegistered(int buildIndex);
    // Switches to the scene at the end of this frame. An unknown index is refused with one stderr line.
    static void LoadScene(int buildIndex);
    static std::shared_ptr<const AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
    // The scene that holds objects kept across loads.
    static Scene& persistentScene();

    // Builds a scene right away (start-up and tests); the previous active scene is unloaded first.
    void LoadSceneNow(int buildIndex);
    void ApplyPendingLoad();
    void ForEachScene(const std::function<void(Scene&)>& f);
    void Initialize();
    void Shutdown();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::map<int, Entry> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    int pendingIndex = -1;
    std::shared_ptr<AsyncOperation> pendingOperation;
};

// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
