#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/engine_subsystem.h"
#include "engine/object/scene.h"

namespace engine {

// Progress of an asynchronous scene load: `progress` is 0 while asked, 0.9 once the new scene is built in the
// background (its objects made, none awake yet, the current scene still playing), and 1 with `isDone` once
// it has replaced the current scene and woken. While `allowSceneActivation` is false the built scene waits
// at 0.9 (a loading screen finishing its count); setting it true shows it at the end of the next frame.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool allowSceneActivation = true;
};

// Scenes by build index, built by registered builder functions. A load replaces the active scene at the
// end of the frame; an asynchronous one builds the new scene at the end of the frame it was asked in and
// replaces the active scene at the end of a later one (see AsyncOperation). A newer request drops a scene
// still waiting to be shown. Objects marked DontDestroyOnLoad live in a scene of their own that is never
// unloaded.
class SceneManager : public EngineSubsystem<SceneManager> {
public:
    using Builder = std::function<void(Scene&)>;

    // Adds (or replaces) the builder of a build index.
    static void Register(int buildIndex, std::string name, Builder builder);
    // True when a builder is registered for the build index.
    static bool IsRegistered(int buildIndex);
    // Switches to the scene at the end of this frame. An unknown index is refused with one stderr line.
    static void LoadScene(int buildIndex);
    // The same in two steps; an unknown index is refused as LoadScene does, its operation never done.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
    // The scene that holds objects kept across loads.
    static Scene& persistentScene();

    // Builds a scene right away (start-up and tests); the previous active scene is unloaded first.
    void LoadSceneNow(int buildIndex);
    // End of frame: carries out a requested load, or shows a built scene whose activation is allowed.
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
    // Builds the scene of an asynchronous load without waking it; the active scene stays.
    void Prepare(int buildIndex, std::shared_ptr<AsyncOperation> operation);
    // Replaces the active scene by the prepared one and wakes it.
    void ActivatePrepared();

    int pendingIndex = -1;
    std::shared_ptr<AsyncOperation> pendingOperation;
    std::unique_ptr<Scene> prepared;  // built, not awake; shown once its operation allows
    std::shared_ptr<AsyncOperation> preparedOperation;
};

// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
