#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/vector.h"
#include "engine/resources/content_error.h"

namespace engine {

// Reads fields of a loaded JSON document, throwing ContentError that names the file and the exact field
// path ("Sword_Config.json: swords[3].headToUnlock: expected an integer") when one is absent or mistyped.
class JsonReader {
public:
    JsonReader(std::string file, const nlohmann::json& node, std::string path = "")
        : file(std::move(file)), node(node), path(std::move(path)) {}

    // The array under `key` of this object, as readers of its elements.
    std::vector<JsonReader> Array(const std::string& key) const;
    JsonReader Object(const std::string& key) const;
    int Int(const std::string& key) const;
    float Float(const std::string& key) const;
    bool Bool(const std::string& key) const;
    std::string String(const std::string& key) const;
    // An {"x":..,"y":..} object.
    Vector2 Vector(const std::string& key) const;
    // The optional forms return the fallback when the key is absent (a wrong type still throws).
    std::string StringOr(const std::string& key, const std::string& fallback) const;
    bool Has(const std::string& key) const;
    // A tunable with a sane span: `value` keeps what it holds unless the key is present with a value inside
    // [low, high] (each part inside its span, for a vector); a value outside is reported on stderr, naming
    // the field and the value kept. A wrong type still throws.
    void ReadInSpan(const std::string& key, float& value, float low, float high) const;
    void ReadInSpan(const std::string& key, Vector2& value, Vector2 low, Vector2 high) const;
    // Throws unless this node is an object (an optional key of a non-object reads as absent otherwise).
    void ExpectObject() const;
    const nlohmann::json& json() const { return node; }

    // "file: path.key", for a message about the field.
    std::string Where(const std::string& key) const;
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;

private:
    const nlohmann::json& Field(const std::string& key) const;
    std::string FieldPath(const std::string& key) const;

    std::string file;
    const nlohmann::json& node;
    std::string path;
};

}  // namespace engine
