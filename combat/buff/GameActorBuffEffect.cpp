/*
 * Carries the buffs of one actor from arrival to the return of their records. A buff waits in the
 * update list until its delay is over and the parts model is loaded, then Start plays its state,
 * effects, sounds and damage text. A one-shot buff leaves the list right there, while a looping
 * one stays until it is removed. Removal passes the looping objects to a buff that shares them, or
 * lets them shrink in a second list, and StopBuffEffect ends each path by pushing the record back.
 * Loop objects arrive through a callback and find their buff again by id.
 */
#include "combat/buff/GameActorBuffEffect.h"

#include <algorithm>
#include <random>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorModelState.h"
#include "actor/event/MirelAbnormalEffectType.h"
#include "actor/presentation/MirelBaseSocket.h"
#include "data/rows/GameAffectorModulesData.h"
#include "data/rows/GameAffectorModulesType.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GameFxMaterialData.h"
#include "data/rows/GameSystemValueData.h"
#include "data/rows/GamebuffActData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "services/ActorPresentationFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/ShowDamageType.h"
#include "util/EmotionType.h"
#include "util/MirelUtil.h"
#include "services/ClientCoreFace.h"
#include "services/PlatformFace.h"

namespace {

constexpr float kOneShotSeconds = 3.0f;
constexpr float kHitSpread = 0.2f;

// A cell holding the word "null" counts as empty, just like a missing text.
bool HasText(const NullableString& text) { return !text.IsNullOrEmpty() && text.str() != "null"; }

bool IsMovementModule(int key) {
  return key == GameAffectorModulesType::KNOCKBACK || key == GameAffectorModulesType::PULL ||
         key == GameAffectorModulesType::AIRBORNE;
}

// order holds the keys of paths, oldest first, so the two must change together.
struct PathCache {
  std::unordered_map<std::string, std::string> paths;
  std::deque<std::string> order;
};

PathCache& Paths() {
  static PathCache cache;
  return cache;
}

// A random point inside the sphere of radius r, from the buffs' own
// generator.
engine::Vector3 InsideSphere(float r) {
  static std::mt19937 generator(20261228u);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  // Draws points in the cube from -1 to 1 and throws away those outside the unit sphere, which
  // keeps the spread even. For example, (0.9, 0.9, 0) has a squared length of 1.62 and is drawn
  // again. About half of the draws pass, so the loop ends quickly.
  for (;;) {
    const engine::Vector3 p(unit(generator), unit(generator), unit(generator));
    if (p.SqrMagnitude() <= 1.0f) return p * r;
  }
}

}  // namespace

GameActorBuffEffect::GameActorBuffEffect(std::int64_t actorId)
    : actorId_(actorId), self_(std::make_shared<GameActorBuffEffect*>(this)) {}

// The shared pointer is nulled before anything else, so a loop effect that finishes loading later
// sees that its buffs are gone and does not call into freed memory.
GameActorBuffEffect::~GameActorBuffEffect() {
  *self_ = nullptr;
  Clear();
}

MirelActor* GameActorBuffEffect::Actor() const { return MirelActorManager::GetActor(actorId_); }

const std::string& GameActorBuffEffect::GetBuffEffectFileNamePath(const std::string& src) {
  PathCache& cache = Paths();
  const auto found = cache.paths.find(src);
  if (found != cache.paths.end()) return found->second;
  // Eviction goes by age of entry, and a lookup does not renew it, so a name in constant use also
  // drops out in its turn and is built again. The returned reference survives later inserts but
  // not the eviction of its own entry, so it should be copied rather than kept.
  if (cache.paths.size() >= kPathCacheSize && !cache.order.empty()) {
    cache.paths.erase(cache.order.front());
    cache.order.pop_front();
  }
  cache.order.push_back(src);
  return cache.paths.emplace(src, "fx" + src + ".template").first->second;
}

std::size_t GameActorBuffEffect::PathCacheCount() { return Paths().paths.size(); }

void GameActorBuffEffect::AddBuffEffect(const Buff& effect) {
  if (!effect) return;
  lstUpdateBuffEffect_.push_back(effect);
  // A buff without a delay can start inside this call, and a one-shot buff may already be off the
  // list when it returns.
  CheckStart();
}

void GameActorBuffEffect::RefreshBuffEffect(std::int64_t id, float time_out) {
  if (const Buff effect = GetBuffEffect(id)) effect->time_out = time_out;
}

GameActorBuffEffect::Buff GameActorBuffEffect::GetBuffEffect(std::int64_t id) const {
  // Only the update list is searched, so a fading buff can no longer be found, refreshed or
  // removed by id.
  for (const Buff& effect : lstUpdateBuffEffect_) {
    if (effect->id == id) return effect;
  }
  return nullptr;
}

bool GameActorBuffEffect::IsContainKey(int buffKey) const {
  return std::any_of(lstUpdateBuffEffect_.begin(), lstUpdateBuffEffect_.end(),
                     [&](const Buff& e) { return e->key == buffKey; });
}

void GameActorBuffEffect::Remove(std::int64_t id) {
  if (const Buff effect = GetBuffEffect(id)) Remove(effect);
}

void GameActorBuffEffect::Remove(const Buff& effect) {
  // While the actor cannot be found the buff stays listed, and Clear gives it back instead.
  if (!effect || !Actor()) return;
  const auto it = std::find(lstUpdateBuffEffect_.begin(), lstUpdateBuffEffect_.end(), effect);
  if (it == lstUpdateBuffEffect_.end()) return;
  // effect must not refer to an element of this list, because the erase would shift or destroy it.
  // The callers here pass their own copy of the pointer.
  lstUpdateBuffEffect_.erase(it);
  if (!effect->IsLoopEffect()) {
    StopBuffEffect(effect);
    return;
  }
  if (const GamebuffActData* act = effect->gameBuffActData.get()) PlayCustomAnimation(act->buffEndAni, *Actor());
  if (const Buff heir = FindSameLoopEffect(effect)) {
    // The buff that shares the looping effect keeps it on.
    if (heir->lstLoop_Effect_obj.empty()) heir->lstLoop_Effect_obj = effect->lstLoop_Effect_obj;
    // Emptied before StopBuffEffect, which would otherwise detach the very objects the heir now
    // holds.
    effect->lstLoop_Effect_obj.clear();
    StopBuffEffect(effect);
    return;
  }
  // The row gives milliseconds, so 500 becomes a fade of 0.5 seconds. total_duration keeps that
  // full length as the divisor for the shrinking in Update, and a missing row means no fade.
  const float fade = effect->gameBuffActData ? static_cast<float>(effect->gameBuffActData->effHideDuration) / 1000.0f : 0.0f;
  effect->hide_duration = effect->total_duration = fade;
  StopLoopParticles(*effect);
  if (fade > 0.0f) {
    lstDelayRemoveBuffEffect_.push_back(effect);
  } else {
    StopBuffEffect(effect);
  }
}

void GameActorBuffEffect::Update(float deltaTime) {
  // Walking from the back lets the erase below leave the indices still to come unchanged.
  for (std::size_t i = lstDelayRemoveBuffEffect_.size(); i-- > 0;) {
    const Buff effect = lstDelayRemoveBuffEffect_[i];
    effect->hide_duration -= deltaTime;
    if (effect->hide_duration > 0.0f) {
      // The scale falls in a straight line from 1 to 0: with 0.2 seconds left of 0.5 it is 0.4. It
      // is set on the direct children, and the scale of the loop object itself is left alone.
      effect->hide_scale = effect->total_duration > 0.0f ? effect->hide_duration / effect->total_duration : 0.0f;
      for (const engine::Ref<engine::SceneObject>& obj : effect->lstLoop_Effect_obj) {
        engine::SceneObject* live = obj.Get();
        if (!live) continue;
        engine::Transform* t = live->transform();
        for (int c = 0; c < t->childCount(); ++c) {
          t->GetChild(c)->SetLocalScale(engine::Vector3(effect->hide_scale, effect->hide_scale, effect->hide_scale));
        }
      }
      continue;
    }
    lstDelayRemoveBuffEffect_.erase(lstDelayRemoveBuffEffect_.begin() + static_cast<std::ptrdiff_t>(i));
    StopBuffEffect(effect);
  }
  CheckStart();
}

void GameActorBuffEffect::Clear() {
  // Both lists are emptied before the first buff is stopped, so code reached from StopBuffEffect
  // finds no buff that is already on its way out.
  std::vector<Buff> shown = std::move(lstUpdateBuffEffect_);
  std::vector<Buff> fading = std::move(lstDelayRemoveBuffEffect_);
  lstUpdateBuffEffect_.clear();
  lstDelayRemoveBuffEffect_.clear();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) StopBuffEffect(*it);
  for (auto it = fading.rbegin(); it != fading.rend(); ++it) StopBuffEffect(*it);
}

void GameActorBuffEffect::CheckStart() {
  MirelActor* actor = Actor();
  if (!actor) return;
  const float now = ClientCoreFace::Get().RealtimeSinceStartup();
  for (std::size_t i = lstUpdateBuffEffect_.size(); i-- > 0;) {
    // Starting or dropping a buff takes entries out of the list during the walk, so the index is
    // tested again. The copied pointer below keeps the record alive once its entry is gone.
    if (i >= lstUpdateBuffEffect_.size()) continue;
    const Buff effect = lstUpdateBuffEffect_[i];
    if (effect->IsExcuted) continue;
    if (effect->IsSilenceBuff) {
      // Counts as started at once, without waiting for its delay and without effects, state or
      // text, and stays listed until it is removed.
      effect->IsExcuted = true;
      continue;
    }
    // Subtracts the clock time since the last check, so calls from both AddBuffEffect and Update
    // never count the same time twice. With 0.3 seconds to go, a check 0.2 seconds later leaves
    // 0.1 and waits; another 0.2 seconds on it is -0.1 and the buff may start.
    effect->duration -= now - effect->prevTime;
    effect->prevTime = now;
    if (effect->duration > 0.0f) continue;
    if (!ActorPresentationFace::Get().IsLoadedPartsModel(*actor)) {
      // A throw, pull or lift that cannot be shown now is dropped; any
      // other buff waits for the parts.
      if (effect->gameAffectormodulesData && IsMovementModule(effect->gameAffectormodulesData->key)) Remove(effect);
      continue;
    }
    Start(effect, *actor);
  }
}

void GameActorBuffEffect::Start(const Buff& effect, MirelActor& actor) {
  StartPartsCoolTime(*effect);
  AddAbnormalState(effect, actor);
  PlayBuffEffect(effect, actor);
  ShowDamageText(*effect, actor);
  effect->IsExcuted = true;
  // A one-shot buff goes back to the pool here, so nothing may use the record after this line.
  if (!effect->IsLoopEffect()) Remove(effect);
}

// A buff that locks equipment starts the cool time of the item sort and
// type its row names.
void GameActorBuffEffect::StartPartsCoolTime(const MirelBuffEffectData& effect) {
  const GameBuffData* row = effect.gameBuffData.get();
  if (!row) return;
  // Looked up once and kept; should the lookup itself yield -1, it is asked again for the next
  // buff.
  if (lockEquipKey_ == -1) lockEquipKey_ = GameSystemValueData::GetValueByKeystring(NullableString(kLockEquip));
  if (row->buffType != lockEquipKey_) return;
  ItemsFace::Get().SetItemSortAndTypeCoolTime(row->buffTypeStrValue01.str(), row->buffTypeStrValue02.str(),
                                              effect.time_out, static_cast<float>(row->durationTime) / 1000.0f);
}

void GameActorBuffEffect::ShowDamageText(const MirelBuffEffectData& buffEffect, MirelActor& actor) {
  if (!buffEffect.damage) return;
  const MirelBuffDamageText::Damage& damage = *buffEffect.damage;
  MirelBuffDamageText::Show(damage, actor);
  // The reaction does not depend on the text: Show returns early when damage texts are switched
  // off, and the actor still reacts to the hit.
  if (MirelBuffDamageText::IsHit(damage.damageType)) actor.DoDamage(MirelBuffDamageText::IsCritical(damage.damageType));
}

void GameActorBuffEffect::ShowAbnormalDamage(int buffKey, std::int64_t onwerId,
                                             MirelPlayerOpposition opposition) const {
  constexpr engine::Color kViolet{0.7f, 0.392f, 0.823f, 1.0f};
  // Works from the buff's key and not from a listed record, so the text does not depend on the
  // buff being in the update list.
  const std::shared_ptr<GameBuffData> buff = GameBuffData::Find(buffKey);
  bool cached = false;
  const std::shared_ptr<GamebuffActData> act =
      MirelUtil::GetBuffActData<GamebuffActData>(buff.get(), opposition, cached);
  if (!act || !HasText(act->abnormalText)) return;
  HudFace::Get().ShowDamageStrKey(actorId_, onwerId, std::string(act->abnormalText.str()), 0,
                                  ShowDamageType::StateAbnormalDamage, kViolet, std::string(act->abnormalIcon.str()));
}

void GameActorBuffEffect::AddAbnormalState(const Buff& effect, MirelActor& actor) {
  const GameAffectorModulesData* module = effect->gameAffectormodulesData.get();
  // A dead or groggy actor takes on no state, though Start goes on to play the effects and sounds.
  if (!module || actor.IsDeadOrGrrogy()) return;
  // A local object, so the pointer passed below is good only while AddAbnormalEffect runs.
  const MirelBuffEffect view = effect->AbnormalView();
  switch (module->key) {
    case GameAffectorModulesType::AIRBORNE:
      actor.AddAbnormalEffect(MirelAbnormalEffectType::Airborne, 0.0f, &view, "");
      break;
    case GameAffectorModulesType::RIGID:
      actor.AddAbnormalEffect(MirelAbnormalEffectType::Rigid, 0.0f, &view, "");
      break;
    case GameAffectorModulesType::ICE:
      actor.AddAbnormalEffect(MirelAbnormalEffectType::Ice, 0.0f, &view, "ice");
      break;
    case GameAffectorModulesType::TIME_PRISON:
      // Time prison shares the Ice state and differs only in the string passed along.
      actor.AddAbnormalEffect(MirelAbnormalEffectType::Ice, 0.0f, &view, "timestop");
      break;
    case GameAffectorModulesType::PETRIFICATION:
      actor.AddAbnormalEffect(MirelAbnormalEffectType::Pertrification, 0.0f, &view, "stone");
      break;
    default:
      break;
  }
  // Comes on top of the state chosen above, so a petrifying row with actorStop adds two states,
  // and a module without a case of its own can still stop the animation.
  if (module->actorStop) actor.AddAbnormalEffect(MirelAbnormalEffectType::AnimationStop, 0.0f, &view, "");
}

void GameActorBuffEffect::PlayBuffEffect(const Buff& effect, MirelActor& actor) {
  const GamebuffActData* act = effect->gameBuffActData.get();
  // Zero turns scaling with the actor on, as does a missing row; any other value turns it off.
  const bool scaleWithActor = !act || act->effActorScaleUse == 0;
  if (effect->IsLoopEffect()) {
    if (const Buff shared = FindSameLoopEffect(effect)) {
      // Takes over the other buff's objects, so the same effect is not loaded twice. If they are
      // still loading the copied list is empty, and Remove can hand them over when that buff ends.
      effect->lstLoop_Effect_obj = shared->lstLoop_Effect_obj;
    } else if (act) {
      PlayLoopEffects(effect, actor, scaleWithActor);
    }
    MirelActorModelState::AnimatedModel* model = actor.Model().Animated();
    if (act && HasText(act->buffLoopAni) && model) {
      model->SetAnimation(act->buffLoopAni.str(), AnimationState::ABNORMAL, 1.0f, 0.0f, false, false, false);
    }
  } else if (act && actor.IsAdjacentByControlActor()) {
    // Hit effect and start animation depend on IsAdjacentByControlActor, but the sounds below do
    // not.
    PlayHitEffect(*act, actor, scaleWithActor);
    PlayCustomAnimation(act->buffStartAni, actor);
  }
  if (act && act->buffStopAni) {
    if (MirelActorModelState::AnimatedModel* model = actor.Model().Animated()) model->SetCurAnimationSpeed(0.0f);
  }
  PlaySounds(effect, actor);
}

void GameActorBuffEffect::PlayHitEffect(const GamebuffActData& act, MirelActor& actor, bool scaleWithActor) {
  if (!HasText(act.effectHit)) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  const int socket = HasText(act.hitEffectNode) ? MirelBaseSocket::GetBodySocketTypeByStr(act.hitEffectNode.str())
                                                 : MirelBaseSocket::GetBodySocketTypeByStr("CENTER");
  engine::Transform* at = presentation.GetSocketTransform(actor, socket, false);
  ActorPresentationFace::EffectRequest request;
  request.effectPath = GetBuffEffectFileNamePath(act.effectHit.str());
  // Without a socket transform the actor's own position serves. The offset is at most 0.2 in any
  // direction, so repeated hits do not all land on one spot.
  request.pos = (at ? at->position() : actor.Position()) + InsideSphere(kHitSpread);
  request.destroyTime = kOneShotSeconds;
  request.isCheckIgnoreMaxCnt = actor.IsControlActor();
  request.isParentScale = scaleWithActor;
  presentation.PlayAsync(std::move(request));
}

void GameActorBuffEffect::PlayCustomAnimation(const NullableString& animName, MirelActor& actor) {
  if (HasText(animName)) actor.DoEmotion(EmotionType::Custom_Animation, true, animName.str(), nullptr, 0.0f);
}

void GameActorBuffEffect::PlayLoopEffects(const Buff& effect, MirelActor& actor, bool scaleWithActor) {
  const GamebuffActData& act = *effect->gameBuffActData;
  const auto& sockets = act.buffEffectNodeArray;
  const auto& names = act.effectStartArray;
  // Name i plays at socket i, so spare sockets are fine, but three names with two sockets play
  // nothing at all, which keeps the loop from reading past the end.
  if (!names || !sockets || sockets->size() < names->size()) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  const std::int64_t buffId = effect->id;
  for (std::size_t i = 0; i < names->size(); ++i) {
    const NullableString& name = (*names)[i];
    if (!HasText(name)) continue;
    ActorPresentationFace::EffectRequest request;
    request.effectPath = GetBuffEffectFileNamePath(name.str());
    request.parent = presentation.GetSocketTransform(actor, MirelBaseSocket::GetBodySocketTypeByStr((*sockets)[i].str()),
                                                     false);
    request.isLocalPos = true;
    request.isParentScale = scaleWithActor;
    // Captures the shared self_ and the buff's id, not this or the record, since either may be
    // gone or reused by the time the object is loaded.
    request.loaded = [owner = self_, buffId](engine::SceneObject* obj) {
      if (GameActorBuffEffect* buffs = *owner) {
        buffs->OnLoopLoaded(buffId, obj);
      } else if (obj) {
        engine::SceneObject::Destroy(obj);
      }
    };
    presentation.PlayAsync(std::move(request));
  }
}

void GameActorBuffEffect::OnLoopLoaded(std::int64_t buffId, engine::SceneObject* obj) {
  if (!obj) return;
  const Buff effect = GetBuffEffect(buffId);
  // Kept only while the buff is shown on an actor whose parts model is
  // loaded (a model being rebuilt takes no effect).
  if (!effect || !Actor() || !ActorPresentationFace::Get().IsLoadedPartsModel(*Actor())) {
    engine::SceneObject::Destroy(obj);
    return;
  }
  if (!obj->activeSelf()) obj->SetActive(true);
  effect->lstLoop_Effect_obj.emplace_back(obj);
  for (engine::ParticleSystem* particles : obj->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->playOnAwake = false;
    particles->Play(false);
  }
  // Pairs with the removal in StopBuffEffect, which the last buff holding the object carries out.
  ActorPresentationFace::Get().AddAttachedRealTimeParticle(*Actor(), obj);
}

void GameActorBuffEffect::StopLoopParticles(const MirelBuffEffectData& effect) {
  for (const engine::Ref<engine::SceneObject>& obj : effect.lstLoop_Effect_obj) {
    // The object may have been destroyed in the meantime, so the reference is resolved again at
    // each use.
    engine::SceneObject* live = obj.Get();
    if (!live) continue;
    for (engine::ParticleSystem* particles : live->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      particles->Stop(false);
    }
  }
}

void GameActorBuffEffect::PlaySounds(const Buff& effect, MirelActor& actor) {
  const GamebuffActData* act = effect->gameBuffActData.get();
  if (!act || !actor.IsEnable(ModelEnableType::ALL) || !actor.IsRender(ModelRenderType::ALL)) return;
  PlatformFace& platform = PlatformFace::Get();
  // Both sounds play for looping and one-shot buffs alike.
  for (const NullableString* sound : {&act->effectStart_Fx, &act->effectHit_Fx}) {
    if (HasText(*sound)) platform.Play3dShot(sound->str(), actor.Position(), 1.0f, 20.0f);
  }
  const std::string body = HitBodySound(*act, actor);
  if (!body.empty()) platform.Play3dShot(body, actor.Position(), 1.0f, 20.0f);
}

// The struck body's own sound: the recoil of the actor's effect material,
// for buffs whose look asks for it.
std::string GameActorBuffEffect::HitBodySound(const GamebuffActData& act, const MirelActor& actor) {
  const GameActorData* row = actor.ActorData().get();
  if (!act.fxMaterial || !row || !HasText(row->fxMaterialKey)) return {};
  const std::shared_ptr<GameFxMaterialData> material = GameFxMaterialData::FindSingle(row->fxMaterialKey);
  // Any missing link, from the actor's row to the material's recoil, gives an empty string, which
  // PlaySounds takes as no sound.
  if (!material || !HasText(material->recoil)) return {};
  return std::string(material->recoil.str());
}

GameActorBuffEffect::Buff GameActorBuffEffect::FindSameLoopEffect(const Buff& effect) const {
  const GameBuffData* row = effect->gameBuffData.get();
  // Buffs whose update type is "add" keep loop objects of their own and neither borrow nor lend
  // them.
  if (!effect->IsLoopEffect() || !row || row->buffUpdateType.str() == "add") return nullptr;
  for (const Buff& other : lstUpdateBuffEffect_) {
    // A buff still waiting to start has no objects to share, so it is passed over.
    if (other == effect || other->id == effect->id || !other->gameBuffData || !other->IsExcuted) continue;
    if (other->gameBuffData->buffUpdateType.str() == "add") continue;
    // Compares the presentation row and not the buff's key, so two different buffs that both name
    // row 40 share one effect.
    if (other->gameBuffData->buffActKey == row->buffActKey) return other;
  }
  return nullptr;
}

// Callers take the buff off its list first, because the record belongs to the pool after Push.
// With the actor gone there is nothing to detach, but the record is still returned.
void GameActorBuffEffect::StopBuffEffect(const Buff& effect) {
  if (const MirelActor* actor = Actor()) {
    for (const engine::Ref<engine::SceneObject>& obj : effect->lstLoop_Effect_obj) {
      if (engine::SceneObject* live = obj.Get()) ActorPresentationFace::Get().RemoveAttachedRealTimeParticle(*actor, live);
    }
  }
  MirelBuffEffectData::Push(effect);
}
