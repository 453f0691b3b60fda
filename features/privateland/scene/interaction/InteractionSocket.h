#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Interaction {

enum class SocketEmotionType : int { AttachSocket = 0, DontAttachSocket = 1 };

// A seat on a housing object where an actor plays the seat's emotion: the
// actor glides onto it (or plays where it stands), starting from the
// nearest of the seat's start points (its active descendants). Numbered
// from 1 within its object.
class InteractionSocket : public engine::Behaviour {
 public:
  int EmotionKey = 0;
  float _interpolationDuration = 0.0f;
  SocketEmotionType _emotionType = SocketEmotionType::AttachSocket;

  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  float InterpolationDuration() const { return _interpolationDuration; }
  SocketEmotionType EmotionType() const { return _emotionType; }

  // The start point nearest the controlled actor (the first of equals);
  // none without a controlled actor or start points.
  engine::Transform* GetNearStartPoint();
  const std::vector<engine::Ref<engine::Transform>>& StartPositions();

 private:
  std::vector<engine::Ref<engine::Transform>> _startPosition;
  bool _startFound = false;
  int _id = 0;
};

}  // namespace Interaction
