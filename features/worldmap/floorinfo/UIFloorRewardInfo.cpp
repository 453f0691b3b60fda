/*
 * Shows a floor's clear rewards and claims them from the server. Show looks the floor up in the
 * world map cache, copies its reward items into a list padded to 16 slots, and enables the button
 * if the reward is waiting. A click sends the claim through the bound manager, and the reply
 * updates the cached record first, then the tab if it still exists, then the notice. Bind must
 * come before a click can send anything.
 */
#include "features/worldmap/floorinfo/UIFloorRewardInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/floorinfo/IWorldMapInfoHost.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

UIFloorRewardInfo::UIFloorRewardInfo() : _slots(kSlotSize) {}

UIFloorRewardInfo* UIFloorRewardInfo::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIFloorRewardInfo", {340, 520});
  auto* tab = root->AddComponent<UIFloorRewardInfo>();
  engine::Transform* t = root->transform();
  tab->_rewardTitleText = UiParts::MarkupLabel(t, "_rewardTitleText", {320, 40}, {0, 230});
  tab->_descText = UiParts::MarkupLabel(t, "_descText", {320, 40}, {0, 190});
  tab->_clearRewardIconScrollView = UiParts::Rect(t, "_clearRewardIconScrollView", {320, 320}, {0, 10});
  tab->_toolTipRectItem = UiParts::Rect(t, "_toolTipRectItem", {10, 10}, {-200, 0});
  tab->_receiveBtn = UiParts::ShadedButton(t, "_receiveBtn", {200, 56}, {0, -220});
  tab->_receiveBtnText = UiParts::MarkupLabel(tab->_receiveBtn->transform(), "_receiveBtnText", {200, 56});
  tab->_receiveBtnNotice = UiParts::Rect(tab->_receiveBtn->transform(), "_receiveBtnNotice", {16, 16}, {90, 20});
  tab->InitControl();
  return tab;
}

// Build and Show both call this, so the flag keeps the work to one run. Without it every Show
// would add another click listener, and one tap would send several claims.
void UIFloorRewardInfo::InitControl() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(_descText, StringsFace::Text("map_reward_text"));
  UiParts::SetText(_rewardTitleText, StringsFace::Text("map_reward"));
  UiParts::SetText(_receiveBtnText, StringsFace::Text("map_arrive_reward"));
  if (engine::SceneObject* area = _clearRewardIconScrollView.Get())
    _slots.Make(*area, InvenItemIconPreset::None, _toolTipRectItem);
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
  // The tab was activated above, so it has to be hidden again when the cache has no such floor.
  // The record pointer is then null, and a click would send nothing.
  if (!_curTtowerInfoData) {
    engine::Log::Error("WorldMap", "Not Found TowerInfo : Floor - {} / towerKey - {}", floor, towerKey);
    Hide();
    return;
  }
  // Null entries are skipped and do not leave a gap; the padding goes at the end. 3 rewards give
  // 16 slots with 13 empty ones, while 20 rewards give 20, since nothing is cut off.
  _clearRewardItems.clear();
  for (const auto& item : _curTtowerInfoData->reward_items) {
    if (!item) continue;
    // The tab shows copies, so the list does not share its items with the cached record.
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(item->record());
    _clearRewardItems.push_back(std::move(copy));
  }
  while (static_cast<int>(_clearRewardItems.size()) < DUMMY_ITEM_LIMIT) _clearRewardItems.push_back(nullptr);
  SetReceiveBtnEnable(_curTtowerInfoData->reward_status == kRewardReady);
  _slots.Show(_clearRewardItems);
}

void UIFloorRewardInfo::Hide() { sceneObject()->SetActive(false); }

bool UIFloorRewardInfo::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIFloorRewardInfo::SetReceiveBtnEnable(bool value) {
  UiParts::Show(_receiveBtnNotice, value);
  if (engine::Button* btn = _receiveBtn.Get()) btn->SetInteractable(value);
}

void UIFloorRewardInfo::OnClickReceiveBtn() {
  if (!_manager || !_curTtowerInfoData) return;
  engine::Ref<UIFloorRewardInfo> self(this);
  // The reply may come after Show has moved on to another floor. Holding the record of the clicked
  // floor makes the reply mark that one, and keeps it alive if the tab is destroyed.
  std::shared_ptr<TTowerInfoData> info = _curTtowerInfoData;
  _manager->SendTTowermapActionReq(kTakeReward, info->floor, _towerKey, 0,
                                   [self, info](const KVNF::sc_ttowermap_action_res& res) {
                                     // Any result but 0 is a refusal: the status stays at waiting
                                     // and the button stays enabled, so the claim can be tried
                                     // again.
                                     if (res.result() != 0) return;
                                     // The cache record is shared: the floor stays claimed after the tab is gone.
                                     info->reward_status = kRewardTaken;
                                     if (self) self->OnActionRes(res);
                                     // This stands outside the check of self, so the notice is
                                     // closed for a granted claim even when the tab is gone.
                                     HudFace& hud = HudFace::Get();
                                     if (hud.GetNoticeState(kTowerNoticeKey)) hud.CloseNoticeAtLastTime(kTowerNoticeKey);
                                   });
}

void UIFloorRewardInfo::OnActionRes(const KVNF::sc_ttowermap_action_res& /*res*/) {
  SetReceiveBtnEnable(false);
  // The popup holding this tab, when there is one, drops the reward tab's mark.
  if (auto* popup = sceneObject()->GetComponentInParent<IWorldMapInfoHost>(true)) {
    popup->SetCategoryNotice(kRewardTab, false);
  }
}
