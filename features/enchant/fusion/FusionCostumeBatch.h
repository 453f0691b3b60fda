#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/connector/records/items.pb.h"

// The batch costume fusion's choice: from the costume inventory, the normal
// and magic costumes no one wears, owns or locked, grouped by item type
// (types in ascending order, normal before magic) and taken three of a
// type at a time while the player's balance covers the running cost of the
// fusion rows; a triple without a row is skipped.
class FusionCostumeBatch {
 public:
  static constexpr int kNormal = 1;
  static constexpr int kMagic = 2;

  using Item = std::shared_ptr<KVNF::InvenItem>;

  // The costumes a batch may take from the inventory's items.
  static std::vector<Item> Eligible(const std::vector<Item>& costumes);
  static FusionCostumeBatch Plan(const std::vector<Item>& eligible);

  // The instance ids of the chosen triples, in order.
  std::vector<std::int64_t> ids;
  int normalCount = 0;
  int magicCount = 0;
  // A triple was refused because the balance ran short.
  bool leak = false;
};
