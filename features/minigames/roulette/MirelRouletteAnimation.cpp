/*
 * Plays a table's wheel and ball, starting clips part-way so that a client joining late sees the
 * position the time spent calls for. InitControl builds the number-to-pocket table and reads the
 * clip lengths, and PlayAnimation and the lookups depend on both. DoLaunch runs it itself, stores
 * the target and then goes through PlayAnimation, which turns the ball's holder and starts the
 * clip.
 */
#include "features/minigames/roulette/MirelRouletteAnimation.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "features/minigames/roulette/MirelRouletteModeHost.h"
#include "services/InputCameraFace.h"
#include "util/MirelTimerEvent.h"

void MirelRouletteAnimation::InitControl() {
  // Start and DoLaunch both call this, and the first call does the work. The clip lists must be
  // filled before then, as later changes to them are not read.
  if (_hasPocketTable) return;
  _hasPocketTable = true;
  // Inverts the wheel order: _numberArray[1] is 32, so _targetNumberArray[32] becomes 1.
  for (int j = 0; j < kPocketCount; ++j) _targetNumberArray[static_cast<std::size_t>(_numberArray[j])] = j;
  if (!_ballControllerClips.empty()) _hashToClip[PlayType::LAUNCH] = _ballControllerClips.front();
  if (!_bodyControllerClips.empty()) _hashToClip[PlayType::IDLE] = _bodyControllerClips.front();
  SetBallScale(0.0f);
  _idleAnimLength = GetClipFromHash(PlayType::IDLE).value_or(Clip{}).length;
  _launchAnimLength = GetClipFromHash(PlayType::LAUNCH).value_or(Clip{}).length;
}

void MirelRouletteAnimation::OnDestroy() { MirelTimerEvent::Stop(this, false); }

std::optional<MirelRouletteAnimation::Clip> MirelRouletteAnimation::GetClipFromHash(PlayType type) const {
  const auto it = _hashToClip.find(type);
  if (it == _hashToClip.end()) return std::nullopt;
  return it->second;
}

int MirelRouletteAnimation::PocketOf(int number) const {
  if (number < 0 || number >= kPocketCount) return -1;
  // Until InitControl has run the table holds zeros, and each number on the wheel would give
  // pocket 0.
  return _targetNumberArray[static_cast<std::size_t>(number)];
}

float MirelRouletteAnimation::NormalizedStart(float startDuration, float length) {
  // Whole loops are dropped: 7.5 seconds into a 6-second clip leaves 1.5, so 0.25. A length of 0,
  // as for a missing clip, makes fmod give NaN, which becomes 0.
  const float t = std::fmod(startDuration, length) / length;
  return std::isfinite(t) ? t : 0.0f;
}

void MirelRouletteAnimation::SetBallScale(float scale) {
  engine::Animator* ball = _rouletteBall.Get();
  if (ball) ball->transform()->SetLocalScale({scale, scale, scale});
}

void MirelRouletteAnimation::PlayAnimation(PlayType playType, float startDuration, bool /*idleAnimImmediately*/) {
  _playType = playType;
  engine::Animator* ball = _rouletteBall.Get();
  engine::Animator* body = _rouletteBody.Get();
  // DEAD deactivates the ball object, so the next animation has to bring it back before the ball
  // can play.
  if (ball && !ball->sceneObject()->activeSelf()) ball->sceneObject()->SetActive(true);
  switch (playType) {
    case PlayType::IDLE:
      if (body) body->Play("idle", 0, NormalizedStart(startDuration, _idleAnimLength));
      break;
    case PlayType::LAUNCH: {
      SetBallScale(1.0f);
      const int pocket = PocketOf(_targetNumber);
      if (engine::Transform* holder = _rouletteBallRatationTransform.Get()) {
        holder->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(pocket) * kDegreesPerPocket));
      }
      if (ball) ball->Play(_targetLaunchAnimation, 0, NormalizedStart(startDuration, _launchAnimLength));
      break;
    }
    case PlayType::LAUNCH_STOP:
      SetBallScale(0.0f);
      break;
    case PlayType::DEAD:
      if (body) body->Play("dead", 0, 0.0f);
      if (ball) ball->sceneObject()->SetActive(false);
      break;
  }
}

void MirelRouletteAnimation::DoLaunch(const std::string& tagID, int targetNumber, const std::string& launchAnim,
                                      float startDuration) {
  // Has to precede PocketOf, which reads the table built here; Start may not have run yet.
  InitControl();
  _tagID = tagID;
  _targetLaunchAnimation = launchAnim;
  // A number off the wheel keeps the ball at pocket 0 rather than index
  // past the pocket table.
  _targetNumber = PocketOf(targetNumber) >= 0 ? targetNumber : 0;
  PlayAnimation(PlayType::LAUNCH, startDuration);
  if (MirelRouletteModeHost::IsRoulettePlay(tagID)) {
    InputCameraFace::Get().SetCasinoRouletteCamera(tagID, true, false, true);
  }
}

float MirelRouletteAnimation::GetCurrentAnimatorTime(const engine::Animator* targetAnim, PlayType type) const {
  const std::optional<Clip> clip = GetClipFromHash(type);
  if (!targetAnim || !clip || clip->length <= 0.0f) return 0.0f;
  // A normalized time of 2.25 on a 4-second clip gives 9.0 seconds, which the fmod below reduces
  // to 1.0, the position within the current loop.
  const float t = clip->length * targetAnim->GetCurrentAnimatorStateInfo(0).normalizedTime;
  return std::fmod(t, clip->length);
}
