/*
 * Measures a line with the installed function or, without one, by counting characters; the measure
 * is a function-local static, so it is constructed on first use.
 */
#include "engine/render/text_metrics.h"

#include "engine/render/utf8.h"

namespace engine {

TextMetrics::Measure& TextMetrics::installed() {
    static Measure measure;
    return measure;
}

float TextMetrics::Width(std::string_view line, float size, int font) {
    if (const Measure& measure = installed()) return measure(line, size, font);
    return static_cast<float>(Utf8::Length(line)) * DEFAULT_ADVANCE * size;
}

void TextMetrics::Install(Measure measure) { installed() = std::move(measure); }

}  // namespace engine
