#pragma once

#include <string>

namespace engine {
class Asset;
class SceneObject;
}  // namespace engine

// What the UI asks of an animator component: the current state of each
// layer with its normalised time (0 at the state's start, 1 at its end),
// playing a state, and its controller. The animation layer's animator
// implements it; until one is installed, UIFrameworkServices::addAnimator
// makes one for objects that have none.
class IUIAnimator {
 public:
  struct StateInfo {
    std::string name;
    float normalizedTime = 0.0f;
  };

  virtual ~IUIAnimator() = default;
  virtual int layerCount() const = 0;
  virtual StateInfo GetCurrentState(int layer) const = 0;
  virtual void Play(const std::string& state, int layer, float normalizedTime) = 0;
  virtual void StopPlayback() = 0;
  virtual engine::Asset* controller() const = 0;
  virtual void SetController(engine::Asset* controller) = 0;

  // The animator on the object (its first component that is one), or none.
  static IUIAnimator* FindOn(engine::SceneObject* object);
};
