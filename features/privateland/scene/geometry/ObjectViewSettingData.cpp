/*
 * Turns a JSON settings text into a using box and a list of tile panels. FromJson parses the text,
 * walks down to the nested objects and hands them to small readers. A reader gets a null pointer
 * when the member is absent and writes to its output just when the value has a usable type, so the
 * values the records were built with survive as defaults.
 */
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace PrivateLand {

namespace {

using Json = nlohmann::json;

const Json* Field(const Json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

void ReadInt(const Json& object, const char* name, std::int32_t& out) {
  const Json* value = Field(object, name);
  if (!value || !value->is_number_integer()) return;
  const auto wide = value->get<std::int64_t>();
  // The check runs on the 64-bit value before narrowing: 99999999999 is an integer to the parser
  // but does not fit, so `out` keeps its default.
  if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) return;
  out = static_cast<std::int32_t>(wide);
}

void ReadFloat(const Json& object, const char* name, float& out) {
  const Json* value = Field(object, name);
  if (value && value->is_number()) out = value->get<float>();
}

void ReadVector3Int(const Json* object, CustomVector3Int& out) {
  if (!object) return;
  ReadInt(*object, "x", out.x);
  ReadInt(*object, "y", out.y);
  ReadInt(*object, "z", out.z);
}

void ReadVector2Int(const Json* object, CustomVector2Int& out) {
  if (!object) return;
  ReadInt(*object, "x", out.x);
  ReadInt(*object, "y", out.y);
}

void ReadVector3(const Json* object, CustomVector3& out) {
  if (!object) return;
  ReadFloat(*object, "x", out.x);
  ReadFloat(*object, "y", out.y);
  ReadFloat(*object, "z", out.z);
}

TilePanelRecord ReadPanel(const Json& object) {
  TilePanelRecord panel;
  ReadInt(object, "Id", panel.Id);
  ReadVector3Int(Field(object, "Postion"), panel.Postion);
  ReadVector3Int(Field(object, "EulerAngles"), panel.EulerAngles);
  ReadVector2Int(Field(object, "Size"), panel.Size);
  return panel;
}

}  // namespace

std::optional<ObjectViewSettingData> ObjectViewSettingData::FromJson(std::string_view text) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // line tests.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  ObjectViewSettingData data;
  if (const Json* space = Field(root, "SpaceUsing")) {
    ReadVector3(Field(*space, "center"), data.SpaceUsing.center);
    ReadVector3Int(Field(*space, "size"), data.SpaceUsing.size);
  }
  if (const Json* panels = Field(root, "TilePanels"); panels && panels->is_array()) {
    for (const Json& panel : *panels) {
      // Entries that are not objects are dropped, so a panel's index here can be lower than its
      // index in the text.
      if (panel.is_object()) data.TilePanels.push_back(ReadPanel(panel));
    }
  }
  return data;
}

}  // namespace PrivateLand
