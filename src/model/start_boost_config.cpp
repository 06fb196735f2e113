/*
 * Builds the start boost table from the "startBoosts" rows and finds a row by scanning from the
 * front, so the first of two equal types wins.
 */
#include "model/start_boost_config.h"

#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"

namespace game {

using namespace engine;

StartBoostConfig StartBoostConfig::FromJson(const JsonReader& root) {
    StartBoostConfig table;
    for (const JsonReader& row : root.Array("startBoosts")) {
        std::string icon = row.String("icon");
        SpriteRef sprite = Resources::LoadSprite(icon);
        // A failed load still leaves a non-null icon, built from the name in the row.
        if (!sprite) sprite = std::make_shared<const Sprite>(Sprite{icon});
        table.startBoosts.push_back({row.Int("type"), sprite, row.Float("impactTime")});
    }
    return table;
}

// The pointer refers into startBoosts and holds only while that vector is unchanged.
const StartBoost* StartBoostConfig::GetBoostByType(int type) const {
    for (const StartBoost& b : startBoosts)
        if (b.type == type) return &b;
    return nullptr;
}

const StartBoost* StartBoostConfig::GetBoostByIndex(int index) const { return GetBoostByType(index); }

}  // namespace game
