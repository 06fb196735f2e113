#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Widths of lines in the UI font, for controls that place things along a line of text (an input field's
// caret and selection, a press mapped to a character). The window installs the font's own measure; without
// one (headless runs, tests) every character is DEFAULT_ADVANCE line heights wide, so layouts stay
// predictable.
class TextMetrics {
public:
    TextMetrics() = delete;

    // The width of one line of UTF-8 text whose line height is `size`, in the units of `size`, in the given
    // face (TextRun::FONT_REGULAR or FONT_BOLD).
    using Measure = std::function<float(std::string_view line, float size, int font)>;
    static constexpr float DEFAULT_ADVANCE = 0.5f;

    static float Width(std::string_view line, float size, int font);
    // Replaces the measure; an empty one returns to the default.
    static void Install(Measure measure);

private:
    static Measure& installed();
};

}  // namespace engine
