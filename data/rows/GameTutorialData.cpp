/*
 * Loads test tutorials from a JSON file beside the data folder and groups their steps by tutorial
 * key. The path is resolved and checked, the size is limited, and the parsed entries become rows
 * held in static containers. Lookups load on demand, and a reload replaces everything. Any failure
 * along the way leaves no tutorials.
 */
#include "data/rows/GameTutorialData.h"

#include <string>
#include <string_view>
#include <system_error>

#include "data/rows/JsonTutorialDataList.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

std::map<std::int32_t, GameTutorialData::List> GameTutorialData::_dicTestTutorialData;
std::vector<std::int32_t> GameTutorialData::_keyOrder;

namespace {

constexpr const char* kTag = "GameTutorialData";

// "0" and "null" stand for no target.
NullableString TargetText(const NullableString& text) {
  // Both spellings become an empty string, so later code has one form of "no target" to test.
  if (text == "0" || text == "null") return NullableString("");
  return text;
}

// Compares whole path components, so "/data/Game2" does not count as inside "/data/Game", as a
// text prefix test would have it.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

std::string ReadTestFile() {
  const auto path = GameTutorialData::TestFilePath();
  if (!path) {
    engine::Log::Warning(kTag, "the tutorial test file lies outside the data folder");
    return {};
  }
  // A missing file is normal and passes without a warning.
  if (!engine::Files::IsFile(*path)) return {};
  const auto size = engine::Files::Size(*path);
  // A size that cannot be read is refused too; a file of exactly kMaxTestFileBytes is accepted.
  if (!size || *size > GameTutorialData::kMaxTestFileBytes) {
    engine::Log::Warning(kTag, "the tutorial test file is larger than {} bytes", GameTutorialData::kMaxTestFileBytes);
    return {};
  }
  return engine::Files::ReadText(*path).value_or(std::string());
}

// Copies one parsed entry into a new row; only the three target texts are normalised on the way.
GameTutorialData::Ptr Row(const JsonTutorialData& d) {
  auto row = std::make_shared<GameTutorialData>();
  row->key = d.key;
  row->type = d.type;
  row->step = d.step;
  row->desc = d.desc;
  row->actionType = d.actionType;
  row->touchScreen = d.touchScreen;
  row->openDelay = d.openDelay;
  row->targetKeyType = TargetText(d.targetKeyType);
  row->targetTagID = TargetText(d.targetTagID);
  row->targetOrder = d.targetOrder;
  row->targetKey_Int = d.targetKey_Int;
  row->targetKey_Str = TargetText(d.targetKey_Str);
  row->extraValue0_Int = d.extraValue0_Int;
  row->bubblePosition01 = d.bubblePosition01;
  row->bubbleDesc01 = d.bubbleDesc01;
  row->failInputType = d.failInputType;
  row->failInputTimeout = d.failInputTimeout;
  row->failInputValue = d.failInputValue;
  row->failInputDescStr = d.failInputDescStr;
  row->checkstep = d.checkstep;
  return row;
}

}  // namespace

std::filesystem::path GameTutorialData::TestFileRoot() {
  // The test file sits beside the data folder's "Assets", not inside it.
  std::string root = engine::Paths::DataDir().generic_string();
  static constexpr std::string_view kAssets = "/Assets";
  // The search resumes where text was removed, so repeats go too: "/data/Game/Assets" and
  // "/data/Game/Assets/Assets" both give "/data/Game".
  for (auto at = root.find(kAssets); at != std::string::npos; at = root.find(kAssets, at)) root.erase(at, kAssets.size());
  return std::filesystem::path(root);
}

std::optional<std::filesystem::path> GameTutorialData::TestFilePath() {
  const std::filesystem::path root = TestFileRoot();
  const auto joined = engine::Paths::Join(root, kTestFile);
  if (!joined) return std::nullopt;
  std::error_code ec;
  // Both sides are resolved before comparing, so links and ".." cannot make an outside path look
  // inside. The weak form also accepts a file that does not exist yet.
  const auto realRoot = std::filesystem::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  const auto realPath = std::filesystem::weakly_canonical(*joined, ec);
  if (ec || !Inside(realPath, realRoot)) return std::nullopt;
  return *joined;
}

void GameTutorialData::InitTest(bool isReLoad) {
  // Only a load that produced rows is kept; after an empty one, the next call reads the file
  // again.
  if (!_dicTestTutorialData.empty() && !isReLoad) return;
  // Cleared before reading, so a failed reload leaves nothing rather than the old tutorials.
  _dicTestTutorialData.clear();
  _keyOrder.clear();
  const std::string text = ReadTestFile();
  if (text.empty()) return;
  JsonTutorialDataList list;
  if (!JsonTutorialDataList::FromJsonText(text, list)) {
    engine::Log::Warning(kTag, "the tutorial test file is not a tutorial list");
    return;
  }
  if (!list.tutorial) return;
  for (const JsonTutorialData& d : *list.tutorial) {
    auto [it, added] = _dicTestTutorialData.try_emplace(d.key);
    // The map sorts by key, so file order is kept here. Keys 20, 10, 20 give the order 20, 10,
    // with two rows under 20.
    if (added) _keyOrder.push_back(d.key);
    it->second.push_back(Row(d));
  }
}

const GameTutorialData::List* GameTutorialData::GetTestTutorialData(std::int32_t key, bool isReload) {
  InitTest(isReload);
  const auto it = _dicTestTutorialData.find(key);
  // Points into the map, so the next reload invalidates it, including the one
  // GetTestTutorialKeyList forces.
  return it == _dicTestTutorialData.end() ? nullptr : &it->second;
}

std::vector<std::int32_t> GameTutorialData::GetTestTutorialKeyList() {
  // Always rereads the file, so edits made during the run show up in the list.
  InitTest(true);
  return _keyOrder;
}
