#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class UICanvasChecker;

// A canvas that is drawn only while some registered checker needs it. The
// canvas and its input raycaster start disabled; a refresh enables both
// exactly when a registered checker has asked for the canvas. Registering
// and unregistering do not refresh by themselves.
class UICanvasControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Canvas> _Canvas;
  // The input raycaster of the canvas (switched with it).
  engine::Ref<engine::Behaviour> _CanvasRaycater;

  void RegiUIControl(UICanvasChecker* checker);
  void UnregiUIControl(UICanvasChecker* checker);
  void OnUpdateCanvasState();
  bool IsExistControl(int instanceId) const;
  int CheckerCount() const { return static_cast<int>(_ChildControlInstances.size()); }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<UICanvasChecker>> _ChildCanvasCheckers;
  std::vector<int> _ChildControlInstances;
};
