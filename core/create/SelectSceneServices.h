#pragma once

#include "core/create/CreateRecorder.h"

// What the character-select scene needs of the engine settings and the main
// scene: the quality level, the main scene's automatic portrait mode and the
// release of unused assets after the login scene is dropped. The stand-in
// records the calls.
class SelectSceneServices : public CreateRecorder {
 public:
  static SelectSceneServices& Get() { return SessionServiceSlot<SelectSceneServices>::Get(); }
  static void Install(SelectSceneServices* s) { SessionServiceSlot<SelectSceneServices>::Install(s); }

  virtual void SetQualityLevel(int level) { Note("SetQualityLevel", level); }
  virtual void SetAutoPortraitMode(bool value) { Note("SetAutoPortraitMode", value); }
  virtual void UnloadUnusedAssets() { Note("UnloadUnusedAssets"); }
};
