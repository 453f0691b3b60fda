/*
 * Shows, places and hides a single highlight of the board. Show starts the box animation and, for
 * a positive duration, a timer that calls Hide; Hide then plays the end animation and switches the
 * object off one second later. The hide timer is keyed by the GUID and the fade's end by the
 * object itself, so the two can be stopped separately. SetData places the highlight and picks its
 * labels.
 */
#include "features/minigames/roulette/MirelRouletteBoardBetEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kHideFadeSeconds = 1.0f;
constexpr float kLift = 0.005f;

void CrossFadeAll(const std::vector<engine::Ref<engine::Animator>>& animators, const std::string& state) {
  for (const auto& a : animators) {
    if (engine::Animator* animator = a.Get()) animator->CrossFade(state, 0.0f);
  }
}

}  // namespace

// The key has to exist before the first Show. Being unique to this highlight, it lets one
// highlight's timer be stopped without touching the others.
void MirelRouletteBoardBetEffect::Awake() { _animHashStr = MirelUtil::GetGuidHashString(); }

void MirelRouletteBoardBetEffect::OnDestroy() {
  MirelTimerEvent::Stop(this, false);
  MirelTimerEvent::Stop(_animHashStr, false);
}

void MirelRouletteBoardBetEffect::Show(float hideDuration, bool isShowTwincleEffect) {
  MirelTimerEvent::Stop(_animHashStr, false);
  // A highlight shown again while it fades out stays: the fade's pending
  // end would otherwise hide it at once.
  MirelTimerEvent::Stop(this, false);
  sceneObject()->SetActive(true);
  CrossFadeAll(_animator, "m_box");
  // With 0 or less no timer starts, and the highlight stays until Hide is called.
  if (hideDuration > 0.0f) {
    engine::Ref<MirelRouletteBoardBetEffect> self(this);
    MirelTimerEvent::Play(this, _animHashStr, 0.0f, hideDuration, nullptr, MirelTimerEvent::FinishEvent([self] {
      if (MirelRouletteBoardBetEffect* effect = self.Get()) effect->Hide(false);
    }));
  }
  if (!isShowTwincleEffect) return;
  for (const auto& p : _twincleEffect) {
    engine::ParticleSystem* particle = p.Get();
    // A system still playing is left to run, not started again.
    if (particle && !particle->isPlaying()) particle->Play();
  }
}

void MirelRouletteBoardBetEffect::Hide(bool isImmediately) {
  MirelTimerEvent::Stop(_animHashStr, false);
  // The labels go off at once, even when the box itself still fades.
  for (const auto& label : _dividend) {
    if (engine::SceneObject* l = label.Get()) l->SetActive(false);
  }
  if (isImmediately) {
    sceneObject()->SetActive(false);
    return;
  }
  CrossFadeAll(_animator, "m_box_end");
  engine::Ref<MirelRouletteBoardBetEffect> self(this);
  MirelTimerEvent::PlayOneShot(this, 0.0f, kHideFadeSeconds, nullptr, MirelTimerEvent::FinishEvent([self] {
    if (MirelRouletteBoardBetEffect* effect = self.Get()) effect->Hide(true);
  }));
}

// The result must match the order of the labels in _dividend: portion 17 uses slot 3.
int MirelRouletteBoardBetEffect::DividendIndex(int portion) {
  switch (portion) {
    case 5: return 0;
    case 8: return 1;
    case 11: return 2;
    case 17: return 3;
    case 35: return 4;
    default: return -1;
  }
}

void MirelRouletteBoardBetEffect::SetData(const MirelRouletteBetEffectData& betEffectData, engine::Transform* target,
                                          bool isShowDividend) {
  // An outside highlight is fixed on the board, so target, scale and offset are not used. All its
  // assigned labels are switched on, whatever the portion.
  if (betEffectData.effectType != MirelRouletteBetEffectType::Bet_Single) {
    if (!isShowDividend) return;
    for (const auto& label : _dividend) {
      if (engine::SceneObject* l = label.Get()) l->SetActive(true);
    }
    return;
  }
  if (target) transform()->SetPosition(target->position());
  transform()->SetLocalScale(betEffectData.effectScale);
  // Adds to the local position, so the move to the target has to come first; otherwise the offsets
  // would pile up from call to call.
  transform()->SetLocalPosition(transform()->localPosition() + betEffectData.addPos +
                                engine::Vector3(0.0f, kLift, 0.0f));
  const int index = DividendIndex(betEffectData.portion);
  for (int i = 0; i < kDividendCount; ++i) {
    engine::SceneObject* label = _dividend[static_cast<std::size_t>(i)].Get();
    if (!label) continue;
    const bool shown = isShowDividend && i == index;
    label->SetActive(shown);
    if (!shown) continue;
    const engine::Vector3& s = betEffectData.effectScale;
    // Undoes the highlight's stretch so the label keeps its size: scale {2, 1, 1} gives {0.5, 1,
    // 1}. No scale component may be 0.
    label->transform()->SetLocalScale({1.0f / s.x, 1.0f / s.y, 1.0f / s.z});
  }
}
