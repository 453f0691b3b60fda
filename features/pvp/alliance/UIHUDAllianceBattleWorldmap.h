#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

// The war map's small map in the HUD, in place of the minimap: one icon
// per occupation point (yellow free, blue or red held) with its effect,
// and the player's arrow. Positions are the server's x and z times the
// map's ratio. Main thread only.
class UIHUDAllianceBattleWorldmap : public Core::UI::BaseUIView<UIHUDAllianceBattleWorldmap> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/AllianceBattle/UIHUDAllianceBattleWorldmap";
  static constexpr const char* kBuilder = "UIHUDAllianceBattleWorldmap";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDAllianceBattleWorldmap", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static constexpr int kOcupancyIconCount = 8;
  static constexpr int kMyTeamIconCount = 4;
  static void BuildTemplate(engine::SceneObject& root);

  // An unchanged colour neither repaints nor replays the effect; an index
  // past the icons is refused.
  void SetOcupancyIconColor(int index, float r, float g, float b, float a);
  void SetOcupancyIconPos(int index, float x, float y);
  void SetMyIconPos(float x, float y, float rot);
  // One icon of the player's side placed, and the first `count` of them
  // shown (the rest hidden).
  void SetMyTeamIconPos(int index, float x, float y);
  void SetActiveMyTeamIcon(int count);
  int OcupancyIconCount() const { return static_cast<int>(_ocupancyIcons.size()); }
  engine::Image* OcupancyIcon(int index) const;

  float _fixRatio = 1.0f;
  engine::Ref<engine::Transform> _myIcon;
  std::vector<engine::Ref<engine::Image>> _ocupancyIcons;
  std::vector<engine::Ref<engine::SceneObject>> _ocupancyIconFXs;
  std::vector<engine::Ref<engine::SceneObject>> _myTeamIcons;

 protected:
  void Start() override;
};
