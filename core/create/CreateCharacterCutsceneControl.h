#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/create/CreateCustumActorSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class UIModelController_New;
namespace engine {
class Behaviour;
}

// Starts the lobby's creation cut-scene once both race previews have
// loaded, and jumps it to the class-change, weapon-skill and idle points.
// One per creation panel; the panel hosts its waiting routine.
class CreateCharacterCutsceneControl {
 public:
  using Slots = std::array<CreateCustumActorSlot, 2>;

  static const char* ClassControlTrack(int race);
  static const char* AppearPoint(int race);
  static const char* SwitchToPoint(int race);
  static const char* IdlePoint(int race);

  CreateCharacterCutsceneControl();
  CreateCharacterCutsceneControl(const CreateCharacterCutsceneControl&) = delete;
  CreateCharacterCutsceneControl& operator=(const CreateCharacterCutsceneControl&) = delete;

  // Shows the busy indicator, waits for both previews' base models, then
  // plays the cut-scene; at its start runs onFinish and plays the class
  // change of the selected race.
  void Init(engine::Behaviour* host, Slots* actorSlots, UIModelController_New* modelControl,
            engine::SceneObject* createCutSceneObj, std::function<void()> onFinish);
  void DoChangeClass(int raceType, bool isControlMute);
  // Plays a weapon skill point; at its end (or when skipped) the idle point
  // plays, the model view controller is active again and onFinishEvent
  // runs. A point the cut-scene lacks finishes at once.
  void DoChangeWeapon(int raceType, const std::string& skillGotoPointStrName, std::function<void()> onFinishEvent);
  void DoIdle(int raceType);
  void Stop();
  void Clear();

  int CurPlaySelectedRace() const { return _curPlaySelectedRace; }
  bool HasTimeline() const { return _timelineAsset; }
  bool IsCleared() const { return _isCleared; }

 private:
  void OnStarted();
  void ResetModelCamera();

  Slots* _actorSlots = nullptr;
  bool _timelineAsset = false;
  bool _isCleared = false;
  int _curPlaySelectedRace = -1;
  engine::Ref<UIModelController_New> _modelControl;
  // Late answers of the player (a start, a finished point) check this token,
  // so none reaches a control that is gone.
  std::shared_ptr<CreateCharacterCutsceneControl*> _life;
};
