#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "util/GameCubic.h"

// Short-lived light trails along the same rising curve as a portal flight,
// for other players who leave or enter the field through a portal: a fixed
// pool of five trails; a sixth request while five run is dropped. Each
// arrival plays the portal effect and sound there. One instance, under the
// play scene.
class MirelFlyMoveManager : public engine::Behaviour {
 public:
  static constexpr int MAX_MOVE_ELEMENT = 5;
  static constexpr float kDefaultSpeed = 25.0f;
  static constexpr const char* kTrailTemplate = "FX/env00/env_portalevent/CapsuleMoving_Trail.template";
  static constexpr const char* kArriveEffect = "FX/env00/env_portalevent/portal_moving_nodirection.template";
  static constexpr const char* kArriveSound = "event:/se3d/effect/portal_in";

  struct FlyMoveElement {
    bool running = false;
    engine::Vector3 startPos, destPos, ctrlPos1, ctrlPos2;
    float moveSpeed = kDefaultSpeed;
    GameCubic gameCubic;
    std::function<void(bool)> onResult;
    engine::Ref<engine::SceneObject> moveTrail;
    float t = 0;
    float mt = 0;
    float maxMoveTime = 0;
  };

  // The manager in the scene, or a new "GameFlyMoveManager" under the play
  // scene; none while the client restarts or closes.
  static MirelFlyMoveManager* Instance();

  void AddFlyMove(const engine::Vector3& start, const engine::Vector3& dest, float moveSpeed,
                  std::function<void(bool)> onResult = nullptr);
  // Every running trail back to the free list, without its callback.
  void ClearAll();
  int runningCount() const { return static_cast<int>(lstUsingMoveElem.size()); }
  const FlyMoveElement* running(int i) const { return lstUsingMoveElem[static_cast<std::size_t>(i)].get(); }

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Arrive(FlyMoveElement& e, const engine::Vector3& at);

  std::vector<std::unique_ptr<FlyMoveElement>> lstEmptyMoveElem;
  std::vector<std::unique_ptr<FlyMoveElement>> lstUsingMoveElem;
};
