/*
 * Weights the flinch layer in when an entry is pushed and out when it ends, on the animator kept
 * from the push.
 */
#include "actor/presentation/look/DamageLookEffect.h"

#include "engine/anim/Animator.h"

void DamageLookEffect::OnPushed(float, int, const std::any& intput_param0, const std::any&, const std::any&) {
  const auto* animator = std::any_cast<engine::Animator*>(&intput_param0);
  _animator = animator ? *animator : nullptr;
  engine::Animator* a = _animator.Get();
  if (!a) return;
  a->SetLayerWeight(DAMAGE_LAYER, 1.0f);
  a->SetBool("DamageBlend", true);
  a->CrossFadeInFixedTime("damage", 0.0f, DAMAGE_LAYER);
}

void DamageLookEffect::OnEnd(LookEffectData&) {
  // The Ref may be empty: no animator was pushed, or it is gone.
  if (engine::Animator* a = _animator.Get()) a->SetLayerWeight(DAMAGE_LAYER, 0.0f);
}
