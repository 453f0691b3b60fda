#pragma once

#include <cstdint>

namespace KVNF {
class ItemNeeded;
}  // namespace KVNF

namespace Data {

// An amount of one item (a cost in mana or stones, an owned count): either
// stored, or, when linked to the inventory, the live owned count of the
// item, read anew on every access.
class DataItemValue {
 public:
  std::int32_t Key() const { return _key; }
  std::int64_t Value() const;

  // Key and amount from a needed-item record.
  DataItemValue& Set(const KVNF::ItemNeeded& need_item, bool is_inven_link);
  DataItemValue& Set(std::int32_t key, std::int64_t value, bool is_inven_link);

 private:
  std::int32_t _key = 0;
  bool _isInvenLink = false;
  std::int64_t _value = 0;
};

}  // namespace Data
