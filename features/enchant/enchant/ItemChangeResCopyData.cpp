/*
 * Turns a protobuf item-change answer into plain numbers and vectors. Lists of records go through
 * CopiesOf and lists of numbers through ValuesOf, while single fields are read straight in the
 * constructor's initialiser list. Only pcstat waits for the constructor body, because it depends
 * on a presence check.
 */
#include "features/enchant/enchant/ItemChangeResCopyData.h"

namespace {

template <class Copy, class Record>
std::vector<Copy> CopiesOf(const google::protobuf::RepeatedPtrField<Record>& records) {
  // Sized up front, so Copy needs a default constructor; element i is then filled from record i,
  // and an empty list gives an empty vector.
  std::vector<Copy> copies(static_cast<std::size_t>(records.size()));
  for (int i = 0; i < records.size(); ++i) copies[static_cast<std::size_t>(i)].CopyEx(records.Get(i));
  return copies;
}

template <class T>
std::vector<T> ValuesOf(const google::protobuf::RepeatedField<T>& values) {
  return std::vector<T>(values.begin(), values.end());
}

}  // namespace

ItemChangeResCopyData::ItemChangeResCopyData(const KVNF::sc_management_item_change_res& res)
    : inven_size(res.inven_size()),
      result(res.result()),
      update_items(CopiesOf<KVNFCopyClass::InvenItem>(res.update_items())),
      item_delete_list(CopiesOf<KVNFCopyClass::ItemChange>(res.item_delete_list())),
      item_update_list(CopiesOf<KVNFCopyClass::ItemChange>(res.item_update_list())),
      selected_item_keys(ValuesOf(res.selected_item_keys())),
      itemIdAmounts(CopiesOf<KVNFCopyClass::ItemIdAmountParam>(res.itemidamounts())),
      target_option(ValuesOf(res.target_option())),
      parts_option(ValuesOf(res.parts_option())),
      parts(ValuesOf(res.parts())),
      inven_type(res.inven_type()),
      value(res.value()),
      action(res.action()),
      context(res.context()),
      id(res.id()),
      value_result(res.value_result()) {
  // An answer without pcstat leaves the member default-constructed.
  if (res.has_pcstat()) pcstat.CopyEx(res.pcstat());
}
