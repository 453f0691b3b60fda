#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/interaction/DataCrop.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/ui/PrivateLandUiParts.h"
#include "features/privateland/ui/UIViewGatherObjectItem.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"

namespace UI::PrivateLand {

using Data::PrivateLand::Main;
using Data::PrivateLand::TargetPrivateLandCapsules;
using P = PrivateLandUiParts;

void UIHUDPrivateLandGatherObjectList::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({320, 420});
  auto* view = root.AddComponent<UIHUDPrivateLandGatherObjectList>();
  engine::Transform* top = root.transform();
  view->_elementToggleFold = P::Switch(top, "_elementToggleFold", {40, 40}, {-140, 190});
  view->_buttonSort = P::Press(top, "_buttonSort", {60, 40}, {120, 190});
  view->_listViewGatherObjectList = P::Node(top, "_listViewGatherObjectList", {300, 360}, {0, -20});
  root.SetActive(wasActive);
}

void UIHUDPrivateLandGatherObjectList::Awake() {
  engine::Ref<UIHUDPrivateLandGatherObjectList> self(this);
  P::OnClick(_buttonSort.Get(), UIViewGatherObjectItem::kClickSound, [self] {
    if (UIHUDPrivateLandGatherObjectList* view = self.Get()) {
      view->Sort();
      view->RefreshList();
    }
  });
  if (_elementToggleFold) {
    _elementToggleFold->OnToggleChange.Add([self](bool unfolded) {
      UIHUDPrivateLandGatherObjectList* view = self.Get();
      if (!view) return;
      PlatformFace::PlayIfPresent(UIViewGatherObjectItem::kClickSound);
      P::Visible(view->_listViewGatherObjectList.Get(), unfolded);
      if (view->_buttonSort) P::Visible(view->_buttonSort->sceneObject(), unfolded);
    });
    _elementToggleFold->SetToggle(true, true);
  }
}

void UIHUDPrivateLandGatherObjectList::OnOpen() {
  PlatformFace::Get().CancelPushNotification(kPushId);
  engine::Ref<UIHUDPrivateLandGatherObjectList> self(this);
  _token = TargetPrivateLandCapsules::Subscribe(
      [self](TargetPrivateLandCapsules& target) {
        if (UIHUDPrivateLandGatherObjectList* view = self.Get()) view->UpdateGatherObject(target);
      },
      true);
}

void UIHUDPrivateLandGatherObjectList::OnClose() {
  if (_token) TargetPrivateLandCapsules::Unsubscribe(_token);
  _token = {};
  if (_pushDelay) {
    PlatformFace::Get().ReservePushNotification(kPushId, *_pushDelay, StringsFace::Text(kPushText), 0);
  }
}

GatherObjectOrder::Rules UIHUDPrivateLandGatherObjectList::CurrentRules() {
  const Data::PrivateLand::TargetInformation* info = Main::Information();
  ActorsFace& actors = ActorsFace::Get();
  return {info != nullptr && info->IsMinePrivateLand, actors.ControlActorId(), Main::MaxHelpCount()};
}

void UIHUDPrivateLandGatherObjectList::UpdateGatherObject(TargetPrivateLandCapsules& target) {
  const Data::PrivateLand::TargetInformation* info = Main::Information();
  if (info == nullptr || !info->IsPrivateLand) {
    CloseAll(false);
    return;
  }
  const auto capsule = target.Current();
  if (!capsule) return;
  const bool changed = capsule != _currentCapsule;
  if (changed) _gatherObject.clear();
  _currentCapsule = capsule;
  std::vector<std::int32_t> ids;
  std::vector<GatherObjectOrder::Crop> crops;
  Data::PC::TargetCrop* cropTarget = Data::PC::TargetCrop::Get();
  for (const auto& object : capsule->Objects()) {
    if (!object) continue;
    ids.push_back(object->ObjectId);
    auto crop = cropTarget ? cropTarget->GetByObjectId(object->ObjectId) : nullptr;
    if (crop && crop->ActorId != -1) crops.push_back(crop);
  }
  GatherObjectOrder::Merge(_gatherObject, ids, crops);
  const GatherObjectOrder::Rules rules = CurrentRules();
  std::int64_t largest = 0;
  for (const auto& crop : crops) largest = std::max(largest, crop->RemainGatherDuration());
  if (changed) GatherObjectOrder::Sort(_gatherObject, rules);
  RefreshList();
  if (rules.isMine && largest > 0) _pushDelay = static_cast<std::int64_t>(largest * 0.001) + kPushMarginSeconds;
}

void UIHUDPrivateLandGatherObjectList::Sort() { GatherObjectOrder::Sort(_gatherObject, CurrentRules()); }

void UIHUDPrivateLandGatherObjectList::RefreshList() {
  engine::Transform* content = _listViewGatherObjectList ? _listViewGatherObjectList->transform() : transform();
  while (_rows.size() < _gatherObject.size()) {
    _rows.emplace_back(UIViewGatherObjectItem::Build(content, static_cast<int>(_rows.size())));
  }
  const GatherObjectOrder::Rules rules = CurrentRules();
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    UIViewGatherObjectItem* row = _rows[i].Get();
    if (row == nullptr) continue;
    const bool used = i < _gatherObject.size();
    P::Visible(row->sceneObject(), used);
    if (used) row->Set(_gatherObject[i], rules);
  }
}

}  // namespace UI::PrivateLand
