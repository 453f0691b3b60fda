#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// SceneObjectShowStatusFlag: when a registered object hides.
struct SceneObjectShowStatusFlag {
  static constexpr int CUTSCENE = 4;
  static constexpr int NPCTALK = 8;
  static constexpr int ALL = 12;
};

// The registry of scene objects that hide while a cut scene plays or the
// player talks to an NPC. Static data for the run; the play scene empties
// it of its own entries when it ends. Main thread only.
class MirelSceneObjectHideControlManager {
 public:
  struct ShowControlItem {
    int hideStatusFlag = 0;
    engine::Ref<engine::SceneObject> sceneObject;
    bool isDontDestroy = false;
  };

  static void Add(engine::SceneObject* go, int hideStatus, bool isDontDestroy);
  static void Remove(engine::SceneObject* go);
  static void SetStatus(int statusFlag, bool value);
  static void Clear();
  static int CurStatus();
  static std::size_t Count();
};
