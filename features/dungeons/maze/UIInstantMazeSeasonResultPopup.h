#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class DungeonTypeGroupInfo;
class MazeItemStrip;

// How the last maze season ended for the player, told once: the maze's
// name, the season, the final rank and grade value and the season's
// rewards (delivered to the post box). The group's pending result is
// taken when the popup is filled, so it does not show again; without one
// the popup shows "-" and no rewards.
class UIInstantMazeSeasonResultPopup : public Core::UI::BaseUIView<UIInstantMazeSeasonResultPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantMaze/UIInstantMazeSeasonResultPopup";
  static constexpr const char* kBuilder = "UIInstantMazeSeasonResultPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIInstantMazeSeasonResultPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::RichTextLabel> _dungeonNameLabel, _seasonLabel, _rankLabel, _gradeLabel, _infoLabel;
  engine::Ref<MazeItemStrip> _uiRewardScrollView;

  void SetData(const std::string& mazeName, DungeonTypeGroupInfo& dungeonInfo);
  void Hide();
  // The back key closes as the close button does, with its sound.
  void OnEscape() override;
  int CurSeason() const { return _curSeason; }

 protected:
  void Awake() override;

 private:
  std::optional<KVNF::InstanceDungeonSeasonReward> _mySeasonInfo;
  int _curSeason = 1;
};
