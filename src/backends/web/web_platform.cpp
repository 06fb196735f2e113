#include "backends/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "backends/web/web_canvas.h"
#include "engine/platform/platform.h"
#include "engine/platform/region_names.h"

namespace backends::web {

namespace {

// clang-format off
EM_JS(int, PageOnline, (), { return navigator.onLine ? 1 : 0; });

// The browser's language tag ("vi-VN"), in memory the caller frees.
EM_JS(char*, PageLanguage, (), {
    const language = navigator.language || "";
    const size = lengthBytesUTF8(language) + 1;
    const text = _malloc(size);
    stringToUTF8(language, text, size);
    return text;
});

// A screen wake lock while `on`; browsers without one (or refusing it) leave the screen to the system.
EM_JS(void, KeepScreenOn, (int on), {
    const state = Module.reefbladeWake = Module.reefbladeWake || {wanted: false, lock: null};
    state.wanted = !!on;
    if (!state.wanted) {
        if (state.lock) state.lock.release().catch(() => {});
        state.lock = null;
        return;
    }
    if (!navigator.wakeLock || state.lock) return;
    navigator.wakeLock.request("screen").then((lock) => { state.lock = lock; }).catch(() => {});
});

// A hidden field takes the focus so that a phone shows its keyboard; its keys reach the game as the
// window's key events.
EM_JS(void, ShowKeyboard, (int show), {
    let field = document.getElementById("text-input");
    if (!field) return;
    if (show) field.focus(); else field.blur();
});

EM_JS(void, CopyText, (const char* text), {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
});
// clang-format on

}  // namespace

int WebPlatform::ScreenWidth() const { return std::max(canvas.pixelWidth(), 1); }

int WebPlatform::ScreenHeight() const { return std::max(canvas.pixelHeight(), 1); }

engine::NetworkReachability WebPlatform::Reachability() const {
    return PageOnline() ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                        : engine::NetworkReachability::NotReachable;
}

std::string WebPlatform::RegionEnglishName() const {
    char* language = PageLanguage();
    std::string region = engine::RegionNames::ForLocale(language ? language : "");
    std::free(language);
    return region;
}

void WebPlatform::ApplySleepTimeout(int timeout) { KeepScreenOn(timeout == engine::Platform::NEVER_SLEEP); }

void WebPlatform::StartTextInput() { ShowKeyboard(1); }

void WebPlatform::StopTextInput() { ShowKeyboard(0); }

void WebPlatform::SetClipboardText(const std::string& text) {
    clipboard = text;
    CopyText(text.c_str());
}

}  // namespace backends::web
