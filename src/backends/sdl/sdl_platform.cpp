/*
 * Answers the engine's questions about screen, network, sleep and clipboard from the window, SDL
 * and the system's interface list. Screen figures are asked of the window at each call and never
 * reported below 1. The network answer is cached in mutable members, which lets the const
 * Reachability refresh it.
 */
#include "backends/sdl/sdl_platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "backends/sdl/sdl_window.h"
#include "engine/platform/platform.h"

namespace backends::sdl {

int SdlPlatform::ScreenWidth() const { return std::max(window.pixelWidth(), 1); }

int SdlPlatform::ScreenHeight() const { return std::max(window.pixelHeight(), 1); }

int SdlPlatform::RefreshRate() const { return std::max(window.RefreshRate(), 1); }

namespace {
constexpr Uint64 REACHABILITY_REFRESH_MS = 1000;
}

engine::NetworkReachability SdlPlatform::Reachability() const {
    const Uint64 now = SDL_GetTicks64();
    if (reachabilityReadAt == 0 || now - reachabilityReadAt >= REACHABILITY_REFRESH_MS) {
        reachability = ReadInterfaces();
        // Stored as at least 1, because 0 means "never read": a first call at tick 0 would
        // otherwise leave the cache looking empty.
        reachabilityReadAt = std::max<Uint64>(now, 1);
    }
    return reachability;
}

engine::NetworkReachability SdlPlatform::ReadInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return engine::NetworkReachability::NotReachable;
    bool up = false;
    // Entries without an address have a null ifa_addr. The walk stops at the first match, and any
    // kind of link, wireless or wired, is reported as a local network.
    for (ifaddrs* i = interfaces; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return up ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
              : engine::NetworkReachability::NotReachable;
}

void SdlPlatform::ApplySleepTimeout(int timeout) {
    if (timeout == engine::Platform::NEVER_SLEEP)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string SdlPlatform::ClipboardText() const {
    char* text = SDL_GetClipboardText();  // never null; empty (and to be freed) when there is none
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) SDL_ClearError();  // no clipboard: the copy is lost
}

}  // namespace backends::sdl
