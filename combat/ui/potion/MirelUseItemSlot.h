#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "combat/ui/potion/UseItemSlotAlerts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "services/ChangeAction.h"

namespace engine {
class CanvasGroup;
class PointerEventData;
class Transform;
}  // namespace engine

class TweenerMoveUI;
class UIScrollSnapPager;
class UIUseItemSlotItem;
struct UseItemData;

// The potion quick-slot bar of the skill HUD: the use items in slots
// 1001, 1002, ... (in the container's child order) on pages the player
// swipes through; a tap uses the item (or registers the inventory item
// being placed), and every change of the bar's content goes to the server
// as an inventory item change and comes back as new data. The page is kept
// per character nickname. The bar that started last is the default one.
class MirelUseItemSlot : public engine::Behaviour {
 public:
  static constexpr int USE_ITEM_START_INDEX = 1001;
  static constexpr int kActionItemUse = 13;
  static constexpr int kEquipmentModeNormal = 0;
  static constexpr int kInventoryControlInventory = 1;
  static constexpr const char* kPageSaveKeySuffix = "useitempage_key";

  enum class ItemRegistMode : int { REGIST = 0, LEVEL_LIMIT = 1, CLASS_LIMIT = 2 };

  // ---- template references ----
  engine::Ref<engine::Transform> _slotContainer;
  engine::Ref<UIScrollSnapPager> _pager;
  engine::Ref<TweenerMoveUI> _positionTween;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  ~MirelUseItemSlot() override;

  static MirelUseItemSlot* Default();

  // ---- the use-item manager's side ----
  void SetUpdateData(const UseItemData& data);
  void SetEmptyData(int slotIndex);
  void ClearUI();
  void ShowAlertAutoPotionEmpty();
  bool IsContaintUseItemID(std::int64_t id) const;
  bool IsContaintUseItemKey(int key) const;

  // ---- registration from the inventory ----
  void OnSelectedInvenItem(int invenControlType, bool value, std::int64_t id, const std::string& sort,
                           int equippedType);
  void OnClickEquipStatus(bool value, std::int64_t id, const std::string& sort, int equippedType);
  void SendReqRegistQuickSlot(int slotIndex, std::int64_t registId);
  void ShowDeleteBtns(bool value);
  bool IsRegistMode() const;

  // ---- paging, animations ----
  void GoToPage(int page);
  // Swipe paging on or off.
  void SetGestures(bool on);
  int GetSlotIndex() const;
  bool IsDragging() const;
  UIUseItemSlotItem* GetUseItemSlot(int index) const;
  int SlotCount() const { return static_cast<int>(_slots.size()); }
  void ShowAnimationPlay(float duration, int easeType);
  void HideAnimationPlay(float duration, int easeType);
  int ShowState() const { return _showState; }
  const std::string& PageSaveKey() const { return _pageSaveKey; }

  // The slot's tap (its OnClickEvent).
  void OnClickUseItem(int slotIndex, const UseItemData* data);

  // ---- shared by the slots ----
  // An inventory item change (id, action, quick slot, value and the item's
  // inventory), only while the item query manager exists; `onAnswer` runs
  // on its answer.
  static void SendItemChange(Define::Inventory::ChangeAction action, std::int64_t id, int quickSlotIndex, std::int64_t value, bool busyIndicator,
                             std::function<void()> onAnswer);
  // The default bar's automatic-potion alert runs again.
  static void RerunAutoPotionAlert();
  // A slot's horizontal drag pages the default bar.
  static void ForwardBeginDrag(engine::PointerEventData& eventData);
  static void ForwardDrag(engine::PointerEventData& eventData);
  static void ForwardEndDrag(engine::PointerEventData& eventData);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  UIUseItemSlotItem* SlotAt(int slotIndex) const;
  void EmptyMovedItem(const UseItemData& data);
  void ShowEquipEffects();
  void UseItem(const UseItemData& data);
  void EquipItem(const UseItemData& data);
  void PlayShowAnimation(bool show, float duration, int easeType);
  void PlayPositionTween(bool show, float duration, engine::Ease ease);
  void ListenPage();
  void WaitAndRerunAlert();

  std::vector<engine::Ref<UIUseItemSlotItem>> _slots;
  bool _isRegistMode = false;
  std::int64_t _registId = 0;
  ItemRegistMode _itemRegistMode = ItemRegistMode::REGIST;
  std::string _pageSaveKey;
  engine::EventToken _pageToken;
  engine::Vector3 _showPosition;
  engine::Vector3 _hidePosition;
  int _showState = 0;
  engine::TweenHandle _alertWait;
  UseItemSlotAlerts _alerts;
};
