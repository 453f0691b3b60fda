#pragma once

#include <any>
#include <map>
#include <memory>

class ActorLookEffectBase;

// The look effects of one model: the damage flinch, arrows in the body,
// the fade of a leaving actor and the occupation flag, each kind's object
// made on first use. Ticked every frame by the model; costs nothing while
// no entry is live. Cleared by the model's reset.
class MirelActorLookEffect {
 public:
  struct EffetType {
    static constexpr int ARROW_EFFECT = 0;
    static constexpr int DAMAGE = 1;
    static constexpr int ALPHA_HIDE_EFFECT = 2;
    static constexpr int FLAG_GAUGE = 3;
    static constexpr int MAX = 4;
  };

  MirelActorLookEffect();
  ~MirelActorLookEffect();
  MirelActorLookEffect(const MirelActorLookEffect&) = delete;
  MirelActorLookEffect& operator=(const MirelActorLookEffect&) = delete;

  // Pushes an entry of the kind (-1: looping). Every kind but the arrows
  // counts down at once; an arrow when its object is in. False for a kind
  // that does not exist.
  bool Add(int effectType, float remainTime, const std::any& param0 = {}, const std::any& param1 = {},
           const std::any& param2 = {});
  bool IsContain(int effectType) const { return _dicLookEffect.count(effectType) > 0; }
  ActorLookEffectBase* Get(int type) const;
  void ManualUpdate(float deltaTime);
  void ClearAll();
  void Clear(int effectType);
  bool IsRequireUpdate() const { return _isRequireUpdate; }

 private:
  static std::unique_ptr<ActorLookEffectBase> Make(int effectType);

  std::map<int, std::unique_ptr<ActorLookEffectBase>> _dicLookEffect;
  bool _isRequireUpdate = false;
};
