#pragma once

#include <cstdint>
#include <functional>

#include "actor/MirelRefreshActorInfo.h"
#include "combat/range/MirelSkillRange.h"

class MirelActor;

// A range shown for a skill already fired (a server area effect, or the
// out-of-reach hint), pooled by the fired skill range manager by its view
// type. It can follow an actor: the actor moves it on each of its updates.
class MirelFiredSkillRange final : public MirelSkillRange, public IMirelActorRefreshTransform {
 public:
  int _index = 0;
  std::int64_t _owner_id = -1;
  std::int64_t _target_id = -1;
  std::function<void(MirelFiredSkillRange&)> _onHide;

  void ResetProperty() override;
  void Show(float scale, const engine::Vector3& pos, float angle, SkillUIRangeType skillUIRangeType,
            SkillUIRangeColorType colorType, float yaw_rotate, float width, float startDelay, float remainTime,
            float totalTime, bool fadeOut) override;
  void Refresh(const engine::Vector3& position) override;
  MirelActor* TargetActor() const;
  MirelIndicatorDecal* CurRange() const { return _curRange.Get(); }

 protected:
  void OnDestroy() override;
  void _Show() override;
  void _HideProcess() override;

 private:
  void Unfollow();

  std::int64_t _followedId = 0;
  engine::Ref<MirelIndicatorDecal> _curRange;
};
