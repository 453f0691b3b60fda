/*
 * Keeps a standing actor animated by switching between an idle clip and an occasional idle act.
 * EnterState decides the mode from paramObj0: one fixed clip that UpdateState leaves alone, idle
 * only, or idle with acts. In the last mode _accTime is measured against the drawn wait while
 * idling and against the act clip's length during an act, and goes back to 0 at each switch.
 */
#include "actor/state/MirelActorIdleState.h"

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "actor/state/MirelModel.h"
#include "core/MirelCommon.h"
#include "core/SceneLoader.h"
#include "data/rows/GameNpcType.h"
#include "engine/math/Random.h"
#include "services/QuestsFace.h"
#include "services/ContentRowsFace.h"

bool MirelActorIdleState::IsTownNpc() const {
  // A test actor keeps the field idle in towns too.
  const auto& npcType = _actor->NpcType();
  return _actor->IsTown() && npcType && npcType->enableTownAnim && !_actor->IsTestActor();
}

// The first match wins: the town flag or a town NPC, then the inventory dummy, which follows the
// control actor's surroundings, then the character selection mode.
int MirelActorIdleState::GetIdleAnimState() const {
  if (_isPlayIdleTown || IsTownNpc()) return AnimationState::IDLE01_TOWN;
  if (_actor->IsActorType(ActorType::DUMMY_INVENTORY)) {
    const MirelControlActor* self = MirelControlActor::Get();
    return self && self->IsTown() ? AnimationState::IDLE01_TOWN : AnimationState::IDLE01;
  }
  return SceneLoader::CurGameMode() == MirelCommon::GameMode::SelectCharacter ? AnimationState::IDLE01_TOWN
                                                                               : AnimationState::IDLE01;
}

int MirelActorIdleState::GetIdleActAnimState() const {
  if (_actor->NpcType() && (_isPlayIdleTown || IsTownNpc())) return AnimationState::IDLEACT01_TOWN;
  return AnimationState::IDLEACT01;
}

bool MirelActorIdleState::IsCanPlayIdleAct() const {
  // _toPlayIdleTime is the act clip's length, so acts shorter than half a second are not played.
  if (!Model() || _actor->IsTestActor() || _toPlayIdleTime < 0.5f) return false;
  if (_actor->IsActorType(ActorType::DUMMY_INVENTORY) || _actor->IsActorType(ActorType::DUMMY_LOBBY)) return false;
  return !QuestsFace::Get().IsDialogShow();
}

float MirelActorIdleState::ToPlayIdleActTime() {
  // -1 stands for no wait drawn; a drawn value is kept until UpdateState has used it up, so asking
  // at each update does not draw again.
  if (_toPlayIdleActTime == -1.0f) _toPlayIdleActTime = _toPlayIdleActSystemTime * engine::Random::Range(0.7f, 1.0f);
  return _toPlayIdleActTime;
}

void MirelActorIdleState::EnterState() {
  MirelActorState::EnterState();
  // Read on the first enter and kept: a value of 10000 becomes 10 s, from which waits of 7 to 10 s
  // are drawn.
  if (_toPlayIdleActSystemTime < 0.0f) {
    _toPlayIdleActSystemTime = static_cast<float>(ContentRowsFace::Get().GetValueById(kIdleActWaitSystemValue)) * 0.001f;
  }
  const int* playType = Param<int>(paramObj0);
  idleStatePlayType = playType ? *playType : IdleStatePlayType::None;
  // Without this reset PlayIdle could return early on a second enter, taking the idle as already
  // running.
  _idleAnimState = IdleAnimState::NONE;
  const bool* town = Param<bool>(paramObj1);
  _isPlayIdleTown = town && *town;
  _isUpdate = true;
  _isPlayIdleAct = idleStatePlayType == IdleStatePlayType::None;
  if (idleStatePlayType == IdleStatePlayType::PLAY_ANIM_IDLE_TOWN) {
    _isUpdate = false;
    PlayAnimation(AnimationState::IDLE01_TOWN);
  } else if (idleStatePlayType == IdleStatePlayType::PLAY_ANIM_IDLE) {
    _isUpdate = false;
    PlayAnimation(AnimationState::IDLE01);
  } else {
    _toPlayIdleTime = AnimationLength(AnimationState::AnimNames()[static_cast<std::size_t>(GetIdleActAnimState())]);
    PlayIdle(false);
  }
  _accTime = 0.0f;
}

void MirelActorIdleState::PlayIdle(bool randomAnimStartRatio) {
  if (_idleAnimState == IdleAnimState::IDLE) return;
  const float ratio = randomAnimStartRatio ? static_cast<float>(engine::Random::Range(0, 10)) * 0.1f : 0.0f;
  PlayAnimation(GetIdleAnimState(), 1.0f, ratio);
  _idleAnimState = IdleAnimState::IDLE;
}

void MirelActorIdleState::PlayIdleAct() {
  if (_idleAnimState == IdleAnimState::IDLE_ACT || !IsCanPlayIdleAct()) return;
  PlayAnimation(GetIdleActAnimState());
  _idleAnimState = IdleAnimState::IDLE_ACT;
}

void MirelActorIdleState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  if (!_isUpdate) return;
  if (!_isPlayIdleAct) {
    PlayIdle(false);
    return;
  }
  _accTime += fDelta;
  if (_idleAnimState != IdleAnimState::IDLE) {
    if (_accTime >= _toPlayIdleTime || _idleAnimState == IdleAnimState::NONE) {
      PlayIdle(false);
      _accTime = 0.0f;
    }
    return;
  }
  if (_accTime >= ToPlayIdleActTime()) {
    // PlayIdleAct may refuse, for instance during a dialog. The idle then runs on and a full new
    // wait is drawn, instead of a new try at each update.
    PlayIdleAct();
    _toPlayIdleActTime = -1.0f;
    _accTime = 0.0f;
  }
}
