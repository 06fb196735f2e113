#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "model/main_model.h"
#include "support/menu_fixture.h"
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

}  // namespace
