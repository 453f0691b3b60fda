/*
 * Alternates a fish between struggling and swimming, each for a random time. Awake finds the
 * animation and enters the first state; after that Update adds up the frame time, and ChangeState
 * leads to Enter, which draws a new duration and starts the matching clip.
 */
#include "features/minigames/fishing/MirelFishActor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

// Indexed by the FISH_ANI_TYPE value, so the order must follow the enum; Struggling (3) gives
// ani_scamper.
const std::array<std::string, 5> MirelFishActor::m_StrAni = {"ani_swim", "ani_jump", "ani_splash", "ani_scamper",
                                                              "ani_jump_high"};

void MirelFishActor::Awake() {
  m_Animation = sceneObject()->GetComponentInChildren<FishClipAnimation>(true);
  // m_CurState starts as INVALID, so this change is not taken for a repeat and ignored.
  ChangeState(FISH_STATE::STRUGGLING);
}

void MirelFishActor::Update() { UpdateCurrent(engine::Time::deltaTime()); }

void MirelFishActor::ChangeState(FISH_STATE state) {
  if (state == m_CurState) return;
  // Neither state has anything to do on its way out.
  m_CurState = state;
  if (state != FISH_STATE::INVALID) Enter(state);
}

void MirelFishActor::Enter(FISH_STATE state) {
  // Starting from 0 drops whatever the last state ran over its time.
  m_Time = 0.0f;
  if (state == FISH_STATE::SWIM) {
    m_DurationAni = engine::Random::Range(3.0f, 5.0f);
    PlayAnimation(FISH_ANI_TYPE::Swim, true, 1.0f);
  } else {
    m_DurationAni = engine::Random::Range(1.0f, 2.0f);
    PlayAnimation(FISH_ANI_TYPE::Struggling, true, 1.0f);
  }
}

void MirelFishActor::UpdateCurrent(float delta) {
  if (m_CurState == FISH_STATE::INVALID) return;
  m_Time += delta;
  if (m_Time < m_DurationAni) return;
  ChangeState(m_CurState == FISH_STATE::SWIM ? FISH_STATE::STRUGGLING : FISH_STATE::SWIM);
}

void MirelFishActor::PlayAnimation(FISH_ANI_TYPE aniType, bool loop, float speed) {
  // Without an animation nothing plays, but the states still alternate by their timers.
  if (!m_Animation) return;
  const std::string& name = m_StrAni[static_cast<std::size_t>(aniType)];
  if (FishClipAnimation::Clip* clip = m_Animation->Find(name)) {
    clip->loop = loop;
    clip->speed = speed;
  }
  // The name is passed on even when no such clip was found to set up.
  m_Animation->CrossFade(name);
}

float MirelFishActor::GetAnimationDuration(FISH_ANI_TYPE aniType) {
  FishClipAnimation::Clip* clip = m_Animation ? m_Animation->Find(m_StrAni[static_cast<std::size_t>(aniType)]) : nullptr;
  return clip ? clip->length : 0.0f;
}
