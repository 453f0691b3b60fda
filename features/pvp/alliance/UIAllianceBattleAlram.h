#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "features/pvp/alliance/UIAllianceBattleAlramControl.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class UICommonEnterProcess;

// The HUD alarm of a running alliance battle window: the time left in the
// window, the matching state (searching, or entering with the seconds
// left, with a cancel button) and, while waiting, both sides' member
// counts and names. Tapping it opens the alliance battle panel; the end
// of the window closes it and the panel. Main thread only.
class UIAllianceBattleAlram : public Core::UI::BaseUIView<UIAllianceBattleAlram> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/AllianceBattle/UIAllianceBattleAlram";
  static constexpr const char* kBuilder = "UIAllianceBattleAlram";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIAllianceBattleAlram", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // Opens the alarm above the other HUD views with the window's seconds left.
  static UIAllianceBattleAlram* OpenUnderHud(int remainSec);

  void SetBlueTeamInfo(const std::string& userCountText, const std::string& allianceNameText,
                       const std::string& allianceOrNotText);
  void SetRedTeamInfo(const std::string& userCountText, const std::string& allianceNameText,
                      const std::string& allianceOrNotText);
  void SetRemainTimeText(const std::string& text);
  void SetDescText(const std::string& text);
  void SetOnlyHide(bool hide);
  // The text of the time left: minutes and seconds below an hour, else
  // hours, minutes and seconds.
  static std::string RemainText(double seconds);
  UIAllianceBattleAlramControl& Control() { return *_control; }
  UICommonEnterProcess* EnterProcess() const { return _enterProcess.Get(); }

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RichTextLabel> _descriptionText;
  engine::Ref<engine::RichTextLabel> _remainTimeText;
  engine::Ref<engine::RichTextLabel> _blueTeamUserCountText;
  engine::Ref<engine::RichTextLabel> _blueTeamNameText;
  engine::Ref<engine::RichTextLabel> _blueTeamEnemyNameText;
  engine::Ref<engine::RichTextLabel> _redTeamUserCountText;
  engine::Ref<engine::RichTextLabel> _redTeamNameText;
  engine::Ref<engine::RichTextLabel> _redTeamEnemyNameText;
  // The matching strip with its cancel button.
  engine::Ref<UICommonEnterProcess> _enterProcess;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<UIAllianceBattleAlramControl> _control = std::make_unique<UIAllianceBattleAlramControl>(*this);
};
