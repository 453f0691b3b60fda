/*
 * Shows a particle effect over a slot and hides it again after a play time. ShowParticle first
 * hides the reserves that conflict, plays the wanted effect, starts its hide timer and ends in
 * RefreshActive. That call switches the whole layer on or off by its direct children, and each
 * hide timer repeats it when it fires.
 */
#include "combat/ui/hud/UISlotEffect.h"

#include "engine/core/Transform.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

UISlotEffect::UISlotEffect()
    : _finishSkillActiveTimeHash(MirelUtil::GetGuidHashString()),
      _finishSkillReserveTimeHash(MirelUtil::GetGuidHashString()),
      _finishSkillUseTimeHash(MirelUtil::GetGuidHashString()) {}

void UISlotEffect::Start() { RefreshActive(); }

void UISlotEffect::OnDestroy() {
  // Stopped without the finish step, which would touch the layer while it goes.
  MirelTimerEvent::Stop(_finishSkillActiveTimeHash, false);
  MirelTimerEvent::Stop(_finishSkillReserveTimeHash, false);
  MirelTimerEvent::Stop(_finishSkillUseTimeHash, false);
}

void UISlotEffect::Play(engine::SceneObject* effect) {
  if (effect) MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
}

void UISlotEffect::Hide(engine::SceneObject* effect) {
  if (effect) effect->SetActive(false);
}

void UISlotEffect::HideAfter(const std::string& hash, engine::Ref<engine::SceneObject> effect, float seconds) {
  // Both are held as Ref, since the layer or the effect may be gone when the timer fires.
  engine::Ref<UISlotEffect> self(this);
  MirelTimerEvent::Play(this, hash, 0.0f, seconds, nullptr, MirelTimerEvent::FinishEvent([self, effect] {
                          Hide(effect.Get());
                          if (UISlotEffect* layer = self.Get()) layer->RefreshActive();
                        }));
}

void UISlotEffect::HideReserves() {
  Hide(reserve_green_effect.Get());
  Hide(reserve_yellow_effect.Get());
}

void UISlotEffect::ShowParticle(SkillSlotParticleType type, float playTime) {
  switch (type) {
    case SkillSlotParticleType::Use:
      HideReserves();
      Play(use_effect.Get());
      // With a play time of zero no timer starts, and the effect stays until something else hides
      // it.
      if (playTime > 0.0f) HideAfter(_finishSkillUseTimeHash, use_effect, playTime);
      break;
    case SkillSlotParticleType::Active:
      HideReserves();
      Play(activation_effect.Get());
      if (playTime > 0.0f) HideAfter(_finishSkillActiveTimeHash, activation_effect, playTime);
      break;
    case SkillSlotParticleType::Control_SkillBtn:
    case SkillSlotParticleType::Reserve_Client:
      Hide(reserve_yellow_effect.Get());
      Play(reserve_green_effect.Get());
      // The same key as for yellow, so this timer replaces a pending one of the other colour.
      if (playTime > 0.0f) HideAfter(_finishSkillReserveTimeHash, reserve_green_effect, playTime);
      break;
    case SkillSlotParticleType::Reserve_Server:
      Hide(reserve_green_effect.Get());
      Play(reserve_yellow_effect.Get());
      if (playTime > 0.0f) _hasYellowFinish = true;
      if (_hasYellowFinish) HideAfter(_finishSkillReserveTimeHash, reserve_yellow_effect, playTime);
      break;
    default:
      HideReserves();
      break;
  }
  RefreshActive();
}

void UISlotEffect::RefreshActive() {
  engine::SceneObject* self = sceneObject();
  // The children are collected once, on the first call, so a child added later does not count.
  if (!_isInit) {
    _isInit = true;
    engine::Transform* t = self->transform();
    for (int i = 0; i < t->childCount(); ++i) _childObjects.emplace_back(t->GetChild(i)->sceneObject());
  }
  bool any = false;
  for (const auto& child : _childObjects) {
    // A destroyed child reads as null here and counts as hidden.
    if (const engine::SceneObject* c = child.Get(); c && c->activeSelf()) any = true;
  }
  self->SetActive(any);
}
