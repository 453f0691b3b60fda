/*
 * Builds a small icon and label and fills them once, in Start, from the UITowerRewardPanel found
 * in the scene. BuildTemplate has to run first, since it creates the widgets that Start writes to.
 */
#include "features/dungeons/ui/tower/UITowerRewardStatusTemplate.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/tower/UITowerRewardPanel.h"
#include "services/CombatFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

void UITowerRewardStatusTemplate::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UITowerRewardStatusTemplate>();
  engine::Transform* t = root.transform();
  view->_iconImage = UiParts::Panel(t, "_iconImage", {48, 48}, {-60, 0}, UITheme::kNavyPanel);
  view->_rewardText = UiParts::RichLabel(t, "_rewardText", {160, 30}, {40, 0}, 18);
}

void UITowerRewardStatusTemplate::Start() {
  // Without a skill HUD or a panel, both widgets stay as BuildTemplate left them; nothing tries
  // again later.
  if (!CombatFace::Get().HasSkillHud()) return;
  const UITowerRewardPanel* panel = engine::SceneManager::FindObjectOfType<UITowerRewardPanel>();
  if (!panel) return;
  if (_iconImage) _iconImage->SetSprite(panel->IconImageSprite());
  if (_rewardText) _rewardText->SetText(panel->RewardText());
}
