/*
 * Keeps the item entries of the book, matched by group and slot number, and brings them up to date
 * from registration states. OnUpdate hands each state to Apply, which finds or makes the entry,
 * sets its state and, for list replies, replaces the registrable items stored under its id.
 */
#include "features/collections/book/TargetPictorialItem.h"

#include "util/CompositeFormat.h"

namespace Data::PictorialBook {

namespace {

// Makes an own copy, since the record belongs to a reply that does not last as long as the lists
// here.
std::shared_ptr<const KVNFCopyClass::InvenItem> CopyOf(const KVNF::InvenItem& record) {
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(record);
  return item;
}

// Both nested levels must be present; -1 stands for a state that names no item.
std::int32_t KeyOf(const KVNF::Collection_Item_RegistState& state) {
  if (!state.has_item() || !state.item().has_item()) return -1;
  return state.item().item().key();
}

}  // namespace

TargetPictorialItem::Entry TargetPictorialItem::Find(std::int32_t group, std::int32_t collectNumber) const {
  for (const Entry& entry : _pictorials) {
    if (entry->Group() == group && entry->CollectNumber() == collectNumber) return entry;
  }
  return nullptr;
}

std::vector<std::shared_ptr<const IDataPictorial>> TargetPictorialItem::GetPictorialsByGroup(std::int32_t group) const {
  std::vector<std::shared_ptr<const IDataPictorial>> out;
  for (const Entry& entry : _pictorials) {
    if (entry->Group() == group) out.push_back(entry);
  }
  return out;
}

std::shared_ptr<const IDataPictorial> TargetPictorialItem::GetPictorial(std::int32_t group,
                                                                        std::int32_t collectNumber) const {
  return Find(group, collectNumber);
}

std::int32_t TargetPictorialItem::GetPictorialItemKey(const IDataPictorial* pictorial) {
  return pictorial ? pictorial->ItemKey() : -1;
}

// The pointer leads into the map, and the next list reply for the entry replaces what it shows.
const TargetPictorialItem::ItemList* TargetPictorialItem::GetRegistrableItems(const IDataPictorial* pictorial) const {
  if (!pictorial) return nullptr;
  const auto it = _registrableItems.find(pictorial->Id());
  return it == _registrableItems.end() ? nullptr : &it->second;
}

void TargetPictorialItem::OnUpdate(SourcePictorialItemSet& source) {
  if (!source.Collection) return;
  for (const KVNF::Collection_Item_RegistState& state : *source.Collection) Apply(source.Group, state, source.IsSet);
}

void TargetPictorialItem::Apply(std::int32_t group, const KVNF::Collection_Item_RegistState& state, bool isSet) {
  const std::int32_t key = KeyOf(state);
  Entry entry = Find(group, state.slotnum());
  if (!entry) {
    // A new entry needs an item for its id, so a state without one is dropped; an entry already
    // there still takes the new state below.
    if (key == -1) return;
    entry = std::make_shared<DataPictorial>(group, state.slotnum(),
                                            CompositeFormat::Format("{0}#{1}#{2}", {group, state.slotnum(), key}), key);
    _pictorials.push_back(entry);
  } else if (key != -1) {
    // The id stays as first made (registrable lists are stored under it);
    // the slot's item is what the server names now.
    entry->SetItemKey(key);
  }
  entry->SetRegistration(state.state());
  // Other replies change the state alone and leave the stored items as they were.
  if (!isSet) return;
  ItemList items;
  for (const KVNF::InvenItem& item : state.item_list()) items.push_back(CopyOf(item));
  // With no item list, the state's own item is offered as the single choice.
  if (items.empty() && state.has_item()) items.push_back(CopyOf(state.item()));
  // Stored even when empty, which clears the items of an earlier list.
  _registrableItems[entry->Id()] = std::move(items);
}

}  // namespace Data::PictorialBook
