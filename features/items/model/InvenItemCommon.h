#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

// Full item records of currency items, asked of the server once per item
// key and kept for the run (the enchanting and fusion screens show a
// currency as an item). An answer that lists no record of the key, or none
// at all, runs no callback; an answer that never comes is forgotten after
// 30 seconds with its callback. Main thread only.
class InvenItemCommon {
 public:
  using OnResult = std::function<void(const KVNFCopyClass::InvenItem&)>;
  using Send = std::function<std::int64_t(const KVNF::cs_management_item_info_req&,
                                          std::function<void(const KVNF::sc_management_item_info_res&)>)>;

  explicit InvenItemCommon(Send send);

  // At once for a cached key; otherwise after the server's answer.
  void GetCurrenyItemInfo(std::int32_t itemKey, OnResult onResult);
  void SendCurrenyItemInfoReq(std::int32_t itemKey, OnResult onResult);
  std::shared_ptr<const KVNFCopyClass::InvenItem> Cached(std::int32_t itemKey) const;

 private:
  void OnResponseCurrencyItemInfo(std::int32_t itemKey, const OnResult& onResult,
                                  const KVNF::sc_management_item_info_res& res);

  Send send_;
  std::map<std::int32_t, std::shared_ptr<KVNFCopyClass::InvenItem>> currencyInfoItems_;
};
