/*
 * Builds the object tree the opening directings share and switches its touch prompt and skip hint.
 * BuildParts creates the objects and binds them to the view's fields, InitControl later fills in
 * the texts and hides both prompts, and KeepRequest takes the rarity and touch flag from each
 * request. The switches and queries go through Refs and do nothing, or answer false, when the part
 * is gone.
 */
#include "features/tutorials/directing/DirectingOpenCore.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"

void DirectingOpenCore::BuildParts(engine::SceneObject& root, DirectingOpenCore& view) {
  engine::SceneObject* close = UiParts::Rect(root.transform(), "buttonClose");
  engine::RectTransform::Of(close)->SetStretch();
  // Wholly transparent: it gives the button a full-screen area to touch without drawing anything.
  close->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  view._buttonClose = close->AddComponent<engine::Button>();
  engine::SceneObject* visuals = UiParts::Rect(root.transform(), "root");
  engine::RectTransform::Of(visuals)->SetStretch();
  view._transformRoot = visuals->transform();
  engine::SceneObject* bg = UiParts::Rect(visuals->transform(), "imageBg");
  engine::RectTransform::Of(bg)->SetStretch();
  view._imageBg = bg->AddComponent<engine::Image>();
  view._imageBg->SetColor(engine::Color(0.02f, 0.03f, 0.08f, 0.8f));
  // The background is made after the close button and covers the same area, so it must not catch
  // the touches meant for the button. The camera picture below is set the same way.
  view._imageBg->SetRaycastTarget(false);
  engine::SceneObject* camera = UiParts::Rect(visuals->transform(), "transformCamera");
  view._transformCamera = camera->transform();
  engine::SceneObject* render = UiParts::Rect(visuals->transform(), "rawImageView");
  view._rawImageView = render->AddComponent<engine::RawImage>();
  view._rawImageView->SetRaycastTarget(false);
  // Clear until the presentation camera renders into it.
  view._rawImageView->SetColor(engine::Color(1, 1, 1, 0));
  view._transformTarget = UiParts::Rect(visuals->transform(), "transformTarget")->transform();
  engine::SceneObject* touch = UiParts::Rect(visuals->transform(), "touch");
  view._gameObjectTouch = touch;
  view._richTextLabelTouchDesc = UiParts::RichLabel(touch->transform(), "touchDesc");
  view._richTextLabelTouch = UiParts::RichLabel(touch->transform(), "touchCaption");
  view._richTextLabelSkip = UiParts::RichLabel(visuals->transform(), "skipHint");
}

void DirectingOpenCore::InitControl() {
  // Tested before the base call, because the base sets _isInit itself; tested after it, the texts
  // would never be set. A view that is used again keeps its texts and prompts as they are.
  if (_isInit) return;
  DirectingUICore::InitControl();
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelTouch.Get(), "comn_TOUCH");
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelTouchDesc.Get(), "comn_rewardOpen");
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelSkip.Get(), "questUI_dialogueSkip");
  ShowTouchPrompt(false);
  ShowSkipHint(false);
}

void DirectingOpenCore::KeepRequest(const DirectingData& data) {
  // Rarities below 3 are raised: 0 and 2 both give 3, while 5 stays 5.
  _rarity = std::max(data.intParam, 3);
  // The request's useSkip decides whether a touch opens the model; the skip hint depends on
  // another field.
  _useTouchOpen = data.useSkip;
}

void DirectingOpenCore::ShowTouchPrompt(bool shown) {
  if (engine::SceneObject* touch = _gameObjectTouch.Get()) touch->SetActive(shown);
}

void DirectingOpenCore::ShowSkipHint(bool shown) {
  if (engine::RichTextLabel* skip = _richTextLabelSkip.Get()) skip->sceneObject()->SetActive(shown);
}

// Reads the object's own switch, not its parents', so the answer can be true while the root above
// it is still hidden.
bool DirectingOpenCore::IsTouchPromptShown() const {
  engine::SceneObject* touch = _gameObjectTouch.Get();
  return touch && touch->activeSelf();
}

bool DirectingOpenCore::IsSkipHintShown() const {
  engine::RichTextLabel* skip = _richTextLabelSkip.Get();
  return skip && skip->sceneObject()->activeSelf();
}
