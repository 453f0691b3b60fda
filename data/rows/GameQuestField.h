#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameQuestFieldFields.h"

// One sub-tab of a quest tab: in tower tabs, a floor with its title.
class GameQuestField : public GameQuestFieldFields {
 public:
  using Ptr = std::shared_ptr<GameQuestField>;
  using List = std::vector<Ptr>;

  static Ptr SingleData;

  static Ptr Find(std::int32_t subTab);
  static Ptr Find_Single(std::int32_t subTab);
  static Ptr Find(const NullableString& quest_Tab, std::int32_t quest_subTab);
  static Ptr Find_Single(const NullableString& quest_Tab, std::int32_t quest_subTab);
  // New rows of the tab in store order; never null.
  static List FindAllByQuestTab(const NullableString& questTab);
};
