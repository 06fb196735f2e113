#include "ui/menu/main_content.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skin.h"
#include "engine/ui/button.h"
#include "model/main_model.h"
#include "support/menu_fixture.h"
#include "ui/menu/main_canvas.h"

using namespace engine;
using game::MainController;
using game::MainModel;
using game::PopupType;

namespace {

class MainContentTest : public test::MenuTest {
protected:
    ~MainContentTest() override {
        MainController::ChooseFish(1, scene().CreateGameObject("Item").transform());
        MainController::ChooseSword(1, scene().CreateGameObject("Item").transform());
    }
    game::MainContent& content() { return Only<game::MainContent>(); }
    // Whether the skeleton wears every attachment of the skin of that name (the one it is dressed in
    // is a mix named for itself).
    static bool Wears(SkeletonGraphic& graphic, const std::string& skinName) {
        const Skeleton* skeleton = graphic.skeleton();
        const Skin* worn = skeleton ? skeleton->skin() : nullptr;
        auto named = skeleton ? skeleton->data().FindSkin(skinName) : nullptr;
        if (!worn || !named || named->attachments().empty()) return false;
        for (const auto& [key, attachment] : named->attachments())
            if (worn->GetAttachment(key.first, key.second) != attachment) return false;
        return true;
    }
};

// The saved fish wears the saved sword, mounted at the fish skin's weapon point.
TEST_F(MainContentTest, ShowsTheSavedFishWithItsSwordAtTheWeaponPoint) {
    LoadMenu();
    Frames(2);
    game::MainContent& preview = content();
    EXPECT_TRUE(Wears(*preview.fishSkeleton, "1"));
    EXPECT_TRUE(Wears(*preview.swordSkeleton, "kiem_1_1"));
    EXPECT_FALSE(Wears(*preview.fishSkeleton, "3")) << "the check tells skins apart";
    const auto point = game::MainContent::WeaponPoint(*preview.fishSkeleton->skeleton(), "1");
    ASSERT_TRUE(point.has_value()) << "the starter fish has a weapon point";
    EXPECT_NE(point->x, 0) << "the sword sits at the snout, not the fish's middle";
    EXPECT_FLOAT_EQ(preview.swordSkeleton->transform().localPosition().x, point->x);
    EXPECT_FLOAT_EQ(preview.swordSkeleton->transform().localPosition().y, point->y);
}

// A fish and a sword chosen in the shop show as soon as the shop closes.
TEST_F(MainContentTest, AChoiceInTheShopShowsWhenItCloses) {
    LoadMenu();
    Frames(2);
    Only<game::MainCanvas>().fishShopButton->Click();
    Frames(1);
    MainController::ChooseFish(3, scene().CreateGameObject("Item").transform());
    MainController::ChooseSword(2, scene().CreateGameObject("Item").transform());
    MainController::ClosePopup(PopupType::Shop);
    Frames(2);
    EXPECT_TRUE(Wears(*content().fishSkeleton, "3"));
    EXPECT_TRUE(Wears(*content().swordSkeleton, "kiem_2_1"));
}

}  // namespace
