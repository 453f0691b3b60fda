#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/GameTutorialDataFields.h"

// One tutorial step. Its only source is the developers' tutorial test file,
// "Server/Data/tutorial_v2.json" under the client's data folder with every
// "/Assets" taken out of its path, read into a set of step lists by tutorial
// key; no table file holds these rows.
class GameTutorialData : public GameTutorialDataFields {
 public:
  using Ptr = std::shared_ptr<GameTutorialData>;
  using List = std::vector<Ptr>;

  static constexpr const char* kTestFile = "Server/Data/tutorial_v2.json";
  // A larger test file is refused.
  static constexpr std::uintmax_t kMaxTestFileBytes = 4u * 1024u * 1024u;

  // Loads the test set unless it holds a tutorial already and isReLoad is false.
  static void InitTest(bool isReLoad);
  // The steps of a tutorial in file order (the set's own list), or null.
  static const List* GetTestTutorialData(std::int32_t key, bool isReload);
  // Loads the set afresh and lists its tutorial keys in file order.
  static std::vector<std::int32_t> GetTestTutorialKeyList();

  // The folder the test file's path starts from: the data folder with every
  // "/Assets" taken out.
  static std::filesystem::path TestFileRoot();
  // The test file's path under that folder; none when it would lie outside
  // it (a link that leads out included).
  static std::optional<std::filesystem::path> TestFilePath();

  // The step lists by tutorial key, and the keys in file order.
  static std::map<std::int32_t, List> _dicTestTutorialData;
  static std::vector<std::int32_t> _keyOrder;
};
