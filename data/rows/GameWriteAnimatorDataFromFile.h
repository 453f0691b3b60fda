#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/JsonGameAnimationInfo.h"
#include "data/tables/GameAnimatorData.h"

// The directory scan that starts the authoring of the animator data from
// the model assets. The authoring step itself is not part of the client:
// each override controller file found is passed to SetAnimEventData, which
// does nothing here, so the scan yields an empty list.
class GameWriteAnimatorDataFromFile {
 public:
  using AnimatorDatas = std::vector<std::shared_ptr<GameAnimatorData>>;

  static constexpr const char* kCharactersRoot = "Assets/Bundles/MainResources/Characters";

  // Clip overrides (original and replacement clip names); unused.
  static std::vector<std::pair<std::string, std::string>> _animationClipOverrides;
  static std::vector<std::string> _checkAnimNameKes;

  // Scans the characters folder under `baseDir` (the working folder by
  // default); always true. A missing folder scans nothing.
  static bool TryGet(AnimatorDatas& animatorDatas, const std::filesystem::path& baseDir = {});
  // Walks the folders (subfolders first) and hands every
  // ".overridecontroller" file (not its ".meta") to SetAnimEventData with
  // the path rootName/<folder>/<lower-cased file name>.
  static void RecursiveAnimEventInfo(const std::vector<std::filesystem::path>& subDirInfoArray,
                                     const std::string& rootName, JsonGameAnimationInfo& gameAnimInfo,
                                     AnimatorDatas& animatorDatas);
  static void SetAnimEventData(const std::string& fileName, const std::string& fullPath,
                               JsonGameAnimationInfo& gameAnimInfo, AnimatorDatas& animatorDatas);
  // Always false with null in the client.
  static bool TryGetGameAnimatorDataFromOverrideController(std::int32_t key, const void* overrideController,
                                                           std::shared_ptr<GameAnimatorData>& gameAnimatorData);
};
