/*
 * Declares a fish that needs no outside calls once added: Awake starts it and Update keeps it
 * changing state.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/minigames/fishing/FISH_ANI_TYPE.h"
#include "features/minigames/fishing/FISH_STATE.h"
#include "features/minigames/fishing/FishClipAnimation.h"

// A caught fish: struggles for 1 to 2 seconds, swims for 3 to 5, and so on
// while it lives.
class MirelFishActor : public engine::Behaviour {
 public:
  static const std::array<std::string, 5> m_StrAni;

  // Does nothing when the state is already current, so a repeat does not restart its timer.
  void ChangeState(FISH_STATE state);
  FISH_STATE GetCurState() const { return m_CurState; }
  void PlayAnimation(FISH_ANI_TYPE aniType, bool loop, float speed);
  // Gives 0 when there is no animation or no such clip.
  float GetAnimationDuration(FISH_ANI_TYPE aniType);

  float m_Time = 0.0f;
  // How long the current state lasts, drawn anew on each entry; not the clip's length.
  float m_DurationAni = 0.0f;
  engine::Ref<FishClipAnimation> m_Animation;
  FISH_STATE m_CurState = FISH_STATE::INVALID;

 private:
  void Awake() override;
  void Update() override;
  void Enter(FISH_STATE state);
  void UpdateCurrent(float delta);
};
