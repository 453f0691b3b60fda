#pragma once

class MirelAbnormalEffect;

// What holds an actor's abnormal effects (its abnormal state): the actor's
// commands push effects through it and ask it what plays.
class MirelAbnormalEffectHolder {
 public:
  virtual ~MirelAbnormalEffectHolder() = default;
  virtual MirelAbnormalEffect& AbnormalEffect() = 0;
  virtual const MirelAbnormalEffect& AbnormalEffect() const = 0;
};
