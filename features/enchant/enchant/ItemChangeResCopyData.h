#pragma once

#include <cstdint>
#include <vector>

#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/KVNFCopyClassItemChange.h"
#include "net/session/model/KVNFCopyClassItemIdAmountParam.h"
#include "net/session/model/KVNFCopyClassPCStatInfo.h"

// A value copy of an item-change answer, kept by the enchant, succession
// and result screens after the answer record is gone. Every list holds its
// own element copies, so a copy shares nothing with its source; the
// answer's per-item result list is not kept.
struct ItemChangeResCopyData {
  ItemChangeResCopyData() = default;
  explicit ItemChangeResCopyData(const KVNF::sc_management_item_change_res& res);

  std::int32_t inven_size = 0;
  std::int32_t result = 0;
  std::vector<KVNFCopyClass::InvenItem> update_items;
  std::vector<KVNFCopyClass::ItemChange> item_delete_list;
  std::vector<KVNFCopyClass::ItemChange> item_update_list;
  std::vector<std::int32_t> selected_item_keys;
  std::vector<KVNFCopyClass::ItemIdAmountParam> itemIdAmounts;
  std::vector<std::int64_t> target_option;
  std::vector<std::int64_t> parts_option;
  std::vector<std::int64_t> parts;
  std::int32_t inven_type = 0;
  std::int64_t value = 0;
  std::int32_t action = 0;
  std::int64_t context = 0;
  // The instance id of the item the request named.
  std::int64_t id = 0;
  KVNFCopyClass::PCStatInfo pcstat;
  std::int32_t value_result = 0;
};
