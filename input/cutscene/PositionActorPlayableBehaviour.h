#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that places an actor of the field (the local player or
// the NPC the dialog focuses) at a mark of the template once per graph
// run, and returns it to its own place when the graph stops.
class PositionActorPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "PositionActorPlayableAsset";
  enum class VirtualCameraActorPositionType : int { NONE = 0, INGAME_ME = 1, INGAME_QUEST_NPC = 2 };

  PositionActorPlayableBehaviour(engine::Ref<engine::Transform> targetPosition, VirtualCameraActorPositionType type)
      : _targetPosition(targetPosition), _targetType(type) {}

  void OnClipStart(const Frame& frame) override;
  void OnGraphStop() override;

  engine::Ref<engine::Transform> _targetPosition;
  VirtualCameraActorPositionType _targetType = VirtualCameraActorPositionType::NONE;
  std::optional<std::int64_t> _curActor;
  bool _isPlayed = false;

 private:
  std::optional<std::int64_t> PickActor() const;
};
