/*
 * Loads the developer cheat list from its JSON text into the folder and hot key holders. Preload
 * fetches the row and hands its text to ParsingTable, which first has ReadDocument build a
 * complete GameCheatInfo and only then touches the holders. The small readers report a wrong type
 * by throwing through Fail; ReadDocument catches that, logs it and returns nothing.
 * SetDeveloperToolsEnabled must therefore come before Preload, which does nothing while the switch
 * is off.
 */
#include "data/rows/GameCheatData.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/rows/GameCheatInfo.h"
#include "data/tables/MirelCheatData.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::json;

constexpr const char* kTag = "GameCheatData";

[[noreturn]] void Fail(const char* key, const char* expected) {
  throw std::runtime_error(std::string(key) + ": expected " + expected);
}

// Treats an absent member and a JSON null alike. The pointer leads into the parsed document and is
// valid only while that document lives.
const json* Member(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

NullableString Text(const json& object, const char* key) {
  const json* v = Member(object, key);
  if (!v) return {};
  if (!v->is_string()) Fail(key, "a text");
  return v->get<std::string>();
}

std::optional<std::vector<NullableString>> Texts(const json& object, const char* key) {
  const json* v = Member(object, key);
  if (!v) return std::nullopt;
  if (!v->is_array()) Fail(key, "an array of texts");
  std::vector<NullableString> out;
  for (const auto& e : *v) {
    if (e.is_null()) {
      // A null entry is kept as a null text, so the entries after it keep their positions.
      out.emplace_back();
    } else if (e.is_string()) {
      out.emplace_back(e.get<std::string>());
    } else {
      Fail(key, "an array of texts");
    }
  }
  return out;
}

const json* Array(const json& object, const char* key) {
  const json* v = Member(object, key);
  if (v && !v->is_array()) Fail(key, "an array");
  return v;
}

std::shared_ptr<GameCheatItemList> Folder(const json& j) {
  if (!j.is_object()) Fail("UIQuickCheatList", "objects");
  auto folder = std::make_shared<GameCheatItemList>();
  folder->FolderName = Text(j, "FolderName");
  if (const json* items = Array(j, "Folder")) {
    // Set only when the array is there, so an empty array gives an empty list and a missing one
    // gives no list.
    folder->Folder.emplace();
    for (const auto& e : *items) {
      if (!e.is_object()) Fail("Folder", "objects");
      folder->Folder->push_back({Text(e, "Lable"), Texts(e, "CheatList")});
    }
  }
  return folder;
}

std::shared_ptr<GameHotKey> HotKey(const json& j) {
  if (!j.is_object()) Fail("HotKeyList", "objects");
  auto key = std::make_shared<GameHotKey>();
  key->Description = Text(j, "Description");
  key->HotKey = Text(j, "HotKey");
  if (const json* v = Member(j, "Value")) {
    if (!v->is_number_integer()) Fail("Value", "an integer");
    const auto n = v->get<std::int64_t>();
    // Checked in 64 bits before the cast: 2147483648 is one above INT32_MAX and fails here instead
    // of turning negative.
    if (n < INT32_MIN || n > INT32_MAX) Fail("Value", "a 32-bit integer");
    key->Value = static_cast<std::int32_t>(n);
  }
  if (const json* v = Member(j, "ShowDescription")) {
    if (!v->is_boolean()) Fail("ShowDescription", "true or false");
    key->ShowDescription = v->get<bool>();
  }
  key->CheatList = Texts(j, "CheatList");
  return key;
}

// The whole document, or nothing: nothing is stored from a document that
// does not read to its end.
std::optional<GameCheatInfo> ReadDocument(std::string_view text) {
  // With exceptions switched off, a syntax error comes back as a discarded value, which the next
  // line tests along with a root that is not an object.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  // One wrong entry anywhere drops the whole document, since info is local and is returned only at
  // the end.
  try {
    GameCheatInfo info;
    if (const json* folders = Array(doc, "UIQuickCheatList")) {
      info.UIQuickCheatList.emplace();
      for (const auto& e : *folders) info.UIQuickCheatList->push_back(Folder(e));
    }
    if (const json* keys = Array(doc, "HotKeyList")) {
      info.HotKeyList.emplace();
      for (const auto& e : *keys) info.HotKeyList->push_back(HotKey(e));
    }
    return info;
  } catch (const std::exception& e) {
    engine::Log::Warning(kTag, "the cheat list is not a list document: {}", e.what());
    return std::nullopt;
  }
}

}  // namespace

void GameCheatData::Preload() {
  if (!developerToolsEnabled_) return;
  const MirelCheatData::Ptr row = MirelCheatData::Find(kRowKey);
  if (!row) {
    engine::Log::Error(kTag, "{}", kNotFoundMessage);
    return;
  }
  // The result is not used: a document without hot keys still leaves its folders loaded.
  ParsingTable(row->jsonText.str());
}

bool GameCheatData::ParsingTable(std::string_view text) {
  std::optional<GameCheatInfo> info = ReadDocument(text);
  if (!info || !info->UIQuickCheatList) return false;
  // Only the folders are emptied; hot keys from an earlier parse stay.
  GameData<GameCheatItemList>::Clear();
  int position = 0;
  // The first folder gets key 0, the next 1, so the keys follow the document's order.
  for (auto& folder : *info->UIQuickCheatList) GameData<GameCheatItemList>::Add(position++, std::move(folder));
  if (!info->HotKeyList) return false;
  for (auto& key : *info->HotKeyList) {
    if (!key) continue;
    // Copied before the move below, so the name does not depend on a pointer that is being given
    // away.
    const NullableString name = key->HotKey;
    GameData<GameHotKey>::Add(name, std::move(key));
  }
  return true;
}
