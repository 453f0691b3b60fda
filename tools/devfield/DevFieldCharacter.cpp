/*
 * Converts one character's kept state to JSON and back, and hands each feature its own sub-object
 * to edit in place. Loading is all or nothing: FromJson fills a local object and returns it after
 * the last check, so a bad file throws and leaves no half-read character. ToJson writes members
 * that FromJson knows, so a new member has to be added to both.
 */
#include "tools/devfield/DevFieldCharacter.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/io/Json.h"

namespace devfield {

namespace {

// The type test runs before get, so a mismatch is reported under the member's own name instead of
// as a library conversion error.
template <class T>
T Member(const nlohmann::json& json, const char* name, bool (nlohmann::json::*is)() const noexcept) {
  const auto it = json.find(name);
  if (it == json.end()) throw std::runtime_error(std::string("no \"") + name + "\"");
  if (!((*it).*is)()) throw std::runtime_error(std::string("\"") + name + "\" has the wrong type");
  return it->get<T>();
}

// Passes the full 64-bit range, leaving narrower limits to the caller.
std::int64_t Integer(const nlohmann::json& json, const char* name) {
  if (!json.contains(name)) throw std::runtime_error(std::string("no \"") + name + "\"");
  return engine::Json::IntegerMember(json, name, 0, INT64_MIN, INT64_MAX);
}

// A coordinate as the field keeps it: a number a float holds.
float Coordinate(const nlohmann::json& n) {
  // A non-number becomes NAN so that the single test below rejects it too. The range is compared
  // as a double because converting an out-of-range double to float is undefined: 1e39 is refused,
  // as a float ends near 3.4e38.
  const double d = n.is_number() ? n.get<double>() : NAN;
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    throw std::runtime_error("\"pos\" holds a value that is not a number in float range");
  }
  return static_cast<float>(d);
}

}  // namespace

nlohmann::json& DevFieldCharacter::Feature(const std::string& name) {
  // Indexing inserts a null for a new name, which the next line turns into an object. A value of
  // another type is replaced and lost.
  nlohmann::json& part = features[name];
  if (!part.is_object()) part = nlohmann::json::object();
  return part;
}

nlohmann::json DevFieldCharacter::ToJson() const {
  nlohmann::json out = {{"id", id}, {"hp", hp}, {"hpMax", hpMax}, {"level", level}, {"features", features}};
  // Both members are written or neither, because FromJson refuses one without the other.
  if (Placed()) {
    out["capsule"] = capsule;
    out["pos"] = {pos[0], pos[1], pos[2], degree};
  }
  return out;
}

DevFieldCharacter DevFieldCharacter::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw std::runtime_error("a character is not an object");
  static const std::set<std::string> kKnown = {"id", "capsule", "pos", "hp", "hpMax", "level", "features"};
  for (const auto& [key, value] : json.items()) {
    if (!kKnown.contains(key)) throw std::runtime_error("unknown member \"" + key + "\"");
  }
  DevFieldCharacter c;
  // Read ahead of the try block because the error prefix needs it, as in "character 1001: hit
  // points out of range".
  c.id = Integer(json, "id");
  const std::string who = "character " + std::to_string(c.id) + ": ";
  try {
    c.hp = Integer(json, "hp");
    c.hpMax = Integer(json, "hpMax");
    // Zero hp is valid but zero hpMax is not: 0 of 100 loads, 101 of 100 throws.
    if (c.hp < 0 || c.hpMax <= 0 || c.hp > c.hpMax) throw std::runtime_error("hit points out of range");
    if (json.contains("level")) {
      const std::int64_t level = Integer(json, "level");
      // Checked while still 64 bits wide, so the narrowing below cannot change the value.
      if (level < 1 || level > kMaxLevel) throw std::runtime_error("level out of range");
      c.level = static_cast<int>(level);
    }
    c.features = Member<nlohmann::json>(json, "features", &nlohmann::json::is_object);
    for (const auto& [name, part] : c.features.items()) {
      if (!part.is_object()) throw std::runtime_error("feature \"" + name + "\" is not an object");
    }
    if (json.contains("capsule") != json.contains("pos")) throw std::runtime_error("\"capsule\" and \"pos\" go together");
    if (json.contains("capsule")) {
      c.capsule = Member<std::string>(json, "capsule", &nlohmann::json::is_string);
      // Placed() reads an empty capsule as never placed, so a position stored with one would be
      // dropped at the next save.
      if (c.capsule.empty()) throw std::runtime_error("empty \"capsule\"");
      const nlohmann::json& pos = json.at("pos");
      if (!pos.is_array() || pos.size() != 4) throw std::runtime_error("\"pos\" is not [x, y, z, degree]");
      for (int i = 0; i < 3; ++i) c.pos[i] = Coordinate(pos[i]);
      c.degree = Coordinate(pos[3]);
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(who + e.what());
  }
  return c;
}

}  // namespace devfield
