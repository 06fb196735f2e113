#include "ui/match/title_banner.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A banner with its title across it on a panel, under a font whose letters are 0.6 line heights wide.
class TitleBannerTest : public test::EngineTest {
protected:
    TitleBannerTest() {
        TextMetrics::Install([](std::string_view line, float size, int) {
            return 0.6f * size * static_cast<float>(line.size());
        });
        panel = &Rect("Panel", nullptr);
        banner = &Rect("TitleBanner", panel);
        banner->SetSizeDelta({0, 120});
        RectTransform& across = Rect("Title", banner);
        across.SetAnchorMin({0, 0});
        across.SetAnchorMax({1, 1});
        title = &across.gameObject().AddComponent<Text>();
        fit = &banner->gameObject().AddComponent<game::TitleBanner>();
        fit->title = *title;
    }
    ~TitleBannerTest() override { TextMetrics::Install(nullptr); }

    RectTransform& Rect(const char* name, RectTransform* parent) {
        GameObject& go = scene().CreateGameObject(name, GameObject::TransformKind::Rect);
        auto& rect = static_cast<RectTransform&>(go.transform());
        if (parent) rect.SetParent(parent, false);
        return rect;
    }

    RectTransform* panel = nullptr;
    RectTransform* banner = nullptr;
    Text* title = nullptr;
    game::TitleBanner* fit = nullptr;
};

// The banner takes its share of the panel (never past its widest), grows for a title that needs it up to the
// panel's rims, and a title longer than that is set smaller, never below the smallest size. It follows the
// panel's width and the title as they change.
TEST_F(TitleBannerTest, TheBannerFitsItsPanelAndItsTitle) {
    const struct {
        float panelWidth;
        const char* text;
        float bannerWidth;
        float titleSize;
    } cases[] = {
        {1400, "Boss collection", 900, 72},         // a wide panel: the widest banner
        {900, "Paused", 630, 72},                   // its share of a smaller one
        {1000, "Results", 700, 72},                 // a phone's panel: its share, not the wide width
        {1000, "New skins unlocked!", 884.8f, 72},  // widened for its title
        {860, "New skins unlocked!", 764, 72 * 700 / 820.8f},  // at the rims: the title set smaller
        {400, "A title far too long for a banner", 304, 44},   // never below the smallest size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        panel->SetSizeDelta({c.panelWidth, 600});
        title->text = c.text;
        Frames(1);
        EXPECT_NEAR(banner->sizeDelta().x, c.bannerWidth, 0.01f);
        EXPECT_NEAR(title->fontSize, c.titleSize, 0.01f);
        EXPECT_LE(banner->sizeDelta().x, c.panelWidth - 2 * fit->rim + 0.01f) << "inside the panel's rims";
        const float room = title->rectTransform()->rect().width - 2 * fit->padding;
        if (c.titleSize > fit->smallestTitleSize) {
            EXPECT_LE(TextMetrics::Width(title->text, title->fontSize, title->font()), room + 0.01f);
        }
    }
}

}  // namespace
