#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/session/model/BaseNode.h"
#include "net/session/model/IValue.h"

namespace engine {
class SceneObject;
}

namespace Shortcut::PrivateLand {

struct SelectObjectDragTargetWaitParam : Core::Shortcut::IValue {
  int TargetX = 0, TargetY = 0, TargetZ = 0;
};

// A housing tutorial step: waits until the player drags the selected
// object onto a target tile, marked by a filled tile grid, with the
// tutorial overlay's focus on the object and the edit panel's placement
// controller hidden. The object is turned to face the camera's way first. A drag that ends elsewhere reports the failure (once); either way
// the step ends with the object on the target, every touch state disabled.
// Without a selected object in an open edit panel within three seconds it
// ends at once, changing nothing.
class SelectObjectDragTargetWait
    : public Core::Shortcut::BaseNode<SelectObjectDragTargetWait, SelectObjectDragTargetWaitParam> {
 public:
  static constexpr float kWaitSeconds = 3.0f;

  SelectObjectDragTargetWait& Set(int x, int y, int z);
  SelectObjectDragTargetWait& SetOnFail(std::function<void()> on_failed);

 protected:
  engine::Routine OnProcess() override;
  void OnEnd() override;

 private:
  void DestroyTargetGrid();

  std::function<void()> _onFailed;
  engine::Ref<engine::SceneObject> _targetGrid;
};

}  // namespace Shortcut::PrivateLand
