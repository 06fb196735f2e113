#include "sdk/ad_network.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay_canvas.h"
#include "engine/ui/text.h"
#include "sdk/ad_card.h"
#include "sdk/overlay_ui.h"

namespace sdk {

using namespace engine;

namespace {

constexpr float INITIALIZE_SECONDS = 0.3f;
constexpr float BANNER_HEIGHT = 90;  // canvas units
constexpr const char* NETWORK_NAME = "house";
constexpr double MIN_REVENUE = 0.0005, MAX_REVENUE = 0.02;

Ref<AdNetwork>& Instance() {
    static Ref<AdNetwork> network;
    return network;
}

}  // namespace

AdNetwork& AdNetwork::Create(AdSettings settings, std::uint64_t seed) {
    if (AdNetwork* existing = instance()) return *existing;
    GameObject& go = SceneManager::persistentScene().CreateGameObject("AdNetwork");
    AdNetwork& network = go.AddComponent<AdNetwork>();
    network.config = std::move(settings);
    network.state = seed;
    Instance() = network;
    return network;
}

AdNetwork* AdNetwork::instance() { return Instance().get(); }

// splitmix64: the network's own draws, so ads never disturb the game's random sequence.
double AdNetwork::Draw() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
}

void AdNetwork::Initialize() {
    if (ready || sdkKey.empty()) return;
    StartCoroutine(InitializeAfterDelay());
}

Routine AdNetwork::InitializeAfterDelay() {
    co_await WaitForSecondsRealtime(INITIALIZE_SECONDS);
    ready = true;
    initializedEvent.Raise();
}

void AdNetwork::Load(AdFormat format, const std::string& adUnit) {
    if (!ready) return;
    StartCoroutine(LoadAfterDelay(format, adUnit));
}

// A load takes its time, then fills by the fill rate; without a network it always fails.
Routine AdNetwork::LoadAfterDelay(AdFormat format, std::string adUnit) {
    co_await WaitForSecondsRealtime(config.loadSeconds);
    if (Platform::online() && Draw() < config.fillRate) {
        loadedUnits[adUnit] = true;
        events(format).loaded.Raise(adUnit);
    } else {
        events(format).loadFailed.Raise(adUnit);
    }
}

bool AdNetwork::IsReady(AdFormat, const std::string& adUnit) const {
    auto found = loadedUnits.find(adUnit);
    return ready && found != loadedUnits.end() && found->second;
}

bool AdNetwork::showing() const { return static_cast<bool>(card); }

AdInfo AdNetwork::InfoOf(AdFormat format, const std::string& adUnit, const std::string& placement) {
    return {adUnit, NETWORK_NAME, placement, FormatLabel(format),
            MIN_REVENUE + Draw() * (MAX_REVENUE - MIN_REVENUE)};
}

// Showing uses up the loaded ad. A show that cannot display (nothing loaded, another ad on screen, or a
// display failure) reports displayFailed and nothing else.
void AdNetwork::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    AdInfo info = InfoOf(format, adUnit, placement);
    const bool loaded = IsReady(format, adUnit);
    loadedUnits[adUnit] = false;
    if (!loaded || showing() || Draw() < config.displayFailRate) {
        events(format).displayFailed.Raise(info);
        return;
    }
    card = AdCard::Open(*this, format, info);
    Time::SetSuspended(true);  // the game stands still while the ad has the screen, as on a phone
    events(format).displayed.Raise(info);
    events(format).revenuePaid.Raise(info);
}

void AdNetwork::OnCardClosed(AdFormat format, const AdInfo& info) {
    card = nullptr;
    Time::SetSuspended(false);
    events(format).closed.Raise(info);
}

void AdNetwork::CreateBanner(const std::string& adUnit) {
    bannerUnit = adUnit;
    if (banner) return;
    GameObject& go =
        OverlayUi::Rect(OverlayCanvas::Root(), "Banner", {0.5f, 0}, {0, 0}, {bannerWidth * 3, BANNER_HEIGHT})
            .gameObject();
    go.AddComponent<Image>().color = Color::white();  // opaque: nothing of the game shows through
    GameObject& label = OverlayUi::Stretch(go, "Label").gameObject();
    Text& text = label.AddComponent<Text>();
    text.text = "Sponsored";
    text.fontSize = 32;
    text.color = Color{0.35f, 0.38f, 0.44f, 1};
    go.SetActive(false);
    banner = go;
    if (bannerWanted) ShowBanner();
}

// Asked for before the banner exists, it shows as soon as it is made.
void AdNetwork::ShowBanner() {
    bannerWanted = true;
    if (!banner || banner->activeSelf()) return;
    banner->SetActive(true);
    AdInfo info = InfoOf(AdFormat::Banner, bannerUnit, "");
    events(AdFormat::Banner).loaded.Raise(bannerUnit);
    events(AdFormat::Banner).revenuePaid.Raise(info);
}

void AdNetwork::HideBanner() {
    bannerWanted = false;
    if (banner) banner->SetActive(false);
}

// The width is in the network's points; the strip is drawn three canvas units a point.
void AdNetwork::SetBannerWidth(float width) {
    bannerWidth = width;
    if (banner)
        static_cast<RectTransform&>(banner->transform()).SetSizeDelta({bannerWidth * 3, BANNER_HEIGHT});
}

bool AdNetwork::bannerShown() const { return banner && banner->activeSelf(); }

float AdNetwork::BannerHeight() const { return bannerShown() ? BANNER_HEIGHT : 0; }

}  // namespace sdk
