/*
 * Places the copy by its anchored position; isLocal_ and to_.z play no part.
 */
#include "ui/framework/tween/TweenerAttachTemplateUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

void TweenerAttachTemplateUI::Place(engine::SceneObject& made) {
  if (engine::RectTransform* rt = engine::RectTransform::Of(&made)) rt->SetAnchoredPosition({to_.x, to_.y});
}
