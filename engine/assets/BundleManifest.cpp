/*
 * Manifest text is turned into checked entries and back. Parse goes from the outside in: JSON,
 * format, version, then each asset and scene, and the first failed check ends it with a message
 * and no partial result. ToJson writes the same keys Parse reads but checks nothing itself, so bad
 * entries show up only when the text is parsed.
 */
#include "engine/assets/BundleManifest.h"

#include <cstdint>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/AssetNames.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

// An absent key, a value of another type and an empty string all count as missing, so callers need
// one test for the three.
bool Text(const nlohmann::json& object, const char* key, std::string& out) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return !out.empty();
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<BundleManifest> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  nlohmann::json doc;
  std::string parseError;
  if (!Json::Parse(json, doc, &parseError)) return fail("bundle manifest is not JSON: " + parseError);
  if (!doc.is_object()) return fail("bundle manifest is not a JSON object");
  std::string format;
  if (!Text(doc, "format", format) || format != kFormat) return fail("not a bundle manifest (format)");
  auto version = doc.find("version");
  // Read as 64 bits before comparing: as a 32-bit int, 4294967297 could be cut down to 1 and pass.
  // A version written as 1.0 is refused too, as it is not stored as an integer.
  if (version == doc.end() || !version->is_number_integer() || version->get<std::int64_t>() != kVersion) {
    return fail("bundle manifest of an unsupported version");
  }

  BundleManifest manifest;
  std::set<std::string> names;
  // A missing list is the same as an empty one; only a list of the wrong type is an error.
  if (auto assets = doc.find("assets"); assets != doc.end()) {
    if (!assets->is_array()) return fail("bundle manifest \"assets\" is not an array");
    for (const auto& item : *assets) {
      AssetEntry entry;
      std::string kind;
      if (!item.is_object() || !Text(item, "name", entry.name) || !Text(item, "kind", kind) ||
          !Text(item, "file", entry.file)) {
        return fail("bundle manifest asset entry without name, kind or file");
      }
      // The name of the manifest's own entry is reserved, so an asset cannot point at the manifest
      // as its data.
      if (!Paths::IsSafeRelative(entry.file) || entry.file == kEntryName) {
        return fail("bundle manifest asset \"" + entry.name + "\" has an unsafe file name");
      }
      // The name is recorded before the kind is looked at, so an entry that is later left out
      // still claims its name: an unknown-kind "A" followed by a text "a" fails as a duplicate.
      if (!names.insert(AssetNames::Lower(entry.name)).second) {
        return fail("bundle manifest lists the asset \"" + entry.name + "\" twice");
      }
      auto parsed = AssetKinds::Parse(kind);
      if (!parsed) {
        Log::Warning("assets", "bundle manifest: asset \"{}\" of the unknown kind \"{}\" is left out", entry.name,
                     kind);
        continue;
      }
      entry.kind = *parsed;
      manifest.assets.push_back(std::move(entry));
    }
  }
  // Scene paths have a set of their own, so a scene may share its path with an asset's name.
  std::set<std::string> scenes;
  if (auto list = doc.find("scenes"); list != doc.end()) {
    if (!list->is_array()) return fail("bundle manifest \"scenes\" is not an array");
    for (const auto& item : *list) {
      SceneEntry entry;
      if (!item.is_object() || !Text(item, "path", entry.path) || !Text(item, "scene", entry.scene)) {
        return fail("bundle manifest scene entry without path or scene");
      }
      if (!scenes.insert(AssetNames::Lower(entry.path)).second) {
        return fail("bundle manifest lists the scene \"" + entry.path + "\" twice");
      }
      manifest.scenes.push_back(std::move(entry));
    }
  }
  return manifest;
}

std::string BundleManifest::ToJson() const {
  nlohmann::json doc = nlohmann::json::object();
  doc["format"] = kFormat;
  doc["version"] = kVersion;
  nlohmann::json assetList = nlohmann::json::array();
  for (const auto& a : assets) {
    assetList.push_back({{"name", a.name}, {"kind", AssetKinds::Name(a.kind)}, {"file", a.file}});
  }
  doc["assets"] = std::move(assetList);
  nlohmann::json sceneList = nlohmann::json::array();
  for (const auto& s : scenes) sceneList.push_back({{"path", s.path}, {"scene", s.scene}});
  doc["scenes"] = std::move(sceneList);
  return Json::Dump(doc, 1);
}

}  // namespace engine
