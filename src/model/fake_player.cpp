/*
 * Reads bot names out of JSON text, passing over entries of the wrong shape so that one bad entry
 * does not lose the rest.
 */
#include "model/fake_player.h"

#include <nlohmann/json.hpp>

namespace game {

FakeName FakeName::Parse(const std::string& text) {
    FakeName result;
    // The false turns exceptions off: broken text gives a discarded value, which the is_object
    // test below turns away.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("Name") || !doc["Name"].is_array()) return result;
    for (const auto& entry : doc["Name"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
        // Qualified because inside FakeName the plain word Name means the vector member.
        game::Name n;
        n.name = entry["name"].get<std::string>();
        // An entry without a whole-number id is still kept, with id 0.
        if (entry.contains("id") && entry["id"].is_number_integer()) n.id = entry["id"].get<int>();
        result.Name.push_back(std::move(n));
    }
    return result;
}

}  // namespace game
