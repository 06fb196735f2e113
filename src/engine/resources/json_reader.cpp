/*
 * Turns requests for typed fields into checked values, or into a ContentError that names the file
 * and field path. The typed getters fetch their node through Field, which proves that the key
 * exists, and test its JSON type before converting it. Array and Object return child readers that
 * carry a longer path, so an error deep in a document still names its full position. Readers refer
 * to nodes of the caller's document without copying them, so that document must outlive them.
 */
#include "engine/resources/json_reader.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

// In the root reader "swords" stays "swords"; in the reader of its fourth element, "name" becomes
// "swords[3].name".
std::string JsonReader::FieldPath(const std::string& key) const {
    return path.empty() ? key : path + "." + key;
}

std::string JsonReader::Where(const std::string& key) const { return file + ": " + FieldPath(key); }

void JsonReader::Fail(const std::string& key, const std::string& problem) const {
    throw ContentError(Where(key) + ": " + problem);
}

void JsonReader::ExpectObject() const {
    if (!node.is_object())
        throw ContentError(file + ": " + (path.empty() ? "(root)" : path) + ": expected an object");
}

// A non-object node answers false here instead of throwing, so ReadInSpan and StringOr treat its
// keys as absent. A key holding null counts as present.
bool JsonReader::Has(const std::string& key) const { return node.is_object() && node.contains(key); }

const nlohmann::json& JsonReader::Field(const std::string& key) const {
    ExpectObject();
    auto it = node.find(key);
    // Fail throws, so the iterator dereferenced below is never the end one.
    if (it == node.end()) Fail(key, "missing");
    return *it;
}

std::vector<JsonReader> JsonReader::Array(const std::string& key) const {
    const nlohmann::json& a = Field(key);
    if (!a.is_array()) Fail(key, "expected an array");
    std::vector<JsonReader> out;
    for (size_t i = 0; i < a.size(); ++i)
        out.emplace_back(file, a[i], FieldPath(key) + "[" + std::to_string(i) + "]");
    return out;
}

JsonReader JsonReader::Object(const std::string& key) const {
    const nlohmann::json& o = Field(key);
    if (!o.is_object()) Fail(key, "expected an object");
    return {file, o, FieldPath(key)};
}

int JsonReader::Int(const std::string& key) const {
    const nlohmann::json& v = Field(key);
    if (!v.is_number_integer()) Fail(key, "expected an integer");
    // Reading into the wider type first lets 3000000000 fail the range test instead of being
    // narrowed to a wrong int.
    auto i = v.get<long long>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) Fail(key, "out of range");
    return static_cast<int>(i);
}

float JsonReader::Float(const std::string& key) const {
    const nlohmann::json& v = Field(key);
    if (!v.is_number()) Fail(key, "expected a number");
    auto d = v.get<double>();
    // The test comes before the cast because converting a double beyond float's range is
    // undefined; 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail(key, "out of range");
    return static_cast<float>(d);
}

bool JsonReader::Bool(const std::string& key) const {
    const nlohmann::json& v = Field(key);
    if (!v.is_boolean()) Fail(key, "expected true or false");
    return v.get<bool>();
}

std::string JsonReader::String(const std::string& key) const {
    const nlohmann::json& v = Field(key);
    if (!v.is_string()) Fail(key, "expected a string");
    return v.get<std::string>();
}

std::string JsonReader::StringOr(const std::string& key, const std::string& fallback) const {
    return Has(key) ? String(key) : fallback;
}

void JsonReader::ReadInSpan(const std::string& key, float& value, float low, float high) const {
    if (!Has(key)) return;
    const float read = Float(key);
    // Both bounds are inclusive: with a span of 0..1, 1 is stored, while 1.5 leaves `value` alone
    // and is reported.
    if (read >= low && read <= high) {
        value = read;
        return;
    }
    std::fprintf(stderr, "content: %s: %g is outside %g..%g; %g is used\n", Where(key).c_str(),
                 static_cast<double>(read), static_cast<double>(low), static_cast<double>(high),
                 static_cast<double>(value));
}

void JsonReader::ReadInSpan(const std::string& key, Vector2& value, Vector2 low, Vector2 high) const {
    if (!Has(key)) return;
    const Vector2 read = Vector(key);
    // The vector is taken or refused whole: one part outside its span also discards the other.
    if (read.x >= low.x && read.x <= high.x && read.y >= low.y && read.y <= high.y) {
        value = read;
        return;
    }
    std::fprintf(stderr, "content: %s: (%g, %g) is outside its span; (%g, %g) is used\n", Where(key).c_str(),
                 static_cast<double>(read.x), static_cast<double>(read.y), static_cast<double>(value.x),
                 static_cast<double>(value.y));
}

Vector2 JsonReader::Vector(const std::string& key) const {
    // Going through a child reader makes a missing part report as "key.x", not just "key".
    JsonReader v = Object(key);
    return {v.Float("x"), v.Float("y")};
}

}  // namespace engine
