#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/buff/MirelBuffEffectData.h"

class GamebuffActData;
class MirelActor;
class NullableString;

// The buffs that show on one actor and what makes them visible: start
// effects at body sockets (looping for lasting buffs, shared by buffs of
// one presentation row), hit effects and sounds, abnormal states, and the
// fade-out of looping effects once a buff ends. Buffs count down to their
// start on the client clock. The actor is named by its instance id and
// looked up for each step, so a buff never outlives its actor's use.
class GameActorBuffEffect {
 public:
  using Buff = MirelBuffEffectData::Ptr;

  // Effect names kept in the path cache, oldest out first.
  static constexpr std::size_t kPathCacheSize = 128;
  static constexpr const char* kLockEquip = "lockEquip";

  explicit GameActorBuffEffect(std::int64_t actorId);
  ~GameActorBuffEffect();
  GameActorBuffEffect(const GameActorBuffEffect&) = delete;
  GameActorBuffEffect& operator=(const GameActorBuffEffect&) = delete;

  // Appends the buff and starts it when its delay has passed.
  void AddBuffEffect(const Buff& effect);
  void RefreshBuffEffect(std::int64_t id, float time_out);
  Buff GetBuffEffect(std::int64_t id) const;
  bool IsContainKey(int buffKey) const;
  const std::vector<Buff>& GetBuffList() const { return lstUpdateBuffEffect_; }
  const std::vector<Buff>& FadingList() const { return lstDelayRemoveBuffEffect_; }
  void Remove(std::int64_t id);
  void Remove(const Buff& effect);
  // Fade-outs, then start checks.
  void Update(float deltaTime);
  // Every shown and fading buff back to the pool.
  void Clear();

  // The texts of the hit a buff brings over the actor, and the actor's hit
  // reaction for a damage.
  static void ShowDamageText(const MirelBuffEffectData& buffEffect, MirelActor& actor);
  // The floating abnormal text of a newly added buff over this actor: the
  // text of its act row for the opposition, with the row's abnormal icon
  // (nothing without a row or a text).
  void ShowAbnormalDamage(int buffKey, std::int64_t onwerId, MirelPlayerOpposition opposition) const;

  static const std::string& GetBuffEffectFileNamePath(const std::string& src);
  static std::size_t PathCacheCount();

 private:
  MirelActor* Actor() const;
  void CheckStart();
  void Start(const Buff& effect, MirelActor& actor);
  void StartPartsCoolTime(const MirelBuffEffectData& effect);
  void AddAbnormalState(const Buff& effect, MirelActor& actor);
  void PlayBuffEffect(const Buff& effect, MirelActor& actor);
  void PlayLoopEffects(const Buff& effect, MirelActor& actor, bool scaleWithActor);
  void PlayHitEffect(const GamebuffActData& act, MirelActor& actor, bool scaleWithActor);
  static void PlayCustomAnimation(const NullableString& animName, MirelActor& actor);
  void PlaySounds(const Buff& effect, MirelActor& actor);
  static std::string HitBodySound(const GamebuffActData& act, const MirelActor& actor);
  void OnLoopLoaded(std::int64_t buffId, engine::SceneObject* obj);
  static void StopLoopParticles(const MirelBuffEffectData& effect);
  Buff FindSameLoopEffect(const Buff& effect) const;
  void StopBuffEffect(const Buff& effect);

  std::int64_t actorId_;
  std::vector<Buff> lstUpdateBuffEffect_;
  std::vector<Buff> lstDelayRemoveBuffEffect_;
  // The buff type that locks equipment (system value "lockEquip"), read
  // on first use.
  int lockEquipKey_ = -1;
  // Looping effects that are still loading check that these buffs still
  // exist (the table of an actor's buffs may drop them first).
  std::shared_ptr<GameActorBuffEffect*> self_;
};
