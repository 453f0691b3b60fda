/*
 * Draws one buff as a sprite with counters, counts its remaining time down and answers taps on it.
 * A user of the icon calls Reset first and the setters after it, because Reset wipes the tap
 * setting, the detail callback and the time. Sprites load asynchronously, and the icon releases
 * the one it holds when its name changes or it is destroyed. The remaining time is a value plus
 * the clock reading it was valid at, and Update moves both forward. A tap goes to the detail
 * callback if one is set and otherwise opens the tooltip with the icon's current values.
 */
#include "ui/hud/target/UIBuffIcon.h"

#include <algorithm>
#include <cmath>

#include "assets/MirelAddressables.h"
#include "core/MirelClock.h"
#include "data/rows/GameBuffData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIClickViewBuffIconToolTip.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTweenUtil.h"

namespace {

// The position of a word is the tab index handed to the detail callback, so "debuff" opens tab 1.
// The loop bound in OnClick has to match the number of entries.
constexpr const char* kTabTypes[] = {"buff", "debuff", "passive"};

// The icon's parts fill its square; the tap button covers it all.
constexpr float kIconSize = 40.0f;

}  // namespace

UIBuffIcon* UIBuffIcon::BuildTemplate(engine::SceneObject& root) {
  auto* item = root.AddComponent<UIBuffIcon>();
  BuildParts(*item, root);
  return item;
}

engine::SceneObject* UIBuffIcon::BuildParts(UIBuffIcon& item, engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({kIconSize, kIconSize});
  engine::SceneObject* image = UiParts::Rect(root.transform(), "icon", {kIconSize, kIconSize});
  item.icon = image->AddComponent<engine::Image>();
  engine::SceneObject* count = UiParts::Rect(root.transform(), "countObj", {kIconSize, kIconSize});
  item.countObj = count;
  item.count_text = UiParts::Rect(count->transform(), "count_text", {kIconSize, kIconSize})->AddComponent<engine::Text>();
  item.countBuffText = UiParts::Rect(root.transform(), "countBuffText", {kIconSize, kIconSize})->AddComponent<engine::Text>();
  // The tap area over the icon: it takes the touch and draws nothing.
  item.acClickViewBuffIconToolTipBtn = UiParts::Button(root.transform(), "acClickViewBuffIconToolTipBtn",
                                                       {kIconSize, kIconSize}, {0.0f, 0.0f}, engine::Color::Clear());
  return image;
}

void UIBuffIcon::Start() {
  engine::Button* button = acClickViewBuffIconToolTipBtn.Get();
  if (!button) return;
  // The listener tests this Ref on every click, so a click that arrives after the icon is gone
  // does nothing.
  engine::Ref<UIBuffIcon> self(this);
  EngineEventExtensions::AddListener(
      button->onClick,
      [self] {
        if (self) self->OnClick();
      },
      UISoundType::ButtonClick);
}

// The tooltip's own icon leaves the tooltip alone.
void UIBuffIcon::OnDisable() {
  if (!_inToolTip) UIClickViewBuffIconToolTip::CloseAll(false);
}

void UIBuffIcon::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseSprite();
}

// Keeps the sprite, its name and the tooltip mark, so a caller that reuses the icon for another
// buff must call SetIcon as well. Full alpha undoes a blink that stopped partway.
void UIBuffIcon::Reset() {
  SetIconAlpha(1.0f);
  SetClickViewBuffIconToolTipBtn(false);
  _OnShowBuffDetailWnd = nullptr;
  _show_timeout = 0.0f;
  _buffKey = 0;
  _buffCount = 1;
  _opposition = MirelPlayerOpposition::None;
  _ownerID = -1;
  if (engine::Text* label = countBuffText.Get()) label->sceneObject()->SetActive(false);
}

void UIBuffIcon::ReleaseSprite() {
  engine::Image* image = icon.Get();
  if (!image || !image->sprite()) return;
  MirelAddressables::ReleaseAsset(image->sprite());
  image->SetSprite(nullptr);
}

void UIBuffIcon::SetIcon(const std::string& iconName) {
  if (iconName == _iconName) return;
  _iconName = iconName;
  ReleaseSprite();
  engine::Image* image = icon.Get();
  // The image stays off until the new sprite arrives. With an empty name or a load that yields no
  // sprite it remains off.
  if (image) image->SetEnabled(false);
  if (iconName.empty() || !image) return;
  engine::Ref<UIBuffIcon> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), iconName + ".png", [self](engine::Sprite* sprite) {
    if (!sprite) return;
    // The load can finish after the icon or its image is gone. No image would then take the sprite
    // over, so it is given back here.
    if (!self || !self->icon) {
      MirelAddressables::ReleaseAsset(sprite);
      return;
    }
    self->icon->SetSprite(sprite);
    self->icon->SetEnabled(true);
    self->SetIconAlpha(1.0f);
  });
}

void UIBuffIcon::SetCount(int count) {
  _buffCount = count;
  if (engine::SceneObject* obj = countObj.Get()) obj->SetActive(count >= 2);
  if (count >= 2 && count_text) count_text->SetText(std::to_string(count));
}

void UIBuffIcon::SetBuffEffectCount(int count) {
  engine::Text* label = countBuffText.Get();
  if (!label) return;
  label->sceneObject()->SetActive(count >= 1);
  if (count >= 1) label->SetText(std::to_string(count));
}

// The same buff again on an icon that opens the tooltip: the open tooltip
// moves to it with its values.
void UIBuffIcon::SetBuffKey(int key) {
  const bool same = key == _buffKey;
  _buffKey = key;
  if (same && !_OnShowBuffDetailWnd && UIClickViewBuffIconToolTip::IsOpened()) OpenToolTip();
}

void UIBuffIcon::OpenToolTip() {
  UIClickViewBuffIconToolTip::CloseAll(true);
  if (UIClickViewBuffIconToolTip* tooltip = UIClickViewBuffIconToolTip::OpenAndGet(this, {})) {
    tooltip->Set(_buffKey, _buffCount, _show_timeout, _opposition);
  }
}

void UIBuffIcon::SetTimeOutValue(float time_out) {
  // An update never shortens the time shown: an icon stands for every
  // instance of its buff key, and the longest of them counts.
  _show_timeout = std::max(_show_timeout, time_out);
  // Update subtracts the clock time passed since this stamp. With an old stamp, the next Update
  // would take that whole gap off the new time.
  _show_timeout_realTime = MirelClock::RealtimeSinceStartup();
}

void UIBuffIcon::SetClickViewBuffIconToolTipBtn(bool enabled) {
  if (engine::Button* button = acClickViewBuffIconToolTipBtn.Get()) button->SetInteractable(enabled);
}

void UIBuffIcon::OnClick() {
  if (!_OnShowBuffDetailWnd) {
    OpenToolTip();
    return;
  }
  const auto row = GameBuffData::Find(_buffKey);
  if (!row) return;
  for (int i = 0; i < 3; ++i) {
    if (row->buffDebuffType.str() == kTabTypes[i]) {
      _OnShowBuffDetailWnd(i);
      return;
    }
  }
}

void UIBuffIcon::Update() {
  // Zero stands for a buff without a time limit as well as for one whose time has run out.
  if (_show_timeout <= 0.0f) return;
  const float now = MirelClock::RealtimeSinceStartup();
  _show_timeout = std::max(0.0f, _show_timeout - (now - _show_timeout_realTime));
  _show_timeout_realTime = now;
  if (_show_timeout < kTwinkleTime) {
    // One blink every 1.5 seconds.
    const float s = std::fabs(std::sin(_show_timeout * 120.0f * 3.14159265f / 180.0f));
    // With 2.25 seconds left the angle is 270 degrees, s is 1 and the icon is opaque; with 1.5
    // left it is 180 degrees, s is 0 and the icon is invisible.
    SetIconAlpha(MirelTweenUtil::EaseInQuint(0.0f, 1.0f, s));
  }
}

void UIBuffIcon::SetIconAlpha(float alpha) {
  engine::Image* image = icon.Get();
  if (!image) return;
  engine::Color color = image->color();
  color.a = alpha;
  image->SetColor(color);
}
