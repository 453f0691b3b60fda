/*
 * Fills one gain row from a record and moves it upwards until it hands itself back. Set writes the
 * record's values into the widgets and starts Animate, which asks onSpeed for a factor every
 * frame, so a climb under way speeds up or slows down with the queue. _moveDistance is both the
 * row's vertical position and the value by which IsHeightOverDistance tells the list that the next
 * row may start.
 */
#include "ui/hud/menu/UIMessageLeftItem.h"

#include <string>
#include <utility>

#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/DataUIMessageLeft.h"
#include "util/ResourcePathExtensions.h"

namespace UI::Message {

namespace {

// The row stands at the bottom left of the message column and climbs from
// there: the item's icon at its left with the tier over the icon's foot,
// the message beside the icon over the rest of the row.
constexpr const char* kLayout =
    ".: 0 0 0 0 0 0 0 0 560 44\n"
    "TierStar: 0 0.5 0 0.5 0 0.5 0 -12 16 16\n"
    "Tier: 0 0.5 0 0.5 0 0.5 18 -12 24 16\n"
    "ItemIcon: 0 0.5 0 0.5 0 0.5 0 0 40 40\n"
    "Message: 0 0 1 1 0 0.5 48 0 -48 0\n";

}  // namespace

void UIMessageLeftItem::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* row = root.AddComponent<UIMessageLeftItem>();
  row->_canvasGroup = root.AddComponent<engine::CanvasGroup>();
  engine::SceneObject* star = UiParts::Rect(root.transform(), "TierStar");
  star->AddComponent<engine::Image>();
  row->_sceneObjectTierStar = star;
  row->_richTextLabelTier = UiParts::RichLabel(root.transform(), "Tier");
  row->_imageItemIcon = UiParts::Image(root.transform(), "ItemIcon");
  row->_richTextLabelMessage = UiParts::RichLabel(root.transform(), "Message");
  std::string error;
  // A layout error is only logged; the row is still built and gets its active state back.
  if (!engine::RectLayout::ApplyAll(*root.transform(), kLayout, &error)) engine::Log::Warning("Message", "{}", error);
  root.SetActive(wasActive);
}

UIMessageLeftItem* UIMessageLeftItem::Set(const std::shared_ptr<DataUIMessageLeft>& data, std::function<float()> onSpeed,
                                          std::function<void(UIMessageLeftItem*)> onEnd) {
  // Set before the null check, so that a row given no record still goes back to its owner through
  // End.
  _onEnd = std::move(onEnd);
  if (!data) {
    End();
    return this;
  }
  _onSpeed = std::move(onSpeed);
  const bool tier = data->ItemTier >= 1;
  if (engine::SceneObject* star = _sceneObjectTierStar.Get()) star->SetActive(tier);
  if (engine::RichTextLabel* label = _richTextLabelTier.Get()) {
    label->sceneObject()->SetActive(tier);
    if (tier) label->SetText(std::to_string(data->ItemTier));
  }
  if (engine::Image* icon = _imageItemIcon.Get()) {
    // The icon shows only if the key is not 0, its data row is found and a sprite loads. Otherwise
    // the sprite is cleared, so a reused row does not keep the previous item's picture.
    engine::Sprite* sprite = nullptr;
    if (data->ItemKey != 0)
      if (const auto row = GameItemData::Find(data->ItemKey))
        sprite = AssetsFace::Get().LoadSprite(ResourcePathExtensions::GetItemIconPath(*row));
    icon->SetSprite(sprite);
    icon->sceneObject()->SetActive(data->ItemKey != 0 && sprite);
  }
  _speedMax = data->SpeedMax;
  if (engine::RichTextLabel* label = _richTextLabelMessage.Get()) label->SetText(data->Text);
  // A climb left from an earlier use would move the row together with the new one.
  if (_routine.IsRunning()) StopRoutine(_routine);
  _moveDistance = 0.0f;
  if (sceneObject()->activeInHierarchy()) _routine = StartRoutine(Animate());
  return this;
}

bool UIMessageLeftItem::IsHeightOverDistance() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
  const float height = rect ? rect->rect().height : 0.0f;
  // A row 44 high with the default spacing of 30 lets the next one start once it has climbed more
  // than 74.
  return height + _space < _moveDistance;
}

engine::Routine UIMessageLeftItem::Animate() {
  engine::CanvasGroup* group = _canvasGroup.Get();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  // With no room for another tween the row takes its final scale and alpha at once, as nothing
  // would bring it up from zero.
  if (engine::Tween::IsAtCapacity()) {
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (group) group->SetAlpha(1.0f);
  } else {
    transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    engine::Tween::Scale(transform(), {1.0f, 1.0f, 1.0f}, _appearScaleDuration).SetEase(engine::Ease::InCubic);
    if (group) {
      group->SetAlpha(0.0f);
      engine::UiTween::Alpha(group, 1.0f, _appearAlphaDuration).SetEase(engine::Ease::InCubic);
    }
  }
  _moveDistance = 0.0f;
  bool fading = false;
  while (_moveDistance < _moveMaxHeight) {
    const float f = _onSpeed ? _onSpeed() : 1.0f;
    // At factor 1 the 455 units take 3 seconds; at 0.575 they take about 5.2. The last step may
    // end slightly above the maximum.
    _moveDistance += f * _moveMaxHeight * engine::Time::deltaTime() / _moveDuration;
    if (rect) {
      engine::Vector2 p = rect->anchoredPosition();
      rect->SetAnchoredPosition({p.x, _moveDistance});
    }
    // With the defaults the fade begins at 0.8 * 455 = 364 units, and the flag lets it start only
    // once.
    if (!fading && _moveDistance / _moveMaxHeight >= _disappearStartRate) {
      fading = true;
      if (group) {
        if (engine::Tween::IsAtCapacity()) {
          group->SetAlpha(0.0f);
        } else {
          // A slower row fades for longer: with a maximum of 1.25, factor 0.575 gives 0.2 + 0.675
          // * 0.5 = 0.5375 seconds, and factor 1.25 gives 0.2.
          engine::UiTween::Alpha(group, 0.0f, _disappearAlphaMinDuration + (_speedMax - f) * 0.5f);
        }
      }
    }
    co_await engine::NextFrame();
  }
  // Done before End, since the row may be taken from the pool again and a leftover tween would
  // change its new look.
  engine::Tween::Cancel(sceneObject());
  End();
}

void UIMessageLeftItem::End() {
  // The member is emptied before the call, so a second End does nothing and a callback that reuses
  // the row can set a new one.
  std::function<void(UIMessageLeftItem*)> onEnd = std::move(_onEnd);
  _onEnd = nullptr;
  if (onEnd) onEnd(this);
}

// This does not call End: a row switched off in mid-climb has to be taken back by its list.
void UIMessageLeftItem::OnDisable() { engine::Tween::Cancel(sceneObject()); }

}  // namespace UI::Message
