/*
 * Runs the cool-time overlay and the unlock particle of a skill slot on keyed timers. PlayCoolTime
 * turns milliseconds into seconds, each tick redraws the fill and the count, and the finish step
 * shows the particle, calls the stored callback and hides the overlay. A stopped cool time takes
 * that same finish step, while destruction skips it. Showing or hiding a part is followed by
 * RefreshActive, which decides whether the layer stays on.
 */
#include "combat/ui/hud/UISkillSlotEffect.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

void SetShown(engine::Component* c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

UISkillSlotEffect::UISkillSlotEffect()
    : playCoolTimeHash(MirelUtil::GetGuidHashString()), playUnlockSlotTimeHash(MirelUtil::GetGuidHashString()) {}

void UISkillSlotEffect::OnDestroy() {
  UISlotEffect::OnDestroy();
  // The callback is dropped and the timers stop without their finish step, so neither runs on a
  // layer being destroyed.
  finishCoolTimeAction = nullptr;
  MirelTimerEvent::Stop(playCoolTimeHash, false);
  MirelTimerEvent::Stop(playUnlockSlotTimeHash, false);
}

void UISkillSlotEffect::PlayCoolTime(float cur, float max, std::function<void()> onFinishCoolTime,
                                     bool showCountText, bool activeEffect) {
  // Leaves before anything is stored, so a cool time already running goes on untouched.
  if (cur > max) return;
  finishCoolTimeAction = std::move(onFinishCoolTime);
  SetShown(coolTimeImg.Get(), true);
  bShowCountText = showCountText;
  bActiveEffect = activeEffect;
  engine::Ref<UISkillSlotEffect> self(this);
  MirelTimerEvent::Play(this, playCoolTimeHash, cur / 1000.0f, max / 1000.0f,
                        MirelTimerEvent::UpdateEvent([self](float c, float t) {
                          if (UISkillSlotEffect* e = self.Get()) e->OnCoolTimeTick(c, t);
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (UISkillSlotEffect* e = self.Get()) e->OnCoolTimeFinish();
                        }));
  // A cool time without a count must not show the count of an earlier one.
  SetShown(coolTimeText.Get(), bShowCountText);
  // Drawn at once from the start value, before the first tick.
  OnCoolTimeTick(cur / 1000.0f, max / 1000.0f);
  // Comes after the image is switched on, because it looks for an active child.
  RefreshActive();
}

void UISkillSlotEffect::OnCoolTimeTick(float current, float target) {
  // The fill is the share still left: 4 of 10 seconds gives 0.6. A target of zero gives an empty
  // fill instead of a division by zero.
  if (engine::Image* image = coolTimeImg.Get()) image->SetFillAmount(target > 0.0f ? 1.0f - current / target : 0.0f);
  if (!bShowCountText) return;
  if (engine::RichTextLabel* text = coolTimeText.Get()) text->SetText(RemainingText(target - current));
}

std::string UISkillSlotEffect::RemainingText(float remaining) {
  const CountdownText::Span left = CountdownText::Split(remaining);
  if (left.totalHours >= 1) return std::to_string(left.totalHours);
  if (left.minutes >= 1) return CompositeFormat::Format(StringsFace::Text("comn_RemainingTime_MinuteOnly"), {left.minutes});
  return CompositeFormat::Format(StringsFace::Text("comn_RemainingTime_Second"), {left.seconds});
}

void UISkillSlotEffect::OnCoolTimeFinish() {
  if (bActiveEffect) ShowParticle(SkillSlotParticleType::Active, 1.0f);
  // The callback may start the next cool time; take it first.
  std::function<void()> finish = std::move(finishCoolTimeAction);
  finishCoolTimeAction = nullptr;
  if (finish) finish();
  bActiveEffect = false;
  if (engine::Image* image = coolTimeImg.Get()) image->SetFillAmount(0.0f);
  // Off before RefreshActive, or the image would count as shown and keep the layer on.
  SetShown(coolTimeImg.Get(), false);
  RefreshActive();
}

void UISkillSlotEffect::StopCoolTime() { MirelTimerEvent::Stop(playCoolTimeHash, true); }

void UISkillSlotEffect::PlayUnLockSkillSlotEffect() {
  Play(eff_ui_unlockskillslot.Get());
  HideAfter(playUnlockSlotTimeHash, eff_ui_unlockskillslot, kUnlockSeconds);
  RefreshActive();
}

void UISkillSlotEffect::HideUnLockSkillSlotEffect() {
  // The unlock timer is not stopped; when it fires it hides a particle that is already hidden.
  Hide(eff_ui_unlockskillslot.Get());
  RefreshActive();
}
