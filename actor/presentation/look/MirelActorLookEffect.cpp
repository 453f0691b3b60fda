/*
 * Keeps one effect object per kind in a map and passes pushes, ticks and clears on to it. Add
 * makes the object on first use and raises _isRequireUpdate; ManualUpdate works only while that
 * flag is up and leaves it down once no kind has entries left. Clear drops the object itself, so a
 * later Add starts with a fresh one.
 */
#include "actor/presentation/look/MirelActorLookEffect.h"

#include "actor/presentation/look/ActorArrowLookEffect.h"
#include "actor/presentation/look/ActorFlagLookEffect.h"
#include "actor/presentation/look/AlphaHideLookEffect.h"
#include "actor/presentation/look/DamageLookEffect.h"

MirelActorLookEffect::MirelActorLookEffect() = default;
MirelActorLookEffect::~MirelActorLookEffect() = default;

std::unique_ptr<ActorLookEffectBase> MirelActorLookEffect::Make(int effectType) {
  switch (effectType) {
    case EffetType::ARROW_EFFECT: return std::make_unique<ActorArrowLookEffect>();
    case EffetType::DAMAGE: return std::make_unique<DamageLookEffect>();
    case EffetType::ALPHA_HIDE_EFFECT: return std::make_unique<AlphaHideLookEffect>();
    case EffetType::FLAG_GAUGE: return std::make_unique<ActorFlagLookEffect>();
    default: return nullptr;
  }
}

bool MirelActorLookEffect::Add(int effectType, float remainTime, const std::any& param0, const std::any& param1,
                               const std::any& param2) {
  auto it = _dicLookEffect.find(effectType);
  if (it == _dicLookEffect.end()) {
    std::unique_ptr<ActorLookEffectBase> made = Make(effectType);
    if (!made) return false;
    it = _dicLookEffect.emplace(effectType, std::move(made)).first;
  }
  _isRequireUpdate = true;
  // The last argument is isStart: false for an arrow, whose countdown waits for its object.
  it->second->Push(remainTime, param0, param1, param2, effectType != EffetType::ARROW_EFFECT);
  return true;
}

ActorLookEffectBase* MirelActorLookEffect::Get(int type) const {
  const auto it = _dicLookEffect.find(type);
  return it == _dicLookEffect.end() ? nullptr : it->second.get();
}

void MirelActorLookEffect::ManualUpdate(float deltaTime) {
  if (!_isRequireUpdate) return;
  // Lowered before the loop, so an Add made from within an Update leaves the flag raised for the
  // next tick.
  _isRequireUpdate = false;
  for (auto& [type, effect] : _dicLookEffect) {
    if (effect->Update(deltaTime) > 0) _isRequireUpdate = true;
  }
}

void MirelActorLookEffect::ClearAll() {
  for (int type = 0; type < EffetType::MAX; ++type) Clear(type);
}

void MirelActorLookEffect::Clear(int effectType) {
  auto it = _dicLookEffect.find(effectType);
  if (it == _dicLookEffect.end()) return;
  // Taken out of the map before its entries end, so their hooks already find the kind gone. A
  // pointer got from Get dangles afterwards.
  std::unique_ptr<ActorLookEffectBase> effect = std::move(it->second);
  _dicLookEffect.erase(it);
  effect->Clear();
}
