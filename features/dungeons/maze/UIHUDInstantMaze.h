#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace KVNF {
class PCControlInstanceDungeon;
}

class UIHUDInstantMazeFocusTarget;
class UIHUDInstantMazeMessage;
class UIHUDInstantMazeMonsterInfo;
class UIHUDInstantMazeRemainTime;
class UIHUDInstantMazeSummonInfo;

// The HUD of an instant maze room, shown in place of the field HUD: the
// exit button (it asks to give the run up), the room's monster list, the
// summon bar, the focus target, the remaining-time clock and two kinds of messages: instant lines, one per
// layer, that hide after their time, and static lines from a pool that
// stay until hidden. The instant dungeon manager opens and clears it when
// a maze run starts, feeds it the clock and closes it when the run ends;
// the actors report every actor added to the field.
class UIHUDInstantMaze : public Core::UI::BaseUIView<UIHUDInstantMaze> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/InstantMaze/UIHUDInstantMaze";
  static constexpr const char* kBuilder = "UIHUDInstantMaze";
  static constexpr int kMessagePoolSize = 2;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDInstantMaze", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _buttonExit;
  engine::Ref<UIHUDInstantMazeMonsterInfo> _uiviewMonsterInfo;
  engine::Ref<UIHUDInstantMazeRemainTime> _uiviewRemainTimer;
  engine::Ref<UIHUDInstantMazeSummonInfo> _uiviewSummonInfo;
  engine::Ref<UIHUDInstantMazeFocusTarget> _uiviewUifocustarget;
  engine::Ref<engine::SceneObject> _transformMessageGroup;
  engine::Ref<UIHUDInstantMazeMessage> _uiviewMessage;

  void InitControl();
  void Clear();
  void UpdateAddActor(std::int64_t actorId);
  void UpdateDungeonControl(const KVNF::PCControlInstanceDungeon* pcControlDungeonInfo);
  void SetTargetMonster(std::optional<std::int64_t> selectedActor);
  void PlayRemainTime(float remainTime);
  void StopRemsinTime();
  UIHUDInstantMazeMessage* ShowInstantMessage(int layer, const std::string& message, float durationTime);
  UIHUDInstantMazeMessage* ShowStaticMessage(const std::string& message);
  UIHUDInstantMazeMessage* ShowStaticMessageWithTimer(const std::string& message, std::int64_t duration);
  void HideAllMessages();
  void OnClickExit();
  const std::vector<engine::Ref<UIHUDInstantMazeMessage>>& MessagePool() const { return _messageList; }
  // The instant line of a layer; none before its first message.
  UIHUDInstantMazeMessage* InstantLine(int layer) const;

  UIHUDInstantMaze();

 protected:
  void Awake() override;

 private:
  UIHUDInstantMazeMessage* TakeHiddenMessage();
  UIHUDInstantMazeMessage* AddMessage();

  bool _isInit = false;
  std::vector<engine::Ref<UIHUDInstantMazeMessage>> _messageList;
  std::map<int, engine::Ref<UIHUDInstantMazeMessage>> _instantLines;
  int _madeLines = 0;
  std::string _hash;
};
