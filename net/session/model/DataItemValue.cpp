/*
 * Keeps an item key with an amount and answers Value from that amount or, for a linked item, from
 * the inventory's present count.
 */
#include "net/session/model/DataItemValue.h"

#include "net/connector/records/shared_items.pb.h"
#include "services/ItemsFace.h"

namespace Data {

std::int64_t DataItemValue::Value() const { return _isInvenLink ? ItemsFace::Get().GetHaveInvenItemTotalCount(_key) : _value; }

DataItemValue& DataItemValue::Set(const KVNF::ItemNeeded& need_item, bool is_inven_link) {
  return Set(need_item.key(), need_item.value(), is_inven_link);
}

DataItemValue& DataItemValue::Set(std::int32_t key, std::int64_t value, bool is_inven_link) {
  _key = key;
  // Stored even for a linked item, though Value then ignores it.
  _value = value;
  _isInvenLink = is_inven_link;
  return *this;
}

}  // namespace Data
