#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameNPCFreeTalkDataFields.h"

// The idle lines of NPCs, in numbered groups.
class GameNPCFreeTalkData : public GameNPCFreeTalkDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameNPCFreeTalkData>>;

  // The shared result list of FindListByGroup, refilled by every call.
  static List SingleListData;
  // Groups known to have lines.
  static std::vector<std::int32_t> existNpcs;

  // Refills SingleListData with the lines of `group` and returns it (empty
  // when the group has none); a group with lines is remembered.
  static List& FindListByGroup(std::int32_t group);
  // Whether the group has lines: from the remembered groups, else the store.
  static bool Exist(std::int32_t group);
  // Forgets the remembered groups; SingleListData keeps its rows.
  static void Clear();
};
