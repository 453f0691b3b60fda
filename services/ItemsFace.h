#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"
#include "services/InventoryBagType.h"
#include "services/InventoryControlType.h"
#include "services/InventorySubTabType.h"
#include "services/ItemChangeRequest.h"
#include "services/MirelItemCoolTimeData.h"

namespace engine {
class SceneObject;
class ToggleGroup;
class UiMaterial;
}

namespace KVNFCopyClass {
class InvenItem;
}
// The actor classes (data/rows/ActorKlassType.h), for the class mark of an
// item icon.
enum class ActorKlassType : std::uint32_t;
class IPopupItemSlot;
struct ItemChangeStruct;
class ItemCoolTimer;

namespace engine {
class Transform;
}  // namespace engine

namespace KVNF {
class InvenItem;
class InvenItemQueryResult;
class PCControlItem;
class PCControlUpdateItem;
class PCControlUpdateSubscribeItem;
class cs_channel_relaystart_req;
class cs_management_item_info_req;
class sc_management_item_info_res;
class sc_management_item_change_res;
class sc_management_item_list_res;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
template <typename Element>
class RepeatedField;
}  // namespace google::protobuf

class GameItemData;
class GameItemDropActData;
class MirelGetItemMessage;

// MirelDropItem.Create2: one item flying out of the actor that dropped it
// to the receiver's `target` (its centre socket), `delayIndex` staggering
// the items of one actor; the message shows and the callback runs as it
// arrives.
struct MirelDropItemRequest {
  std::int64_t dropActorId = 0;
  engine::Vector3 startPos;
  engine::Ref<engine::Transform> target;
  std::shared_ptr<const GameItemData> itemData;
  int itemTier = 0;
  std::string itemRarity;
  std::int64_t level = 0;
  int delayIndex = 0;
  std::shared_ptr<MirelGetItemMessage> getItemMessage;
  std::shared_ptr<const GameItemDropActData> dropActData;
  bool useDisappear = false;
  bool useDropActData = false;
  std::function<void()> callback;
};

// Define.Inventory.InvenItemIconPreset: how an item icon draws an item.
enum class InvenItemIconPreset : int {
  None = 0,
  InventoryEquipped = 1,
  InvnetoryEquipment = 2,
  InventoryNormal = 3,
  InventoryTooltip = 4,
  PersonalDepository = 5,
  ItemStorage = 6,
  ItemGrowthViewIcon = 7,
  ItemGrowthList = 8,
  ItemGrowthResult = 9,
  RuneNormal = 10,
  PopupDiffItem = 11,
  QuestRewardItem = 12,
  QuestRewardCountable = 13,
  ClearReward = 14,
  PrivateShop = 15,
  PrivateShopCashItem = 16,
  InGameShopItem = 17,
  InventoryHousing = 18,
  PrivateShopHousing = 19,
  WorldmapFloorRewardItem = 20,
  CollectionItem = 21,
  CashShop = 22,
  ExchangeItem = 23,
};

// What a screen gives the inventory list it embeds (UIInventoryControl)
// before it lists anything: the screen it serves, the bag, the toggle group
// of its icons, the optional buttons it wants, its item filter (applied
// before the sub-tab's), and the grid's callbacks: the attach and detach
// requests of its tooltips, a lock change, and the test that greys icons.
struct InventoryControlSetup {
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  InventoryControlType type = InventoryControlType::Default;
  InventoryBagType bagType = InventoryBagType::Inventory;
  engine::ToggleGroup* toggleGroup = nullptr;
  bool isActiveDisassembleButton = true;
  bool isActiveItemExcludeButton = true;
  bool isActiveSortButton = true;
  std::function<std::vector<Item>(std::vector<Item>)> filter;
  std::function<bool(const Item&)> onAttach;
  std::function<void(const Item&)> onDetach;
  std::function<void(std::int64_t itemId, int lockState)> onItemLock;
  std::function<bool(const Item&)> visibleIcon;
  // Runs at each item-list answer that reaches the list while it is shown.
  std::function<void()> onItemList;
};

// MirelUseItemManager's entry of one quick-slot item (UseItemData), as the
// HUD reads it.
struct UseItemEntry {
  int itemKey = 0;
  int potionType = 0;  // 1 the character's HP potion, 2 the servant's
  int slotState = 0;   // 2 out of stock
  bool hasInvenItem = false;
  std::int64_t totalAmount = 0;  // of the inventory item, when there is one
};

// UseItemData: one use item of the quick-slot bar as the server sends it.
struct UseItemData {
  std::int64_t id = 0;
  int key = 0;
  std::int64_t currentAmount = 0;
  std::int64_t totalAmount = 0;
  int slotIndex = 0;
  std::int64_t slotAmount = 0;
  int slotState = 0;  // 0 ready, 1 cooling, 2 out of stock
  int useState = 0;   // 1 the amount changed and is above 0, 2 removed
  float totalTime = 0.0f;
  int active = 0;  // 1 automatic use on
  bool isPlayCooltime = false;
  bool isCanShowStartCoolTimeEff = false;
  // CurTime: the seconds of the cool time already run, as the use-item
  // manager keeps them.
  float curTime = 0.0f;
};

// Items and inventory (with the inventory icon cache): item query
// subscriptions, use items, cool-downs, the inventory model and the
// quick-equip popup. The drop items, item trails, cool-time, icon, item
// effect and item query clean-ups and the quick-equip popup's update follow
// the play scene through SceneLifecycle.
class ItemsFace {
 public:
  static constexpr std::string_view kFaceName = "items";

  virtual ~ItemsFace() = default;

  static ItemsFace& Get() { return FaceSlot<ItemsFace>::Get(); }

  // ---- MirelItemQueryManager and its subscribe controller ----
  virtual bool HasItemQueryManager() = 0;
  // InvenItemCommon.GetCurrenyItemInfo: the item record of a currency or
  // material key, at once when it is known, else after the server's answer
  // (no call when none comes).
  virtual void GetCurrencyItemInfo(std::int32_t itemKey,
                                   std::function<void(std::shared_ptr<KVNFCopyClass::InvenItem>)> onResult) = 0;
  // Adds the item subscription list to the request.
  virtual void SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& req) = 0;
  virtual void CheckRelayStartRes() = 0;
  virtual void SetSubscribeData(const KVNF::InvenItemQueryResult& result, bool isRelayStart) = 0;
  virtual void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& item) = 0;
  virtual void ClearSubscribeID() = 0;
  virtual void SetSubscribeStatus(int id, bool active) = 0;
  // MirelItemQueryManager.SendSubscribeReq of one group of lists (the
  // query type: kSubscribeInventory is the inventory's, kSubscribeHousing
  // the housing lists'), with no tower or private-shop check; `onAnswer`
  // runs when the server's list answer arrives. An unknown type sends
  // nothing.
  static constexpr int kSubscribeInventory = 0;
  static constexpr int kSubscribeHousing = 3;
  virtual void SendSubscribeReq(int queryType, std::function<void()> onAnswer) = 0;
  // MirelItemQueryManager.SendUnSubScribeReq: the group's lists are no
  // longer followed. An unknown type sends nothing.
  virtual void SendUnSubScribeReq(int queryType) = 0;
  // The player's total count of an item: currencies from the common items,
  // other items from the inventories, the depository included; read anew on
  // every call.
  virtual std::int64_t GetHaveInvenItemTotalCount(std::int32_t itemKey) = 0;

  // ---- MirelUseItemManager (each only when it exists) ----
  virtual void ClearUseItems() = 0;
  virtual void ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& items) = 0;
  virtual void ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& items) = 0;
  // The skill HUD's slot played the cool-time start effect of the entry it
  // shows for server slot `slotIndex`: that entry's start-effect flag drops,
  // so a later push of the same cool time does not play it again.
  virtual void ClearUseItemStartCoolTimeEff(int slotIndex) = 0;

  // MirelItemCoolTimeManager.SetGlobalCoolTime.
  virtual void SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& itemIds, int remainMs,
                                 int totalMs) = 0;
  // MirelItemQueryManager.SetIngameShopItemRewardByActorEvent: an item
  // change of a shop purchase; a crystal exchange ("@exchange_crystal")
  // shows its changed items in the common reward panel.
  virtual void SetIngameShopItemRewardByActorEvent(const std::string& reasonValue1,
                                                   const std::vector<ItemChangeStruct>& changes) = 0;
  // The inventory game model of the character, rebuilt from the control actor.
  virtual void InitInventoryModel() = 0;
  // The inventory shortcut node run with Open: the inventory screen opens.
  virtual void OpenInventory() = 0;
  // The same node set to the category tab `tabIndex` as well: the screen
  // opens on that category.
  virtual void OpenInventoryOnTab(int tabIndex) = 0;
  // MirelFastEquipPopup.IsEnable of the play scene.
  virtual void SetFastEquipPopupEnabled(bool enabled) = 0;
  // MirelFastEquipPopup.ForceShowItem: the play scene's quick-equip popup
  // shows the item of that instance id.
  virtual void ForceShowItem(std::int64_t itemId) = 0;
  // MirelFastEquipPopup.DoCheckSkill: a newly learned skill offered for a
  // one-touch slot assignment.
  virtual void DoCheckSkill(int newSkillKey) = 0;
  // MirelDropItem.Create2; false when no item flies (then neither the
  // message nor the callback has been taken).
  virtual bool CreateDropItem(MirelDropItemRequest request) = 0;
  // InventoryIconCache.SetRelayStartRes.
  virtual void SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& results) = 0;

  // ---- UIInvenItem, the item icon widget on `icon` (made there on first use) ----
  // SetData(item, preset, bNotice, is_lock).
  virtual void SetInvenItemData(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item,
                                InvenItemIconPreset preset, bool bNotice, bool isLock) = 0;
  // SetUseTooltip(isActive, ...): a press opens the item's tooltip.
  virtual void SetInvenItemUseTooltip(engine::SceneObject& icon, bool isActive) = 0;
  // The icon's toggle on or off, without notification.
  virtual void SetInvenItemToggle(engine::SceneObject& icon, bool isOn) = 0;
  // The icon's toggle joins the group (one icon of a grid on at a time).
  virtual void SetInvenItemToggleGroup(engine::SceneObject& icon, engine::ToggleGroup* group) = 0;
  // Whether the icon's toggle takes presses.
  virtual void SetInvenItemToggleInteractable(engine::SceneObject& icon, bool interactable) = 0;
  // SetUIActive(value, klassType): the icon drawn active or dimmed, with the
  // class mark of the class (humanM, humanW; None: no mark).
  virtual void SetInvenItemUIActive(engine::SceneObject& icon, bool value, ActorKlassType klassType) = 0;
  // onClickedInvenItemListener: called with the toggle's new state at each
  // change; the tooltip opens only when it answers true.
  virtual void SetInvenItemClickListener(engine::SceneObject& icon, std::function<bool(bool isOn)> listener) = 0;
  // SetItemData(itemKey, tier, rarity, enchantLv, attribute): the item drawn
  // by its key; any full item the icon held is dropped.
  virtual void SetInvenItemByKey(engine::SceneObject& icon, int itemKey, int tier, int rarity, int enchantLv,
                                 int attribute) = 0;
  // SetIconMaterial: the icon and its grade frame drawn with the material
  // (none: normal drawing).
  virtual void SetInvenItemIconMaterial(engine::SceneObject& icon, engine::UiMaterial* material) = 0;
  // SetCountText: the count text (empty hides it).
  virtual void SetInvenItemCountText(engine::SceneObject& icon, const std::string& text) = 0;
  // SetArrowIcon(active, up): the compare arrow shown, pointing up or down,
  // or hidden.
  virtual void SetInvenItemArrowIcon(engine::SceneObject& icon, bool active, bool up) = 0;
  // AddDoubleClickListener: a press on the icon's double-tap button raises
  // `listener` with the instance id of the item the icon shows (the button
  // then hides).
  virtual void SetInvenItemDoubleClickListener(engine::SceneObject& icon,
                                               std::function<void(std::int64_t itemId)> listener) = 0;
  // ActiveDoubleClickButton(active, text): the double-tap button shown with
  // the text, or hidden.
  virtual void ActiveInvenItemDoubleClickButton(engine::SceneObject& icon, bool active, const std::string& text) = 0;
  // SetInvenitemData: the icon keeps a copy of the full item, its drawing
  // unchanged; the full item it holds (none without one).
  virtual void SetInvenItemRecord(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item) = 0;
  virtual std::shared_ptr<KVNFCopyClass::InvenItem> InvenItemOf(engine::SceneObject& icon) = 0;
  // OpenTooltip(open): the icon's own item tooltip opens; false closes the
  // shared tooltips.
  virtual void OpenInvenItemTooltip(engine::SceneObject& icon, bool open) = 0;
  // The item-icon cell of recycling lists on `cell`: SetInvenItem(record, preset).
  virtual void SetListItemInvenItem(engine::SceneObject& cell, const KVNF::InvenItem& record,
                                    InvenItemIconPreset preset) = 0;
  // MirelItemQueryManager.GetHaveInvenItemCount: the player's count of an
  // item over every inventory but the depository.
  virtual std::int64_t GetHaveInvenItemCount(std::int32_t itemKey) = 0;
  // MirelItemQueryManager.GetItem: a copy of the item of an inventory (the
  // character inventory is 2) by instance id; none when it is not there.
  virtual std::shared_ptr<KVNF::InvenItem> GetItem(std::int32_t invenType, std::int64_t instanceId) = 0;
  // MirelInventoryGameModel.GetDefaultItemKeysExcludingTypeOf: the
  // character's default equipment keys whose item type is not contained in
  // the item type of `excludedItemKey`, followed by `excludedItemKey`.
  virtual std::vector<int> GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) = 0;
  // The same for several items: the default keys of no type of theirs,
  // followed by each of their keys not listed yet.
  virtual std::vector<int> GetDefaultItemKeysExcludingTypesOf(const std::vector<int>& excludedItemKeys) = 0;
  // MirelInventoryGameModel.GetPictorialModelItems: the keys the player's
  // worn items (defaults in empty slots) give a preview model, every worn
  // item of the item's kind giving way to the item (appended last); without
  // the item row, the worn keys alone.
  virtual std::vector<int> GetPictorialModelItemKeys(int itemKey) = 0;
  // MirelInventoryGameModel.GetNormalShowModeltems / GetLookShowModeltems:
  // the worn items of a view (normal, or look when `look`) followed by a new
  // record of each default part no worn item of its kind covers.
  virtual std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> GetShowModelItems(
      const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& worn, bool look) = 0;
  // A UIInvenItem icon slot made under the parent; none without the
  // inventory's icon template.
  virtual IPopupItemSlot* CreateInvenItemSlot(engine::Transform* parent) = 0;
  // UIEquipPreset.BuildTemplate(name, parent, x): the worn-items preset
  // panel made under the parent (its object).
  virtual engine::SceneObject* BuildEquipPreset(const std::string& name, engine::Transform* parent, float x) = 0;
  // InitControl(NORMAL, MANNEQUIN, title, tooltip): the preset shows a
  // mannequin's worn items.
  virtual void InitMannequinEquipPreset(engine::SceneObject& preset) = 0;
  // SetEquipItemList(items): the preset's slots show the items.
  virtual void SetEquipPresetItems(engine::SceneObject& preset,
                                   const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) = 0;
  // UIEquipPresetPanel of another player's information (use type USERINFO
  // 7, with its title) made under the parent: its object. Its normal (0) and
  // look (1) sets take the items; its touched slots' tooltips open at the
  // position.
  virtual engine::SceneObject* BuildUserInfoEquipPresetPanel(engine::Transform* parent) = 0;
  // The same panel for another use type (UIEquipPreset.PresetType, e.g.
  // ENCHANT_SERVANT 6), with its title; SetUserInfoEquipItems fills it.
  virtual engine::SceneObject* BuildEquipPresetPanel(engine::Transform* parent, int presetType) = 0;
  // The same panel whose normal and look views switch through the owner:
  // a touch on the view not in front asks `onChangeLook` with its mode
  // (EquipmentMode) and brings it forward only when the answer is true.
  virtual engine::SceneObject* BuildSwitchingEquipPresetPanel(
      engine::Transform* parent, int presetType,
      std::function<void(int mode, std::function<void(bool)> answer)> onChangeLook) = 0;
  // `onSlot` observes the panel's touched slots (on, its item), which then
  // no longer open the item tooltip.
  virtual void SetEquipPresetSlotEvent(
      engine::SceneObject& panel,
      std::function<void(bool on, const std::shared_ptr<KVNFCopyClass::InvenItem>& item)> onSlot) = 0;
  // EquipMode: the view (EquipmentMode) the panel takes as the current one.
  virtual void SetEquipPresetEquipMode(engine::SceneObject& panel, int mode) = 0;
  virtual void SetUserInfoEquipItems(engine::SceneObject& panel, int equipmentMode,
                                     const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) = 0;
  virtual void SetUserInfoEquipTooltipPosition(engine::SceneObject& panel, const engine::Vector3& position) = 0;
  // UIEquipPresetPanel.Show: the panel's sets show what the player wears now.
  virtual void ShowEquipPresetPanel(engine::SceneObject& panel) = 0;
  // SetToggleGroup: the panel's slots join the owner's group.
  virtual void SetEquipPresetToggleGroup(engine::SceneObject& panel, engine::ToggleGroup* group) = 0;
  // `onLock` observes the lock changes made from the panel's tooltip.
  virtual void SetEquipPresetItemLockCallback(engine::SceneObject& panel,
                                              std::function<void(std::int64_t itemId, int lockState)> onLock) = 0;
  // `onEvent` observes the buttons of a touched slot's tooltip
  // (UIItemTooltipEventType, item id).
  virtual void SetEquipPresetTooltipEvent(engine::SceneObject& panel,
                                          std::function<void(int eventType, std::int64_t itemId)> onEvent) = 0;
  // The live item list of an inventory (the character inventory is 2);
  // none without one.
  virtual const std::vector<std::shared_ptr<KVNF::InvenItem>>* GetInvenItemList(std::int32_t invenType) = 0;
  // The same inventory's live items as the client keeps them (the records
  // the item lists draw); none without the inventory.
  virtual const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>* GetInvenItems(std::int32_t invenType) = 0;
  // The inventory's capacity as the server last sent it; 0 without one.
  virtual int GetInvenMaxCount(std::int32_t invenType) = 0;
  // MirelItemQueryManager.SetItemCapacity: the inventory's capacity set
  // after a slot purchase.
  virtual void SetInvenMaxCount(std::int32_t invenType, int capacity) = 0;
  // MirelItemCommon.OnUpdateResourceItems: a handle (0 without the item
  // subsystem) for a listener of (item key, count) whenever a resource
  // item's count changes, and its removal.
  virtual int AddUpdateResourceItemsEvent(std::function<void(int itemKey, std::int64_t count)> onUpdate) = 0;
  virtual void RemoveUpdateResourceItemsEvent(int handle) = 0;
  // MirelItemQuery.AddChangedItemEvent / RemoveChangedItemEvent: a handle
  // (0 without the item query manager) for the listener of an inventory's
  // changes.
  virtual int AddChangedItemEvent(std::int32_t invenType, std::function<void()> onChanged) = 0;
  virtual void RemoveChangedItemEvent(int handle) = 0;
  // MirelUseItemManager: whether it exists, its use-item list (none without
  // one) and its use-item update event (handles as above).
  virtual bool HasUseItemManager() = 0;
  virtual const std::vector<UseItemEntry>* GetUseItemList() = 0;
  virtual int AddUseItemUpdateEvent(std::function<void()> onUpdate) = 0;
  virtual void RemoveUseItemUpdateEvent(int handle) = 0;

  // ---- MirelItemCoolTimeManager (default instance) ----
  // Add registers the timer and refreshes it for every kind; Refresh offers
  // it each running cool time of the kind.
  virtual void AddItemCoolTimer(ItemCoolTimer& timer) = 0;
  virtual void RemoveItemCoolTimer(ItemCoolTimer& timer) = 0;
  virtual void RefreshItemCoolTimer(ItemCoolTimer& timer, ItemCoolTimeType type) = 0;
  // A cool time for an item sort or type, from `current` to `total` seconds.
  virtual void SetItemSortAndTypeCoolTime(const std::string& itemType, float current, float total) = 0;
  // The same for an item sort and type (an empty one matches as "null").
  virtual void SetItemSortAndTypeCoolTime(const std::string& itemSort, const std::string& itemType, float current,
                                          float total) = 0;

  // MirelItemQuery.GetInvenTypeByItemId: the inventory holding the item, 0
  // when none.
  virtual std::int32_t GetInvenTypeByItemId(std::int64_t id) = 0;
  // MirelItemQueryManager.SendInvenItemChange: the item change request
  // made from `request` and numbered with a new context (or the request's
  // own), shows the busy indicator when asked, sends it to the field server
  // and calls `onAnswer` with the answer of that context; the context, 0
  // when nothing went out.
  virtual std::int64_t SendItemChange(const ItemChangeRequest& request,
                                      std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
                                      bool busyIndicator) = 0;
  // MirelItemQueryManager.SendEnchantItemInfo: the same for an item info
  // request (a preview of an item at another level, its materials); the
  // context, 0 when nothing went out.
  virtual std::int64_t SendItemInfo(const KVNF::cs_management_item_info_req& req,
                                    std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer,
                                    bool busyIndicator) = 0;
  // MirelItemQueryManager.SendInvenItemListForExchange: the item list of
  // one inventory under the given context (a new one when below 1), with
  // the modal busy indicator; `onAnswer` hears the answer of that context.
  // The context, 0 when nothing went out.
  virtual std::int64_t SendInvenItemListForExchange(
      std::int64_t context, std::int32_t invenType,
      std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) = 0;
  // MirelItemQueryManager.SendInvenItemList(type, onAnswer, sort slot 0, no
  // tower check): one inventory's item list asked for; `onAnswer` hears its
  // answer. The context, 0 when nothing went out (no item model).
  virtual std::int64_t SendInvenItemList(std::int32_t invenType,
                                         std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer) = 0;
  // MirelItemChangeControl.NetSendItemEquipRequest(item, mode, onStart,
  // onFinish): equips the item (a top message while its cool time runs, a
  // confirmation first for an item that would lose tradability).
  virtual void NetSendItemEquipRequest(const KVNF::InvenItem& item, int equipmentMode, std::function<void()> onStart,
                                       std::function<void()> onFinish) = 0;
  // UIInventoryPanel.IsShow of the default panel.
  virtual bool IsInventoryPanelShown() = 0;
  // MirelInventoryPreset.GetNumPresetItem: the presets the player has stored.
  virtual int GetNumPresetItem() = 0;

  // ---- MirelDropItem's static events ----
  // EventDoTrail(dropType, worldPosition, target): a reward drop landed
  // without its own trail; EventSkipDropItem(dropType, dropActorId): a drop
  // without drop action data. Handles, 0 without drop items.
  virtual int AddDropItemTrailEvent(
      std::function<void(int dropType, const engine::Vector3& worldPosition, engine::Transform* target)> onTrail) = 0;
  virtual int AddSkipDropItemEvent(std::function<void(int dropType, std::int64_t dropActorId)> onSkip) = 0;
  virtual void RemoveDropItemEvent(int handle) = 0;

  // ---- the inventory panel, as the keyboard's hot keys reach it ----
  // The default UIInventoryPanel exists (reading it never makes it).
  virtual bool HasInventoryPanel() = 0;
  // UIInventoryPanel.SetActiveToggle: a shown inventory closes with the
  // contents top bar; otherwise the inventory opens through its shortcut.
  virtual void SetInventoryActiveToggle() = 0;

  // ---- the item requests of the tooltips' buttons (MirelItemChangeControl) ----
  // NetSendUseItem: `callback` hears whether the use went through.
  virtual void NetSendUseItem(const KVNFCopyClass::InvenItem& item, std::function<void(bool success)> callback) = 0;
  // NetSendUsePackageItem with the item query manager's package type.
  virtual void NetSendUsePackageItem(int packageType, const KVNFCopyClass::InvenItem& item,
                                     std::int64_t openCount) = 0;
  virtual void NetSendItemUnEquipRequest(const KVNFCopyClass::InvenItem& item) = 0;
  // Equips an item of the depository (the mode as EquipmentMode).
  virtual void NetSendItemEquipFromStorageRequest(const KVNFCopyClass::InvenItem& item, int equipmentMode) = 0;
  // The item of that id moves, `count` of it, into the storage or out of it.
  virtual void SendItemChangeToStorage(std::int64_t itemId, std::int64_t count) = 0;
  virtual void SendItemChangeToInven(std::int64_t itemId, std::int64_t count) = 0;

  // ---- what the tooltips ask of the item screens ----
  // UIInventoryPanel.IsMultiSelect of the existing inventory screen; false
  // without one.
  virtual bool IsInventoryMultiSelect() = 0;
  // The inventory screen's equipment mode (EquipmentMode); -1 (NONE)
  // without the screen.
  virtual int InventoryEquipMode() = 0;
  // UIInventoryPanel.UpdateDisasembleLock while the inventory screen is
  // shown: a lock changed from a tooltip reaches its worn equipment.
  virtual void UpdateInventoryDisassembleLock(std::int64_t itemId, int lockState) = 0;
  // UIBoxOpenPanel.Show(item) with the action its open button runs with
  // the count chosen.
  virtual void ShowBoxOpenPanel(const KVNFCopyClass::InvenItem& item, std::function<void(std::int64_t count)> onOpen) = 0;
  // UIItemStoragePanel: whether it exists, its equipment mode
  // (EquipmentMode, -1 without it) and its equipped normal weapon (none
  // without one).
  virtual bool HasItemStoragePanel() = 0;
  virtual int ItemStorageEquipMode() = 0;
  virtual std::shared_ptr<KVNFCopyClass::InvenItem> GetEquippedNormalWeapon() = 0;

  // ---- the inventory list other screens embed (UIInventoryControl) ----
  // A list of its own under `parent` named `name`: the sub-tab strip, the
  // common item grid and the bottom bar with the capacity; it lists nothing
  // before SetUpInventoryControl. The list lets go of the item model when
  // this face goes.
  virtual engine::SceneObject* BuildInventoryControl(engine::Transform* parent, const std::string& name) = 0;
  // InitControl with the set-up (the first set-up initialises the grid;
  // later ones change the bag and the buttons only) and the screen's filter
  // and callbacks.
  virtual void SetUpInventoryControl(engine::SceneObject& control, InventoryControlSetup setup) = 0;
  // The bag the list shows (BagType).
  virtual void SetInventoryControlBag(engine::SceneObject& control, InventoryBagType bagType) = 0;
  // The screen's filter from now on (the list is not drawn again).
  virtual void SetInventoryControlFilter(
      engine::SceneObject& control,
      std::function<std::vector<InventoryControlSetup::Item>(std::vector<InventoryControlSetup::Item>)> filter) = 0;
  // The grid's test that greys the icons it refuses.
  virtual void SetInventoryControlVisibleIcon(engine::SceneObject& control,
                                              std::function<bool(const InventoryControlSetup::Item&)> visible) = 0;
  // InitInvenTabGroup: the sub-tab strip of those sub-tabs for that
  // inventory (Define::Inventory::InvenType), the first on (its change
  // handler run when `isStartToggleOn`).
  virtual void SetInventoryControlSubTabs(engine::SceneObject& control, const std::vector<InventorySubTabType>& subTabs,
                                          bool isStartToggleOn, std::int32_t invenType) = 0;
  // Where the grid's tooltips open.
  virtual void SetInventoryControlTooltipPosition(engine::SceneObject& control, const engine::Vector3& position) = 0;
  // The event entry of the grid's tooltip control (UIItemTooltipEventType,
  // item id), for the tooltips the screen opens itself; none before the
  // grid is set up.
  virtual std::function<void(int eventType, std::int64_t itemId)> InventoryControlTooltipEvent(
      engine::SceneObject& control) = 0;
  // Show (sub-tab 0 on, the list read) or Hide (tooltips and multi-select
  // closed).
  virtual void ShowInventoryControl(engine::SceneObject& control, bool shown) = 0;
  // ManualUpdateListItem: the list filtered and drawn again.
  virtual void RefreshInventoryControl(engine::SceneObject& control) = 0;
  // MoveScrollTo: the grid scrolled to show the item at that index.
  virtual void ScrollInventoryControlTo(engine::SceneObject& control, int itemIndex) = 0;
  // The items the list shows now, in the grid's order (none before it
  // lists).
  virtual std::vector<InventoryControlSetup::Item> InventoryControlItems(engine::SceneObject& control) = 0;
};
