/*
 * Shows one guild name per side on a panel with a scale tween, then closes the banner.
 * BuildTemplate attaches the parts with the panel hidden; Set writes the names and starts Show,
 * which reveals the panel, restarts its tween, waits and closes the view.
 */
#include "ui/hud/menu/UIMessageTowerOfOrdeal.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UINameLabels.h"
#include "ui/hud/menu/UIMessageTweens.h"
#include "ui/framework/tween/TweenerScale.h"

namespace UI::Message {

void UIMessageTowerOfOrdeal::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageTowerOfOrdeal>();
  engine::SceneObject* panel = UiParts::Rect(root.transform(), "GuildPanel");
  view->_sceneObjectGuildPanel = panel;
  view->_tweenScaleGuildPanel = UIMessageTweens::AddScale(*panel, {0.0f, 1.0f, 1.0f}, 0.25f);
  view->_richTextLabelMyGuild =
      UiParts::RichLabel(panel->transform(), "MyGuild");
  view->_richTextLabelEnemyGuild = UiParts::Rect(panel->transform(), "EnemyGuild")
                                       ->AddComponent<engine::RichTextLabel>();
  // Hidden until Show switches it on, so an unfilled banner shows no labels.
  panel->SetActive(false);
  root.SetActive(wasActive);
}

UIMessageTowerOfOrdeal* UIMessageTowerOfOrdeal::Set(const std::vector<std::string>& my_team_guild_name,
                                                    const std::vector<std::string>& enemy_team_guild_name) {
  if (engine::RichTextLabel* label = _richTextLabelMyGuild.Get()) label->SetText(UINameLabels::First(my_team_guild_name));
  if (engine::RichTextLabel* label = _richTextLabelEnemyGuild.Get())
    label->SetText(UINameLabels::First(enemy_team_guild_name));
  // Ends an earlier Show, whose wait would otherwise close the new banner early: with Sets at 0 s
  // and 2 s the view closes at 4.5 s and not at 2.5 s.
  StopAllRoutines();
  // An inactive view gets the names only, with no timed close.
  if (sceneObject()->activeInHierarchy()) StartRoutine(Show());
  return this;
}

engine::Routine UIMessageTowerOfOrdeal::Show() {
  if (engine::SceneObject* panel = _sceneObjectGuildPanel.Get()) panel->SetActive(true);
  UIMessageTweens::Restart(_tweenScaleGuildPanel.Get());
  co_await engine::Seconds(kShowSeconds);
  Close();
}

}  // namespace UI::Message
