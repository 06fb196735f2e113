/*
 * Checks that a text reports the rectangle of the object it sits on, and none when that object has
 * no rectangle.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/object/rect_transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

using TextTest = test::EngineTest;

TEST_F(TextTest, LaysOutInItsUiRectangleOnly) {
    GameObject& label = scene().CreateGameObject("label", GameObject::TransformKind::Rect);
    auto& rect = static_cast<RectTransform&>(label.transform());
    rect.SetSizeDelta({300, 60});
    Text& text = label.AddComponent<Text>();
    text.text = "Reef\nBlade";
    ASSERT_EQ(text.rectTransform(), &rect);
    EXPECT_EQ(text.rectTransform()->rect().size(), (Vector2{300, 60}));

    // No transform kind is given here, so rectTransform() is null and has to be checked before its
    // rectangle is read.
    GameObject& world = scene().CreateGameObject("world-label");
    EXPECT_EQ(world.AddComponent<Text>().rectTransform(), nullptr) << "a world object has no rectangle";
}

}  // namespace
