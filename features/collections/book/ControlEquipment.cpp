/*
 * Turns a tab's groups into a flat list of index rows and the selected group's entries into board
 * cells. Show or ClickChild settles the selection, SendCollectionReq asks for that group, and
 * Refresh later fills _groupItems from the book's shared item target and draws the board. Rows and
 * cells are bound through callbacks that hold this controller and an index, so the controller must
 * live as long as they can be called. Notices take a path of their own: SetIndexListNotice
 * replaces them and rebuilds the index without a request.
 */
#include "features/collections/book/ControlEquipment.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "data/rows/GamePictorialGroupData.h"
#include "features/collections/book/ContextPopupPictorialItem.h"
#include "features/collections/book/ContextPopupPictorialPrivateLandObject.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/PictorialOwnedItemRule.h"
#include "features/collections/book/ReturnPictorialBookList.h"
#include "features/collections/book/TargetPictorialItem.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialIndexList.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/hud/menu/NoticeInfoPictorial.h"

namespace {
using Define::Inventory::kCharInven;
using Define::Inventory::kHousingInven;
}  // namespace

void ControlEquipment::Show(const std::string& tab) {
  _selectedTab = tab;
  const PictorialGroupTabs::Parents& parents = PictorialGroupTabs::ParentsOf(tab);
  if (!parents.empty()) {
    const auto& [parent, children] = parents.front();
    _selectedParentIdSet.insert(parent);
    // The first child of the first parent becomes the selection, so the request at the end of Show
    // has a group to ask for.
    if (!children.empty()) _selectedId = {parent, children.front()};
  }
  // These tabs set no register-all action; one left on the panel, such as that of
  // ControlMonster::Show, must not stay behind the button.
  _uiPictorialBookPanel.RemoveRegistAllEvent();
  MakeIndexList();
  SendCollectionReq();
}

// Flattens the two levels: a parent's row is followed by its children only while the parent is
// open. With A open over a1 and a2, and B folded, the rows are A, a1, a2, B. Names without a data
// row are left out.
void ControlEquipment::MakeIndexList() {
  _indexList.clear();
  for (const auto& [parent, children] : PictorialGroupTabs::ParentsOf(_selectedTab)) {
    const GamePictorialGroupData::Ptr parentRow = GamePictorialGroupData::FindSort1(NullableString(parent));
    if (!parentRow) continue;
    _indexList.push_back({"", parentRow->sort_1_string.str(), StringsFace::Text(parentRow->sort_1_string.str()),
                          parentRow->group_key, -1});
    std::vector<HierarchyItem> childRows;
    for (const std::string& child : children) {
      const GamePictorialGroupData::Ptr row = GamePictorialGroupData::FindSort2_Single(NullableString(child));
      if (!row) continue;
      // The children of a folded parent are walked too, since one child with a notice is enough to
      // mark the parent, whose own row is then the only place to see it.
      if (_dicNotiGroupKey.contains(row->group_key) && !_dicParentNotiGroupKey.contains(parentRow->group_key)) {
        _dicParentNotiGroupKey[parentRow->group_key] = true;
      }
      childRows.push_back({parent, child, StringsFace::Text(child), row->group_key, parentRow->group_key});
    }
    if (_selectedParentIdSet.contains(parent)) _indexList.insert(_indexList.end(), childRows.begin(), childRows.end());
  }
  if (UIPictorialIndexList* list = _uiPictorialBookPanel.GetUICollectionIndexList()) {
    list->MakeList(static_cast<int>(_indexList.size()),
                   [this](int index, UIPictorialIndexItem* cell) { UpdateIndexListItemListener(index, cell); });
  }
}

void ControlEquipment::UpdateIndexListItemListener(int index, UIPictorialIndexItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_indexList.size())) return;
  // A copy, because the click callbacks keep it: a click runs MakeIndexList, which clears
  // _indexList, and a reference into that list would be left dangling.
  const HierarchyItem row = _indexList[static_cast<std::size_t>(index)];
  const auto child = _dicNotiGroupKey.find(row.GroupKey);
  const auto parent = _dicParentNotiGroupKey.find(row.GroupKey);
  // An empty ParentID is what tells a parent row from a child row; MakeIndexList writes it so.
  if (row.ParentID.empty()) {
    const bool open = _selectedParentIdSet.contains(row.MyID);
    cell->SetParent(row.Label, "", false, open ? UIPictorialIndexItem::FoldState::Open : UIPictorialIndexItem::FoldState::Fold,
                    [this, row] { ClickParent(row); });
    cell->SetNoti(parent != _dicParentNotiGroupKey.end() && parent->second, false);
  } else {
    cell->SetChild(row.Label, row.MyID == _selectedId.second, [this, row] { ClickChild(row); });
    cell->SetNoti(child != _dicNotiGroupKey.end() && child->second, true);
  }
}

// Folds an open parent, or opens this one after closing the others. The selection and the board
// stay as they are, and nothing is asked for.
void ControlEquipment::ClickParent(const HierarchyItem& row) {
  if (_selectedParentIdSet.contains(row.MyID)) {
    _selectedParentIdSet.erase(row.MyID);
  } else {
    _selectedParentIdSet.clear();
    _selectedParentIdSet.insert(row.MyID);
  }
  MakeIndexList();
}

// The index is rebuilt first so that the new selection is marked at once; the board changes only
// when the reply reaches Refresh.
void ControlEquipment::ClickChild(const HierarchyItem& row) {
  _selectedId = {row.ParentID, row.MyID};
  MakeIndexList();
  SendCollectionReq();
}

// Finds the group by tab, parent and child together. It gives -1 when no row matches, which the
// callers take as a reason to send nothing.
int ControlEquipment::SelectedGroupKey() const {
  const GamePictorialGroupData::Ptr row = GamePictorialGroupData::FindTabSort1Sort2_Single(
      NullableString(_selectedTab), NullableString(_selectedId.first), NullableString(_selectedId.second));
  return row ? row->group_key : -1;
}

void ControlEquipment::SendCollectionReq() {
  const int groupKey = SelectedGroupKey();
  if (groupKey < 0) return;
  // Context, tower and floor are the monster tab's arguments and stay 0 here; the group key alone
  // names what is wanted.
  if (PictorialManager* manager = PictorialManager::Get()) manager->SendPictorialBookList(0, 0, 0, groupKey, false);
}

void ControlEquipment::Refresh(int group_key) {
  _dicNotiGroupKey.clear();
  _dicParentNotiGroupKey.clear();
  _pictorialRegistRarityDataList.clear();
  GamePictorialItemRegistRarityData::FindAll(group_key, _pictorialRegistRarityDataList);
  _groupItems.clear();
  if (Data::PictorialBook::TargetPictorialItem* items = Data::PictorialBook::Main::Item()) {
    _groupItems = items->GetPictorialsByGroup(group_key);
  }
  // Entries are laid out by slot number; those with the same number keep the order in which the
  // item target gave them.
  std::stable_sort(_groupItems.begin(), _groupItems.end(),
                   [](const auto& a, const auto& b) { return a->CollectNumber() < b->CollectNumber(); });
  if (UIPictorialPanel* board = _uiPictorialBookPanel.GetUICollectionPanel()) {
    board->MakeCommonList(static_cast<int>(_groupItems.size()),
                          [this](int index, UIPictorialItem* cell) { UpdateCollectionListItemListener(index, cell); });
  }
}

// True as soon as one owned record passes the rule. Without a rarity row the answer is false, and
// an empty rarity list allows no rarity.
bool ControlEquipment::HasRegistrableItem(const Data::PictorialBook::IDataPictorial& entry, int itemKey,
                                          const std::vector<int>* rarities) const {
  // A housing entry takes objects from the housing inventory, any other
  // entry items from the character's bag.
  const bool housing = _selectedTab == PictorialGroupTabs::kTabHousing;
  const auto* owned = ItemsFace::Get().GetInvenItemList(housing ? kHousingInven : kCharInven);
  if (!owned || !rarities) return false;
  const auto allows = [rarities](int rarity) {
    return std::find(rarities->begin(), rarities->end(), rarity) != rarities->end();
  };
  for (const auto& record : *owned) {
    if (record && PictorialOwnedItemRule::IsRegistrable(*record, itemKey, entry.Registered(), allows)) return true;
  }
  return false;
}

// Binds one cell from the entry at its index. The first rarity row for the item decides which
// rarities can be registered.
void ControlEquipment::UpdateCollectionListItemListener(int index, UIPictorialItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_groupItems.size())) return;
  const auto& entry = _groupItems[static_cast<std::size_t>(index)];
  const int itemKey = Data::PictorialBook::TargetPictorialItem::GetPictorialItemKey(entry.get());
  const auto itemRow = GameItemData::Find(itemKey);
  cell->SetViewRarity(_selectedTab != PictorialGroupTabs::kTabHousing);
  std::vector<int> rarities;
  // Keeps a missing row apart from a row with no rarities: the first is passed on as null, the
  // second as an empty list. The vector ends with this call, so the pointer must not be kept.
  bool hasRow = false;
  for (const auto& row : _pictorialRegistRarityDataList) {
    if (!row || row->table_key != itemKey) continue;
    const auto& list = row->RegistableRarityList();
    if (list) rarities.assign(list->begin(), list->end());
    hasRow = true;
    break;
  }
  cell->SetByItem(itemKey, itemRow ? itemRow->tier : 0, entry->Registered());
  cell->SetRedDot(HasRegistrableItem(*entry, itemKey, hasRow ? &rarities : nullptr));
  cell->SetRaritySlot(hasRow ? &rarities : nullptr);
  // The index is kept rather than the entry, so a click works on the list as it is then.
  cell->SetOnClick([this, index] { ClickEntry(index); }, "");
}

// The range is tested again here because a newer reply may have made the list shorter since the
// cell was bound.
void ControlEquipment::ClickEntry(int index) {
  _selectedItemIndex = index;
  if (index < 0 || index >= static_cast<int>(_groupItems.size())) return;
  const int groupKey = SelectedGroupKey();
  if (groupKey < 0) return;
  const auto& entry = _groupItems[static_cast<std::size_t>(index)];
  const int itemKey = Data::PictorialBook::TargetPictorialItem::GetPictorialItemKey(entry.get());
  const int slot = entry->CollectNumber();
  // A housing object's page opens at once: it reads the housing inventory
  // itself.
  if (_selectedTab == PictorialGroupTabs::kTabHousing) {
    auto node = Shortcut::Popup::UIPopupOpen::Get();
    node->AddContens<UI::Common::PopupWindow::ContextPopupPictorialPrivateLandObject>()->Set(itemKey, groupKey, slot);
    node->Execute();
    return;
  }
  // The slot's owned candidates come with the reply, into the item target,
  // before the entry's page opens.
  KVNF::cs_collection_book_list_req req;
  req.set_context(0);
  req.set_group_key(groupKey);
  req.set_slotnum(slot);
  // Only plain numbers are captured, not the controller, so the reply can open the page even when
  // this object is gone.
  Network::Pictorial::ReturnPictorialBookList::Send(&req, [itemKey, groupKey, slot](const KVNF::sc_collection_book_list_res&) {
    auto node = Shortcut::Popup::UIPopupOpen::Get();
    node->AddContens<UI::Common::PopupWindow::ContextPopupPictorialItem>()->Set(itemKey, groupKey, slot);
    node->Execute();
  });
}

void ControlEquipment::SetIndexListNotice(const std::vector<Data::Notice::NoticeInfoPictorial*>& notices) {
  _dicNotiGroupKey.clear();
  _dicParentNotiGroupKey.clear();
  for (const Data::Notice::NoticeInfoPictorial* notice : notices) {
    // Index holds the group key. Only children are recorded here; MakeIndexList works out the
    // parents' marks from them.
    if (notice && notice->Category == PictorialGroupTabs::kGroupNotice) _dicNotiGroupKey[notice->Index] = true;
  }
  MakeIndexList();
}
