/*
 * Keeps effect objects moving between two lists: those shown on a cell and those waiting in the
 * pool. Playing takes a pooled object of the wanted kind, or makes one from its template, hangs it
 * under the cell and restarts it. Clearing halts the shown objects and brings them back under this
 * component's own transform. On destruction a flag set first turns that return into a destroy and
 * makes later plays do nothing.
 */
#include "features/enchant/multi/EnchantProcessInvenItemEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"

// A type that is neither fail nor success falls through to the target template.
const EnchantProcessInvenItemEffect::EffectTemplate& EnchantProcessInvenItemEffect::TemplateOf(int type) const {
  if (type == EFFECT_TYPE_FAIL) return _enchantFailItemEffect;
  if (type == EFFECT_TYPE_SUCCESS) return _enchantSuccessEffect;
  return _enchantTargetItemEffect;
}

// With several kinds on one cell the one played first is reported: target, then fail, gives 0
// until Clear. The null test matters because an entry whose cell is gone would otherwise match a
// null target.
int EnchantProcessInvenItemEffect::ActiveTypeOn(const engine::Transform* target) const {
  for (const EffectData& effect : _activeEffects) {
    if (target && effect.target.Get() == target && effect.effectObj) return effect.type;
  }
  return -1;
}

// Null when the template makes nothing. Entries whose object is gone or still active are passed
// over and stay in the pool.
engine::SceneObject* EnchantProcessInvenItemEffect::TakeFromPool(int type) {
  for (auto it = _effectPool.begin(); it != _effectPool.end(); ++it) {
    engine::SceneObject* object = it->effectObj.Get();
    if (it->type != type || !object || object->activeSelf()) continue;
    // The erase invalidates the iterator, so the loop must end here.
    _effectPool.erase(it);
    return object;
  }
  const EffectTemplate& make = TemplateOf(type);
  engine::SceneObject* made = make(transform());
  if (made) made->SetActive(false);
  return made;
}

void EnchantProcessInvenItemEffect::Play(engine::Transform* target, int type) {
  if (_isDestroying || !target || !TemplateOf(type)) return;
  for (const EffectData& effect : _activeEffects) {
    if (effect.target.Get() == target && effect.type == type && effect.effectObj) return;
  }
  engine::SceneObject* effect = TakeFromPool(type);
  if (!effect) return;
  engine::Transform* t = effect->transform();
  // The pose is reset after the move, since a pooled object may come from another cell.
  t->SetParent(target, false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotation(engine::Quaternion());
  t->SetLocalScale({1, 1, 1});
  effect->SetActive(true);
  Restart(*effect);
  _activeEffects.push_back({engine::Ref<engine::Transform>(target), type, engine::Ref<engine::SceneObject>(effect)});
}

void EnchantProcessInvenItemEffect::Restart(engine::SceneObject& effect) {
  for (engine::ParticleSystem* particles : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->Stop(false);
    particles->Clear(false);
    particles->Play(false);
  }
  for (engine::Animator* animator : effect.GetComponentsInChildren<engine::Animator>(true)) {
    animator->Rebind();
    animator->Advance(0.0f);
  }
  for (engine::AudioSource* audio : effect.GetComponentsInChildren<engine::AudioSource>(true)) {
    audio->Stop();
    if (!audio->clip.empty()) audio->Play();
  }
}

void EnchantProcessInvenItemEffect::Halt(engine::SceneObject& effect) {
  for (engine::ParticleSystem* particles : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->Stop(false);
    particles->Clear(false);
  }
  for (engine::Animator* animator : effect.GetComponentsInChildren<engine::Animator>(true)) animator->Rebind();
  for (engine::AudioSource* audio : effect.GetComponentsInChildren<engine::AudioSource>(true)) audio->Stop();
  // Turned off last, and needed for reuse: TakeFromPool skips active objects.
  effect.SetActive(false);
}

void EnchantProcessInvenItemEffect::Clear() {
  for (auto it = _activeEffects.rbegin(); it != _activeEffects.rend(); ++it) {
    engine::SceneObject* effect = it->effectObj.Get();
    // An object destroyed along with its cell is dropped here, not pooled.
    if (!effect) continue;
    Halt(*effect);
    if (_isDestroying) {
      engine::Lifecycle::Destroy(*effect);
      continue;
    }
    // Moved off the cell, so the cell's later destruction does not take the pooled object with it.
    effect->transform()->SetParent(transform(), false);
    _effectPool.push_back({engine::Ref<engine::Transform>(), it->type, engine::Ref<engine::SceneObject>(effect)});
  }
  _activeEffects.clear();
}

void EnchantProcessInvenItemEffect::OnDestroy() {
  // Must precede Clear, which otherwise would pool the shown effects instead of destroying them.
  _isDestroying = true;
  Clear();
  for (EffectData& pooled : _effectPool) {
    if (engine::SceneObject* effect = pooled.effectObj.Get()) engine::Lifecycle::Destroy(*effect);
  }
  _effectPool.clear();
}
