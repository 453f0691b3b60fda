#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace KVUI {

// The hidden holders of the UI object pools.
class UIObjectPoolLayer {
 public:
  UIObjectPoolLayer() = delete;
  // A new inactive root object named `prefix` + typeName + ")".
  static engine::SceneObject* Make(const std::string& prefix, const std::string& typeName);
  // Puts `object` under the holder keeping its local placement.
  static void Place(engine::SceneObject* object, engine::SceneObject* holder);
};

}  // namespace KVUI
