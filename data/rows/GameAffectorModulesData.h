#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "data/tables/GameAffectorModulesDataFields.h"

// An affector module of buffs, preloaded at start-up into ReadAllTable.
class GameAffectorModulesData : public GameAffectorModulesDataFields {
 public:
  using Ptr = std::shared_ptr<GameAffectorModulesData>;

  static std::unordered_map<std::int32_t, Ptr> ReadAllTable;

  // Replaces ReadAllTable with every row by key; a key met again keeps its
  // first row (logged), so one bad row cannot stop the start-up.
  static void ReadAll();
  static void Clear() { ReadAllTable.clear(); }
  // The preloaded row, or null; never asks the store.
  static Ptr Find(std::int32_t key);
};
