/*
 * Keeps what one item grid shows: a chain of three lists, from the bag's live items through the
 * screen's filter to the shown sub-tab, with slot counts and callbacks around them.
 * CheckUpdateInvenItems drives the chain: it points the source at the current bag, asks the guard
 * whether anything changed, then invalidates both filters and recounts. Showing and hiding the
 * list attach and detach the handler on the item model's answer event. The remaining code
 * describes sub-tabs, picks items for bulk disassembly and turns change answers into result rows.
 */
#include "features/items/inventory/InventoryControlContext.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "data/rows/GameStorageSlotData.h"
#include "data/rows/GameStorageUIData.h"
#include "engine/core/Log.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"

namespace {

constexpr const char* kTag = "inventory";
constexpr int kEnableDisassemble = 1;  // ItemEnable.Disassemble
// More result rows than one disassembly can yield are not listed.
constexpr std::size_t kMaxChangedItems = 500;

// tabName is a key for looking up item types in GameStorageUIData, not a text for the player.
struct SubTabLook {
  InventorySubTabType type;
  const char* tabName;
  const char* iconPath;
};

// The attribute sub-tabs have no row, so FindLook returns null for them. The size must match the
// rows: raising 11 without adding one leaves an entry with null pointers, which must not reach
// std::string.
constexpr std::array<SubTabLook, 11> kSubTabLooks{{
    {InventorySubTabType::ALL, "all", ""},
    {InventorySubTabType::WEAPON, "weapon", "UI/Mirel2/Inventory/qb_inventory_weapon.png"},
    {InventorySubTabType::ARMOR, "armor", "UI/Mirel2/Inventory/qb_inventory_armor.png"},
    {InventorySubTabType::ACCESSORY, "accessory", "UI/Mirel2/Inventory/qb_inventory_accessory.png"},
    {InventorySubTabType::CONSUME, "consume", "UI/Mirel2/Inventory/qb_inventory_contentsMaterial.png"},
    {InventorySubTabType::MATERIAL, "material", "UI/Mirel2/Inventory/qb_inventory_rawmaterial.png"},
    {InventorySubTabType::CONTENTS_MATERIAL, "contentsMaterial", "UI/Mirel2/Inventory/qb_inventory_contentsMaterial.png"},
    {InventorySubTabType::RAW_MATERIAL, "rawmaterial", "UI/Mirel2/Inventory/qb_inventory_rawmaterial.png"},
    {InventorySubTabType::HOUSE, "house", "UI/Mirel2/Inventory/qb_inventory_house.png"},
    {InventorySubTabType::FURNITURE, "furniture", "UI/Mirel2/Inventory/qb_inventory_furniture.png"},
    {InventorySubTabType::LANDSCAPE, "landscape", "UI/Mirel2/Inventory/qb_inventory_landscape.png"},
}};

const SubTabLook* FindLook(InventorySubTabType type) {
  for (const SubTabLook& look : kSubTabLooks) {
    if (look.type == type) return &look;
  }
  return nullptr;
}

// Relies on the attribute enumerators forming one unbroken run from FIRE to DARK. FilterBySubTab
// also compares their values directly with an item's attribute, so renumbering them changes which
// items are kept.
bool IsAttributeSubTab(InventorySubTabType type) {
  const int v = static_cast<int>(type);
  return v >= static_cast<int>(InventorySubTabType::ATTRIBUTE_FIRE) &&
         v <= static_cast<int>(InventorySubTabType::ATTRIBUTE_DARK);
}

// Anything not named falls through to "dark", so callers have to test IsAttributeSubTab first.
const char* ElementName(InventorySubTabType type) {
  switch (type) {
    case InventorySubTabType::ATTRIBUTE_FIRE: return "fire";
    case InventorySubTabType::ATTRIBUTE_WATER: return "water";
    case InventorySubTabType::ATTRIBUTE_WIND: return "wind";
    case InventorySubTabType::ATTRIBUTE_LIGHT: return "light";
    default: return "dark";
  }
}

}  // namespace

// Each filter is built on the list before it, so the members must stay declared in the order
// source, screen, sub-tab. The lambdas hold this, so the object must stay at one address.
InventoryControlContext::InventoryControlContext(MirelItemQueryManager* itemModel)
    : itemModel_(itemModel),
      source_(AccessOf(itemModel), static_cast<std::int32_t>(InvenType::None)),
      screenFiltered_(source_),
      subTabFiltered_(screenFiltered_) {
  // The screen's filter and the sub-tab are read when the list is made.
  screenFiltered_.SetSelect([this](ItemList list) {
    // Without a screen filter the result is an empty list, not the unfiltered one.
    return OnGetFilteredItemListFuction ? OnGetFilteredItemListFuction(std::move(list)) : ItemList();
  });
  subTabFiltered_.SetSelect([this](ItemList list) {
    // Index 0 passes everything through, whatever type SubTabTypes holds there; other indexes go
    // through the type filter.
    return !list.empty() && categoryIndex != 0 ? GetTabFilteredItemList(list) : list;
  });
}

ItemQueryList::Access InventoryControlContext::AccessOf(MirelItemQueryManager* itemModel) {
  return itemModel ? itemModel->ListAccess() : ItemQueryList::Access{};
}

// The registered handler holds this and must not outlive it. The manager is not owned and has to
// be alive here if the list is still listening.
InventoryControlContext::~InventoryControlContext() { StopListeningItemListAnswers(); }

void InventoryControlContext::SetItemModel(MirelItemQueryManager* itemModel) {
  if (itemModel == itemModel_) return;
  // Must run while itemModel_ still points at the old manager, because the handle belongs to that
  // manager's event. A list already on screen then listens to the new one at once.
  StopListeningItemListAnswers();
  itemModel_ = itemModel;
  source_.SetAccess(AccessOf(itemModel));
  if (shown_) ListenItemListAnswers();
}

void InventoryControlContext::ListenItemListAnswers() {
  // A non-zero handle means the handler is already registered, so showing the list twice does not
  // deliver an answer twice.
  if (!itemModel_ || itemListHandle_ != 0) return;
  itemListHandle_ = itemModel_->EventItemListRes().Add([this](const KVNF::sc_management_item_list_res& res) {
    if (OnResponseItemList) OnResponseItemList(res);
  });
}

void InventoryControlContext::StopListeningItemListAnswers() {
  if (itemModel_ && itemListHandle_ != 0) itemModel_->EventItemListRes().Remove(itemListHandle_);
  itemListHandle_ = 0;
}

const InventoryControlContext::ItemList* InventoryControlContext::FilteringListItem() const {
  if (!filtering_) return nullptr;
  return shownItems_ ? &shownItems_->Items() : &subTabFiltered_.Items();
}

void InventoryControlContext::SetInvenControlType(InventoryControlType type) {
  mode_ = &InventoryScreenMode::Of(type);
  if (mode_->isBagScreen) _updateChecker.Active = true;
}

bool InventoryControlContext::OnInitialize(InventoryControlType controlType) {
  // The first call wins: a later one returns false and leaves the control type as it was.
  if (isInit_) return false;
  SetInvenControlType(controlType);
  isInit_ = true;
  return true;
}

void InventoryControlContext::OnListShown(std::function<void(const google::protobuf::Message&)> onReceive) {
  // The screens show their lists without a handler of their own (the face's
  // show passes none); storing that would drop the handler a screen set at
  // set-up, so only a given handler replaces it.
  if (onReceive) OnResponseItemList = std::move(onReceive);
  // Remembered so that SetItemModel knows to listen again when the manager is replaced during a
  // show.
  shown_ = true;
  ListenItemListAnswers();
  if (mode_->isBagScreen) {
    IsOpenContentDisassemble = TutorialsFace::Get().IsOpenContents(kItemDismantleContents);
  }
}

void InventoryControlContext::OnListHidden() {
  shown_ = false;
  StopListeningItemListAnswers();
  if (OnHideEvent) {
    // The hook is moved out and cleared before it runs, so it fires once per assignment. A hook
    // that sets a new OnHideEvent therefore neither destroys itself while running nor loses the
    // new one.
    auto hook = std::move(OnHideEvent);
    OnHideEvent = nullptr;
    hook();
  }
  IsOpenContentDisassemble = false;
}

InventoryControlContext::InvenType InventoryControlContext::ListInvenType(InventoryBagType bag) {
  switch (bag) {
    case InventoryBagType::Inventory: return InvenType::CharInven;
    case InventoryBagType::Costume: return InvenType::CostumeInven;
    case InventoryBagType::ContentsMaterial: return InvenType::RawMaterial;
    case InventoryBagType::Housing: return InvenType::Housing;
    default: return InvenType::None;
  }
}

InventoryControlContext::InvenType InventoryControlContext::GetCurrentInvenType() const {
  // Unknown bags fall back to the character inventory here, whereas CheckUpdateInvenItems uses
  // ListInvenType directly and lists nothing for them.
  const InvenType listed = ListInvenType(BagType);
  return listed == InvenType::None ? InvenType::CharInven : listed;
}

// True means the rebuild can be skipped: the guard is active, sub-tab, bag and counter are
// unchanged, and no tutorial is playing. A new sub-tab or bag stores all three values and forces a
// rebuild. If the stored counter is 7, a call with 7 skips; a call with 8 stores 8 and rebuilds,
// and the next call with 8 skips.
bool InventoryControlContext::SkipByGuard(std::int64_t refreshCount) {
  if (!_updateChecker.Active) return false;
  const InventorySubTabType subTab = GetSubTabType();
  if (_updateChecker._subTabType == subTab && _updateChecker._upperTabIndex == BagType) {
    const bool same = _updateChecker._itemRefreshCount == refreshCount;
    _updateChecker._itemRefreshCount = refreshCount;
    return same && !TutorialsFace::Get().IsPlayingAll();
  }
  _updateChecker._subTabType = subTab;
  _updateChecker._upperTabIndex = BagType;
  _updateChecker._itemRefreshCount = refreshCount;
  return false;
}

bool InventoryControlContext::CheckUpdateInvenItems() {
  // Leaving before the guard runs keeps a call without a filter from being recorded as a rebuild.
  if (!OnGetFilteredItemListFuction) return false;
  // The bag None has no inventory of its own: it lists nothing.
  source_.SetInvenType(static_cast<std::int32_t>(ListInvenType(BagType)));
  const MirelItemQuery* query = itemModel_ ? itemModel_->GetItemQuery(ListInvenType(BagType)) : nullptr;
  // A bag without a query reports -1, so under an active guard repeated calls for it count as
  // unchanged.
  if (SkipByGuard(query ? query->RefreshContext() : -1)) return false;
  // categoryIndex and the screen's callback are read inside the lambdas, where the lists cannot
  // notice a change. Without these calls a switch of sub-tab could leave the old items in place.
  screenFiltered_.Invalidate();
  subTabFiltered_.Invalidate();
  filtering_ = true;
  const int shown = static_cast<int>(subTabFiltered_.Items().size());
  // Index 0 sets the total and takes the storage's full slot count; other sub-tabs get as many
  // slots as items. With 40 items in all and 12 kept on sub-tab 2, slotMaxCount_ becomes 12 while
  // HaveTotalItemCount stays at the 40 counted on index 0.
  if (categoryIndex == 0) {
    HaveTotalItemCount = shown;
    slotMaxCount_ = GameStorageSlotData::GetSlotMaxCount(kCharacterInventoryStorage);
  } else {
    slotMaxCount_ = shown;
  }
  if (mode_->opensEverySlot) openSlotCount_ = slotMaxCount_;
  return true;
}

InventoryControlContext::ItemList InventoryControlContext::GetTabFilteredItemList(const ItemList& list) const {
  return FilterBySubTab(list, GetSubTabType());
}

// Both branches keep the incoming order and drop null entries. Item types are matched by exact
// string.
InventoryControlContext::ItemList InventoryControlContext::FilterBySubTab(const ItemList& list,
                                                                          InventorySubTabType subTab) {
  ItemList kept;
  if (IsAttributeSubTab(subTab)) {
    for (const Item& item : list) {
      if (item && item->attribute() == static_cast<int>(subTab)) kept.push_back(item);
    }
    return kept;
  }
  const GameStorageUIData::TypeList& types = GameStorageUIData::FindAllTypeList(GetSubTabTypeToTabName(subTab));
  for (const Item& item : list) {
    if (!item) continue;
    const std::string& type = item->itemType();
    if (std::any_of(types.begin(), types.end(), [&](const NullableString& t) { return t.str() == type; })) {
      kept.push_back(item);
    }
  }
  return kept;
}

InventorySubTabType InventoryControlContext::GetSubTabType() const {
  // An index outside SubTabTypes, which includes 0 while that list is empty, gives NONE instead of
  // reading past the end.
  if (categoryIndex < 0 || categoryIndex >= static_cast<int>(SubTabTypes.size())) return InventorySubTabType::NONE;
  return SubTabTypes[static_cast<std::size_t>(categoryIndex)];
}

std::string InventoryControlContext::GetSubTabTypeToTabName(InventorySubTabType subTabType) {
  const SubTabLook* look = FindLook(subTabType);
  return look ? look->tabName : "";
}

std::string InventoryControlContext::GetSecondTabName() const { return GetSubTabTypeToTabName(GetSubTabType()); }

bool InventoryControlContext::HasBottomButtons() const { return mode_->hasBottomButtons; }

bool InventoryControlContext::IsSortButtonView() const {
  // Three bags refuse sorting outright and the main bag depends on sub-tab and screen mode; other
  // bag values show the button without asking the mode.
  switch (BagType) {
    case InventoryBagType::Costume:
    case InventoryBagType::ContentsMaterial:
    case InventoryBagType::Housing: return false;
    case InventoryBagType::Inventory: break;
    default: return true;
  }
  return GetSecondTabName() != "material" && mode_->offersSort;
}

bool InventoryControlContext::IsCanDisassemble() const {
  return BagType == InventoryBagType::Inventory || BagType == InventoryBagType::Costume;
}

std::string InventoryControlContext::CapacityString() {
  // This call also changes state: the open slot count is refreshed from the character inventory,
  // whichever bag is shown. Without a model the last value stays. A total of 12 with 30 open slots
  // reads "12 / 30".
  if (itemModel_) openSlotCount_ = itemModel_->GetItemCapacity(InvenType::CharInven);
  return fmt::format("{0} / {1}", HaveTotalItemCount, openSlotCount_);
}

void InventoryControlContext::SetDisassembleChangedItems(const KVNF::sc_management_item_change_res& res) {
  ItemChangeList = ChangedItemsOf(res);
}

std::vector<ItemChangeStruct> InventoryControlContext::ChangedItemsOf(const KVNF::sc_management_item_change_res& res) {
  std::vector<ItemChangeStruct> changed;
  for (const KVNF::ItemChange& change : res.item_update_list()) {
    // A count of 0 is accepted: key 5 with count 0 is listed, while key 0 or count -1 is logged
    // and skipped.
    if (change.key() <= 0 || change.count() < 0) {
      engine::Log::Warning(kTag, "a changed item with key {} and count {} is left out", change.key(), change.count());
      continue;
    }
    // Tested after the row check, so skipped rows do not use up the bound. With 502 valid rows,
    // 500 are kept and one warning is logged, because the loop ends here.
    if (changed.size() >= kMaxChangedItems) {
      engine::Log::Warning(kTag, "an item change lists more than {} items; the rest are left out", kMaxChangedItems);
      break;
    }
    ItemChangeStruct entry;
    entry.key = change.key();
    entry.tier = change.tier();
    entry.rarity = change.rarity();
    entry.count = change.count();
    changed.push_back(entry);
  }
  return changed;
}

bool InventoryControlContext::SelectAllDisassembleFilter(const KVNFCopyClass::InvenItem& item) const {
  // Every condition has to hold, and an elv of 1 or more rules the item out. The four helper
  // checks fail without a controlled actor, so nothing is selected then.
  return DEZExtensions::IsEquipMent(&item) && item.elv() < 1 && IsSuitableItem(item) &&
         DEZExtensions::IsEnable(item.record(), kEnableDisassemble) && IsCheckExcludeTradeableItem(item) &&
         IsCheckExcludeAppraisableItem(item) && IsCheckExcludeCollectibleItem(item);
}

bool InventoryControlContext::IsSuitableItem(const KVNFCopyClass::InvenItem& item) {
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() && actors.IsInDisassembleOption(item.rarity(), item.tier());
}

bool InventoryControlContext::IsCheckExcludeTradeableItem(const KVNFCopyClass::InvenItem& item) {
  ActorsFace& actors = ActorsFace::Get();
  // Refuses an item when the exclude option is on and the item is tradeable; with the option off,
  // tradeable items pass. The next two checks follow the same pattern.
  return actors.HasControlActor() && (!actors.IsInExcludeTradeableItemOption() || !item.isTradeable());
}

bool InventoryControlContext::IsCheckExcludeAppraisableItem(const KVNFCopyClass::InvenItem& item) {
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() && (!actors.IsInExcludeAppraisableItemOption() || !item.isAppraisable());
}

bool InventoryControlContext::IsCheckExcludeCollectibleItem(const KVNFCopyClass::InvenItem& item) {
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() && (!actors.IsInExcludeCollectibleItemOption() || !item.isCollectable());
}

bool InventoryControlContext::TryGetSubInventoryTabs(const std::vector<InventorySubTabType>& subTabTypes,
                                                     SubTabLooks& looks) {
  // On success the four vectors have equal length and share one index per sub-tab. On failure they
  // hold the entries before the failing type, so the result is not usable as a full row.
  looks = {};
  for (InventorySubTabType subTab : subTabTypes) {
    std::string name, icon;
    bool showName = false;
    engine::Sprite* sprite = nullptr;
    if (!TryGetSubInventoryTab(subTab, name, icon, showName, sprite)) return false;
    looks.names.push_back(name);
    looks.iconPaths.push_back(icon);
    looks.showNames.push_back(showName);
    looks.sprites.push_back(sprite);
  }
  return true;
}

bool InventoryControlContext::TryGetSubInventoryTab(InventorySubTabType subTabType, std::string& tabName,
                                                    std::string& iconPath, bool& isShowTabName,
                                                    engine::Sprite*& iconSprite) {
  // Outputs are reset first, so neither a failure nor a branch that fills just some of them leaves
  // values from an earlier call.
  tabName.clear();
  iconPath.clear();
  isShowTabName = false;
  iconSprite = nullptr;
  // Has to come before FindLook, which has no row for these types and would turn them into a
  // failure. The result is true whatever sprite comes back.
  if (IsAttributeSubTab(subTabType)) {
    iconSprite = ClientCoreFace::Get().GetAttributeSprite(ElementName(subTabType));
    return true;
  }
  // ALL does have a table row, but with an empty icon path, so it is caught here and shown by name
  // instead.
  if (subTabType == InventorySubTabType::ALL) {
    tabName = StringsFace::Text("searchUI_ALL");
    isShowTabName = true;
    return true;
  }
  const SubTabLook* look = FindLook(subTabType);
  if (!look) return false;
  iconPath = look->iconPath;
  return true;
}
