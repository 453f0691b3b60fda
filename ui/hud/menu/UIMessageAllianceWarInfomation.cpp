/*
 * Shows a timed banner with the names of two teams. Set stores the names and the team colour,
 * stops a run still in progress and, if the object is active in the hierarchy, starts the Show
 * routine. Show fills the labels that BuildTemplate created, colours one name, restarts the
 * panel's scale tween, waits and closes the view.
 */
#include "ui/hud/menu/UIMessageAllianceWarInfomation.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UINameLabels.h"
#include "ui/hud/menu/UIMessageTweens.h"
#include "ui/framework/tween/TweenerScale.h"

namespace UI::Message {

namespace {

const engine::Color kYellow{255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

// The root is inactive while the parts are created and gets its former state back at the end, so
// the view does not go live with half of its references empty.
void UIMessageAllianceWarInfomation::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageAllianceWarInfomation>();
  engine::SceneObject* panel = UiParts::Rect(root.transform(), "Panel");
  view->_tweenScalePanel = UIMessageTweens::AddScale(*panel, {0.0f, 1.0f, 1.0f}, 0.25f);
  view->_richTextLabelTitle =
      UiParts::RichLabel(panel->transform(), "Title");
  // Creates Left0 to Left4 and Right0 to Right4, one pair in each pass, so both sides have the
  // same number of labels.
  for (int i = 0; i < kNameLabels; ++i) {
    view->_leftNames.emplace_back(UiParts::Rect(panel->transform(), "Left" + std::to_string(i))
                                      ->AddComponent<engine::RichTextLabel>());
    view->_rightNames.emplace_back(
        UiParts::Rect(panel->transform(), "Right" + std::to_string(i))
            ->AddComponent<engine::RichTextLabel>());
  }
  root.SetActive(wasActive);
}

UIMessageAllianceWarInfomation* UIMessageAllianceWarInfomation::Set(const std::vector<std::string>& my_team_user_name,
                                                                    const std::vector<std::string>& enemy_team_user_name,
                                                                    bool isMyTeamRed) {
  _my_team_user_name = my_team_user_name;
  _enemy_team_user_name = enemy_team_user_name;
  _isMyTeamRed = isMyTeamRed;
  // Ends the earlier run before a new one starts. Otherwise its timer would go on: a banner set
  // again after 2 seconds would close 1.5 seconds later instead of 3.5.
  StopAllRoutines();
  if (sceneObject()->activeInHierarchy()) StartRoutine(Show());
  return this;
}

engine::Routine UIMessageAllianceWarInfomation::Show() {
  UINameLabels::Fill(_leftNames, _my_team_user_name);
  UINameLabels::Fill(_rightNames, _enemy_team_user_name);
  // My team is on the left. If it is red, the enemy's first label on the right turns yellow; if
  // not, my own first label does.
  const auto& yellowSide = _isMyTeamRed ? _rightNames : _leftNames;
  if (!yellowSide.empty())
    if (engine::RichTextLabel* label = yellowSide.front().Get()) label->SetColor(kYellow);
  if (engine::RichTextLabel* title = _richTextLabelTitle.Get()) title->SetText(StringsFace::Text("alliance_war"));
  UIMessageTweens::Restart(_tweenScalePanel.Get());
  co_await engine::Seconds(kShowSeconds);
  Close();
}

}  // namespace UI::Message
