/*
 * Builds the land HUD's crop list and keeps its rows in step with the loaded capsule. While the
 * list is open, a subscription reports the capsule; an update collects its crops, merges them into
 * _gatherObject and redraws the recycling list, which then asks for crops by index. The rows read
 * from _gatherObject, so a change to it shows only after RefreshList. Opening cancels the ripening
 * push, and closing reserves it again with the delay worked out by the updates.
 */
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/interaction/DataCrop.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewGatherObjectItem.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementSaveLayout.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

using Data::PrivateLand::Main;
using Data::PrivateLand::TargetPrivateLandCapsules;

// Awake reads the fold toggle and the sort button, which are still empty when the component is
// added. The root therefore stays inactive until the parts are built and the layouts saved, and
// only then gets its earlier active state back.
void UIHUDPrivateLandGatherObjectList::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({320, 420});
  auto* view = root.AddComponent<UIHUDPrivateLandGatherObjectList>();
  engine::Transform* top = root.transform();
  view->_elementToggleFold = PrivateLandPieces::Switch(top, "_elementToggleFold", {40, 40}, {-140, 190});
  view->_buttonSort = UiParts::CaptionButton(top, "_buttonSort", {60, 40}, {120, 190}, UITheme::kLandPress, "_buttonSortLabel", UITheme::kFontBody);
  UICommonLoopListView* list =
      UICommonLoopListView::Make(*UiParts::Rect(top, "_listViewGatherObjectList", {300, 360}, {0, -20}),
                          UIViewGatherObjectItem::kTemplateName,
                          [](engine::Transform* parent) { return UIViewGatherObjectItem::Build(parent); });
  view->_listViewGatherObjectList = list;
  engine::SceneObject* effect = UiParts::Rect(top, "_clickEffect", {300, 64});
  effect->AddComponent<engine::Image>()->SetColor({1.0f, 0.9f, 0.4f, 0.35f});
  effect->SetActive(false);
  view->_clickEffect = effect;
  view->_elementSaveLayout = root.AddComponent<Core::UI::View::Element::ElementSaveLayout>();
  SaveLayouts(*view);
  root.SetActive(wasActive);
}

// Layout 0 as built; layout 1 mirrors the fold toggle and the sort button.
void UIHUDPrivateLandGatherObjectList::SaveLayouts(UIHUDPrivateLandGatherObjectList& view) {
  using Core::UI::View::Element::DataChildrenRectFrame;
  using Core::UI::View::Element::DataChildRectFrame;
  DataChildrenRectFrame right{"right", {}};
  DataChildrenRectFrame left{"left", {}};
  for (engine::Component* part : {static_cast<engine::Component*>(view._elementToggleFold.Get()),
                                  static_cast<engine::Component*>(view._buttonSort.Get())}) {
    engine::RectTransform* rect = part ? engine::RectTransform::Of(part) : nullptr;
    if (!rect) continue;
    DataChildRectFrame frame{rect, part->sceneObject()->name(), rect->anchorMin(), rect->anchorMax(), rect->pivot(),
                             rect->offsetMin(), rect->offsetMax(), rect->localRotation(), rect->localScale()};
    // The push stores a copy, so the offsets changed below for the left layout do not reach the
    // right one.
    right.frames.push_back(frame);
    // Negating a range swaps its ends, so the new left offset comes from the old right one: a part
    // from 90 to 150 ends up from -150 to -90 with its width kept. The y offsets, anchors and
    // pivot stay as built.
    frame.offsetMin.x = -rect->offsetMax().x;
    frame.offsetMax.x = -rect->offsetMin().x;
    left.frames.push_back(frame);
  }
  // The position in this list is the index that SetLayout passes on, so the order must match the
  // layout numbers of the settings.
  view._elementSaveLayout->groups = {right, left};
}

// The callbacks hold a Ref and test it on each call, so one that fires after the view is gone does
// nothing. Folding hides the list and the sort button but not the toggle, which has to stay
// reachable to unfold them.
void UIHUDPrivateLandGatherObjectList::Awake() {
  engine::Ref<UIHUDPrivateLandGatherObjectList> self(this);
  EngineEventExtensions::AddListener(_buttonSort.Get(), [self] {
    if (UIHUDPrivateLandGatherObjectList* view = self.Get()) {
      view->Sort();
      view->RefreshList();
    }
  }, UISoundType::ButtonClick);
  if (_elementToggleFold) {
    _elementToggleFold->OnToggleChange.Add([self](bool unfolded) {
      UIHUDPrivateLandGatherObjectList* view = self.Get();
      if (!view) return;
      EngineEventExtensions::Play(UISoundType::ButtonClick);
      if (view->_listViewGatherObjectList) UiParts::Show(view->_listViewGatherObjectList->sceneObject(), unfolded);
      if (view->_buttonSort) UiParts::Show(view->_buttonSort->sceneObject(), unfolded);
    });
    _elementToggleFold->SetToggle(true, true);
  }
}

void UIHUDPrivateLandGatherObjectList::OnOpen() {
  SetLayout(SettingsFace::Get().Layout());
  PlatformFace::Get().CancelPushNotification(kPushId);
  engine::Ref<UIHUDPrivateLandGatherObjectList> self(this);
  _token = TargetPrivateLandCapsules::Subscribe(
      [self](TargetPrivateLandCapsules& target) {
        if (UIHUDPrivateLandGatherObjectList* view = self.Get()) view->UpdateGatherObject(target);
      },
      true);
}

// The token is cleared after use, so a second close does not unsubscribe again. The push uses the
// same id that OnOpen cancels, and none is reserved as long as no update has stored a delay.
void UIHUDPrivateLandGatherObjectList::OnClose() {
  if (_token) TargetPrivateLandCapsules::Unsubscribe(_token);
  _token = {};
  if (_pushDelay) {
    PlatformFace& platform = PlatformFace::Get();
    platform.ReservePushNotification(kPushId, *_pushDelay, StringsFace::Text(kPushText), 0);
    // A reservation without a trigger waits for this call: the alert counts
    // its delay from the list's hiding.
    platform.MenualExcutePushNotificationsByPushId(kPushId);
  }
}

// Built anew for each use, so a change of land, controlled actor or help limit counts from the
// next sort or row. Without land information the land counts as not the player's own.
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
  // Without a capsule the list keeps its present crops and order.
  if (!capsule) return;
  // This compares identity, not content: a new capsule object counts as a change even with the
  // same objects in it. Holding the shared pointer keeps the old address from being reused, which
  // would hide a change.
  const bool changed = capsule != _currentCapsule;
  // Emptied before the merge, so no crop or order of the earlier capsule carries over.
  if (changed) _gatherObject.clear();
  _currentCapsule = capsule;
  std::vector<std::int32_t> ids;
  std::vector<GatherObjectOrder::Crop> crops;
  Data::PC::TargetCrop* cropTarget = Data::PC::TargetCrop::Get();
  for (const auto& object : capsule->Objects()) {
    if (!object) continue;
    ids.push_back(object->ObjectId);
    auto crop = cropTarget ? cropTarget->GetByObjectId(object->ObjectId) : nullptr;
    // An object without a crop, or with a crop whose actor id is -1, still adds its id but gives
    // no crop to list.
    if (crop && crop->ActorId != -1) crops.push_back(crop);
  }
  GatherObjectOrder::Merge(_gatherObject, ids, crops);
  const GatherObjectOrder::Rules rules = CurrentRules();
  std::int64_t largest = 0;
  for (const auto& crop : crops) largest = std::max(largest, crop->RemainGatherDuration());
  // Sorting only for a new capsule keeps rows from jumping under the player's finger when a crop
  // merely updates.
  if (changed) GatherObjectOrder::Sort(_gatherObject, rules);
  RefreshList();
  // The longest remaining time decides, since the push is for the last crop. Milliseconds become
  // whole seconds, rounded down, plus the margin: 90500 gives 90 + 60 = 150 seconds.
  if (rules.isMine && largest > 0) _pushDelay = static_cast<std::int64_t>(largest * 0.001) + kPushMarginSeconds;
}

// Reorders the data alone; the caller must follow with RefreshList, as the sort button does.
void UIHUDPrivateLandGatherObjectList::Sort() { GatherObjectOrder::Sort(_gatherObject, CurrentRules()); }

void UIHUDPrivateLandGatherObjectList::SetLayout(int index) {
  if (auto* layout = _elementSaveLayout.Get()) layout->Set(index);
}

void UIHUDPrivateLandGatherObjectList::RefreshList() {
  engine::Ref<UIHUDPrivateLandGatherObjectList> self(this);
  UICommonLoopListView::Show(_listViewGatherObjectList.Get(), static_cast<int>(_gatherObject.size()),
                      [self](engine::RecyclingListItem* item, int index) {
                        if (UIHUDPrivateLandGatherObjectList* view = self.Get()) {
                          view->RefreshGatherObjectListItem(item, index);
                        }
                      });
}

void UIHUDPrivateLandGatherObjectList::RefreshGatherObjectListItem(engine::RecyclingListItem* item, int index) {
  auto* row = item ? item->sceneObject()->GetComponent<UIViewGatherObjectItem>() : nullptr;
  // The provider reads the vector when a row is requested, not when the list was shown, so the
  // index is checked against the present size.
  if (!row || index < 0 || index >= static_cast<int>(_gatherObject.size())) return;
  row->Set(_gatherObject[static_cast<std::size_t>(index)], CurrentRules(), _clickEffect.Get());
}

std::vector<engine::Ref<UIViewGatherObjectItem>> UIHUDPrivateLandGatherObjectList::Rows() const {
  return PrivateLandPieces::ShownRows<UIViewGatherObjectItem>(_listViewGatherObjectList.Get());
}

}  // namespace UI::PrivateLand
