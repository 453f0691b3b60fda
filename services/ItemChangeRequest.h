#pragma once

#include <cstdint>
#include <vector>

#include "services/ChangeAction.h"

// One item change asked of the field server: the action, the item it acts
// on and its operand (the equipment mode of an equip, the target inventory
// of a move, the count of a use, the level of a multiple enchant), with the
// further items and values some actions take. The items feature turns it
// into the request record and numbers it.
struct ItemChangeRequest {
  // The inventory of the request is the one holding `itemId` (none without
  // an item).
  static constexpr std::int32_t kInvenOfItem = -1;

  // One item and count of a move, a disassembly or a sale (with its
  // private-shop slot and unit price).
  struct ItemAmount {
    std::int64_t itemId = 0;
    std::int64_t amount = 0;
    std::int64_t price = 0;
    std::int32_t slot = 0;
  };
  // The colours of one item's dye channels.
  struct Dye {
    std::int64_t itemId = 0;
    std::vector<std::uint32_t> colors;
  };

  ItemChangeRequest() = default;
  ItemChangeRequest(Define::Inventory::ChangeAction action, std::int64_t itemId, std::int64_t value = 0)
      : action(action), itemId(itemId), value(value) {}

  Define::Inventory::ChangeAction action = Define::Inventory::ChangeAction::Use;
  std::int64_t itemId = 0;
  std::int64_t value = 0;
  std::int32_t invenType = kInvenOfItem;
  std::int32_t quickSlotIndex = 0;
  // The caller's own context for the answer; 0 takes a new one.
  std::int64_t context = 0;
  std::vector<std::int64_t> parts;
  std::vector<std::int64_t> partsOption;
  std::vector<std::int64_t> targetOption;
  std::vector<ItemAmount> itemAmounts;
  std::vector<Dye> dyes;
};
