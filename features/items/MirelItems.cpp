/*
 * Ties the item features together behind one object: the query manager, the change requests, cool
 * times, worn equipment, fast equip, use items and the screens. The constructor starts the
 * manager, registers templates, wires the inventory and hooks the scene events; the destructor
 * takes back the pointers to its members that the screens were given. Item changes flow from the
 * manager's events to FollowEquipment, the potion choice and fast equip. Most other methods
 * convert plain integers to the enums of the inner classes, or find a component on a scene object
 * and do nothing when it is missing.
 */
#include "features/items/MirelItems.h"

#include <algorithm>
#include <utility>

#include "assets/InventoryIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/items/box/UIBoxOpenPanel.h"
#include "features/items/drop/MirelDropItem.h"
#include "features/items/drop/MirelItemTrail.h"
#include "actor/equipment/EquipItemSortType.h"
#include "features/items/fastequip/UIFastEquipPopup.h"
#include "features/items/inventory/InventoryControlContext.h"
#include "features/items/inventory/InventoryItemControl.h"
#include "features/items/inventory/InventoryItemControlFactory.h"
#include "features/items/inventory/UIAutoDisassemblePopup.h"
#include "features/items/inventory/UIItemExcludeFilterPopup.h"
#include "features/items/inventory/screen/Inventory.h"
#include "features/items/inventory/screen/UIInventoryControl.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/items/inventory/screen/UIInventoryPanel.h"
#include "features/items/presets/UIEquipPreset.h"
#include "features/items/presets/UIEquipPresetPanel.h"
#include "features/items/storage/UIItemStorageControl.h"
#include "features/items/storage/UIItemStoragePanel.h"
#include "features/items/use/UISelectItemPanelTemplate.h"
#include "net/connector/records/control.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/Shortcut.h"
#include "services/ActorsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/itemicon/InventoryItemEffect.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIInvenItemForRecyclingListItem.h"
#include "ui/widgets/itemicon/UIInvenItemPopupSlot.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"

using Core::UI::ViewTemplates;

using Define::Inventory::InvenType;
using Define::Inventory::ItemSubscribeType;

namespace {

// A group of item lists the query manager subscribes together.
bool IsQueryGroup(int queryType) {
  using QueryType = MirelItemQueryManager::ItemSubscribeQueryType;
  // Both ends are included, so the check relies on the enum's order: a group declared before
  // Inventory or after Mannequin would be refused until this range is changed.
  return queryType >= static_cast<int>(QueryType::Inventory) && queryType <= static_cast<int>(QueryType::Mannequin);
}

// Lists the accepted types one by one, so None and any number without a case here give false. A
// new type has to be added to the switch, or SetSubscribeStatus turns it away.
bool IsSubscribeType(int id) {
  switch (static_cast<ItemSubscribeType>(id)) {
    case ItemSubscribeType::Common:
    case ItemSubscribeType::Common_User:
    case ItemSubscribeType::Inventory:
    case ItemSubscribeType::Depository:
    case ItemSubscribeType::PrivateShopSell:
    case ItemSubscribeType::PrivateShopSellCalculate:
    case ItemSubscribeType::RawMaterial:
    case ItemSubscribeType::Housing:
    case ItemSubscribeType::Mannequin:
    case ItemSubscribeType::ExchangeSell:
    case ItemSubscribeType::ExchangeSettlement:
    case ItemSubscribeType::ExchangeRecordSettlement:
    case ItemSubscribeType::CostumeInven: return true;
    case ItemSubscribeType::None: break;
  }
  return false;
}

}  // namespace

void MirelItems::RegisterTemplates() {
  ViewTemplates::Register<UIInvenItemTemplate>(kInvenItemBuilder);
  ViewTemplates::Register<UIBoxOpenPanel>(kBoxOpenPanelBuilder);
  ViewTemplates::Register<UIFastEquipPopup>();
  ViewTemplates::Register<UIEquipPresetPanel>();
  engine::TemplateRegistry::Register(kInvenItemCloseBtnBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    // The transform is swapped first, because the button is then built on this same root.
    root.ReplaceTransform<engine::RectTransform>();
    UIInvenItemTemplate::BuildCloseButton(root);
  });
  ViewTemplates::Register<UIInventoryPanel>(kInventoryPanelBuilder);
  ViewTemplates::Register<UIItemStoragePanel>(kItemStoragePanelBuilder);
  ViewTemplates::Register<UIAutoDisassemblePopup>(kAutoDisassemblePopupBuilder);
  ViewTemplates::Register<UIItemExcludeFilterPopup>(kExcludeFilterPopupBuilder);
}

MirelItems::MirelItems()
    : coolTimes_([this](std::int64_t id, std::string& sort, std::string& type) {
        // Only the CharInven list is searched. An item held elsewhere, or one without a data row,
        // gives false and leaves sort and type as they were.
        const auto item = manager_.GetItem(InvenType::CharInven, id);
        if (!item || !item->itemData()) return false;
        sort = item->sort();
        type = item->itemType();
        return true;
      }),
      changeControl_(manager_, [this](const KVNFCopyClass::InvenItem& item) { return coolTimes_.IsCoolTime(item); }) {
  manager_.Start();
  // Changes in the CharInven list are what drive the worn equipment; other lists do not lead to
  // FollowEquipment from here.
  manager_.GetItemQuery(InvenType::CharInven)->AddChangedItemEvent([this] { FollowEquipment(); });
  RegisterTemplates();
  WireInventory();
  UISelectItemPanelTemplate::Register();
  // The potion choice is kept current from two sides: a set item updates its entry, and a deleted
  // one is taken out by id.
  manager_.ItemCommon().EventSetItem().Add([this](const KVNF::InvenItem& item) { selectPotion_.UpdatePotionItem(item); });
  manager_.ItemCommon().EventDeletedItem().Add([this](std::int64_t id) { selectPotion_.RemovePotionItem(id); });
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] {
                                         // Start has already run in the constructor and runs again
                                         // when the main scene starts, so it has to bear repeated
                                         // calls.
                                         manager_.Start();
                                         preset_.Start();
                                       }});
  // These three callbacks are assigned rather than added, and fast equip is what they feed. The
  // inventory type goes over as an integer.
  manager_.onAddedItem = [this](InvenType type, const KVNF::InvenItem& item) {
    fastEquip_.OnAddedItemEvent(static_cast<int>(type), item);
  };
  manager_.onUpdateItem = [this](InvenType type, const KVNF::InvenItem& item) {
    fastEquip_.OnUpdatedItemEvent(static_cast<int>(type), item);
  };
  manager_.onRemoveItem = [this](std::int64_t id) { fastEquip_.OnRemoveItemEvent(id); };
  // Fast equip, the drop items and the trails live from the scene's start to its end, while the
  // item lists are cleared at unload. Something added to one side of this pair needs its
  // counterpart on the other.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start =
                                                                 [this] {
                                                                   fastEquip_.Listen();
                                                                   MirelDropItem::Init();
                                                                   MirelItemTrail::Init();
                                                                 },
                                                             .update = [this](float dt) { fastEquip_.ManualUpdate(dt); },
                                                             .unload = [this] { manager_.Clear(); },
                                                             .end =
                                                                 [this] {
                                                                   fastEquip_.Clear();
                                                                   coolTimes_.Clear();
                                                                   MirelDropItem::Clear();
                                                                   MirelItemTrail::Cleanup();
                                                                   // The instance is asked for only if there is one
                                                                   // already; there is nothing to clear otherwise.
                                                                   if (InventoryItemEffect::IsCheckInstance()) InventoryItemEffect::Instance()->Clear();
                                                                 }});
}

MirelItems::~MirelItems() {
  // The drop listeners added through this face go with it.
  while (!dropHandles_.empty()) RemoveDropItemEvent(dropHandles_.begin()->first);
  // The screen's list lets go of the item model before it goes.
  if (UIInventoryPanel* panel = UIInventoryPanel::GetDefault()) {
    if (UIInventoryControl* list = panel->InventoryControl()) list->SetItemModel(nullptr, nullptr);
  }
  // Withdraws the pointers WireInventory gave to the panel class itself, apart from those in the
  // list of an open panel, so that a panel made later does not pick up members that are gone.
  UIInventoryPanel::SetItemModel(nullptr, nullptr);
  // Lists built by BuildInventoryControl sit in other screens and may have been destroyed before;
  // their Ref then gives null and is passed over.
  for (const engine::Ref<UIInventoryControl>& embedded : embeddedControls_) {
    if (UIInventoryControl* list = embedded.Get()) list->SetItemModel(nullptr, nullptr);
  }
  // The storage screen has two lists, the bag and the storage itself, and both point to the item
  // model.
  if (UIItemStoragePanel* storage = UIItemStoragePanel::GetDefault()) {
    if (UIInventoryControl* bag = storage->uiInventoryControl.Get()) bag->SetItemModel(nullptr, nullptr);
    if (UIItemStorageControl* list = storage->uiItemStorageControl.Get()) list->SetItemModel(nullptr, nullptr);
  }
  // The click control is shared through the factory and can outlive this object, while the opener
  // captures this.
  if (auto inventory = InventoryClickControl()) inventory->SetBoxOpener(nullptr);
}

// Null when the factory has no control for the inventory or one of another class, so callers test
// the result before use.
std::shared_ptr<InventoryItemControl> MirelItems::InventoryClickControl() {
  return std::dynamic_pointer_cast<InventoryItemControl>(InventoryItemControlFactory::Get(InventoryControlType::Inventory));
}

void MirelItems::WireInventory() {
  // Known by its name before the play scene starts, whose UI set-up makes
  // the default inventory screen (the keyboard's key toggles only that one).
  UIInventoryPanel::Register();
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::Inventory::Inventory>();
  // Hands out plain pointers to members, which is why the destructor has to set them back to null.
  UIInventoryPanel::SetItemModel(&manager_, &changeControl_);
  UIItemStoragePanel::Register();
  auto inventory = InventoryClickControl();
  // Only the box opener depends on the click control, so leaving here skips nothing else. Wiring
  // added later that does not need it belongs above this line.
  if (!inventory) return;
  // A package of several pieces opens through the box-open panel, with the
  // count chosen there.
  inventory->SetBoxOpener([this](int packageType, const std::shared_ptr<KVNFCopyClass::InvenItem>& item) {
    if (!item) return;
    // The panel answers after this call has returned, so the package type and the shared item are
    // captured by value. The shared pointer keeps the item alive until a count is chosen.
    ShowBoxOpenPanel(*item, [this, packageType, item](std::int64_t count) {
      changeControl_.NetSendUsePackageItem(packageType, *item, count);
    });
  });
}

// Only the records of the player's own equipment count: a potion on a
// quick slot is held as equipped too, yet not worn.
void MirelItems::FollowEquipment() {
  std::vector<MirelItemQueryManager::Item> equipped = manager_.GetEquippedItemList();
  // An item without a data row is dropped too, as its place in the equipment cannot be known.
  std::erase_if(equipped, [](const MirelItemQueryManager::Item& item) {
    const std::shared_ptr<const GameItemData> row = item->itemData();
    // The range is half open: WEAPON itself counts as equipment, MAX does not.
    return !row || row->equipItemSortType < EquipItemSortType::WEAPON ||
           row->equipItemSortType >= EquipItemSortType::MAX;
  });
  // The ids are gathered first and removed afterwards, so the worn list is not changed while it is
  // being walked.
  std::vector<std::int64_t> gone;
  for (const MirelEquipItem* entry : worn_.GetItemList()) {
    const bool kept = std::any_of(equipped.begin(), equipped.end(),
                                  [&](const MirelItemQueryManager::Item& item) { return item->Id() == entry->instanceId; });
    if (!kept) gone.push_back(entry->instanceId);
  }
  for (std::int64_t id : gone) worn_.RemoveItem(id);
  // Runs for items that were worn before as well, so that a new colour or key on the same id
  // reaches the worn list.
  for (const MirelItemQueryManager::Item& item : equipped) {
    const auto& color = item->record().item().color();
    std::vector<std::uint32_t> colors(color.begin(), color.end());
    worn_.Updatetem(item->Id(), item->Key(), &colors);
  }
  // Plain copies are taken from the worn entries, so the comparison and the kept list do not
  // depend on pointers into worn_.
  std::vector<ActorsFace::WornItem> wornItems;
  for (const MirelEquipItem* entry : worn_.GetItemList()) {
    wornItems.push_back({entry->instanceId, entry->Key, entry->itemColor.ColorList()});
  }
  const auto same = [](const ActorsFace::WornItem& a, const ActorsFace::WornItem& b) {
    return a.id == b.id && a.key == b.key && a.colors == b.colors;
  };
  // Most item changes leave the equipment as it is, and those stop here. With both ends given,
  // std::equal also compares lengths, so going from {A} to {A, B} counts as a change; a new order
  // of the same items does too.
  if (std::equal(wornItems.begin(), wornItems.end(), lastWorn_.begin(), lastWorn_.end(), same)) return;
  // Stored before the actor is told, so if that call leads back here the same list ends at the
  // comparison instead of being sent again.
  lastWorn_ = wornItems;
  ActorsFace::Get().FollowControlActorEquipment(wornItems);
}

// The integer is cast without a range check, and callers in this class test the result for null.
MirelItemQuery* MirelItems::QueryOf(std::int32_t invenType) const {
  return manager_.GetItemQuery(static_cast<InvenType>(invenType));
}

// ---- drop items ----

bool MirelItems::CreateDropItem(MirelDropItemRequest request) { return MirelDropItem::Create2(request); }

int MirelItems::AddDropItemTrailEvent(
    std::function<void(int dropType, const engine::Vector3& worldPosition, engine::Transform* target)> onTrail) {
  // An empty listener is refused with 0, which callers can read as nothing to remove later.
  if (!onTrail) return 0;
  const engine::EventToken token = MirelDropItem::EventDoTrail().Add(
      [onTrail = std::move(onTrail)](DropType type, const engine::Vector3& at, engine::Transform* target) {
        onTrail(static_cast<int>(type), at, target);
      });
  const int handle = nextHandle_++;
  // The flag records which event the token belongs to: true for the trail event, false for the
  // skip event. RemoveDropItemEvent would otherwise not know where to give the token back.
  dropHandles_[handle] = {true, token};
  return handle;
}

int MirelItems::AddSkipDropItemEvent(std::function<void(int dropType, std::int64_t dropActorId)> onSkip) {
  if (!onSkip) return 0;
  const engine::EventToken token = MirelDropItem::EventSkipDropItem().Add(
      [onSkip = std::move(onSkip)](DropType type, std::int64_t actorId) { onSkip(static_cast<int>(type), actorId); });
  // Drop listeners and changed-item listeners draw from the same counter, so a handle given to the
  // wrong remove method finds no entry there instead of removing someone else's listener.
  const int handle = nextHandle_++;
  dropHandles_[handle] = {false, token};
  return handle;
}

// An unknown handle, or one removed before, is ignored, so removing twice does no harm. The entry
// is erased last because the token is read from it.
void MirelItems::RemoveDropItemEvent(int handle) {
  auto it = dropHandles_.find(handle);
  if (it == dropHandles_.end()) return;
  if (it->second.first) MirelDropItem::EventDoTrail().Remove(it->second.second);
  else MirelDropItem::EventSkipDropItem().Remove(it->second.second);
  dropHandles_.erase(it);
}

void MirelItems::SetIngameShopItemRewardByActorEvent(const std::string& reasonValue1,
                                                     const std::vector<ItemChangeStruct>& changes) {
  MirelItemQueryManager::SetIngameShopItemRewardByActorEvent(reasonValue1, &changes);
}

// ---- the item query manager ----

void MirelItems::SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& req) {
  manager_.SendRelayStarReqSubscribe(req);
}

void MirelItems::CheckRelayStartRes() { manager_.CheckRelayStartRes(); }

void MirelItems::SetSubscribeData(const KVNF::InvenItemQueryResult& result, bool isRelayStart) {
  manager_.SetSubscribeData(result, isRelayStart);
}

void MirelItems::UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& item) {
  manager_.UpdateSubscribeData(item, nullptr);
}

void MirelItems::ClearSubscribeID() { manager_.SubscribeController().ClearSubscribeID(); }

void MirelItems::SetSubscribeStatus(int id, bool active) {
  // Checked before the cast, so the controller is given only types named in IsSubscribeType.
  if (!IsSubscribeType(id)) {
    engine::Log::Warning("Items", "refused the state of the unknown subscription {}", id);
    return;
  }
  manager_.SubscribeController().SetSubscribeStatus(static_cast<ItemSubscribeType>(id), active);
}

// On an unknown group the request is not sent and onAnswer does not run, so a caller must not wait
// on it without a valid group.
void MirelItems::SendSubscribeReq(int queryType, std::function<void()> onAnswer) {
  using QueryType = MirelItemQueryManager::ItemSubscribeQueryType;
  if (!IsQueryGroup(queryType)) {
    engine::Log::Warning("Items", "refused the subscription of the unknown list group {}", queryType);
    return;
  }
  manager_.SendSubscribeReq(
      static_cast<QueryType>(queryType),
      [onAnswer = std::move(onAnswer)](const KVNF::sc_management_item_list_res& /*res*/) {
        if (onAnswer) onAnswer();
      },
      false, false);
}

void MirelItems::SendUnSubScribeReq(int queryType) {
  // The same range test as for subscribing, so a group accepted there can also be released here.
  if (!IsQueryGroup(queryType)) {
    engine::Log::Warning("Items", "refused the unsubscription of the unknown list group {}", queryType);
    return;
  }
  manager_.SendUnSubScribeReq(static_cast<MirelItemQueryManager::ItemSubscribeQueryType>(queryType));
}

void MirelItems::GetCurrencyItemInfo(std::int32_t itemKey,
                                     std::function<void(std::shared_ptr<KVNFCopyClass::InvenItem>)> onResult) {
  // The inner callback lends the item by reference, so the caller is given a shared copy that it
  // can keep.
  manager_.CurrencyInfo().GetCurrenyItemInfo(itemKey, [onResult = std::move(onResult)](const KVNFCopyClass::InvenItem& item) {
    if (onResult) onResult(std::make_shared<KVNFCopyClass::InvenItem>(item));
  });
}

std::int64_t MirelItems::GetHaveInvenItemTotalCount(std::int32_t itemKey) {
  // The flag is the only difference from GetHaveInvenItemCount, so the two can give different
  // numbers for one key.
  return manager_.GetHaveInvenItemCount(itemKey, true);
}

std::int64_t MirelItems::GetHaveInvenItemCount(std::int32_t itemKey) {
  return manager_.GetHaveInvenItemCount(itemKey, false);
}

std::shared_ptr<KVNF::InvenItem> MirelItems::GetItem(std::int32_t invenType, std::int64_t instanceId) {
  const auto item = manager_.GetItem(static_cast<InvenType>(invenType), instanceId);
  // A fresh copy of the record: changing it does not reach the item model, and later updates of
  // the model do not show in it. Null when the item is not found.
  return item ? std::make_shared<KVNF::InvenItem>(item->record()) : nullptr;
}

// Returns a pointer to the query's own list, not a copy, so it shows later changes and must not
// outlive this object. Null means there is no such list, which is different from an empty one.
const std::vector<std::shared_ptr<KVNF::InvenItem>>* MirelItems::GetInvenItemList(std::int32_t invenType) {
  const MirelItemQuery* query = QueryOf(invenType);
  return query ? &query->GetRecordList() : nullptr;
}

const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>* MirelItems::GetInvenItems(std::int32_t invenType) {
  const MirelItemQuery* query = QueryOf(invenType);
  return query ? &query->GetList() : nullptr;
}

int MirelItems::GetInvenMaxCount(std::int32_t invenType) {
  return manager_.GetItemCapacity(static_cast<InvenType>(invenType));
}

void MirelItems::SetInvenMaxCount(std::int32_t invenType, int capacity) {
  manager_.SetItemCapacity(static_cast<InvenType>(invenType), capacity);
}

int MirelItems::AddChangedItemEvent(std::int32_t invenType, std::function<void()> onChanged) {
  MirelItemQuery* query = QueryOf(invenType);
  // onChanged is moved only when there is a query to take it. A missing query and a registration
  // that gives 0 look the same to the caller.
  const int own = query ? query->AddChangedItemEvent(std::move(onChanged)) : 0;
  if (own == 0) return 0;
  const int handle = nextHandle_++;
  // The query's own handle may repeat between queries, so it is kept together with its query under
  // a new number. If two queries both return 1, they still get separate handles here, for example
  // 7 and 8.
  changedHandles_.emplace(handle, std::make_pair(query, own));
  return handle;
}

void MirelItems::RemoveChangedItemEvent(int handle) {
  auto it = changedHandles_.find(handle);
  if (it == changedHandles_.end()) return;
  // Uses the query pointer stored when the listener was added, without looking it up again, so the
  // queries must stay in place for as long as handles are out.
  it->second.first->RemoveChangedItemEvent(it->second.second);
  changedHandles_.erase(it);
}

std::int32_t MirelItems::GetInvenTypeByItemId(std::int64_t id) {
  return static_cast<std::int32_t>(manager_.GetInvenTypeByItemId(id));
}

std::int64_t MirelItems::SendItemChange(
    const ItemChangeRequest& request, std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
    bool busyIndicator) {
  return manager_.SendItemChange(request, std::move(onAnswer), busyIndicator);
}

std::int64_t MirelItems::SendItemInfo(const KVNF::cs_management_item_info_req& req,
                                      std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer,
                                      bool busyIndicator) {
  return manager_.SendItemInfo(req, std::move(onAnswer), busyIndicator);
}

std::int64_t MirelItems::SendInvenItemListForExchange(
    std::int64_t context, std::int32_t invenType,
    std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) {
  return manager_.SendInvenItemListForExchange(context, static_cast<InvenType>(invenType), std::move(onAnswer));
}

std::int64_t MirelItems::SendInvenItemList(std::int32_t invenType,
                                           std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) {
  return manager_.SendInvenItemList(static_cast<InvenType>(invenType), std::move(onAnswer), 0, false);
}

// This handle comes straight from the manager and not from nextHandle_, so it is valid only for
// RemoveUpdateResourceItemsEvent and may equal a number from the other add methods.
int MirelItems::AddUpdateResourceItemsEvent(std::function<void(int, std::int64_t)> onUpdate) {
  return manager_.ItemCommon().AddUpdateResourceItemsEvent(std::move(onUpdate));
}

void MirelItems::RemoveUpdateResourceItemsEvent(int handle) { manager_.ItemCommon().RemoveUpdateResourceItemsEvent(handle); }

void MirelItems::NetSendItemEquipRequest(const KVNF::InvenItem& item, int equipmentMode, std::function<void()> onStart,
                                         std::function<void()> onFinish) {
  KVNFCopyClass::InvenItem copy;
  // The change control works on the copy class, so the plain record is converted first.
  copy.CopyEx(item);
  changeControl_.NetSendItemEquipRequest(copy, static_cast<EquipmentMode>(equipmentMode), std::move(onStart),
                                         [onFinish = std::move(onFinish)](const KVNF::sc_management_item_change_res&) {
                                           if (onFinish) onFinish();
                                         });
}

// ---- the item cool times ----

void MirelItems::SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& itemIds, int remainMs,
                                   int totalMs) {
  coolTimes_.SetGlobalCoolTime(std::vector<std::int64_t>(itemIds.begin(), itemIds.end()), remainMs, totalMs);
}

void MirelItems::AddItemCoolTimer(ItemCoolTimer& timer) { coolTimes_.Add(timer); }
void MirelItems::RemoveItemCoolTimer(ItemCoolTimer& timer) { coolTimes_.Remove(timer); }
void MirelItems::RefreshItemCoolTimer(ItemCoolTimer& timer, ItemCoolTimeType type) { coolTimes_.Refresh(timer, type); }

void MirelItems::SetItemSortAndTypeCoolTime(const std::string& itemType, float current, float total) {
  coolTimes_.SetItemSortAndTypeCoolTime(itemType, current, total);
}
void MirelItems::SetItemSortAndTypeCoolTime(const std::string& itemSort, const std::string& itemType, float current,
                                            float total) {
  coolTimes_.SetItemSortAndTypeCoolTime(itemSort, itemType, current, total);
}

// ---- the inventory game model ----

void MirelItems::InitInventoryModel() {
  const auto look = MirelInventoryGameModel::ControlActorLook();
  // Without a control actor there is no class and no worn items to start from. The model is left
  // as it was, so the call has to be repeated once the actor is there.
  if (!look) {
    engine::Log::Warning("Items", "no control actor for the inventory game model");
    return;
  }
  gameModel_.Init(look->klass, look->wornItemKeys);
}

std::vector<int> MirelItems::GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) {
  return gameModel_.GetDefaultItemKeysExcludingTypeOf(excludedItemKey);
}

std::vector<int> MirelItems::GetDefaultItemKeysExcludingTypesOf(const std::vector<int>& excludedItemKeys) {
  return gameModel_.GetDefaultItemKeysExcludingTypeOf(excludedItemKeys);
}

std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> MirelItems::GetShowModelItems(
    const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& worn, bool look) {
  // The flag picks one of two selections over the same worn items: the look when true, the normal
  // equipment when false.
  return look ? gameModel_.GetLookShowModeltems(worn) : gameModel_.GetNormalShowModeltems(worn);
}

std::vector<int> MirelItems::GetPictorialModelItemKeys(int itemKey) {
  const auto row = GameItemData::Find(itemKey);
  std::vector<int> keys;
  // The local row keeps the data alive while the plain pointer is in use; an unknown key passes a
  // null row on.
  for (const auto& item : gameModel_.GetPictorialModelItems(row.get())) {
    // Null entries are left out, so the result can be shorter than the model's list and positions
    // in the two need not match.
    if (item) keys.push_back(item->Key());
  }
  return keys;
}

// ---- fast equip ----

void MirelItems::SetFastEquipPopupEnabled(bool enabled) { fastEquip_.IsEnable = enabled; }

void MirelItems::ForceShowItem(std::int64_t itemId) { fastEquip_.ForceShowItem(itemId); }

void MirelItems::DoCheckSkill(int newSkillKey) { fastEquip_.DoCheckSkill(newSkillKey); }

// ---- the use items ----

void MirelItems::ClearUseItems() { useItems_.Clear(); }

void MirelItems::ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& items) {
  useItems_.ApplyPCControl(items);
}

void MirelItems::ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& items) {
  useItems_.ApplyPCControlUpdate(items);
}

void MirelItems::ClearUseItemStartCoolTimeEff(int slotIndex) { useItems_.ClearStartCoolTimeEff(slotIndex); }

// Never null: the address is that of a list held by useItems_, so it stays current but is valid
// only as long as this object.
const std::vector<UseItemEntry>* MirelItems::GetUseItemList() { return &useItems_.GetUseItemList(); }

// As with the resource events, the handle is issued by the inner object and fits only
// RemoveUseItemUpdateEvent.
int MirelItems::AddUseItemUpdateEvent(std::function<void()> onUpdate) {
  return useItems_.AddUpdateUseItemEvent(std::move(onUpdate));
}

void MirelItems::RemoveUseItemUpdateEvent(int handle) { useItems_.RemoveUpdateUseItemEvent(handle); }

// ---- the inventory screen and the item icon ----

void MirelItems::OpenInventory() {
  // The shortcut node is preferred when there is one; the direct call is the way in when the node
  // cannot be had.
  if (auto node = Shortcut::Inventory::Inventory::Get()) {
    node->Open().Execute();
  } else {
    UIInventoryPanel::Open();
  }
}
void MirelItems::OpenInventoryOnTab(int tabIndex) {
  if (auto node = Shortcut::Inventory::Inventory::Get()) {
    // The tab has to be set on the node before Open, since the chain is carried out by Execute at
    // its end. The branch below passes the same index as an argument.
    node->SetTab(tabIndex).Open().Execute();
  } else {
    UIInventoryPanel::Open({tabIndex});
  }
}
void MirelItems::SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& results) {
  InventoryIconCache::SetRelayStartRes(results);
}
void MirelItems::SetInvenItemData(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item,
                                  InvenItemIconPreset preset, bool bNotice, bool isLock) {
  // The icon gets its own copy, so later changes to the caller's item do not show until this is
  // called again. Like the other icon methods here, it reaches the widget through GetOrBuild, so
  // callers need no separate step to create it.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item.record());
  UIInvenItem::GetOrBuild(icon)->SetData(std::move(copy), preset, bNotice, isLock);
}
void MirelItems::SetInvenItemUseTooltip(engine::SceneObject& icon, bool isActive) {
  UIInvenItem::GetOrBuild(icon)->SetUseTooltip(isActive, nullptr, false);
}
void MirelItems::SetInvenItemToggle(engine::SceneObject& icon, bool isOn) {
  UIInvenItem::GetOrBuild(icon)->SetIsOnWithoutNotify(isOn);
}
void MirelItems::SetInvenItemToggleGroup(engine::SceneObject& icon, engine::ToggleGroup* group) {
  // An icon without a toggle is skipped silently, here and in the method below.
  if (engine::Toggle* toggle = UIInvenItem::GetOrBuild(icon)->Toggle()) toggle->SetGroup(group);
}
void MirelItems::SetInvenItemToggleInteractable(engine::SceneObject& icon, bool interactable) {
  if (engine::Toggle* toggle = UIInvenItem::GetOrBuild(icon)->Toggle()) toggle->SetInteractable(interactable);
}
void MirelItems::SetInvenItemUIActive(engine::SceneObject& icon, bool value, ActorKlassType klassType) {
  UIInvenItem::GetOrBuild(icon)->SetUIActive(value, klassType);
}
void MirelItems::SetInvenItemClickListener(engine::SceneObject& icon, std::function<bool(bool)> listener) {
  // An empty listener is stored as null rather than wrapped. The wrapper would look set, and a
  // click would then call an empty std::function, which throws.
  UIInvenItem::GetOrBuild(icon)->onClickedInvenItemListener =
      listener ? UIInvenItem::OnClickedInvenItemListener(
                     [listener = std::move(listener)](UIInvenItem*, int, bool isOn) { return listener(isOn); })
               : nullptr;
}
void MirelItems::SetInvenItemByKey(engine::SceneObject& icon, int itemKey, int tier, int rarity, int enchantLv,
                                   int attribute) {
  UIInvenItem::GetOrBuild(icon)->SetItemData(itemKey, tier, rarity, enchantLv, attribute);
}
void MirelItems::SetInvenItemIconMaterial(engine::SceneObject& icon, engine::UiMaterial* material) {
  UIInvenItem::GetOrBuild(icon)->SetIconMaterial(material);
}
void MirelItems::SetInvenItemCountText(engine::SceneObject& icon, const std::string& text) {
  UIInvenItem::GetOrBuild(icon)->SetCountText(text);
}
void MirelItems::SetInvenItemArrowIcon(engine::SceneObject& icon, bool active, bool up) {
  UIInvenItem::GetOrBuild(icon)->SetArrowIcon(active, up);
}
void MirelItems::SetInvenItemDoubleClickListener(engine::SceneObject& icon,
                                                 std::function<void(std::int64_t itemId)> listener) {
  // The item is read at the time of the double click, so an icon that has since been given another
  // item reports the new id. Nothing is reported while the icon has no item.
  UIInvenItem::GetOrBuild(icon)->AddDoubleClickListener([listener = std::move(listener)](UIInvenItem* shown, int) {
    if (listener && shown && shown->InvenItem()) listener(shown->InvenItem()->GetID());
  });
}
void MirelItems::ActiveInvenItemDoubleClickButton(engine::SceneObject& icon, bool active, const std::string& text) {
  UIInvenItem::GetOrBuild(icon)->ActiveDoubleClickButton(active, text);
}
void MirelItems::SetInvenItemRecord(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item) {
  UIInvenItem::GetOrBuild(icon)->SetInvenitemData(item);
}
std::shared_ptr<KVNFCopyClass::InvenItem> MirelItems::InvenItemOf(engine::SceneObject& icon) {
  // Can be null when the icon has no item. The item is shared with the icon and is not a copy,
  // unlike the result of GetItem.
  return UIInvenItem::GetOrBuild(icon)->InvenItem();
}
void MirelItems::OpenInvenItemTooltip(engine::SceneObject& icon, bool open) {
  UIInvenItem::GetOrBuild(icon)->OpenTooltip(open);
}
void MirelItems::SetListItemInvenItem(engine::SceneObject& cell, const KVNF::InvenItem& record,
                                      InvenItemIconPreset preset) {
  UIInvenItemForRecyclingListItem::GetOrBuild(cell)->SetInvenItem(record, preset);
}
IPopupItemSlot* MirelItems::CreateInvenItemSlot(engine::Transform* parent) {
  return UIInvenItemPopupSlot::Create(parent);
}
engine::SceneObject* MirelItems::BuildEquipPreset(const std::string& name, engine::Transform* parent, float x) {
  UIEquipPreset* preset = UIEquipPreset::BuildTemplate(name, parent, x);
  // The preset pointer is tested first, so a failed build reaches the caller as null.
  return preset ? preset->sceneObject() : nullptr;
}
void MirelItems::InitMannequinEquipPreset(engine::SceneObject& preset) {
  // The preset methods take a scene object and look for their component on it. An object that was
  // not made by the matching build method has none, and the call then has no effect.
  if (auto* panel = preset.GetComponent<UIEquipPreset>()) {
    panel->InitControl(EquipmentMode::NORMAL, UIEquipPreset::PresetType::MANNEQUIN, true, true, nullptr, nullptr,
                       nullptr);
  }
}
void MirelItems::SetEquipPresetItems(engine::SceneObject& preset,
                                     const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) {
  if (auto* panel = preset.GetComponent<UIEquipPreset>()) panel->SetEquipItemList(items);
}
engine::SceneObject* MirelItems::BuildUserInfoEquipPresetPanel(engine::Transform* parent) {
  // The three build methods form a chain: this one fixes the type, the next passes no look
  // callback, and the last does the work, so a change to the last one affects all of them.
  return BuildEquipPresetPanel(parent, static_cast<int>(UIEquipPresetPanel::PresetType::USERINFO));
}
engine::SceneObject* MirelItems::BuildEquipPresetPanel(engine::Transform* parent, int presetType) {
  return BuildSwitchingEquipPresetPanel(parent, presetType, nullptr);
}
engine::SceneObject* MirelItems::BuildSwitchingEquipPresetPanel(
    engine::Transform* parent, int presetType,
    std::function<void(int mode, std::function<void(bool)> answer)> onChangeLook) {
  engine::SceneObject* object = UiParts::Rect(parent, UIEquipPresetPanel::kBuilder, {600, 320});
  // BuildTemplate has to come first, as the component looked up below is expected on the object it
  // fills. The object is returned either way.
  UIEquipPresetPanel::BuildTemplate(*object);
  if (auto* panel = object->GetComponent<UIEquipPresetPanel>())
    panel->SetInit(static_cast<UIEquipPresetPanel::PresetType>(presetType), true, std::move(onChangeLook));
  return object;
}
void MirelItems::SetEquipPresetSlotEvent(
    engine::SceneObject& panel,
    std::function<void(bool on, const std::shared_ptr<KVNFCopyClass::InvenItem>& item)> onSlot) {
  // The listener is added to those already there, so calling this twice with the same one makes it
  // run twice for a slot change. The lock and tooltip listeners further down behave alike.
  if (auto* presets = panel.GetComponent<UIEquipPresetPanel>()) presets->Context.SlotValueChanged.Add(std::move(onSlot));
}
void MirelItems::SetEquipPresetEquipMode(engine::SceneObject& panel, int mode) {
  if (auto* presets = panel.GetComponent<UIEquipPresetPanel>()) presets->EquipMode = static_cast<EquipmentMode>(mode);
}
void MirelItems::SetUserInfoEquipItems(engine::SceneObject& panel, int equipmentMode,
                                       const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) {
  if (auto* presets = panel.GetComponent<UIEquipPresetPanel>()) {
    presets->SetEquipItemList(static_cast<EquipmentMode>(equipmentMode), items);
  }
}
void MirelItems::SetUserInfoEquipTooltipPosition(engine::SceneObject& panel, const engine::Vector3& position) {
  if (auto* presets = panel.GetComponent<UIEquipPresetPanel>()) presets->SetTooltipPosition(position);
}
void MirelItems::ShowEquipPresetPanel(engine::SceneObject& panel) {
  if (auto* presets = panel.GetComponent<UIEquipPresetPanel>()) presets->Show();
}
void MirelItems::SetEquipPresetToggleGroup(engine::SceneObject& panel, engine::ToggleGroup* group) {
  if (auto* presets = panel.GetComponent<UIEquipPresetPanel>()) presets->SetToggleGroup(group);
}
void MirelItems::SetEquipPresetItemLockCallback(engine::SceneObject& panel,
                                                std::function<void(std::int64_t itemId, int lockState)> onLock) {
  if (auto* presets = panel.GetComponent<UIEquipPresetPanel>()) presets->Context.ItemLockChanged.Add(std::move(onLock));
}
void MirelItems::SetEquipPresetTooltipEvent(engine::SceneObject& panel,
                                            std::function<void(int eventType, std::int64_t itemId)> onEvent) {
  if (auto* presets = panel.GetComponent<UIEquipPresetPanel>()) presets->Context.TooltipEvent.Add(std::move(onEvent));
}
bool MirelItems::IsInventoryPanelShown() {
  UIInventoryPanel* panel = UIInventoryPanel::GetDefault();
  // A panel that has not been made and one that is hidden both give false; HasInventoryPanel tells
  // the two apart.
  return panel && panel->IsShow();
}
void MirelItems::UpdateInventoryDisassembleLock(std::int64_t itemId, int lockState) {
  UIInventoryPanel* panel = UIInventoryPanel::GetDefault();
  // Only a visible panel is updated. For a hidden or missing one the lock change is dropped here
  // and not kept for later.
  if (panel && panel->IsShow()) panel->UpdateDisasembleLock(itemId, lockState);
}
bool MirelItems::HasInventoryPanel() { return UIInventoryPanel::GetDefault() != nullptr; }
// Switches the existing default panel on or off. With none made yet, the first press can only mean
// opening, which goes through OpenInventory and its shortcut node.
void MirelItems::SetInventoryActiveToggle() {
  if (UIInventoryPanel* panel = UIInventoryPanel::GetDefault()) {
    panel->SetActiveToggle();
  } else {
    OpenInventory();
  }
}

// ---- the item requests of the tooltips' buttons ----

void MirelItems::NetSendUseItem(const KVNFCopyClass::InvenItem& item, std::function<void(bool)> callback) {
  changeControl_.NetSendUseItem(item, std::move(callback));
}
void MirelItems::NetSendUsePackageItem(int packageType, const KVNFCopyClass::InvenItem& item, std::int64_t openCount) {
  changeControl_.NetSendUsePackageItem(packageType, item, openCount);
}
void MirelItems::NetSendItemUnEquipRequest(const KVNFCopyClass::InvenItem& item) {
  // No callback is passed, so a caller of this method is not told when the request ends.
  changeControl_.NetSendItemUnEquipRequest(item, nullptr);
}
void MirelItems::NetSendItemEquipFromStorageRequest(const KVNFCopyClass::InvenItem& item, int equipmentMode) {
  changeControl_.NetSendItemEquipFromStorageRequest(item, static_cast<EquipmentMode>(equipmentMode));
}
void MirelItems::SendItemChangeToStorage(std::int64_t itemId, std::int64_t count) {
  changeControl_.SendItemChangeToStorage(itemId, count);
}
void MirelItems::SendItemChangeToInven(std::int64_t itemId, std::int64_t count) {
  changeControl_.SendItemChangeToInven(itemId, count);
}
bool MirelItems::IsInventoryMultiSelect() {
  const UIInventoryPanel* panel = UIInventoryPanel::GetDefault();
  // False without a panel, so callers can ask before the inventory has ever been opened.
  return panel && panel->IsMultiSelect();
}
int MirelItems::InventoryEquipMode() {
  const UIInventoryPanel* panel = UIInventoryPanel::GetDefault();
  // NONE stands for no panel at all, so callers should treat it as no mode to follow.
  return panel ? static_cast<int>(panel->EquipMode()) : static_cast<int>(EquipmentMode::NONE);
}
// The callback runs only through the panel: when none can be made, the call ends quietly and
// onOpen is dropped. WireInventory's box opener relies on this method, so a package is then not
// opened.
void MirelItems::ShowBoxOpenPanel(const KVNFCopyClass::InvenItem& item, std::function<void(std::int64_t)> onOpen) {
  UIBoxOpenPanel* panel = UIBoxOpenPanel::CreateOrGetDefault();
  if (!panel) return;
  panel->Show(item, std::move(onOpen));
}
bool MirelItems::HasItemStoragePanel() { return UIItemStoragePanel::GetDefault() != nullptr; }
int MirelItems::ItemStorageEquipMode() {
  const UIItemStoragePanel* panel = UIItemStoragePanel::GetDefault();
  return panel ? static_cast<int>(panel->curEquipmentMode()) : static_cast<int>(EquipmentMode::NONE);
}
std::shared_ptr<KVNFCopyClass::InvenItem> MirelItems::GetEquippedNormalWeapon() {
  const UIItemStoragePanel* panel = UIItemStoragePanel::GetDefault();
  // The weapon is taken from the storage screen, not from the worn list, so null can mean that
  // this screen does not exist.
  return panel ? panel->GetEquippedNormalWeapon() : nullptr;
}
engine::SceneObject* MirelItems::BuildInventoryControl(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = UiParts::Rect(parent, name);
  UIInventoryControl* control = UIInventoryControl::BuildTemplate(*object);
  // The list borrows pointers to this object's members and has to be recorded below, so that the
  // destructor can take them back.
  control->SetItemModel(&manager_, &changeControl_);
  // Lists whose screens have been destroyed are cleared out on each build, which keeps the record
  // from growing as screens are opened and closed.
  std::erase_if(embeddedControls_, [](const engine::Ref<UIInventoryControl>& ref) { return !ref; });
  embeddedControls_.emplace_back(control);
  return object;
}
// The setup is taken by value and its callbacks are moved out one by one, so each may be used only
// once below. An object without the list component is left alone.
void MirelItems::SetUpInventoryControl(engine::SceneObject& control, InventoryControlSetup setup) {
  auto* list = control.GetComponent<UIInventoryControl>();
  if (!list) return;
  InventoryControlContext& context = list->Context();
  context.IsActiveDisassembleButton = setup.isActiveDisassembleButton;
  context.IsActiveItemExcludeButton = setup.isActiveItemExcludeButton;
  context.IsActiveSortButton = setup.isActiveSortButton;
  context.OnAttachItemCallbackEvent = std::move(setup.onAttach);
  context.OnDeAttachItemCallback = std::move(setup.onDetach);
  context.OnItemLockCallback = std::move(setup.onItemLock);
  // Set to null first, so that a second set-up without onItemList does not keep the callback of
  // the one before.
  context.OnResponseItemList = nullptr;
  // Wrapped only when given, so the list can tell from the null that nobody listens. The message
  // is dropped, as onItemList takes no arguments.
  if (setup.onItemList) {
    context.OnResponseItemList = [onItemList = std::move(setup.onItemList)](const google::protobuf::Message&) {
      onItemList();
    };
  }
  // The context is filled completely before this call, so the list finds its buttons' settings and
  // callbacks in place when it initialises.
  list->InitControl(setup.toggleGroup, setup.type, setup.bagType);
  list->SetFilterItemListEvent(std::move(setup.filter));
  // An empty visibleIcon leaves the list's present check in place, while the filter above is
  // handed on even when empty.
  if (setup.visibleIcon) list->SetCheckVisibleIconCallback(std::move(setup.visibleIcon));
}
void MirelItems::SetInventoryControlBag(engine::SceneObject& control, InventoryBagType bagType) {
  if (auto* list = control.GetComponent<UIInventoryControl>()) list->SetBagType(bagType);
}
void MirelItems::SetInventoryControlFilter(
    engine::SceneObject& control,
    std::function<std::vector<InventoryControlSetup::Item>(std::vector<InventoryControlSetup::Item>)> filter) {
  // Replaces the filter given at set-up; this call alone does not ask for a refresh, which is what
  // RefreshInventoryControl is for.
  if (auto* list = control.GetComponent<UIInventoryControl>()) list->SetFilterItemListEvent(std::move(filter));
}
void MirelItems::SetInventoryControlVisibleIcon(engine::SceneObject& control,
                                                std::function<bool(const InventoryControlSetup::Item&)> visible) {
  if (auto* list = control.GetComponent<UIInventoryControl>()) list->SetCheckVisibleIconCallback(std::move(visible));
}
void MirelItems::SetInventoryControlSubTabs(engine::SceneObject& control,
                                            const std::vector<InventorySubTabType>& subTabs, bool isStartToggleOn,
                                            std::int32_t invenType) {
  if (auto* list = control.GetComponent<UIInventoryControl>()) {
    list->InitInvenTabGroup(subTabs, isStartToggleOn, static_cast<Define::Inventory::InvenType>(invenType));
  }
}
void MirelItems::SetInventoryControlTooltipPosition(engine::SceneObject& control, const engine::Vector3& position) {
  if (auto* list = control.GetComponent<UIInventoryControl>()) list->SetToolTipPosition(position);
}
// Follows the chain from list to grid to tooltip manager and gives an empty function as soon as
// one is missing, so the caller has to test the result before calling it. Otherwise the handler is
// made for this grid's own manager.
std::function<void(int, std::int64_t)> MirelItems::InventoryControlTooltipEvent(engine::SceneObject& control) {
  auto* list = control.GetComponent<UIInventoryControl>();
  UICommonInvenItemPanel* grid = list ? list->CommonInvenItemPanel() : nullptr;
  InventoryTooltipManager* tooltips = grid ? grid->TooltipMgr() : nullptr;
  return tooltips ? TooltipsFace::Get().GridTooltipEventHandler(*tooltips) : nullptr;
}
void MirelItems::ShowInventoryControl(engine::SceneObject& control, bool shown) {
  auto* list = control.GetComponent<UIInventoryControl>();
  if (!list) return;
  if (shown) {
    // Shown without an argument for the list; what it displays comes from the earlier set-up
    // calls.
    list->Show(nullptr);
  } else {
    list->Hide();
  }
}
void MirelItems::RefreshInventoryControl(engine::SceneObject& control) {
  if (auto* list = control.GetComponent<UIInventoryControl>()) list->ManualUpdateListItem();
}
void MirelItems::ScrollInventoryControlTo(engine::SceneObject& control, int itemIndex) {
  auto* list = control.GetComponent<UIInventoryControl>();
  // The list can exist without a grid, so both are tested, and the scroll is skipped when either
  // is missing.
  if (UICommonInvenItemPanel* grid = list ? list->CommonInvenItemPanel() : nullptr) grid->MoveScrollTo(itemIndex);
}
std::vector<InventoryControlSetup::Item> MirelItems::InventoryControlItems(engine::SceneObject& control) {
  auto* list = control.GetComponent<UIInventoryControl>();
  const InventoryControlContext::ItemList* shown = list ? list->Context().FilteringListItem() : nullptr;
  // Returns a copy of the filtered list, so the caller can keep or reorder it without touching the
  // screen. An empty result can mean no list component, no filtered list yet, or no item that
  // passed the filter.
  return shown ? *shown : std::vector<InventoryControlSetup::Item>{};
}
