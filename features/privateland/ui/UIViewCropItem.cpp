/*
 * Shows a crop's countdown by listening to a named timer that this widget neither starts nor
 * stops. Set drops the old subscription, derives the new key and subscribes, or goes straight to
 * the ready state. Ticks write the remaining time, while Update watches for the timer's end. A
 * non-null _onTick means that a subscription under _timerKey is in place.
 */
#include "features/privateland/ui/UIViewCropItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

UIViewCropItem* UIViewCropItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewCropItem", {180, 40}, {-8, 0});
  auto* widget = root->AddComponent<UIViewCropItem>();
  widget->_remainTime = UiParts::RichLabel(root->transform(), "_remainTime", {170, 36}, {0, 0}, UITheme::kFontBody);
  widget->_redDot = UiParts::Panel(root->transform(), "_redDot", {14, 14}, {84, 14}, UITheme::kLandFill)->sceneObject();
  return widget;
}

// Item id 501 at place 2 gives "UIViewInformation.Crop.501.2". Whoever starts the timer must use
// the same id and place, or the crop shows as ready.
std::string UIViewCropItem::TimerKey(const KVNF::Housing_info_seeds& crop, int place) {
  return "UIViewInformation.Crop." + std::to_string(crop.item_id()) + "." + std::to_string(place);
}

void UIViewCropItem::Set(const KVNF::Housing_info_seeds& crop, int place) {
  // Must come before _timerKey changes, since Unsubscribe needs the key the old handle was
  // registered under.
  Unsubscribe();
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) rect->SetAnchoredPosition({-8, 0});
  _timerKey = TimerKey(crop, place);
  engine::Ref<UIViewCropItem> self(this);
  // A target of 90 with 30 elapsed shows 60 left. The tick also hides the dot a previous crop may
  // have left on.
  _onTick = TimerDelegate<float, float>::MakeHandle([self](float elapsed, float target) {
    UIViewCropItem* widget = self.Get();
    if (!widget) return;
    UiParts::SetText(widget->_remainTime.Get(), CountdownText::Format(target - elapsed, CountdownText::kRemaining));
    UiParts::Show(widget->_redDot.Get(), false);
  });
  if (!MirelTimerEvent::IsPlaying(_timerKey) || !MirelTimerEvent::Subscribe(_timerKey, _onTick)) {
    // Clearing the handle keeps Update from treating this crop as one still being timed.
    _onTick = nullptr;
    ShowReady();
  }
}

// The red dot doubles as the ready flag, so hiding it for another reason would change this result.
bool UIViewCropItem::IsReady() const { return _redDot && _redDot->activeSelf(); }

void UIViewCropItem::ShowReady() {
  UiParts::Show(_redDot.Get(), true);
  UiParts::Write(_remainTime.Get(), "create_sysmsg_19");
}

void UIViewCropItem::Update() {
  // The timer's end: the crop is ready.
  if (_onTick && !MirelTimerEvent::IsPlaying(_timerKey)) {
    // Clears _onTick, so the switch to ready happens once and not on each frame.
    Unsubscribe();
    ShowReady();
  }
}

void UIViewCropItem::Unsubscribe() {
  if (_onTick) MirelTimerEvent::Unsubscribe(_timerKey, _onTick);
  _onTick = nullptr;
}

// The timer itself runs on. Enabling the widget doesn't subscribe again; that takes another Set.
void UIViewCropItem::OnDisable() { Unsubscribe(); }

}  // namespace UI::PrivateLand
