/*
 * Runs the tab of the pictorial book that shows servants: an index of parent groups and, for the
 * picked one, a board of entries with their rank and red dot. Showing the tab or picking a group
 * redraws the index and sends a request; the list reply then fills _monsterList, sorts it by slot
 * and draws the board. An action reply changes entries in that list and redraws the cells it
 * touched. Two group keys are in use: the selected one serves requests and the popup, while
 * _group, taken from the last list reply, serves claims and skin lookups.
 */
#include "features/collections/book/ControlServant.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GamePictorialGroupData.h"
#include "engine/core/Log.h"
#include "features/collections/book/ContextPopupPictorialServant.h"
#include "features/collections/book/IDataPictorial.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/TargetPictorialServant.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialIndexItem.h"
#include "features/collections/book/UIPictorialIndexList.h"
#include "features/collections/book/UIPictorialItem.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/hud/menu/NoticeInfoPictorial.h"

namespace {
constexpr const char* kTag = "Pictorial";
// The value of a skin's Registered() that HasReward counts as a reward waiting to be claimed.
constexpr int kSkinReady = 2;
constexpr int kElementIcons = 6;

// The sort is stable, so entries with the same slot keep the order in which they were added. After
// a list reply that means registered ones before unregistered ones.
void SortBySlot(std::vector<PictorialMonsterData>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.slotNumber < b.slotNumber; });
}
}  // namespace

// alive_ holds the address of this object and is the only strong handle made here. Callbacks take
// a weak one, which expires when the object is destroyed.
ControlServant::ControlServant(UIPictorialBookPanel& root)
    : _uiPictorialBookPanel(root), alive_(std::make_shared<ControlServant*>(this)) {}

ControlServant::~ControlServant() = default;

void ControlServant::Show(const std::string& tab) {
  _selectedTab = tab;
  const PictorialGroupTabs::Parents& parents = PictorialGroupTabs::ParentsOf(tab);
  // An earlier pick is kept, so showing the tab again does not jump back to the first parent.
  if (_selectedId.empty() && !parents.empty()) _selectedId = parents.front().first;
  MakeIndexList();
  SendCollectionReq();
  // A tap that comes after this object is gone finds the handle expired and does nothing.
  std::weak_ptr<ControlServant*> alive = alive_;
  _uiPictorialBookPanel.SetRegistAllEvent([alive] {
    const auto self = alive.lock();
    if (!self) return;
    // Read at the moment of the tap, not when the event is set, so the claim goes to the group of
    // the newest list reply.
    const int group = (*self)->_group;
    if (group == 0) {
      engine::Log::Error(kTag, "Group Key is 0");
      return;
    }
    if (PictorialManager* manager = PictorialManager::Get()) {
      manager->SendPictorialBookAction(PictorialManager::kActionRegistAll, group);
    }
  });
}

// Rebuilds the whole index, since the selection mark and the notice marks are set only while a
// cell is drawn. Anything that changes either of them has to call this.
void ControlServant::MakeIndexList() {
  _indexList.clear();
  for (const auto& [parent, children] : PictorialGroupTabs::ParentsOf(_selectedTab)) _indexList.push_back(parent);
  if (UIPictorialIndexList* list = _uiPictorialBookPanel.GetUICollectionIndexList()) {
    list->MakeList(static_cast<int>(_indexList.size()),
                   [this](int index, UIPictorialIndexItem* cell) { UpdateIndexListItemListener(index, cell); });
  }
}

void ControlServant::UpdateIndexListItemListener(int index, UIPictorialIndexItem* target) {
  if (!target || index < 0 || index >= static_cast<int>(_indexList.size())) return;
  const std::string& key = _indexList[static_cast<std::size_t>(index)];
  const GamePictorialGroupData::Ptr row = GamePictorialGroupData::FindSort1_Single(NullableString(key));
  const bool noti = row && _notiValueDic.contains(row->group_key);
  const std::string label = row ? StringsFace::Text(row->sort_1_string.str()) : key;
  // The icon follows the position of the row, not its data: row 0 gives 1, row 4 gives 5, row 5
  // wraps round to 0 and row 6 is 1 again.
  const auto element = static_cast<MirelIconCache::MirelPlayerOpposition>((index + 1) % kElementIcons);
  const bool selected = key == _selectedId;
  target->SetParent(label, MirelIconCache::GetAttributeSpritePath(element), selected,
                    UIPictorialIndexItem::FoldState::None, [this, index] { ClickGroup(index); });
  target->SetNoti(noti, false);
  // The register-all button follows the selected row, so it changes only when that row's cell is
  // drawn.
  if (selected) _uiPictorialBookPanel.SetEnableRegistAllButton(noti);
}

// The index is redrawn at once to move the selection mark. The board keeps the old group's entries
// until the reply for the new one arrives.
void ControlServant::ClickGroup(int row) {
  if (row < 0 || row >= static_cast<int>(_indexList.size())) return;
  _selectedId = _indexList[static_cast<std::size_t>(row)];
  MakeIndexList();
  SendCollectionReq();
}

// Needs a row that matches both the tab and the parent. Without one it returns 0, which callers
// treat as no group, and SendCollectionReq then sends nothing.
int ControlServant::SelectedGroupKey() const {
  const GamePictorialGroupData::Ptr row =
      GamePictorialGroupData::FindTabSort_Single(NullableString(_selectedTab), NullableString(_selectedId));
  return row ? row->group_key : 0;
}

void ControlServant::SendCollectionReq() {
  const int groupKey = SelectedGroupKey();
  if (groupKey == 0) return;
  if (PictorialManager* manager = PictorialManager::Get()) manager->SendPictorialBookList(0, 0, 0, groupKey, false);
}

// Replaces all earlier marks, so a group missing from the new notices loses its mark. Only
// presence in the map counts, and a second notice for the same group changes nothing. The rebuild
// at the end also brings the register-all button up to date.
void ControlServant::SetIndexListNotice(const std::vector<Data::Notice::NoticeInfoPictorial*>& notices) {
  _notiValueDic.clear();
  for (const Data::Notice::NoticeInfoPictorial* notice : notices) {
    if (notice && notice->Category == PictorialGroupTabs::kGroupNotice) _notiValueDic.emplace(notice->Index, true);
  }
  MakeIndexList();
}

// A reply without collections leaves the list empty, and the board is then emptied too.
void ControlServant::Refresh(const KVNF::sc_collection_book_list_res& res) {
  _monsterList.clear();
  if (res.has_collections()) {
    for (const auto& r : res.collections().regist_summonned_monsters()) _monsterList.emplace_back(r, "", 0);
    for (const auto& r : res.collections().notreg_summonned_monsters()) _monsterList.emplace_back(r, "", 0);
  }
  // Set before the board is made, because drawing a cell looks up its skins under _group through
  // HasReward.
  _group = res.group_key();
  SortBySlot(_monsterList);
  SetCollectionItemNotice();
}

void ControlServant::SetCollectionItemNotice() {
  // An empty group empties the board: no cell of the group shown before
  // stays to be tapped.
  UIPictorialPanel* board = _uiPictorialBookPanel.GetUICollectionPanel();
  if (!board) return;
  board->MakeCommonList(static_cast<int>(_monsterList.size()),
                        [this](int index, UIPictorialItem* cell) { UpdateCollectionListItemListener(index, cell); });
}

// A reward waits when the claimed rank is behind the reached one, for example 2 claimed of 3, or
// when one of the servant's skins is ready. The rank is tested first, so skins are looked up only
// when it gives no answer.
bool ControlServant::HasReward(const PictorialMonsterData& entry) const {
  if (entry.lastRewardRank < entry.rank) return true;
  Data::PictorialBook::TargetPictorialServant* book = Data::PictorialBook::Main::Servant();
  if (!book) return false;
  for (const int skin : ServantsFace::Get().PictorialSkinItemKeys(entry.actorKey)) {
    if (book->GetSkine(_group, entry.slotNumber, skin).Registered() == kSkinReady) return true;
  }
  return false;
}

// Expects a valid index and a cell that is not null; both callers check this first.
void ControlServant::DrawServant(int index, UIPictorialItem* target, bool redDot) {
  const PictorialMonsterData& e = _monsterList[static_cast<std::size_t>(index)];
  // With a red dot the cell shows the last claimed rank, so a servant at rank 3 with 2 claimed
  // shows 2 until the claim is made.
  const std::string tier = fmt::format("{}", redDot ? e.lastRewardRank : e.rank);
  target->SetByServant(e.actorKey, tier, "", e.lastRewardRank > 0);
  target->SetRedDot(redDot);
  // No sound of its own is named, so the tap plays the entry cell's common
  // click, as every other tab's entries do: the cell's click always plays
  // a sound, the common one when none is named.
  target->SetOnClick([this, index] { ClickServant(index); }, "");
}

void ControlServant::UpdateCollectionListItemListener(int index, UIPictorialItem* target) {
  if (!target || index < 0 || index >= static_cast<int>(_monsterList.size())) return;
  DrawServant(index, target, HasReward(_monsterList[static_cast<std::size_t>(index)]));
}

void ControlServant::UpdateServantItemByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(_monsterList.size())) return;
  UIPictorialPanel* board = _uiPictorialBookPanel.GetUICollectionPanel();
  UIPictorialItem* cell = board ? board->GetCommonCollectionItemBy(index) : nullptr;
  // Without a board, or without a cell for this index, there is nothing to redraw.
  if (!cell) return;
  const PictorialMonsterData& e = _monsterList[static_cast<std::size_t>(index)];
  DrawServant(index, cell, e.lastRewardRank < e.rank);
}

void ControlServant::ClickServant(int index) {
  if (index < 0 || index >= static_cast<int>(_monsterList.size())) return;
  _selectedMonsterIndex = index;
  const int groupKey = SelectedGroupKey();
  const PictorialMonsterData& e = _monsterList[static_cast<std::size_t>(index)];
  // The values are copied because e refers into _monsterList, which a reply may refill before the
  // details arrive. The callback captures only these copies and not this object, so it does not
  // depend on the tab still being there.
  const int actorKey = e.actorKey;
  const int slot = e.slotNumber;
  ServantsFace::Get().SendServantDetails(actorKey, [actorKey, groupKey, slot] {
    auto node = Shortcut::Popup::UIPopupOpen::Get();
    node->AddContens<UI::Common::PopupWindow::ContextPopupPictorialServant>()->Set(actorKey, groupKey, slot);
    node->Execute();
  });
}

void ControlServant::Refresh(const KVNF::sc_collection_book_action_res& res) {
  if (!res.has_collecion_change_list()) return;
  const KVNF::CollectionChangeList& c = res.collecion_change_list();
  // Holds actor keys and not positions, because the sort below may move the entries.
  std::set<int> marked;
  for (const auto& r : c.add_summonned_monsters()) {
    const auto it = std::find_if(_monsterList.begin(), _monsterList.end(), [&](const auto& e) {
      // Only an entry with no claimed rank is replaced by an added servant. If there is none with
      // that key, the servant is appended as a new entry.
      return e.lastRewardRank <= 0 && e.actorKey == r.key();
    });
    if (it == _monsterList.end()) {
      _monsterList.emplace_back(r, "", 0);
      continue;
    }
    marked.insert(it->actorKey);
    *it = PictorialMonsterData(r, "", 0);
  }
  for (const auto& r : c.update_summonned_monsters()) {
    const auto it = std::find_if(_monsterList.begin(), _monsterList.end(),
                                 [&](const auto& e) { return e.actorKey == r.key(); });
    // An update for a servant that is not listed is skipped, unlike an added one.
    if (it == _monsterList.end()) continue;
    marked.insert(it->actorKey);
    it->Set(r);
  }
  // Sorting has to come before the redraw, since a cell is found by the entry's position in the
  // list.
  SortBySlot(_monsterList);
  // An entry is drawn again where the sort put it.
  for (std::size_t i = 0; i < _monsterList.size(); ++i) {
    if (marked.contains(_monsterList[i].actorKey)) UpdateServantItemByIndex(static_cast<int>(i));
  }
}
