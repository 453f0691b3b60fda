#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A test scene's boss-clear trail launcher: an immediate-mode "TEST"
// button sends one trail from the start to each arrival point.
class BossTrailTest : public engine::Behaviour {
 public:
  static constexpr float kX = 100.0f, kY = 200.0f, kWidth = 200.0f, kHeight = 30.0f;

  engine::Ref<engine::Transform> start_pos;
  std::vector<engine::Ref<engine::Transform>> arrive_pos_array;

  void Launch();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _guiId = 0;
};
