#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class MirelModelAssets;
namespace engine {
class Rigidbody;
}

// The death fall of a model: its rigid bodies take over from the animator
// and the character controller, the weapon and shield drop to the scene,
// and the saved poses bring everything back on revival. Each body keeps its
// own saved pose, whatever order the bodies are found in.
class MirelModelRagdoll {
 public:
  // Nothing while fallen, without an animator or rigid bodies, or without
  // an actor. `value` is the bodies' kinematic flag, `dir` their impulse.
  void DeadRagdollMotion(MirelModelAssets& model, bool value, const engine::Vector3& dir);
  // Back from the fall: the controller, the parts at their sockets, the
  // saved poses and the animator. Without rigid bodies only the controller
  // comes back and the fall stays set.
  void RevertDeadRagdoll(MirelModelAssets& model);

  bool IsDeadPhysics() const { return _isDeadPhysics; }
  std::size_t SavedPoseCount() const { return _savedPoses.size(); }
  // The pool reset: the saved poses go, the flag is cleared.
  void Reset();

 private:
  void RestoreController(MirelModelAssets& model);
  // Re-hangs a part at its socket; with `usePose`, it goes back on the
  // character layer and its first rigid body is made kinematic and takes
  // its saved pose.
  void ReattachPart(MirelModelAssets& model, int partsType, int socketType, bool usePose);
  // The body's saved local pose, when it has one.
  void RestorePose(engine::Rigidbody& body) const;

  struct SavedPose {
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 localPosition;
    engine::Quaternion localRotation;
  };
  bool _isDeadPhysics = false;
  std::vector<SavedPose> _savedPoses;
};
