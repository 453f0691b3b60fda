#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace KVNF {
class PCTtowerGauge;
class sc_channel_playstart_res;
}  // namespace KVNF

// The skill HUD's listeners while it lives: the control actor's tower
// reward changes, the play start answer, and the drop items' skip and
// trail events. Main thread only.
class UISkillHUDSubscriptions {
 public:
  struct Handlers {
    std::function<void(const KVNF::PCTtowerGauge*, bool)> towerReward;
    std::function<void(const KVNF::sc_channel_playstart_res&)> playStart;
    std::function<void(int dropType, std::int64_t dropActorId)> skipDrop;
    std::function<void(int dropType, const engine::Vector3& worldPosition, engine::Transform* target)> trail;
  };

  UISkillHUDSubscriptions() = default;
  ~UISkillHUDSubscriptions() { Unsubscribe(); }
  UISkillHUDSubscriptions(const UISkillHUDSubscriptions&) = delete;
  UISkillHUDSubscriptions& operator=(const UISkillHUDSubscriptions&) = delete;

  void Subscribe(Handlers handlers);
  void Unsubscribe();

  // The player came from a capsule where it was in PK into a peaceful one.
  static bool LeftPKArea();

 private:
  bool subscribed_ = false;
  engine::EventToken towerReward_;
  engine::EventToken playStart_;
  int skipDrop_ = 0;
  int trail_ = 0;
};
