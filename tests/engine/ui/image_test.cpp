/*
 * Checks two rules of an image: its fill amount is held between 0 and 1 whatever is passed in, and
 * SetNativeSize gives it the sprite's size even when its anchors stretch it over a parent.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/object/rect_transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class ImageTest : public test::EngineTest {
protected:
    // An image stretched over a 400 x 300 panel.
    ImageTest() {
        GameObject& panel = scene().CreateGameObject("panel", GameObject::TransformKind::Rect);
        static_cast<RectTransform&>(panel.transform()).SetSizeDelta({400, 300});
        GameObject& go = scene().CreateGameObject("image", GameObject::TransformKind::Rect);
        go.transform().SetParent(&panel.transform());
        rect = static_cast<RectTransform*>(&go.transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        // With the anchors on opposite corners the size delta is added to the parent's size, so
        // zero means exactly 400 x 300.
        rect->SetSizeDelta({0, 0});
        image = &go.AddComponent<Image>();
    }
    RectTransform* rect = nullptr;
    Image* image = nullptr;
};

struct FillCase {
    float value;
    float expected;
};

// Takes the image from ImageTest and adds only the parameter.
class ImageFillTest : public ImageTest, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FillAmountStaysInZeroToOne) {
    image->SetFillAmount(GetParam().value);
    // NaN equals nothing, so a NaN let through would fail here; it has to come out as 0.
    EXPECT_FLOAT_EQ(image->fillAmount(), GetParam().expected);
}

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Values, ImageFillTest,
                         testing::Values(FillCase{0.25f, 0.25f}, FillCase{0, 0}, FillCase{1, 1},
                                         FillCase{-0.5f, 0}, FillCase{1.7f, 1}, FillCase{NOT_A_NUMBER, 0},
                                         FillCase{INF, 1}, FillCase{-INF, 0}));

TEST_F(ImageTest, NativeSizeIsTheSpriteSizeEvenWhenStretched) {
    ASSERT_EQ(rect->rect().size(), (Vector2{400, 300}));
    image->SetNativeSize();
    EXPECT_EQ(rect->rect().size(), (Vector2{400, 300})) << "without a sprite nothing changes";

    image->sprite = std::make_shared<Sprite>(Sprite{"icon_key", {120, 48}});
    image->SetNativeSize();
    // Writing the sprite's size as the delta under stretched anchors would give 520 x 348, so this
    // catches a size set without regard to the anchors.
    EXPECT_EQ(rect->rect().size(), (Vector2{120, 48}));
}

}  // namespace
