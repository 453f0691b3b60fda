/*
 * Serves item records from a map by item key and asks through the given send function when a key
 * is absent. The answer's handler fills the map before it looks the key up, so both paths pass the
 * callback the cached copy.
 */
#include "features/items/model/InvenItemCommon.h"
#include "services/InvenType.h"

namespace {

using Define::Inventory::kCharInven;

}  // namespace

InvenItemCommon::InvenItemCommon(Send send) : send_(std::move(send)) {}

std::shared_ptr<const KVNFCopyClass::InvenItem> InvenItemCommon::Cached(std::int32_t itemKey) const {
  auto it = currencyInfoItems_.find(itemKey);
  return it == currencyInfoItems_.end() ? nullptr : it->second;
}

void InvenItemCommon::GetCurrenyItemInfo(std::int32_t itemKey, OnResult onResult) {
  if (const auto cached = Cached(itemKey)) {
    if (onResult) onResult(*cached);
    return;
  }
  SendCurrenyItemInfoReq(itemKey, std::move(onResult));
}

void InvenItemCommon::SendCurrenyItemInfoReq(std::int32_t itemKey, OnResult onResult) {
  KVNF::cs_management_item_info_req req;
  KVNF::InvenItemInfoQuery* query = req.add_query();
  query->set_itemkey(itemKey);
  query->set_inven_type(kCharInven);
  query->set_need_item_only(true);
  // The handler captures this, so the object must outlive the requests it has sent.
  send_(req, [this, itemKey, onResult = std::move(onResult)](const KVNF::sc_management_item_info_res& res) {
    OnResponseCurrencyItemInfo(itemKey, onResult, res);
  });
}

void InvenItemCommon::OnResponseCurrencyItemInfo(std::int32_t itemKey, const OnResult& onResult,
                                                 const KVNF::sc_management_item_info_res& res) {
  // Only the first result is read, matching the single query of the request.
  if (res.result_size() > 0) {
    for (const KVNF::InvenItem& record : res.result(0).item()) {
      // A record without its item part has no key to file it under. A key already held keeps its
      // first copy, so pointers handed out by Cached stay current.
      if (!record.has_item() || currencyInfoItems_.count(record.item().key())) continue;
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(record);
      currencyInfoItems_.emplace(record.item().key(), std::move(copy));
    }
  }
  const auto cached = Cached(itemKey);
  if (cached && onResult) onResult(*cached);
}
