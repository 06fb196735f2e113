#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class Booster;

// Turns the booster template name of a boost row (content "Booster_Infor", field boosterObject) into the
// booster component it names.
struct BoosterFactory {
    // Adds the booster named `templateName` ("MoveFast", "FreeRevive", ...) to the fish's object and returns
    // it. Null, adding nothing, for an empty name or an unknown one (the latter with one stderr line).
    static Booster* Attach(const std::string& templateName, engine::GameObject& fishObject);
};

}  // namespace game
