#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "core/main_controller.h"
#include "engine/object/event.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "model/game_types.h"
#include "model/main_model.h"
#include "scenes/menu_scene.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"

namespace test {

// The game booted as the tests boot it, with the menu's popup requests recorded. The menu tunables a test
// changes are put back afterwards (the model is shared by every test of the process).
class MenuTest : public EngineTest {
protected:
    struct Request {
        game::PopupType type;
        bool hideMainContent;
    };

    MenuTest() {
        game::GameStart::Boot(HeadlessStart(21));
        subscriptions.Add(game::MainController::openPopupEvent,
                          [this](game::PopupType type, const std::any&, bool hide) {
                              requests.push_back({type, hide});
                          });
    }
    ~MenuTest() override {
        game::MainModel::winShowRating = winShowRating;
        game::MainModel::showNoInternet = showNoInternet;
        game::MainModel::hasAds = hasAds;
        game::MainModel::targetPopup = game::PopupType::None;
        game::MainModel::gotBoost.clear();
        engine::Time::SetTimeScale(1);
    }

    void LoadMenu() {
        eng->sceneManager.LoadSceneNow(game::MenuScene::BUILD_INDEX);
        requests.clear();
    }
    template <class T>
    T& Only() {
        auto found = scene().FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }

    std::vector<Request> requests;
    engine::Subscriptions subscriptions;

private:
    std::int64_t winShowRating = game::MainModel::winShowRating;
    bool showNoInternet = game::MainModel::showNoInternet;
    bool hasAds = game::MainModel::hasAds;
};

}  // namespace test
