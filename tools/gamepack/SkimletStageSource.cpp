/*
 * Reads a skimlet stage by laying the values found in the JSON over a default-constructed one.
 * Parse deals with malformed text and the error message, FromJson fills the fields, and Pair
 * handles the two-number entries. Shape and type are checked here, not the range of a value.
 */
#include "tools/gamepack/SkimletStageSource.h"

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace gamepack {
namespace {

using nlohmann::json;

// A missing key leaves both targets alone. The error is thrown as a json exception because that is
// the type Parse catches.
void Pair(const json& j, const char* key, float& a, float& b) {
  if (!j.contains(key)) return;
  const json& v = j.at(key);
  if (!v.is_array() || v.size() != 2) throw json::other_error::create(501, std::string(key) + " is not a pair", &v);
  a = v.at(0).get<float>();
  b = v.at(1).get<float>();
}

SkimletStage FromJson(const json& j) {
  SkimletStage s;
  s.moveSpeed = j.value("moveSpeed", s.moveSpeed);
  s.blockMakeTime = j.value("blockMakeTime", s.blockMakeTime);
  s.blockMin = j.value("blockMin", s.blockMin);
  s.blockMax = j.value("blockMax", s.blockMax);
  Pair(j, "blockCreatePosition", s.blockCreateX, s.blockCreateZ);
  s.jumpPower = j.value("jumpPower", s.jumpPower);
  s.smooth = j.value("smooth", s.smooth);
  s.gravity = j.value("gravity", s.gravity);
  Pair(j, "bird", s.birdWidth, s.birdHeight);
  // An empty object replaces a missing block, so the lookups below need no check of their own:
  // {"block": {"gap": 3}} changes gapHeight and keeps the other two.
  const json block = j.value("block", json::object());
  s.blockWidth = block.value("width", s.blockWidth);
  s.gapHeight = block.value("gap", s.gapHeight);
  s.columnHeight = block.value("column", s.columnHeight);
  const json floor = j.value("floor", json::object());
  s.floorY = floor.value("y", s.floorY);
  s.floorHeight = floor.value("height", s.floorHeight);
  s.sounds = j.value("sounds", std::vector<std::string>{});
  return s;
}

}  // namespace

std::optional<SkimletStage> SkimletStageSource::Parse(const std::string& text, std::string* error) {
  json root;
  if (!engine::Json::Parse(text, root, error)) return std::nullopt;
  try {
    // An empty object passes and yields the default stage; an array is refused.
    if (!root.is_object()) {
      if (error) *error = "the source is not an object";
      return std::nullopt;
    }
    return FromJson(root);
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace gamepack
