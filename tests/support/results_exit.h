#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/focus_group.h"
#include "ui/match/popup_lose.h"
#include "ui/match/popup_unlock_skin.h"

namespace test {

// The results of the match in `scene`, if they show.
inline game::PopupLose* ShownResults(engine::Scene& scene) {
    auto results = scene.FindObjectsOfType<game::PopupLose>();
    return !results.empty() && results.front()->gameObject().activeInHierarchy() ? results.front() : nullptr;
}

// Leaves the results shown in `scene` as a player does with the keys: waits for them to count up, backs
// out of the unlock popup when the match unlocked something, then presses the focused first button (Retry)
// as Enter or A does. `frames` steps the engine.
inline void RetryFromResults(engine::Scene& scene, const std::function<void(int)>& frames) {
    game::PopupLose* results = ShownResults(scene);
    ASSERT_NE(results, nullptr) << "the results show";
    frames(3 * 60);
    if (results->popupGetSkinContainer->transform().localScale().x > 0) {
        ASSERT_TRUE(engine::FocusGroup::NavigateTop(engine::Navigation::Cancel))
            << "the unlock popup backs out to the results";
        frames(40);
    }
    ASSERT_TRUE(engine::FocusGroup::NavigateTop(engine::Navigation::Submit));
    frames(2);
}

}  // namespace test
