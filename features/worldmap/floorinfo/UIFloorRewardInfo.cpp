#include "features/worldmap/floorinfo/UIFloorRewardInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/StringsFace.h"
#include "ui/widgets/frames/TooltipFrames.h"
#include "util/EngineEventExtensions.h"

using Fr = TooltipFrames;

UIFloorRewardInfo::UIFloorRewardInfo() : _slots(kSlotsPerLine, kSlotSize) {}

UIFloorRewardInfo* UIFloorRewardInfo::Build(engine::Transform* parent) {
  engine::SceneObject* root = Fr::Rect("UIFloorRewardInfo", parent, {340, 520});
  auto* tab = root->AddComponent<UIFloorRewardInfo>();
  engine::Transform* t = root->transform();
  tab->_rewardTitleText = Fr::Label("_rewardTitleText", t, {320, 40}, {0, 230});
  tab->_descText = Fr::Label("_descText", t, {320, 40}, {0, 190});
  tab->_clearRewardIconScrollView = Fr::Rect("_clearRewardIconScrollView", t, {320, 320}, {0, 10});
  tab->_toolTipRectItem = Fr::Rect("_toolTipRectItem", t, {10, 10}, {-200, 0});
  tab->_receiveBtn = Fr::Press("_receiveBtn", t, {200, 56}, {0, -220});
  tab->_receiveBtnText = Fr::Label("_receiveBtnText", tab->_receiveBtn->transform(), {200, 56});
  tab->_receiveBtnNotice = Fr::Rect("_receiveBtnNotice", tab->_receiveBtn->transform(), {16, 16}, {90, 20});
  tab->InitControl();
  return tab;
}

void UIFloorRewardInfo::InitControl() {
  if (_isInit) return;
  _isInit = true;
  Fr::SetText(_descText, StringsFace::Text("map_reward_text"));
  Fr::SetText(_rewardTitleText, StringsFace::Text("map_reward"));
  Fr::SetText(_receiveBtnText, StringsFace::Text("map_arrive_reward"));
  if (engine::Button* btn = _receiveBtn.Get()) {
    engine::Ref<UIFloorRewardInfo> self(this);
    EngineEventExtensions::AddListener(
        btn->onClick,
        [self] {
          if (self) self->OnClickReceiveBtn();
        },
        UISoundType::ButtonClick);
  }
}

void UIFloorRewardInfo::Show(int towerKey, int floor) {
  InitControl();
  sceneObject()->SetActive(true);
  _towerKey = towerKey;
  _curTtowerInfoData = MirelWorldmapData::Get(floor, towerKey, 0);
  if (!_curTtowerInfoData) {
    engine::Log::Error("WorldMap", "Not Found TowerInfo : Floor - {} / towerKey - {}", floor, towerKey);
    Hide();
    return;
  }
  _clearRewardItems.clear();
  for (const auto& item : _curTtowerInfoData->reward_items) {
    if (!item) continue;
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(item->record());
    _clearRewardItems.push_back(std::move(copy));
  }
  while (static_cast<int>(_clearRewardItems.size()) < DUMMY_ITEM_LIMIT) _clearRewardItems.push_back(nullptr);
  SetReceiveBtnEnable(_curTtowerInfoData->reward_status == kRewardReady);
  RebuildSlots();
}

void UIFloorRewardInfo::Hide() { sceneObject()->SetActive(false); }

bool UIFloorRewardInfo::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIFloorRewardInfo::SetReceiveBtnEnable(bool value) {
  Fr::Show(_receiveBtnNotice, value);
  if (engine::Button* btn = _receiveBtn.Get()) btn->SetInteractable(value);
}

void UIFloorRewardInfo::OnClickReceiveBtn() {
  if (!_manager || !_curTtowerInfoData) return;
  engine::Ref<UIFloorRewardInfo> self(this);
  std::shared_ptr<TTowerInfoData> info = _curTtowerInfoData;
  _manager->SendTTowermapActionReq(kTakeReward, info->floor, _towerKey, 0,
                                   [self, info](const KVNF::sc_ttowermap_action_res& res) {
                                     if (res.result() != 0) return;
                                     // The cache record is shared: the floor stays claimed after the tab is gone.
                                     info->reward_status = kRewardTaken;
                                     if (self) self->OnActionRes(res);
                                   });
}

void UIFloorRewardInfo::OnActionRes(const KVNF::sc_ttowermap_action_res& /*res*/) {
  SetReceiveBtnEnable(false);
  if (setCategoryNotice) setCategoryNotice(kRewardTab, false);
}

void UIFloorRewardInfo::RebuildSlots() {
  _slots.Rebuild(_clearRewardIconScrollView.Get(), _clearRewardItems, InvenItemIconPreset::None, _toolTipRectItem);
}
