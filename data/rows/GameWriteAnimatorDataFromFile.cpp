/*
 * Walks the character folders for override controller files and offers each one to
 * SetAnimEventData. TryGet clears the result and lists the top folders, then
 * RecursiveAnimEventInfo goes down through them, passing the same info object and result list
 * along. SetAnimEventData is an empty step, so the list stays empty.
 */
#include "data/rows/GameWriteAnimatorDataFromFile.h"

#include <algorithm>
#include <system_error>

#include "data/rows/RowText.h"
#include "util/StringHelpers.h"

// Reserves room for 50 pairs but adds none; the vector starts empty.
std::vector<std::pair<std::string, std::string>> GameWriteAnimatorDataFromFile::_animationClipOverrides = [] {
  std::vector<std::pair<std::string, std::string>> pairs;
  pairs.reserve(50);
  return pairs;
}();
std::vector<std::string> GameWriteAnimatorDataFromFile::_checkAnimNameKes;

namespace {

// The entries of a folder of one kind, in name order (the file system's
// own order differs between machines); empty for a folder that cannot be read.
std::vector<std::filesystem::path> ListEntries(const std::filesystem::path& dir, bool directories) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // The error_code forms keep the iterator from throwing on file system errors. A failed open or
  // step ends the loop, and the entries gathered so far are still returned.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    const bool isDir = it->is_directory(typeError);
    // An entry whose type cannot be read lands in neither the folder nor the file listing.
    if (!typeError && isDir == directories) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

bool GameWriteAnimatorDataFromFile::TryGet(AnimatorDatas& animatorDatas, const std::filesystem::path& baseDir) {
  animatorDatas.clear();
  const std::filesystem::path root = baseDir / kCharactersRoot;
  JsonGameAnimationInfo gameAnimInfo;
  // Passes the constant rather than root, so the built paths start with "Assets/" whatever baseDir
  // is. Only subfolders are handed over; files lying directly in the characters folder are not
  // looked at.
  RecursiveAnimEventInfo(ListEntries(root, true), kCharactersRoot, gameAnimInfo, animatorDatas);
  return true;
}

void GameWriteAnimatorDataFromFile::RecursiveAnimEventInfo(const std::vector<std::filesystem::path>& subDirInfoArray,
                                                           const std::string& rootName,
                                                           JsonGameAnimationInfo& gameAnimInfo,
                                                           AnimatorDatas& animatorDatas) {
  for (const std::filesystem::path& dir : subDirInfoArray) {
    const std::string dirName = dir.filename().string();
    const std::vector<std::filesystem::path> subDirs = ListEntries(dir, true);
    if (!subDirs.empty()) RecursiveAnimEventInfo(subDirs, rootName + "/" + dirName, gameAnimInfo, animatorDatas);
    for (const std::filesystem::path& file : ListEntries(dir, false)) {
      const std::string name = file.filename().string();
      const std::string lower = StringHelpers::Lower(name);
      // Tests for the text anywhere in the name, not just at its end: "a.overridecontroller.bak"
      // passes, while "a.overridecontroller.meta" is skipped.
      if (!RowText::Contains(lower, ".overridecontroller") || RowText::Contains(lower, ".overridecontroller.meta")) {
        continue;
      }
      // The name keeps its case and only the path's file part is lowered:
      // "Orc/Orc_A.overrideController" ends the path as "Orc/orc_a.overridecontroller".
      SetAnimEventData(name, rootName + "/" + dirName + "/" + lower, gameAnimInfo, animatorDatas);
    }
  }
}

void GameWriteAnimatorDataFromFile::SetAnimEventData(const std::string& /*fileName*/, const std::string& /*fullPath*/,
                                                     JsonGameAnimationInfo& /*gameAnimInfo*/,
                                                     AnimatorDatas& /*animatorDatas*/) {}

bool GameWriteAnimatorDataFromFile::TryGetGameAnimatorDataFromOverrideController(
    std::int32_t /*key*/, const void* /*overrideController*/, std::shared_ptr<GameAnimatorData>& gameAnimatorData) {
  // Clears the output so that a caller's earlier row is not mistaken for a result.
  gameAnimatorData = nullptr;
  return false;
}
