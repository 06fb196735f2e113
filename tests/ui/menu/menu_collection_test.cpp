#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "model/main_model.h"
#include "scenes/skeleton_picture_box.h"
#include "support/canvas_rects.h"
#include "support/menu_fixture.h"
#include "support/screen_shape.h"
#include "ui/match/collection_item.h"
#include "ui/match/popup_boss_collection.h"
#include "ui/menu/main_canvas.h"

using namespace engine;
using game::MainModel;

namespace {

class MenuCollectionTest : public test::MenuTest {
protected:
    ~MenuCollectionTest() override { MainModel::gotBosses = {0}; }
};

// The collection opens from the menu over its dimmer with the boss owned last framed as new, and its close
// button takes the player back to the menu's panel.
TEST_F(MenuCollectionTest, OpensFromTheMenuMarksTheNewestBossAndClosesBack) {
    struct Case {
        std::vector<int> owned;
        int marked;  // boss type framed as new; 0: none
    };
    const std::vector<Case> cases{{{0}, 0}, {{0, 3}, 3}, {{0, 3, 6}, 6}, {{0, 5, 2}, 2}};
    for (const Case& c : cases) {
        MainModel::gotBosses = c.owned;
        LoadMenu();
        Frames(1);
        auto& menu = Only<game::MainCanvas>();
        menu.collectionButton->Click();
        Frames(2);
        auto& collection = Only<game::PopupBossCollection>();
        ASSERT_TRUE(collection.gameObject().activeInHierarchy());
        EXPECT_FALSE(menu.mainPanel->activeSelf());
        ASSERT_TRUE(collection.newMark);
        EXPECT_EQ(collection.newMark->activeSelf(), c.marked != 0) << c.marked;
        if (c.marked != 0) {
            EXPECT_EQ(collection.newMark->transform().parent(),
                      &collection.items[static_cast<size_t>(c.marked - 1)]->transform());
        }

        collection.closeButton->Click();
        EXPECT_FALSE(collection.gameObject().activeSelf());
        EXPECT_TRUE(menu.mainPanel->activeSelf());
    }
}

// Escape (the pad's B) is the collection's back action: it closes as its button does, back to the menu's
// panel.
TEST_F(MenuCollectionTest, EscapeClosesTheCollection) {
    LoadMenu();
    Frames(1);
    auto& menu = Only<game::MainCanvas>();
    menu.collectionButton->Click();
    Frames(2);
    auto& collection = Only<game::PopupBossCollection>();
    ASSERT_TRUE(collection.gameObject().activeSelf());
    ASSERT_TRUE(FocusGroup::NavigateTop(Navigation::Cancel))
        << "the collection holds the focus";  // Escape, B
    Frames(1);
    EXPECT_FALSE(collection.gameObject().activeSelf());
    EXPECT_TRUE(menu.mainPanel->activeSelf());
}

// The collection opened from the menu on a screen of the given shape (screen pixels).
class MenuCollectionLayoutTest : public MenuCollectionTest, public testing::WithParamInterface<Vector2> {
protected:
    test::ScreenShape screen{GetParam()};
};

// Every boss, owned or a silhouette, stands inside its slot; the slots keep apart, are big enough to tap
// and lie inside the panel, and the panel on the screen: at 16:9, 4:3 and on an upright phone.
TEST_P(MenuCollectionLayoutTest, EveryBossStandsInsideItsSlot) {
    constexpr float TOUCH_TARGET = 110;
    MainModel::gotBosses = {0, 2};
    LoadMenu();
    Frames(1);
    Only<game::MainCanvas>().collectionButton->Click();
    Frames(2);
    auto& collection = Only<game::PopupBossCollection>();
    const Image& panel = *collection.closeButton->transform().parent()->gameObject().GetComponent<Image>();
    const Rect panelRect = test::CanvasRect(panel);
    EXPECT_TRUE(test::Inside(panelRect, test::WholeCanvas(panel))) << panelRect;
    std::vector<Rect> slots;
    for (const Ref<game::CollectionItem>& item : collection.items) {
        ASSERT_TRUE(item && item->itemSkeleton && item->itemSkeleton->skeleton());
        SCOPED_TRACE(item->mySkinIndex);
        const Rect slot = test::CanvasRect(*item);
        const Aabb pictures = game::SkeletonPictureBox::Of(*item->itemSkeleton->skeleton());
        const Rect boss = test::CanvasRect(*item->itemSkeleton, pictures.min, pictures.max);
        EXPECT_TRUE(test::Inside(boss, slot)) << "the boss " << boss << " inside its slot " << slot;
        EXPECT_TRUE(test::Inside(slot, panelRect))
            << "the slot " << slot << " inside the panel " << panelRect;
        EXPECT_GE(std::min(slot.width, slot.height), TOUCH_TARGET) << slot;
        for (const Rect& other : slots) EXPECT_FALSE(test::Overlap(slot, other)) << slot << " and " << other;
        slots.push_back(slot);
    }
    EXPECT_EQ(slots.size(), static_cast<size_t>(MainModel::girlBossAmount));
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, MenuCollectionLayoutTest,
                         testing::Values(Vector2{1920, 1080}, Vector2{1024, 768}, Vector2{780, 1688}));

}  // namespace
