/*
 * Runs one row of the gatherable list: name, icon, countdown, progress and a button that sends the
 * player to the crop. Set stores the crop and the rules and calls Update, which then recomputes
 * the remaining time on each frame. RefreshClickable derives from that time whether the row can be
 * pressed, and OnClick relies on its result. Without a crop, Update and OnClick do nothing.
 */
#include "features/privateland/ui/UIViewGatherObjectItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/scene/interaction/DataCrop.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "services/ActorsFace.h"
#include "ui/widgets/itemicon/ItemIconCell.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

engine::SceneObject* UIViewGatherObjectItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, kTemplateName, {300, 64}, {0, 0});
  auto* item = row->AddComponent<UIViewGatherObjectItem>();
  engine::Transform* t = row->transform();
  item->_button = UiParts::CaptionButton(t, "_button", {300, 60}, {0, 0}, UITheme::kLandPress, "_buttonLabel", UITheme::kFontBody);
  item->_uiViewItemIcon = UiParts::Rect(t, "_uiViewItemIcon", {44, 44}, {-124, 0});
  item->_richTextLabelName = UiParts::RichLabel(t, "_richTextLabelName", {150, 26}, {-20, 14}, UITheme::kFontFine);
  item->_richTextLabelRemainTime = UiParts::RichLabel(t, "_richTextLabelRemainTime", {100, 26}, {95, 14}, UITheme::kFontFine);
  item->_sliderRemainTime = PrivateLandPieces::Bar(t, "_sliderRemainTime", {280, 12}, {0, -14});
  item->_sceneObjectReddot = UiParts::Panel(t, "_sceneObjectReddot", {14, 14}, {140, 22}, UITheme::kLandFill)->sceneObject();
  engine::Ref<UIViewGatherObjectItem> self(item);
  // The listener keeps a Ref and tests it, so a press after the row is gone has no effect.
  EngineEventExtensions::AddListener(item->_button.Get(), [self] {
    if (UIViewGatherObjectItem* view = self.Get()) view->OnClick();
  }, UISoundType::ButtonClick);
  return row;
}

// Returns the row itself, or null when there is no crop; the row's texts are then left untouched.
UIViewGatherObjectItem* UIViewGatherObjectItem::Set(const GatherObjectOrder::Crop& gatherObject,
                                                    const GatherObjectOrder::Rules& rules,
                                                    engine::SceneObject* clickEffect) {
  _gatherObject = gatherObject;
  _rules = rules;
  _rectFrameSelectEffect = clickEffect;
  if (!gatherObject) return nullptr;
  const auto object = Data::PrivateLand::Main::GetCurrentCapsuleObject(gatherObject->ObjectId);
  // The object may be absent from the current capsule; the name is then empty and the icon hidden.
  UiParts::SetText(_richTextLabelName.Get(), object ? object->ObjectName() : std::string());
  // The placed object's item by its key, only shown: a touch opens no tooltip.
  if (engine::SceneObject* icon = _uiViewItemIcon.Get()) {
    ItemIconCell cell(*icon);
    cell.SetTouchTooltip(false);
    if (!object || !cell.Show(object->ItemKey(), 1)) cell.Hide();
  }
  // Called directly so that the row is right at once and doesn't show old values until the next
  // frame.
  Update();
  return this;
}

void UIViewGatherObjectItem::Update() {
  if (!_gatherObject) return;
  // Milliseconds to seconds: 4500 becomes 4.5.
  _remainTime = static_cast<float>(_gatherObject->RemainGatherDuration()) * 0.001f;
  const std::int64_t max = _gatherObject->MaxGatherDuration;
  if (_remainTime > 0.0f) {
    UiParts::SetText(_richTextLabelRemainTime.Get(), CountdownText::Format(_remainTime, CountdownText::kRemaining));
    // Both durations are in milliseconds. With a maximum of 60000 and 15000 remaining the bar
    // stands at 0.75; a maximum of zero counts as full, which avoids dividing by it.
    const float done = max > 0 ? static_cast<float>(max - _gatherObject->RemainGatherDuration()) / static_cast<float>(max) : 1.0f;
    if (_sliderRemainTime) _sliderRemainTime->SetValueWithoutNotify(done);
  }
  RefreshClickable();
}

// Needs a non-null crop and a fresh _remainTime, so Update calls it last.
void UIViewGatherObjectItem::RefreshClickable() {
  const Data::PC::DataCrop& crop = *_gatherObject;
  // The two cases are opposite in time: the player's own crop can be pressed once it is ripe,
  // someone else's just while it is still growing and open to help.
  if (_rules.isMine) {
    _clickable = _remainTime <= 0.0f;
  } else {
    _clickable = crop.IsOpenToHelp(_rules.helpLimit, _rules.myActorId) && _remainTime > 0.0f;
  }
  UiParts::Show(_sceneObjectReddot.Get(), _clickable);
  if (_button) _button->SetInteractable(_clickable);
  // A growing crop already had its text and bar written by Update; from here on the ripe state is
  // written.
  if (_remainTime > 0.0f) return;
  UiParts::Write(_richTextLabelRemainTime.Get(), kRipeKey);
  if (_sliderRemainTime) _sliderRemainTime->SetValueWithoutNotify(1.0f);
}

void UIViewGatherObjectItem::OnClick() {
  if (!_gatherObject || !_clickable) return;
  ActorsFace& actors = ActorsFace::Get();
  // Without an actor there is nothing to walk to, so neither the move nor the effect starts.
  if (!actors.GetActor(_gatherObject->ActorId)) return;
  actors.DoMoveTargetActor(_gatherObject->ActorId, kMoveAfterGather, false);
  // The effect object comes from the caller and is moved under this row, not copied. Handing the
  // same one to several rows makes the highlight follow the last press. Zeroing the local position
  // after the new parent is set places it at this row's origin.
  if (engine::SceneObject* effect = _rectFrameSelectEffect.Get()) {
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalPosition({0, 0, 0});
    effect->SetActive(true);
  }
}

}  // namespace UI::PrivateLand
