/*
 * Turns a quest id into a title text and takes it down after a fixed wait. Set looks the row up,
 * passes its title through the quest parameters and hands the close action to CloseLater, which
 * waits, closes the view and then runs the action.
 */
#include "ui/hud/menu/UIMessageQuestTitle.h"

#include <utility>

#include "data/rows/GameQuestData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

namespace UI::Message {

void UIMessageQuestTitle::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({800, 80});
  auto* view = root.AddComponent<UIMessageQuestTitle>();
  // The title can carry the player's name: shown as plain text.
  view->_titleText = UiParts::Label(root.transform(), "Title", {800, 80});
}

UIMessageQuestTitle* UIMessageQuestTitle::Set(const std::string& quest_id, std::function<void()> onClose) {
  PlatformFace::Get().Play2dShot(kAcceptSound);
  _questId = quest_id;
  const auto row = GameQuestData::Find(NullableString(quest_id));
  // An unknown id gives an empty title key instead of reading through a missing row.
  const std::string titleKey = row ? row->quest_title.str() : std::string();
  const std::string title = QuestsFace::Get().GetFormattedQuestParameters(quest_id, StringsFace::Get().Find2(titleKey));
  if (engine::Text* label = _titleText.Get()) label->SetText(title);
  // An inactive or disabled view starts no wait, and onClose is then dropped without being called.
  if (isActiveAndEnabled()) StartRoutine(CloseLater(std::move(onClose)));
  return this;
}

// Takes onClose by value, so it lives in the routine across the wait; an empty one is skipped.
engine::Routine UIMessageQuestTitle::CloseLater(std::function<void()> onClose) {
  co_await engine::Seconds(kShowSeconds);
  Close();
  if (onClose) onClose();
}

}  // namespace UI::Message
