/*
 * Holds the registered checkers in two lists, references and instance ids, where the same index
 * means the same checker. Registering and unregistering keep both lists in step and set or clear
 * the checker's link back. OnUpdateCanvasState reads the flags of the listed checkers to switch
 * canvas and raycaster together.
 */
#include "ui/framework/UICanvasControl.h"

#include <algorithm>

#include "ui/framework/UICanvasChecker.h"

void UICanvasControl::Awake() {
  _ChildCanvasCheckers.reserve(30);
  _ChildControlInstances.reserve(30);
  if (engine::Canvas* canvas = _Canvas.Get()) canvas->SetEnabled(false);
  if (engine::Behaviour* raycaster = _CanvasRaycater.Get()) raycaster->SetEnabled(false);
}

void UICanvasControl::RegiUIControl(UICanvasChecker* checker) {
  if (!checker || IsExistControl(checker->GetInstanceID())) return;
  checker->SetCanvasControl(this);
  _ChildCanvasCheckers.emplace_back(checker);
  _ChildControlInstances.push_back(checker->GetInstanceID());
}

void UICanvasControl::UnregiUIControl(UICanvasChecker* checker) {
  if (!checker) return;
  auto it = std::find(_ChildControlInstances.begin(), _ChildControlInstances.end(), checker->GetInstanceID());
  if (it == _ChildControlInstances.end()) return;
  // Taken before the erase, which invalidates the iterator; removing id 2 of 5 then removes
  // reference 2 as well.
  const auto index = it - _ChildControlInstances.begin();
  checker->SetCanvasControl(nullptr);
  _ChildControlInstances.erase(it);
  _ChildCanvasCheckers.erase(_ChildCanvasCheckers.begin() + index);
}

void UICanvasControl::OnUpdateCanvasState() {
  engine::Canvas* canvas = _Canvas.Get();
  if (!canvas) return;
  // An empty reference counts as no request, and without checkers the result is false, so the
  // canvas goes off.
  const bool use = std::any_of(_ChildCanvasCheckers.begin(), _ChildCanvasCheckers.end(),
                               [](const engine::Ref<UICanvasChecker>& c) { return c && c->IsUseCanvas(); });
  canvas->SetEnabled(use);
  if (engine::Behaviour* raycaster = _CanvasRaycater.Get()) raycaster->SetEnabled(use);
}

bool UICanvasControl::IsExistControl(int instanceId) const {
  return std::find(_ChildControlInstances.begin(), _ChildControlInstances.end(), instanceId) !=
         _ChildControlInstances.end();
}
