/*
 * Decides for each actor whether the photo filters, the roulette room and a running cut scene let
 * it be seen, and writes each answer to a separate enable bit, so lifting one rule does not undo
 * another. The filters and the cut-scene rules are kept in one shared object; the actors are
 * sorted by the group in their type row. Changing a photo filter reapplies it to all registered
 * actors at once, whereas the cut-scene rules are only stored and take effect when an actor is
 * passed in. SetEnable brings a single actor in line with both.
 */
#include "actor/MirelActorVisibleControl.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/Engine.h"

namespace {

// An actor without a type row gets -1. As long as no group uses that value, it stays shown in
// photos and counts as InGameOther in a cut scene.
int GroupOf(const MirelActor& actor) { return actor.NpcType() ? actor.NpcType()->npcTypeGroup : -1; }

}  // namespace

MirelActorVisibleControl& MirelActorVisibleControl::getDefault() {
  static MirelActorVisibleControl control;
  // The static makes the handler register only once. It assigns a fresh value to the same object,
  // so references already handed out stay valid; the actors' enable bits are not touched.
  static const int reset = engine::Engine::AddResetHandler([] { control = MirelActorVisibleControl{}; });
  (void)reset;
  return control;
}

int MirelActorVisibleControl::GetEnableState(int target_type) {
  // Asking for a category that has no filter yet stores ALL for it; emplace leaves an existing
  // filter as it is.
  auto [it, added] = enableTypes_.emplace(target_type, ScreenShotSubType::ALL);
  (void)added;
  return it->second;
}

void MirelActorVisibleControl::SetScreenShotEnable(int enable_type, int enable_sub_type) {
  // ALL is spread over the four categories because filters are looked up one category at a time.
  // Any other value is stored as a single key, so a sum such as PC + MONSTER would land under 5,
  // which no lookup here reads.
  if (enable_type == ScreenShotType::ALL) {
    for (int t : {ScreenShotType::PC, ScreenShotType::STONE_MONSTER, ScreenShotType::MONSTER, ScreenShotType::NPC}) {
      enableTypes_[t] = enable_sub_type;
    }
  } else {
    enableTypes_[enable_type] = enable_sub_type;
  }
  SetScreenShotEnableAllActor();
}

void MirelActorVisibleControl::SetScreenShotEnableAllActor() {
  for (MirelActor* actor : MirelActorManager::GetActorValueList()) SetScreenShotEnableActor(*actor);
}

void MirelActorVisibleControl::SetScreenShotEnableActor(MirelActor& actor) {
  MirelControlActor* self = MirelControlActor::Get();
  // Without a local player, own and foreign cannot be told apart, so the bit keeps its last value.
  if (!self) return;
  bool shown = true;
  const int group = GroupOf(actor);
  if (group == GameNpcType::TYPE_GROUP_PLAYER) {
    const int f = GetEnableState(ScreenShotType::PC);
    // Filters are compared for equality, not as masks: exactly one value applies at a time, and
    // NONE matches no branch and so hides every player.
    if (f != ScreenShotSubType::ALL) {
      // The local player is tested before party membership, so it only ever counts as MINE.
      if (&actor == self) {
        shown = f == ScreenShotSubType::MINE;
      } else if (MirelControlActor::IsPartyMember(actor.InstanceID())) {
        shown = f == ScreenShotSubType::PARTY_GUILD;
      } else {
        shown = f == ScreenShotSubType::OTHER;
      }
    }
  } else if (group == GameNpcType::TYPE_GROUP_STONE_MONSTER) {
    const int f = GetEnableState(ScreenShotType::STONE_MONSTER);
    if (f != ScreenShotSubType::ALL) {
      if (actor.Owner_instanceId() == self->InstanceID()) {
        shown = f == ScreenShotSubType::MINE;
      } else if (!actor.IsAttackAbleSummonActor(true)) {
        shown = f == ScreenShotSubType::PARTY_GUILD;
      } else {
        shown = f == ScreenShotSubType::OTHER;
      }
    }
  } else if (group == GameNpcType::TYPE_GROUP_NPC) {
    // For NPCs and monsters only NONE hides; MINE or OTHER leaves them shown.
    shown = GetEnableState(ScreenShotType::NPC) != ScreenShotSubType::NONE;
  } else if (group == GameNpcType::TYPE_GROUP_MONSTER) {
    shown = GetEnableState(ScreenShotType::MONSTER) != ScreenShotSubType::NONE;
  }
  actor.SetEnable(shown, ModelEnableType::SCREEN_SHOT);
}

void MirelActorVisibleControl::SetEnableRoulletMode(bool value) {
  // The mode is not stored; it reaches the stone monsters registered at the time of the call.
  for (MirelActor* actor : MirelActorManager::GetActorValueList()) {
    if (GroupOf(*actor) == GameNpcType::TYPE_GROUP_STONE_MONSTER) actor->SetEnable(!value, ModelEnableType::ROULLET_ROOM);
  }
}

void MirelActorVisibleControl::SetEnable(MirelActor& actor) {
  SetVirtualCameraEnableActor(actor);
  SetScreenShotEnableActor(actor);
}

void MirelActorVisibleControl::SetCutSceneShow(bool playing, int showType, int subShowType, bool useShowSubActor) {
  cutScenePlaying_ = playing;
  cutSceneShowType_ = showType;
  cutSceneSubShowType_ = subShowType;
  useShowSubActor_ = useShowSubActor;
}

void MirelActorVisibleControl::SetVirtualCameraEnableActor(MirelActor& actor) {
  // Outside a cut scene the bit is left alone, which lets SetEnable call this at any time.
  if (!cutScenePlaying_) return;
  MirelControlActor* self = MirelControlActor::Get();
  int bit = CutSceneShow::InGameOther;
  switch (GroupOf(actor)) {
    // With no local player, self is null and every player counts as InGamePC.
    case GameNpcType::TYPE_GROUP_PLAYER: bit = &actor == self ? CutSceneShow::InGameMe : CutSceneShow::InGamePC; break;
    case GameNpcType::TYPE_GROUP_NPC: bit = CutSceneShow::InGameNPC; break;
    case GameNpcType::TYPE_GROUP_MONSTER: bit = CutSceneShow::InGameMonster; break;
    case GameNpcType::TYPE_GROUP_OBJECT: bit = CutSceneShow::InGameObject; break;
    default: break;
  }
  bool shown = (cutSceneShowType_ & bit) != 0;
  // For subjects 1 and 2 the sub rule replaces the result above rather than adding to it. With a
  // sub type of 1, the local player's own summon is shown even if the show type lacks its group,
  // and another's is hidden.
  if (useShowSubActor_ && actor.NpcType()) {
    const int subject = actor.NpcType()->cutSenceShowSubject;
    if (subject == 2) {
      shown = (cutSceneSubShowType_ & CutSceneSubShow::FOLLOW_NPC) != 0;
    } else if (subject == 1) {
      const bool mine = self && actor.Owner_instanceId() == self->InstanceID();
      shown = (cutSceneSubShowType_ &
               (mine ? CutSceneSubShow::MY_SUMMON_MONSTER : CutSceneSubShow::OTHER_SUMMON_MONSTER)) != 0;
    }
  }
  actor.SetEnable(shown, ModelEnableType::CUTSCENE);
}

void MirelActorVisibleControl::SetVirtualCameraEnableAllActor() {
  // Despite the name, this hides every registered actor, the local player included, whether or not
  // a cut scene is playing.
  for (MirelActor* actor : MirelActorManager::GetActorValueList()) actor->SetEnable(false, ModelEnableType::CUTSCENE);
}

void MirelActorVisibleControl::RemoveVirtualCameraEnable() {
  // With the flag cleared, later SetEnable calls no longer apply the old show rules, which stay
  // stored. Every registered actor gets its bit back, including those hidden on arrival during the
  // scene.
  cutScenePlaying_ = false;
  for (MirelActor* actor : MirelActorManager::GetActorValueList()) actor->SetEnable(true, ModelEnableType::CUTSCENE);
}
