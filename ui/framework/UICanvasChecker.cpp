/*
 * Keeps one flag for the window's need of the canvas and has the controller recompute after each
 * change. The flag is set before RefreshControl because the controller reads it back through
 * IsUseCanvas.
 */
#include "ui/framework/UICanvasChecker.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UICanvasControl.h"

void UICanvasChecker::Awake() {
  RegiCanvas();
  // Cleared after registering, so a request made before Awake does not survive it.
  _UseCanvas = false;
  RefreshControl();
}

void UICanvasChecker::OnDestroy() { UnRegiCanvas(); }

void UICanvasChecker::RegiCanvas() {
  if (_uiCanvasControl) return;
  if (UICanvasControl* control = sceneObject()->GetComponentInParent<UICanvasControl>(true)) control->RegiUIControl(this);
}

void UICanvasChecker::UnRegiCanvas() {
  if (UICanvasControl* control = _uiCanvasControl.Get()) control->UnregiUIControl(this);
  // Also drops the link when the controller does not list this checker.
  _uiCanvasControl = nullptr;
}

bool UICanvasChecker::UseCanvas() {
  _UseCanvas = true;
  RefreshControl();
  return static_cast<bool>(_uiCanvasControl);
}

void UICanvasChecker::UnuseCanvas() {
  _UseCanvas = false;
  RefreshControl();
}

UICanvasControl* UICanvasChecker::CanvasControl() const { return _uiCanvasControl.Get(); }
void UICanvasChecker::SetCanvasControl(UICanvasControl* control) { _uiCanvasControl = control; }

void UICanvasChecker::RefreshControl() {
  if (UICanvasControl* control = _uiCanvasControl.Get()) control->OnUpdateCanvasState();
}
