/*
 * Stretches a caption over a row of item icons and sets its text once on waking. Awake caches the
 * rect that Show and SetPosition size; without that rect both leave position and width alone.
 */
#include "ui/widgets/itemicon/UISelectRewardItemGroupLabel.h"

#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "util/RectFrameExtensions.h"

void UISelectRewardItemGroupLabel::Awake() {
  _rectTransform = engine::RectTransform::Of(sceneObject());
  if (!_selectText.Get()) _selectText = sceneObject()->GetComponentInChildren<engine::RichTextLabel>(true);
  if (engine::RichTextLabel* label = _selectText.Get()) label->SetText(GameStringData::Find2("System_choice"));
}

void UISelectRewardItemGroupLabel::Show(const engine::Vector3& targetPos, const engine::Vector2& itemSize, int itemCount) {
  sceneObject()->SetActive(true);
  engine::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  const float height = RectFrameExtensions::GetHeight(rect);
  // Half the height difference is added to y: a label 40 high over items 100 high moves by (40 -
  // 100) / 2 = -30. With centred pivots this lines up the bottom edges.
  rect->SetLocalPosition({targetPos.x, targetPos.y + (height - itemSize.y) / 2.0f, targetPos.z});
  RectFrameExtensions::SetWidth(rect, itemSize.x * static_cast<float>(itemCount));
}

void UISelectRewardItemGroupLabel::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void UISelectRewardItemGroupLabel::SetPosition(float itemWidth, int itemCount) {
  // Only the width changes here, for example 3 items of 80 give 240; the position stays where Show
  // put it.
  if (engine::RectTransform* rect = _rectTransform.Get())
    RectFrameExtensions::SetWidth(rect, static_cast<float>(itemCount) * itemWidth);
}
