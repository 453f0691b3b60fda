#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/create/CreateRecorder.h"
#include "engine/core/SceneObject.h"

// The cut-scene timeline player (MirelVirtualCameraTimeLine) as character
// creation uses it: playing the lobby's creation cut-scene with the two
// preview actors bound, jumping to named time points, muting the output
// tracks of the timeline and stopping. The stand-in records every call and
// behaves as the player's contract says: PlayCreateActor activates the
// object, loads it and reports the start at once; a jump arms the named
// point when the loaded cut-scene has it (`timePoints`) and does nothing
// otherwise; stopping the current point runs its finish callback once.
class CreateCutSceneServices : public CreateRecorder {
 public:
  static CreateCutSceneServices& Get() { return SessionServiceSlot<CreateCutSceneServices>::Get(); }
  static void Install(CreateCutSceneServices* s) { SessionServiceSlot<CreateCutSceneServices>::Install(s); }

  static constexpr int CREATE_ACTOR = 1;

  // Activates `cutSceneObject` as the current cut-scene, binds `actors` to
  // its tracks and calls onStarted with the object.
  virtual void PlayCreateActor(engine::SceneObject* cutSceneObject, int mode,
                               std::function<void(engine::SceneObject*)> onStarted,
                               const std::vector<std::int64_t>& actors) {
    Note("PlayCreateActor", mode, actors.size());
    currentMode = mode;
    loaded = true;
    boundActors = actors;
    if (cutSceneObject) cutSceneObject->SetActive(true);
    if (onStarted) onStarted(cutSceneObject);
  }
  // Whether the current playable asset of the loaded cut-scene is a timeline.
  virtual bool HasTimeline() { return loaded && hasTimeline; }
  // The names of the timeline's output tracks.
  virtual std::vector<std::string> OutputTrackNames() {
    std::vector<std::string> names;
    for (const auto& [name, muted] : trackMuted) {
      (void)muted;
      names.push_back(name);
    }
    return names;
  }
  virtual void SetTrackMuted(const std::string& track, bool muted) {
    Note("SetTrackMuted", track, muted);
    trackMuted[track] = muted;
  }
  // CurPlayableDirector is there.
  virtual bool HasPlayableDirector() { return loaded; }
  // Rebuilds the director's playable graph (muting takes effect).
  virtual void RebuildGraph() { Note("RebuildGraph"); }
  // GotoTimePoint: true when a cut-scene is loaded and has the point, which
  // is then armed with onFinish (every other point disarmed); false, with
  // nothing done, otherwise.
  virtual bool GotoTimePoint(const std::string& name, std::function<void()> onFinish) {
    Note("GotoTimePoint", name);
    if (!loaded || timePoints.count(name) == 0) return false;
    armedPoint = name;
    armedFinish = std::move(onFinish);
    return true;
  }
  // Runs and disarms the finish callback of the armed point.
  virtual void StopCurrentGoToTimePoint() {
    Note("StopCurrentGoToTimePoint");
    FinishCurrentPoint();
  }
  virtual int CurrentMode() { return currentMode; }
  // Stops the loading and the loaded cut-scene.
  virtual void Stop() {
    Note("Stop");
    loaded = false;
    armedPoint.clear();
    armedFinish = nullptr;
  }

  // Test side: the director's time passed the end of the armed point.
  void FinishCurrentPoint() {
    auto finish = std::move(armedFinish);
    armedFinish = nullptr;
    armedPoint.clear();
    if (finish) finish();
  }

  bool loaded = false;
  bool hasTimeline = true;
  int currentMode = -1;
  std::set<std::string> timePoints;
  std::map<std::string, bool> trackMuted;
  std::vector<std::int64_t> boundActors;
  std::string armedPoint;
  std::function<void()> armedFinish;
};
