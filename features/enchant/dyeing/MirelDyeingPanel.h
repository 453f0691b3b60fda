#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "features/enchant/dyeing/ColorPickItemParam.h"
#include "features/enchant/dyeing/ColorStatus.h"
#include "features/enchant/dyeing/ItemDyeAttribute.h"
#include "features/enchant/dyeing/ReqChangeColorItemData.h"

namespace KVNF {
class sc_management_item_change_res;
}
namespace KVNFCopyClass {
class InvenItem;
}
class DyeingState;
class UIDyeingPanel;

// The dyeing screen's logic and all its dye state: the item picked in
// the equipment view, its part and colour lists, the pending part changes
// of every item touched since the screen opened (previewed on the model
// view at once), and the one request that sends them. One per play scene;
// it reaches the screen anew at every step, so it outlives any screen.
class MirelDyeingPanel : public std::enable_shared_from_this<MirelDyeingPanel> {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  static constexpr int _MAX_DYE_COUNT = 3;
  // The equipment view's modes.
  static constexpr int kModeNormal = 0;
  static constexpr int kModeLook = 1;

  // Leaves the dyeing state's events.
  ~MirelDyeingPanel();

  // Drops the dye states of an earlier opening and pushes the screen.
  void Show(std::function<void()> hideEvent);
  // The screen's sub-panels are in: the dyeing state observed, the
  // equipment view's slots taken, the model and the dye table's
  // default-colour cost (only with the control actor).
  void OnFinishPrepareEvent();
  // The equipped marks of the normal and look views.
  static constexpr int kNormalEquip = 1;
  static constexpr int kLookEquip = 2;

  void CheckChangeLoadParts(int mode, std::function<void(bool)> answer);
  void OnClickEquipItem(bool value, const Item& item);
  void OnClickColorParts(int index);
  void OnClickColorPick(int colorPickIndex, engine::Color targetColor, ColorStatus targetColorStatus, bool isUnSelect);
  void OnClickCancelBtn();
  void OnClickDyeBtn();
  void OnResponseChangeDyeColor(const KVNF::sc_management_item_change_res& res);

  const std::vector<ItemDyeAttribute>& ItemDyeAttributes() const { return _lstItemDyeAttribute; }
  const std::vector<ColorPickItemParam>& ColorPickParams() const { return _lstColorPickParam; }
  const std::vector<ReqChangeColorItemData>& ReqData() const { return _lstReqData; }
  int SelectColorPartsIndex() const { return _selectColorPartsIndex; }
  int DyePartCount() const { return _dyePartCount; }
  int EquipmentModeValue() const { return _equipmentMode; }
  bool IsPrepared() const { return _prepared; }

 private:
  void ReadEquippedItems();
  // The model in a view (kModeNormal, kModeLook; another shows no items).
  void ShowModel(int mode, std::function<void()> onFinishLoad);
  const std::vector<Item>& ModeItems() const;
  void PickItem();
  void StartSetClickEquipItem();
  engine::Routine _SetClickEquipItem(std::weak_ptr<MirelDyeingPanel> self);
  void OnModelReady(std::int64_t actorId);
  ItemDyeAttribute& FindOrAddDyeAttribute(const KVNFCopyClass::InvenItem& item, std::int64_t actorId, int itemType);
  void SetColorList(int partsIndex);
  void MakeCostList();
  void ClearCostList();
  void ReadDefaultColorCost();
  std::uint32_t StoredValue(int partsIndex) const;
  void ContinueLoadParts(int mode, const std::function<void(bool)>& answer);
  static void DropPending(std::vector<ItemDyeAttribute>& states);
  // Observes the panels' events on the live dyeing state (once per state).
  void ObserveState();
  void StopObservingState();

  Item _curSelectedInvenItem;
  int _itemType = 0;
  int _dyePartCount = 0;
  std::int64_t _dyeActor = 0;
  int _selectColorPartsIndex = -1;
  int _removeColorItemKey = -1;
  int _removeColorItemCount = -1;
  std::vector<ColorPickItemParam> _lstColorPickParam;
  int _equipmentMode = kModeNormal;
  std::vector<Item> _lstNormalEquippedItem;
  std::vector<Item> _lstLookEquippedItem;
  std::vector<ItemDyeAttribute> _lstItemDyeAttribute;
  // The index of the current item's state in _lstItemDyeAttribute, -1 for none.
  int _curItemDyeAttribute = -1;
  bool _isLoadingModel = false;
  std::vector<ReqChangeColorItemData> _lstReqData;
  engine::RoutineHandle _setClickEquipItemRoutine;
  bool _prepared = false;
  // The dyeing state observed and the subscriptions on it (part, colour,
  // cancel, dye).
  std::shared_ptr<DyeingState> _state;
  std::vector<engine::EventToken> _stateTokens;
};
