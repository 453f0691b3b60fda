/*
 * Runs a banner in two steps, each of which shows its own panel and hides the other. Set stores
 * the names and dimension keys and starts UnionStep, which after its wait goes on to GuildStep;
 * the next button stops that wait and starts GuildStep directly. Either way GuildStep closes the
 * view. The routines read the stored fields, so Set fills them first.
 */
#include "ui/hud/menu/UIMessageTowerOfTrialInformation.h"

#include <string>

#include "core/login/UISymbolPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UINameLabels.h"
#include "ui/hud/menu/UIMessageTweens.h"
#include "ui/framework/tween/TweenerScale.h"
#include "util/EngineEventExtensions.h"

namespace UI::Message {

namespace {

// Numbers the labels from 0: prefix Left with count 5 gives Left0 to Left4. A count of 0 gives an
// empty list.
std::vector<engine::Ref<engine::RichTextLabel>> Labels(engine::SceneObject& parent, const char* prefix, int count) {
  std::vector<engine::Ref<engine::RichTextLabel>> labels;
  for (int i = 0; i < count; ++i) labels.emplace_back(UiParts::RichLabel(parent.transform(), prefix + std::to_string(i)));
  return labels;
}

}  // namespace

void UIMessageTowerOfTrialInformation::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Awake reads _buttonNext, so the root stays inactive until that field is set.
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageTowerOfTrialInformation>();
  engine::SceneObject* unions = UiParts::Rect(root.transform(), "UnionPanel");
  view->_sceneObjectUnionPanel = unions;
  view->_tweenScaleUnionPanel = UIMessageTweens::AddScale(*unions, {0.0f, 1.0f, 1.0f}, 0.25f);
  // The order matters: UnionStep gives the first panel my dimension and the second the enemy's.
  for (const char* name : {"MySymbol", "EnemySymbol"}) {
    engine::SceneObject* symbol = UiParts::Rect(unions->transform(), name);
    auto* panel = symbol->AddComponent<UISymbolPanel>();
    panel->TeamAbbreviationText = UiParts::Rect(symbol->transform(), "Abbreviation")->AddComponent<engine::Text>();
    view->_symbolPanels.emplace_back(panel);
  }
  view->_richTextLabelUnionTitle = UiParts::RichLabel(unions->transform(), "Title");
  engine::SceneObject* guilds = UiParts::Rect(root.transform(), "GuildPanel");
  view->_sceneObjectGuildPanel = guilds;
  view->_tweenScaleGuildPanel = UIMessageTweens::AddScale(*guilds, {0.0f, 1.0f, 1.0f}, 0.25f);
  view->_leftGuildNames = Labels(*guilds, "Left", kNameLabels);
  view->_rightGuildNames = Labels(*guilds, "Right", kNameLabels);
  view->_richTextLabelGuildTitle = UiParts::RichLabel(guilds->transform(), "Title");
  engine::SceneObject* next = UiParts::Rect(root.transform(), "Next");
  next->AddComponent<engine::Image>();
  view->_buttonNext = next->AddComponent<engine::Button>();
  root.SetActive(wasActive);
}

void UIMessageTowerOfTrialInformation::Awake() {
  EngineEventExtensions::AddListener(
      _buttonNext.Get(),
      [self = engine::Ref<UIMessageTowerOfTrialInformation>(this)] {
        if (self) self->OnClickNextBtn();
      },
      UISoundType::ButtonClick);
}

UIMessageTowerOfTrialInformation* UIMessageTowerOfTrialInformation::Set(const std::vector<std::string>& my_team_guild_name,
                                                                        const std::vector<std::string>& enemy_team_guild_name,
                                                                        int my_dimension, int enemy_dimension) {
  // Copied, because GuildStep reads the names only after the first wait, when the caller's vectors
  // may be gone.
  _my_team_guild_name = my_team_guild_name;
  _enemy_team_guild_name = enemy_team_guild_name;
  _myDimensionKey = my_dimension;
  _enemyDimensionKey = enemy_dimension;
  // A second Set starts over from the union step, without the earlier routine closing the view in
  // the middle.
  StopAllRoutines();
  if (sceneObject()->activeInHierarchy()) StartRoutine(UnionStep());
  return this;
}

engine::Routine UIMessageTowerOfTrialInformation::UnionStep() {
  // Needed when Set is called again after a GuildStep, which leaves the button disabled.
  if (engine::Button* next = _buttonNext.Get()) next->SetInteractable(true);
  const int keys[] = {_myDimensionKey, _enemyDimensionKey};
  // Bounded by both the panels built and the two keys; a panel that is gone is skipped.
  for (std::size_t i = 0; i < _symbolPanels.size() && i < 2; ++i)
    if (UISymbolPanel* panel = _symbolPanels[i].Get()) panel->Set(keys[i]);
  if (engine::RichTextLabel* title = _richTextLabelUnionTitle.Get())
    title->SetText(StringsFace::Text("ordeal_UI_CompetitiveAlliance"));
  if (engine::SceneObject* panel = _sceneObjectUnionPanel.Get()) panel->SetActive(true);
  if (engine::SceneObject* panel = _sceneObjectGuildPanel.Get()) panel->SetActive(false);
  UIMessageTweens::Restart(_tweenScaleUnionPanel.Get());
  co_await engine::Seconds(kUnionSeconds);
  // Reached when nothing stopped the wait; the banner then lasts 2 + 2.5 = 4.5 s in all.
  co_await GuildStep();
}

engine::Routine UIMessageTowerOfTrialInformation::GuildStep() {
  // With the button off, a press can't restart this step and lengthen its 2.5 s.
  if (engine::Button* next = _buttonNext.Get()) next->SetInteractable(false);
  UINameLabels::Fill(_leftGuildNames, _my_team_guild_name);
  UINameLabels::Fill(_rightGuildNames, _enemy_team_guild_name);
  if (engine::RichTextLabel* title = _richTextLabelGuildTitle.Get()) title->SetText(StringsFace::Text("ordeal_UI_AllianceGuild"));
  if (engine::SceneObject* panel = _sceneObjectUnionPanel.Get()) panel->SetActive(false);
  if (engine::SceneObject* panel = _sceneObjectGuildPanel.Get()) panel->SetActive(true);
  UIMessageTweens::Restart(_tweenScaleGuildPanel.Get());
  co_await engine::Seconds(kGuildSeconds);
  Close();
}

void UIMessageTowerOfTrialInformation::OnClickNextBtn() {
  // Without the stop, UnionStep would still run its own GuildStep later. Pressed at 0.5 s, the
  // guilds show from then on and the view closes at 3 s.
  StopAllRoutines();
  if (sceneObject()->activeInHierarchy()) StartRoutine(GuildStep());
}

}  // namespace UI::Message
