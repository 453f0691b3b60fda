#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/worldmap/data/TTowerInfoData.h"
#include "features/worldmap/floorinfo/WorldmapItemSlots.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_ttowermap_action_res;
}
class WorldmapManager;

// The floor-reward tab of the world map info popup: the clear rewards of a
// floor (from the world map data cache) in a scrolling grid of at least 16
// slots, a tapped item opening the single item tooltip, and a button that
// claims them from the server while the floor's reward waits; a claim the
// server grants also closes the tower rewards' entry of the action centre. The world map
// manager it is bound to outlives the tab (both belong to the open map).
class UIFloorRewardInfo : public UIWindow {
 public:
  static constexpr int DUMMY_ITEM_LIMIT = 16;
  static constexpr int kTakeReward = 1;
  static constexpr int kRewardTab = 2;
  static constexpr int kRewardReady = 1;
  static constexpr int kRewardTaken = 2;
  static constexpr const char* kTowerNoticeKey = "ttower_notice";
  static constexpr float kSlotSize = 72.0f;

  UIFloorRewardInfo();
  static UIFloorRewardInfo* Build(engine::Transform* parent);

  void Bind(WorldmapManager* manager) { _manager = manager; }
  void InitControl();
  void Show(int towerKey, int floor);
  void Hide();
  bool IsShow() const;
  void SetReceiveBtnEnable(bool value);
  void OnClickReceiveBtn();

  // The slots' items in order; an empty slot holds none.
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& ClearRewardItems() const { return _clearRewardItems; }
  // The grid's list: as many entries as items, only the slots in view made.
  int SlotCount() const { return _slots.Count(); }
  WorldmapItemSlots::Cells* SlotList() const { return _slots.List(); }
  engine::ToggleGroup* SlotToggleGroup() const { return _slots.ToggleGroup(); }

  engine::Ref<engine::SceneObject> _clearRewardIconScrollView;
  engine::Ref<engine::Button> _receiveBtn;
  engine::Ref<engine::SceneObject> _receiveBtnNotice;
  engine::Ref<engine::Text> _descText;
  engine::Ref<engine::Text> _rewardTitleText;
  engine::Ref<engine::Text> _receiveBtnText;
  engine::Ref<engine::SceneObject> _toolTipRectItem;

 private:
  void OnActionRes(const KVNF::sc_ttowermap_action_res& res);

  WorldmapManager* _manager = nullptr;
  std::shared_ptr<TTowerInfoData> _curTtowerInfoData;
  int _towerKey = 0;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _clearRewardItems;
  WorldmapItemSlots _slots;
  bool _isInit = false;
};
