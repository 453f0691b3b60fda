#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/UICanvasChecker.h"

namespace KVUI {

// The non-generic base of the template panels: their input raycasters and,
// on a default instance, the panel type and object it was recorded with.
class UITemplateBehaviourBase : public UICanvasChecker {
 public:
  // The panel's input raycasters (set by its template).
  std::vector<engine::Ref<engine::Behaviour>> _graphicRaycasterArray;
  // Set when the panel becomes its type's default instance.
  std::string _curType;
  engine::Ref<engine::SceneObject> _object;

  void SetEnableGraphicRaycaster(bool value);
};

}  // namespace KVUI
