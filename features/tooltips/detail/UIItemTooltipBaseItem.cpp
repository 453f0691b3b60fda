/*
 * Gives tooltip sections an empty default fill, an on/off switch and a height that counts as 0
 * while hidden.
 */
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

void UIItemTooltipBaseItem::SetData(const KVNFCopyClass::InvenItem*) {}

float UIItemTooltipBaseItem::GetHeight() {
  // Looked up on first use, then kept.
  if (!rect) rect = engine::RectTransform::Of(sceneObject());
  if (!sceneObject()->activeSelf() || !rect) return 0.0f;
  return rect->rect().height;
}

void UIItemTooltipBaseItem::ShowSelf(bool on) { sceneObject()->SetActive(on); }
