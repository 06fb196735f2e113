/*
 * Loads the ad settings from a JSON file, or makes them up from a seed. Load starts from a
 * complete NewAccount and lets each Read overwrite one field only if the file's value passes its
 * check, so the result is filled in whatever the file holds. ToJson writes the same field names
 * that Load reads, and the two must change together.
 */
#include "sdk/ad_settings.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace sdk {

namespace {

std::string RandomText(std::mt19937_64& random, const std::string& alphabet, int length) {
    // Both bounds are inclusive, hence the size less one; an empty alphabet would wrap around.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}

const std::string KEY_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
const std::string HEX = "0123456789abcdef";

// Demands the exact length and no character outside the alphabet, so "AB12" fails against HEX for
// its capitals.
bool OfForm(const std::string& text, const std::string& alphabet, std::size_t length) {
    return text.size() == length && text.find_first_not_of(alphabet) == std::string::npos;
}

}  // namespace

AdSettings AdSettings::NewAccount(std::uint64_t seed) {
    // The same seed gives the same account again. The key is drawn first and then the units in
    // this order, so reordering the draws changes the ids a seed yields.
    std::mt19937_64 random(seed ^ 0x5eedad5ULL);
    AdSettings s;
    s.sdkKey = RandomText(random, KEY_ALPHABET, 86);
    for (std::string* unit : {&s.interstitialUnit, &s.rewardedUnit, &s.bannerUnit, &s.appOpenUnit})
        *unit = RandomText(random, HEX, 16);
    return s;
}

namespace {

// Floats are widened to double here, so 0.9f is written as 0.8999999761581421 and narrows back to
// the same float.
nlohmann::json ToJson(const AdSettings& s) {
    return {{"sdkKey", s.sdkKey},
            {"interstitialUnit", s.interstitialUnit},
            {"rewardedUnit", s.rewardedUnit},
            {"bannerUnit", s.bannerUnit},
            {"appOpenUnit", s.appOpenUnit},
            {"fillRate", s.fillRate},
            {"loadSeconds", s.loadSeconds},
            {"interstitialSeconds", s.interstitialSeconds},
            {"rewardedSeconds", s.rewardedSeconds},
            {"closableAfter", s.closableAfter},
            {"displayFailRate", s.displayFailRate},
            {"countryCode", s.countryCode}};
}

// Reads one value when it is there, of the right type and inside [lo, hi]; else keeps the default and
// names the field (never its value).
void Read(const nlohmann::json& j, const char* field, float& value, float lo, float hi, bool& damaged) {
    // A missing field is no damage: the default stays, without a message.
    if (!j.contains(field)) return;
    const auto& v = j[field];
    // The type is tested first, since get<double> throws on text. Both bounds are allowed: for
    // fillRate 0 and 1 pass, while 1.5 leaves the 0.9 default.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
        std::fprintf(stderr, "ads: %s in %s is out of range; using %g\n", field, AdSettings::FILE_NAME,
                     value);
        damaged = true;
        return;
    }
    value = v.get<float>();
}

void Read(const nlohmann::json& j, const char* field, std::string& value, const std::string& alphabet,
          std::size_t length, bool& damaged) {
    if (!j.contains(field)) return;
    const auto& v = j[field];
    // A length of 0 turns the form check off and accepts any string.
    if (!v.is_string() || (length > 0 && !OfForm(v.get<std::string>(), alphabet, length))) {
        std::fprintf(stderr, "ads: %s in %s is not of its form; using a default\n", field,
                     AdSettings::FILE_NAME);
        damaged = true;
        return;
    }
    value = v.get<std::string>();
}

}  // namespace

AdSettings AdSettings::Load(const std::filesystem::path& path, std::uint64_t seed) {
    AdSettings s = NewAccount(seed);
    std::ifstream in(path);
    if (!in) {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream out(path);
        // If the file cannot be written, the new account still serves this run.
        if (out) out << ToJson(s).dump(2) << '\n';
        return s;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so is
    // caught below together with valid JSON of another kind, such as an array.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        std::fprintf(stderr, "ads: %s is damaged; using a fresh account for this run\n", FILE_NAME);
        return s;
    }
    bool damaged = false;
    Read(j, "sdkKey", s.sdkKey, KEY_ALPHABET, 86, damaged);
    for (auto [field, unit] :
         {std::pair{"interstitialUnit", &s.interstitialUnit}, std::pair{"rewardedUnit", &s.rewardedUnit},
          std::pair{"bannerUnit", &s.bannerUnit}, std::pair{"appOpenUnit", &s.appOpenUnit}})
        Read(j, field, *unit, HEX, 16, damaged);
    Read(j, "fillRate", s.fillRate, 0, 1, damaged);
    Read(j, "loadSeconds", s.loadSeconds, 0, 60, damaged);
    Read(j, "interstitialSeconds", s.interstitialSeconds, 0, 120, damaged);
    Read(j, "rewardedSeconds", s.rewardedSeconds, 0, 120, damaged);
    Read(j, "closableAfter", s.closableAfter, 0, 120, damaged);
    Read(j, "displayFailRate", s.displayFailRate, 0, 1, damaged);
    Read(j, "countryCode", s.countryCode, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 2, damaged);
    return s;
}

}  // namespace sdk
