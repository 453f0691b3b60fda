/*
 * Turns one stored JSON document into a map from lower-cased controller file name to its blend
 * entry. Preload fetches the row and passes its text to LoadJson, which refuses an empty text and
 * hands the rest to ParsingTable. The Read functions build the nested records with helpers that
 * throw on a wrong type, and ParsingTable catches and logs that. The map is filled only once the
 * whole document has been read, so one bad record leaves it empty, not half filled.
 */
#include "data/rows/GameAnimationBlendData.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "data/store/GameDB.h"
#include "data/tables/GameAnimationBlendListDB.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kTag = "GameAnimationBlendData";

// The document's records by field name; a field that is absent (or null)
// keeps its constructed value, a field of another kind fails the document.
const nlohmann::json* Field(const nlohmann::json& object, const char* name) {
  // On a value that is not an object, find would just report the end, and a record such as 5 would
  // pass as one with all its fields absent.
  if (!object.is_object()) throw std::runtime_error("a record is not a JSON object");
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

std::string Text(const nlohmann::json& object, const char* name) {
  const nlohmann::json* v = Field(object, name);
  if (!v) return std::string();
  if (!v->is_string()) throw std::runtime_error(std::string(name) + " is not a text");
  return v->get<std::string>();
}

template <typename Record, typename Read>
std::vector<Record> Array(const nlohmann::json& object, const char* name, Read read) {
  std::vector<Record> out;
  const nlohmann::json* v = Field(object, name);
  if (!v) return out;
  if (!v->is_array()) throw std::runtime_error(std::string(name) + " is not an array");
  out.reserve(v->size());
  // An exception from read leaves the loop and fails the whole document, however deep the record
  // lies.
  for (const nlohmann::json& e : *v) out.push_back(read(e));
  return out;
}

GameAnimationTrans ReadTrans(const nlohmann::json& j) {
  GameAnimationTrans t;
  t.dsecStateName = Text(j, "dsecStateName");
  if (const nlohmann::json* d = Field(j, "duration")) {
    if (!d->is_number()) throw std::runtime_error("duration is not a number");
    // Any JSON number is accepted, so an integer 1 becomes 1.0f.
    t.duration = d->get<float>();
  }
  return t;
}

GameAnimationTransList ReadTransList(const nlohmann::json& j) {
  GameAnimationTransList l;
  l.stateName = Text(j, "stateName");
  l.animTrans = Array<GameAnimationTrans>(j, "animTrans", ReadTrans);
  return l;
}

GameAnimationBlend ReadBlend(const nlohmann::json& j) {
  GameAnimationBlend b;
  b.fileName = Text(j, "fileName");
  b.animTransList = Array<GameAnimationTransList>(j, "animTransList", ReadTransList);
  return b;
}

}  // namespace

std::map<std::string, std::shared_ptr<const GameAnimationBlend>, std::less<>> GameAnimationBlendData::dicAnimTransList;

void GameAnimationBlendData::Preload() {
  dicAnimTransList.clear();
  auto row = std::make_shared<GameAnimationBlendListDB>();
  // A missing row is not logged here; the table stays empty from the clear above.
  if (!GameDB::Find(NullableString(kRowKey), row) || !row) return;
  LoadJson(row->jsonData);
}

bool GameAnimationBlendData::LoadJson(const NullableString& text) {
  // This path does not touch the table: after Preload it is already empty, but a direct call keeps
  // the earlier entries.
  if (text.IsNullOrEmpty()) {
    engine::Log::Error(kTag, "GameAnimationBlendData.Json Text ERROR");
    return false;
  }
  return ParsingTable(text.str());
}

bool GameAnimationBlendData::ParsingTable(std::string_view text) {
  dicAnimTransList.clear();
  nlohmann::json root;
  std::string error;
  if (!engine::Json::Parse(text, root, &error)) {
    engine::Log::Error(kTag, "the blend document is not JSON: {}", error);
    return false;
  }
  std::vector<GameAnimationBlend> blends;
  try {
    // An explicit null list is refused here, without a log line, because Field would treat it as
    // absent and the call would succeed with an empty table.
    if (root.is_object() && root.contains("animBlendList") && root["animBlendList"].is_null()) return false;
    blends = Array<GameAnimationBlend>(root, "animBlendList", ReadBlend);
  } catch (const std::exception& e) {
    engine::Log::Error(kTag, "the blend document cannot be read: {}", e.what());
    return false;
  }
  for (GameAnimationBlend& blend : blends) {
    std::string name = StringHelpers::Lower(blend.fileName);
    const auto it = dicAnimTransList.find(name);
    if (it == dicAnimTransList.end()) {
      dicAnimTransList.emplace(std::move(name), std::make_shared<const GameAnimationBlend>(std::move(blend)));
      continue;
    }
    // Two entries that differ only in letter case: the one written in lower
    // case is the one a lookup by the lower-cased name finds among names kept
    // as written, so it wins over one with capitals; otherwise the first stays.
    if (blend.fileName == name && it->second->fileName != name) {
      // So "Hero" followed by "hero" ends with the second entry, while "hero" followed by "Hero"
      // keeps the first. Callers that already hold the replaced entry keep their own shared copy.
      it->second = std::make_shared<const GameAnimationBlend>(std::move(blend));
      continue;
    }
    // The entry has not been moved from on this path, so its name can still be logged.
    engine::Log::Warning(kTag, "\"{}\" is in the blend document twice; the first entry is kept", blend.fileName);
  }
  return true;
}

std::shared_ptr<const GameAnimationBlend> GameAnimationBlendData::GetAnimTrans(std::string_view fileName) {
  const auto it = dicAnimTransList.find(StringHelpers::Lower(fileName));
  return it == dicAnimTransList.end() ? nullptr : it->second;
}
