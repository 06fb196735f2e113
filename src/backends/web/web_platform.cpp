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
// The browser lets go of the lock while the page is hidden: it is taken again when the page shows.
EM_JS(void, KeepScreenOn, (int on), {
    let state = Module.reefbladeWake;
    if (!state) {
        state = Module.reefbladeWake = {wanted: false, lock: null};
        state.take = () => {
            if (!state.wanted || state.lock || !navigator.wakeLock || document.hidden) return;
            navigator.wakeLock.request("screen").then((lock) => {
                state.lock = lock;
                lock.addEventListener("release", () => { state.lock = null; });
            }).catch(() => {});
        };
        document.addEventListener("visibilitychange", state.take);
    }
    state.wanted = !!on;
    if (state.wanted) {
        state.take();
    } else if (state.lock) {
        state.lock.release().catch(() => {});
        state.lock = null;
    }
});

// A hidden field takes the focus so that a phone shows its keyboard; its keys reach the game as the
// window's key events.
EM_JS(void, ShowKeyboard, (int show), {
    let field = document.getElementById("text-input");
    if (!field) return;
    if (show) field.focus(); else field.blur();
});

EM_JS(void, CopyText, (const char* text), {
    Module.reefbladeClipboard = UTF8ToString(text);
    if (navigator.clipboard) navigator.clipboard.writeText(Module.reefbladeClipboard).catch(() => {});
});

// The text of the player's last paste (Ctrl+V, or the phone's paste), or of the game's last copy, in memory
// the caller frees. A paste is taken from the page's paste event, which needs no permission.
EM_JS(char*, ClipboardCopy, (), {
    if (!Module.reefbladePasteListener) {
        Module.reefbladePasteListener = (event) => {
            Module.reefbladeClipboard = event.clipboardData ? event.clipboardData.getData("text") : "";
            event.preventDefault();  // the game pastes it; the hidden text field must not
        };
        window.addEventListener("paste", Module.reefbladePasteListener);
    }
    const text = Module.reefbladeClipboard || "";
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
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

void WebPlatform::StartTextInput() {
    ClipboardCopy();  // hears pastes from now on
    ShowKeyboard(1);
}

void WebPlatform::StopTextInput() { ShowKeyboard(0); }

std::string WebPlatform::ClipboardText() const {
    char* text = ClipboardCopy();
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

void WebPlatform::SetClipboardText(const std::string& text) { CopyText(text.c_str()); }

}  // namespace backends::web
