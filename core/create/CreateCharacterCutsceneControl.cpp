/*
 * Drives the creation cut-scene by jumping the shared player to named time points. Init waits in a
 * routine on the host until both previews are loaded, then starts the play; the start callback
 * records whether there is a timeline and makes the first class change. Until then class changes
 * and idle jumps do nothing. Callbacks that can arrive late hold a weak token instead of this
 * object, and a start that arrives after Clear is dropped.
 */
#include "core/create/CreateCharacterCutsceneControl.h"

#include <cstdint>
#include <vector>

#include "core/UIModelController_New.h"
#include "services/InputCameraFace.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "services/UIFrameworkFace.h"

namespace {

// Any value other than 1 counts as race 0, so the name lookups below accept every int.
int Clamp(int race) { return race == 1 ? 1 : 0; }

}  // namespace

const char* CreateCharacterCutsceneControl::ClassControlTrack(int race) {
  return Clamp(race) == 0 ? "pc_humanm1_TrackControl" : "pc_humanw1_TrackControl";
}
const char* CreateCharacterCutsceneControl::AppearPoint(int race) {
  return Clamp(race) == 0 ? "humanm_appear" : "humanw_appear";
}
// Takes the race being switched to: race 1 gives humanm_to_w, the way from race 0 to race 1.
const char* CreateCharacterCutsceneControl::SwitchToPoint(int race) {
  return Clamp(race) == 0 ? "humanw_to_m" : "humanm_to_w";
}
const char* CreateCharacterCutsceneControl::IdlePoint(int race) {
  return Clamp(race) == 0 ? "humanm_idle" : "humanw_idle";
}

// The token holds this object's address and this object owns it, so weak copies expire with it.
// Copying is deleted because a copy would share a token that points at the first object.
CreateCharacterCutsceneControl::CreateCharacterCutsceneControl()
    : _life(std::make_shared<CreateCharacterCutsceneControl*>(this)) {}

void CreateCharacterCutsceneControl::Init(engine::Behaviour* host, Slots* actorSlots,
                                          UIModelController_New* modelControl, engine::SceneObject* createCutSceneObj,
                                          std::function<void()> onFinish) {
  _isCleared = false;
  _actorSlots = actorSlots;
  _modelControl = modelControl;
  // Without a host or slots nothing is started, not even the indicator.
  if (!host || !actorSlots) return;
  UIFrameworkFace::Get().StartIndicator(true, true, true, 30.0f);
  std::weak_ptr<CreateCharacterCutsceneControl*> life = _life;
  engine::Ref<engine::SceneObject> cutScene(createCutSceneObj);
  host->StartRoutine([life, actorSlots, cutScene, onFinish = std::move(onFinish)]() -> engine::Routine {
    const std::function<bool()> waitOver = [actorSlots] {
      return (*actorSlots)[0].IsBaseModelLoaded() && (*actorSlots)[1].IsBaseModelLoaded();
    };
    co_await engine::Until(waitOver);
    // The control may have been destroyed during the wait; the routine belongs to the host and
    // does not end with it.
    if (life.expired()) co_return;
    const std::vector<std::int64_t> actors = {(*actorSlots)[0]._dummyActor, (*actorSlots)[1]._dummyActor};
    InputCameraFace::Get().PlayCreateActor(
        cutScene.Get(), CutSceneMode::CREATE_ACTOR,
        [life, onFinish](engine::SceneObject*) {
          auto alive = life.lock();
          if (!alive) return;
          CreateCharacterCutsceneControl& self = **alive;
          if (self._isCleared) return;
          // The selection is read at the start of the play, not in Init, so a change made during
          // loading counts. If slot 0 is not selected, race 1 plays.
          const bool maleSelected = (*self._actorSlots)[0]._isSelected;
          if (onFinish) onFinish();
          // Must be set before DoChangeClass, which returns at once while the flag is false.
          self._timelineAsset = InputCameraFace::Get().HasTimeline();
          self.DoChangeClass(maleSelected ? 0 : 1, true);
          UIFrameworkFace::Get().StopIndicator();
        },
        actors);
  });
}

void CreateCharacterCutsceneControl::ResetModelCamera() {
  if (UIModelController_New* control = _modelControl) control->ResetCamera();
}

void CreateCharacterCutsceneControl::DoChangeClass(int raceType, bool isControlMute) {
  if (!_timelineAsset) return;
  InputCameraFace& player = InputCameraFace::Get();
  if (isControlMute) {
    const std::string own = ClassControlTrack(raceType);
    // The other race's track is muted and this one's unmuted; tracks with any other name keep
    // their state.
    const std::string other = ClassControlTrack(1 - Clamp(raceType));
    for (const std::string& track : player.OutputTrackNames()) {
      if (track == other) player.SetTrackMuted(track, true);
      if (track == own) player.SetTrackMuted(track, false);
    }
  }
  // -1 means that no race has played yet. From -1 or from the same race the appear point plays;
  // going from 0 to 1 plays humanm_to_w.
  const bool switching = _curPlaySelectedRace != -1 && _curPlaySelectedRace != raceType;
  const char* point = switching ? SwitchToPoint(raceType) : AppearPoint(raceType);
  _curPlaySelectedRace = raceType;
  ResetModelCamera();
  player.GotoTimePoint(point, nullptr);
  if (isControlMute && player.HasPlayableDirector()) player.RebuildGraph();
}

void CreateCharacterCutsceneControl::DoChangeWeapon(int raceType, const std::string& skillGotoPointStrName,
                                                    std::function<void()> onFinishEvent) {
  ResetModelCamera();
  // Must come before the jump: for a missing point finish runs at once and activates the
  // controller again, and deactivating it afterwards would leave it off.
  if (UIModelController_New* control = _modelControl) control->SetIsActive(false);
  std::weak_ptr<CreateCharacterCutsceneControl*> life = _life;
  auto finish = [life, raceType, onFinishEvent = std::move(onFinishEvent)] {
    if (auto alive = life.lock()) {
      CreateCharacterCutsceneControl& self = **alive;
      self.DoIdle(raceType);
      if (UIModelController_New* control = self._modelControl) control->SetIsActive(true);
    }
    // Runs even when the control is gone, so the caller still learns that the skill has ended.
    if (onFinishEvent) onFinishEvent();
  };
  InputCameraFace& player = InputCameraFace::Get();
  // The player ignores a point its cut-scene lacks and would never report
  // the end: finish at once so that the title bar and the controller come
  // back.
  if (!player.GotoTimePoint(skillGotoPointStrName, finish)) finish();
  if (player.HasPlayableDirector()) player.RebuildGraph();
}

void CreateCharacterCutsceneControl::DoIdle(int raceType) {
  if (_timelineAsset) InputCameraFace::Get().GotoTimePoint(IdlePoint(raceType), nullptr);
}

void CreateCharacterCutsceneControl::Stop() {
  InputCameraFace& player = InputCameraFace::Get();
  // The player is shared with other cut-scenes, so only a play in CREATE_ACTOR mode is stopped.
  if (player.CurrentMode() == CutSceneMode::CREATE_ACTOR) player.Stop();
}

void CreateCharacterCutsceneControl::Clear() {
  // Set before stopping, so that a start callback arriving from now on returns early. The next
  // Init lifts the flag.
  _isCleared = true;
  _curPlaySelectedRace = -1;
  Stop();
}
