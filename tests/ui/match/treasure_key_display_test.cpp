#include "ui/match/treasure_key_display.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/object/scene.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace engine;
using game::GameController;
using game::MainModel;

namespace {

// The key row as the arena builds it: a holder that stays active, the row it shows and hides, three slots
// each with its key image as child 0, and a sparkle.
class TreasureKeyDisplayTest : public test::ModelTest {
protected:
    TreasureKeyDisplayTest() {
        GameObject& holder = scene().CreateGameObject("TreasureKeys");
        display = &holder.AddComponent<game::TreasureKeyDisplay>();
        row = &scene().CreateGameObject("Keys");
        row->transform().SetParent(&holder.transform());
        for (size_t i = 0; i < 3; ++i) {
            GameObject& slot = scene().CreateGameObject("Slot");
            slot.transform().SetParent(&row->transform());
            display->keys[i] = slot.AddComponent<Image>();
            GameObject& key = scene().CreateGameObject("Key");
            key.transform().SetParent(&slot.transform());
            inner[i] = &key.AddComponent<Image>();
        }
        display->keyContainer = *row;
        row->SetActive(false);
        GameObject& sparkle = scene().CreateGameObject("Sparkle");
        ParticleSystem& eff = sparkle.AddComponent<ParticleSystem>();
        eff.playOnAwake = false;
        display->eff = eff;
        Frames(1);
    }

    float Alpha(size_t i) const { return display->keys[i]->color.a; }

    game::TreasureKeyDisplay* display = nullptr;
    GameObject* row = nullptr;
    std::array<Image*, 3> inner{};
};

// A first key: three dim keys while it breaks, then the first lit once counted; the row hides after
// showTime unless the flying key lands, which keeps it up another showTime and sparkles key 1.
TEST_F(TreasureKeyDisplayTest, ShowsTheHeldKeysLitAndTheRestDimmed) {
    GameController::DisplayTreasureKey(true);
    EXPECT_TRUE(row->activeSelf());
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Alpha(i), 0.4f) << i;
    MainModel::keyTreasure = 1;
    GameController::DisplayTreasureKey(false);
    EXPECT_FLOAT_EQ(Alpha(0), 1);
    EXPECT_FLOAT_EQ(inner[0]->color.a, 1);
    EXPECT_FLOAT_EQ(Alpha(1), 0.4f);
    EXPECT_FLOAT_EQ(inner[2]->color.a, 0.4f);

    Frames(120);
    GameController::MoveKeyComplete();
    EXPECT_EQ(display->eff->transform().parent(), &display->keys[0]->transform());
    EXPECT_TRUE(display->eff->isPlaying());
    Frames(150);
    EXPECT_TRUE(row->activeSelf()) << "the landing restarted the wait";
    Frames(40);
    EXPECT_FALSE(row->activeSelf());
}

TEST_F(TreasureKeyDisplayTest, HidesAfterShowTime) {
    GameController::DisplayTreasureKey(true);
    Frames(175);
    EXPECT_TRUE(row->activeSelf());
    Frames(10);
    EXPECT_FALSE(row->activeSelf());
}

}  // namespace
