#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Asset;
}  // namespace engine

namespace Core::AnimatorPlayer {

// Loads an animator controller by address, plays one state once and reports
// when it has played out (its normalised time reached 1, or another state
// took over). A new play replaces the running one; its callback is dropped.
class AnimatorPlayer : public engine::Behaviour {
 public:
  // False (nothing changed) when the controller does not load.
  bool PlayOneShot(const std::string& controllerPath, const std::string& aniName, int layer,
                   std::function<void()> onResult);
  static engine::Asset* LoadAnimatorController(const std::string& path);
  static void UnloadAnimatorController(engine::Asset* controller);
  void Release();
  engine::Animator* Animator() const { return _animator.Get(); }

 protected:
  void Start() override { SetUp(); }

 private:
  void SetUp();
  engine::Routine Trace(std::string aniName, int layer, std::function<void()> onResult);

  engine::Ref<engine::Animator> _animator;
  std::function<void()> _EventEndAnimation;
  bool _isInit = false;
  engine::RoutineHandle _routine;
};

}  // namespace Core::AnimatorPlayer
