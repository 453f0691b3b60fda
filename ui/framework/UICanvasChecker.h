#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

class UICanvasControl;

// The window that tells its canvas controller whether it needs the canvas
// drawn (template panels, the message-box view, the screen fade and the other
// canvas-drawn screens). On creation it registers with the nearest controller on its object
// or above it; on destruction it leaves it.
class UICanvasChecker : public UIWindow {
 public:
  // Registers with the nearest controller when not registered yet.
  void RegiCanvas();
  void UnRegiCanvas();
  // Asks for the canvas; false when there is no controller.
  bool UseCanvas();
  void UnuseCanvas();
  bool IsUseCanvas() const { return _UseCanvas; }
  UICanvasControl* CanvasControl() const;
  void SetCanvasControl(UICanvasControl* control);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RefreshControl();

  engine::Ref<UICanvasControl> _uiCanvasControl;
  bool _UseCanvas = false;
};
