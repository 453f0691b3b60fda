/*
 * Declares a banner view that is used through one call: Set takes both name lists and the colour
 * flag and returns the view itself. The private Show routine then works from the stored copies,
 * with the labels and the tween reached through the references that BuildTemplate fills.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class TweenerScale;

namespace UI::Message {

// The alliance-war banner: both teams' names for 3.5 seconds, the first
// name of the side that is not red in yellow.
class UIMessageAllianceWarInfomation : public Core::UI::BaseUIView<UIMessageAllianceWarInfomation> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageAllianceWarInfomation";
  static constexpr float kShowSeconds = 3.5f;
  // Labels per side, used by BuildTemplate to size both lists.
  static constexpr int kNameLabels = 5;
  static Core::UI::OptionAttribute ViewOption() { return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Hud}; }
  static void BuildTemplate(engine::SceneObject& root);

  UIMessageAllianceWarInfomation* Set(const std::vector<std::string>& my_team_user_name,
                                      const std::vector<std::string>& enemy_team_user_name, bool isMyTeamRed);

  engine::Ref<TweenerScale> _tweenScalePanel;
  std::vector<engine::Ref<engine::RichTextLabel>> _leftNames;
  std::vector<engine::Ref<engine::RichTextLabel>> _rightNames;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;

 private:
  engine::Routine Show();

  // Copies, because Show runs as a routine and must not depend on the caller's vectors after Set
  // has returned.
  std::vector<std::string> _my_team_user_name;
  std::vector<std::string> _enemy_team_user_name;
  bool _isMyTeamRed = false;
};

}  // namespace UI::Message
