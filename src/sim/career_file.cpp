/*
 * Converts a CareerReport to and from a single JSON object and keeps that object on disk. Save
 * writes the whole report anew with ToJson, and Load rebuilds it with FromJson. The two converters
 * have to agree on key names: a required key that is missing throws, and Load then gives up the
 * entire report, not just the one field. wallMs is not among the stored values.
 */
#include "sim/career_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace game {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// JSON object keys are strings, so each type is written as decimal text: type 3 first seen after
// 12 matches becomes "3": 12.
json Firsts(const std::map<int, int>& firsts) {
    json out = json::object();
    for (const auto& [type, after] : firsts) out[std::to_string(type)] = after;
    return out;
}

// std::stoi throws on a key with no leading number, and Load catches that together with the JSON
// errors.
std::map<int, int> FirstsOf(const json& in) {
    std::map<int, int> out;
    for (const auto& [type, after] : in.items()) out[std::stoi(type)] = after.get<int>();
    return out;
}

json ToJson(const CareerReport& report) {
    json matches = json::array();
    // CareerMatch::ToJson returns text, so it is parsed back into a value here. Pushing the text
    // itself would store one quoted string, which MatchOf could not read by key.
    for (const CareerMatch& m : report.matches) matches.push_back(json::parse(m.ToJson()));
    json purchases = json::array();
    for (const CareerPurchase& p : report.purchases)
        purchases.push_back({{"match", p.match}, {"kind", p.kind}, {"type", p.type}, {"price", p.price}});
    return {{"matches", matches},
            {"fishUnlocked", Firsts(report.fishUnlocked)},
            {"swordUnlocked", Firsts(report.swordUnlocked)},
            {"bossCollected", Firsts(report.bossCollected)},
            {"purchases", purchases},
            {"coinsEarned", report.coinsEarned},
            {"coinsSpent", report.coinsSpent}};
}

CareerMatch MatchOf(const json& j) {
    CareerMatch m;
    m.match = j.at("match").get<int>();
    m.seed = j.at("seed").get<std::uint64_t>();
    m.won = j.at("won").get<bool>();
    m.highestRank = j.at("highestRank").get<int>();
    m.kills = j.at("kills").get<int>();
    m.heads = j.at("heads").get<int>();
    m.bossKills = j.at("bossKills").get<int>();
    m.keysEarned = j.at("keysEarned").get<int>();
    m.keysHeld = j.at("keysHeld").get<int>();
    m.chestOpened = j.at("chestOpened").get<bool>();
    // This key and bonusRace may be absent and then count as false; the keys read with at() throw
    // when missing.
    m.tutorial = j.value("tutorial", false);
    m.bonusRace = j.value("bonusRace", false);
    m.coinsAfter = j.at("coinsAfter").get<int>();
    m.unlocks = j.at("unlocks").get<std::vector<std::string>>();
    m.simSeconds = j.at("simSeconds").get<double>();
    m.frames = j.at("frames").get<long long>();
    return m;
}

CareerReport FromJson(const json& j) {
    CareerReport report;
    for (const json& m : j.at("matches")) report.matches.push_back(MatchOf(m));
    report.fishUnlocked = FirstsOf(j.at("fishUnlocked"));
    report.swordUnlocked = FirstsOf(j.at("swordUnlocked"));
    report.bossCollected = FirstsOf(j.at("bossCollected"));
    // The braces fill each purchase by position, so match, kind, type and price have to stay in
    // this order.
    for (const json& p : j.at("purchases"))
        report.purchases.push_back({p.at("match").get<int>(), p.at("kind").get<std::string>(),
                                    p.at("type").get<int>(), p.at("price").get<int>()});
    report.coinsEarned = j.at("coinsEarned").get<int>();
    report.coinsSpent = j.at("coinsSpent").get<int>();
    return report;
}
}  // namespace

CareerReport CareerFile::Load(const std::string& dataDir) {
    const fs::path path = fs::path(dataDir) / FILE_NAME;
    std::error_code error;
    // The error_code overload makes a failed lookup count as no file; the throwing one would
    // escape, as the try block starts further down.
    if (dataDir.empty() || !fs::exists(path, error)) return {};
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        return FromJson(json::parse(text.str()));
    } catch (const std::exception&) {
        std::fprintf(stderr, "career: %s is not a career's report; the report starts empty\n",
                     path.string().c_str());
        return {};
    }
}

void CareerFile::Save(const std::string& dataDir, const CareerReport& report) {
    const fs::path path = fs::path(dataDir) / FILE_NAME;
    // The process id keeps two processes that save to the same directory from writing to one
    // temporary file.
    const fs::path temporary = fs::path(dataDir) / (FILE_NAME + "." + std::to_string(::getpid()) + ".tmp");
    {
        // The stream lives only in this inner block, so the file is closed before the rename.
        std::ofstream out(temporary);
        out << ToJson(report).dump() << "\n";
        // Flushing brings out write errors still waiting in the buffer, and the test also catches
        // a failed open. Returning here leaves the earlier report in place.
        if (!out.flush()) {
            std::fprintf(stderr, "career: cannot write %s\n", temporary.string().c_str());
            return;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error)
        std::fprintf(stderr, "career: cannot write %s: %s\n", path.string().c_str(), error.message().c_str());
}

}  // namespace game
