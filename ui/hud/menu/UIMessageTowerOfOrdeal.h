/*
 * Declares a banner that runs its whole course from one call to Set: the names go in, and the
 * private routine Show handles the display and the close.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

// A declaration is enough here, where the type is only named inside a Ref; the cpp includes it in
// full.
class TweenerScale;

namespace UI::Message {

// The tower-of-ordeal banner: the first guild of each side for 2.5 seconds.
class UIMessageTowerOfOrdeal : public Core::UI::BaseUIView<UIMessageTowerOfOrdeal> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageTowerOfOrdeal";
  static constexpr float kShowSeconds = 2.5f;
  static Core::UI::OptionAttribute ViewOption() { return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Hud}; }
  static void BuildTemplate(engine::SceneObject& root);

  // Can be called again while the banner is up: the wait starts over.
  UIMessageTowerOfOrdeal* Set(const std::vector<std::string>& my_team_guild_name,
                              const std::vector<std::string>& enemy_team_guild_name);

  engine::Ref<engine::SceneObject> _sceneObjectGuildPanel;
  engine::Ref<TweenerScale> _tweenScaleGuildPanel;
  engine::Ref<engine::RichTextLabel> _richTextLabelMyGuild;
  engine::Ref<engine::RichTextLabel> _richTextLabelEnemyGuild;

 private:
  engine::Routine Show();
};

}  // namespace UI::Message
