#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}

namespace game {

// A popup's title banner, on the top edge of its panel. It takes `share` of the panel's width (at most
// `maxWidth`), more when its title needs it, never closer than `rim` to the panel's sides; a title too long
// even for that is set smaller, down to `smallestTitleSize`. Laid out every frame, so it follows its panel
// into a phone's narrower layout and a title that changes while it shows.
class TitleBanner : public engine::Component {
public:
    engine::Ref<engine::Text> title;  // stretched across the banner, `padding` in from its ends
    float share = 0.7f;
    float maxWidth = 900;
    float rim = 48;
    float padding = 32;
    float titleSize = 72;
    float smallestTitleSize = 44;

    // Sizes the banner to its panel and the title to the banner now.
    void Fit();

protected:
    void LateUpdate() override { Fit(); }
};

}  // namespace game
