#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// Tells the player that a dungeon run failed and counts the seconds down
// until the server takes the player out; it closes itself when the
// countdown ends, and whenever it is disabled. Each opening makes a new
// popup. Main thread only.
class UIInstantDungeonFailPopup : public Core::UI::BaseUIView<UIInstantDungeonFailPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantDungeon/UIInstantDungeonFailPopup";
  static constexpr const char* kBuilder = "UIInstantDungeonFailPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIInstantDungeonFailPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class DungeonState : int { Dead = 0, TimeOut = 1 };

  engine::Ref<engine::SceneObject> _titleGroup, _descImage;
  engine::Ref<engine::RichTextLabel> _titleText, _descText;

  UIInstantDungeonFailPopup();

  // remainTime in seconds; -1 for no countdown.
  void Show(DungeonState state, float remainTime);
  void StopTimer();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void WriteRemain(float seconds);

  std::string TIMER_HASH;
  std::string remainTimeFormatStr;
  bool _closing = false;
};
