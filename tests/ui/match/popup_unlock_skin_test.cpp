#include "ui/match/popup_unlock_skin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "support/model_fixture.h"

using namespace engine;

namespace {

constexpr Vector2 FRAMES_AT{0, 60};
constexpr Vector2 TALL_FRAMES_AT{0, 140};
constexpr float GAP = 450;
constexpr float TALL_GAP = 460;

// The unlock popup with its three frames on a panel of the size a case gives.
class PopupUnlockSkinTest : public test::ModelTest {
protected:
    GameObject& Rect(const std::string& name, Transform* parent) {
        GameObject& go = scene().CreateGameObject(name, GameObject::TransformKind::Rect);
        if (parent) go.transform().SetParent(parent, false);
        return go;
    }
    void Build(Vector2 panelSize) {
        GameObject& root = Rect("PopupUnlockSkin", nullptr);
        panel = static_cast<RectTransform*>(&Rect("Panel", &root.transform()).transform());
        panel->SetSizeDelta(panelSize);
        popup = &root.AddComponent<game::PopupUnlockSkin>();
        popup->frameGap = GAP;
        popup->tallFrameGap = TALL_GAP;
        popup->framesAt = FRAMES_AT;
        popup->tallFramesAt = TALL_FRAMES_AT;
        popup->headFishFrame = Rect("HeadFrame", panel);
        popup->bossFishFrame = Rect("BossFrame", panel);
        popup->levelFishFrame = Rect("LevelFrame", panel);
    }
    Vector2 At(const Ref<GameObject>& frame) const {
        return static_cast<RectTransform&>(frame->transform()).anchoredPosition();
    }

    RectTransform* panel = nullptr;
    game::PopupUnlockSkin* popup = nullptr;
};

// The frames presented stand in a row across a wide panel and in a column down a tall one, centred on their
// place; only the frames of what was unlocked are lined up.
TEST_F(PopupUnlockSkinTest, TheFramesLineUpAsThePanelsShapeAsks) {
    const struct {
        const char* name;
        Vector2 panel;
        int boss;                 // 0: no boss skin unlocked
        std::vector<Vector2> at;  // head, (boss,) level
    } cases[] = {
        {"wide, three", {1400, 860}, 3, {{-GAP, 60}, {0, 60}, {GAP, 60}}},
        {"wide, two", {1400, 860}, 0, {{-GAP / 2, 60}, {GAP / 2, 60}}},
        {"tall, three", {900, 1940}, 3, {{0, 140 + TALL_GAP}, {0, 140}, {0, 140 - TALL_GAP}}},
        {"tall, two", {900, 1940}, 0, {{0, 140 + TALL_GAP / 2}, {0, 140 - TALL_GAP / 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.panel);
        popup->Show(0, 2, c.boss, 4);
        Frames(2);
        std::vector<Vector2> at{At(popup->headFishFrame)};
        if (c.boss) at.push_back(At(popup->bossFishFrame));
        at.push_back(At(popup->levelFishFrame));
        EXPECT_EQ(at, c.at);
        EXPECT_FALSE(popup->bossFishFrame->activeSelf() && !c.boss) << "a frame of nothing stays hidden";
        popup->gameObject().SetActive(false);
    }
}

}  // namespace
