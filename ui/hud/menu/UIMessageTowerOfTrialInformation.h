/*
 * Declares a two-step banner driven by routines: Set hands over the data for both steps, UnionStep
 * and GuildStep play them in turn, and OnClickNextBtn jumps to the second. The panels, labels and
 * tweens are attached by BuildTemplate and used by the steps, while the private fields carry the
 * data from Set to them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class TweenerScale;
class UISymbolPanel;

namespace UI::Message {

// The tower-of-trial banner: the two alliances (their dimensions) for 2
// seconds or until the next-step button, then the guilds of both sides for
// 2.5 seconds.
class UIMessageTowerOfTrialInformation : public Core::UI::BaseUIView<UIMessageTowerOfTrialInformation> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageTowerOfTrialInformation";
  static constexpr float kUnionSeconds = 2.0f;
  static constexpr float kGuildSeconds = 2.5f;
  // Labels built per side, so each guild list has five places.
  static constexpr int kNameLabels = 5;
  static Core::UI::OptionAttribute ViewOption() { return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Hud}; }
  static void BuildTemplate(engine::SceneObject& root);

  UIMessageTowerOfTrialInformation* Set(const std::vector<std::string>& my_team_guild_name,
                                        const std::vector<std::string>& enemy_team_guild_name, int my_dimension,
                                        int enemy_dimension);
  // Bound to _buttonNext in Awake; GuildStep disables that button, so a click acts during the
  // union step.
  void OnClickNextBtn();

  engine::Ref<engine::SceneObject> _sceneObjectUnionPanel;
  engine::Ref<TweenerScale> _tweenScaleUnionPanel;
  // Two entries, mine first and the enemy's second, in step with the keys in UnionStep.
  std::vector<engine::Ref<UISymbolPanel>> _symbolPanels;
  engine::Ref<engine::RichTextLabel> _richTextLabelUnionTitle;
  engine::Ref<engine::SceneObject> _sceneObjectGuildPanel;
  engine::Ref<TweenerScale> _tweenScaleGuildPanel;
  std::vector<engine::Ref<engine::RichTextLabel>> _leftGuildNames;
  std::vector<engine::Ref<engine::RichTextLabel>> _rightGuildNames;
  engine::Ref<engine::RichTextLabel> _richTextLabelGuildTitle;
  engine::Ref<engine::Button> _buttonNext;

 protected:
  void Awake() override;

 private:
  engine::Routine UnionStep();
  engine::Routine GuildStep();

  std::vector<std::string> _my_team_guild_name;
  std::vector<std::string> _enemy_team_guild_name;
  // Passed to UISymbolPanel::Set by UnionStep; both keys are 0 until Set is called.
  int _myDimensionKey = 0;
  int _enemyDimensionKey = 0;
};

}  // namespace UI::Message
