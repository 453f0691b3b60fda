// The commands of MirelActorEventWork that reach other subsystems: buffs,
// level-up views, the quick-equip popup, speech balloons, the scenario
// dialog, the NPC action menu, and the actor's own encounter, search and
// return reactions.
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/MirelPickableObject.h"
#include "services/ActorPresentationFace.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/ChatFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/EmotionType.h"

namespace {

constexpr float kServantLevelUpShowSeconds = 10.0f;
constexpr const char* kPrivateLandLevelUpText = "housing_sysmsg_43";
constexpr const char* kReturnEndAnimation = "returnend";

}  // namespace

// A buff command applies whether or not a HUD panel is open: the buffs are
// the actor's, and a dropped add or remove would leave them wrong for good.
void MirelActorEventWork::ExecuteBuff(MirelActorEvent& e) {
  CombatFace& combat = CombatFace::Get();
  switch (e.buffStatus) {
    case 0:
      combat.AddBuff(e, *actor, false);
      break;
    case 3:
      combat.AddBuff(e, *actor, true);
      break;
    case 1:
      combat.UpdateBuff(e, *actor);
      break;
    case 2:
      combat.RemoveBuff(e.buffId, *actor);
      break;
    default:
      break;
  }
}

void MirelActorEventWork::ExecuteStampLevelUp(const MirelActorEvent& e) {
  if (!IsControlActor()) return;
  HudFace::Get().OpenStampLevelUp(e.value2, e.value);
}

void MirelActorEventWork::ExecutePrivateLandLevelUp(const MirelActorEvent& e) {
  if (!IsControlActor()) return;
  HudFace::Get().OpenPrivateLandLevelUp(e.value, kPrivateLandLevelUpText);
}

// A servant of the local player rose a level: the view waits for its turn
// among the game-entry presentations. The start callback holds copies, not
// the record, which is back in the pool by then.
void MirelActorEventWork::ExecuteSummonStone(const MirelActorEvent& e) {
  const MirelControlActor* self = MirelControlActor::Get();
  if (!self || actor->Owner_instanceId() != self->InstanceID()) return;
  HudFace::Get().CloseServantLevelUps();
  const int actorKey = actor->ActorKey();
  const int level = e.value;
  UIFrameworkFace::Get().PlayGameEnterEvent(UIFrameworkFace::SUB_KEY_GAME_ENTER_CHAR_SERVANT_LEVEL_UP,
                                            kServantLevelUpShowSeconds,
                                            [actorKey, level] { HudFace::Get().OpenServantLevelUp(actorKey, level); });
}

void MirelActorEventWork::ExecuteShowFastEquip(const MirelActorEvent& e) {
  if (e.item_update_list.empty()) return;
  ItemsFace::Get().ForceShowItem(e.item_update_list.front().item_id);
}

void MirelActorEventWork::ExecuteSpeechBubble(const MirelActorEvent& e) {
  ChatFace& chat = ChatFace::Get();
  if (!chat.CheckInstantiation()) return;
  for (const KVNF::ChattingMessage& message : e.chatMessageList) {
    chat.AttachSpeechBaloon(message, true, std::string(), e.delay);
  }
}

void MirelActorEventWork::ExecuteShowDialog(const MirelActorEvent& e) {
  QuestsFace& quests = QuestsFace::Get();
  if (quests.IsNPCInteractionSimpleShown() || !e._paramValue0) return;
  const KVNF::NPCScene& scene = *e._paramValue0;
  quests.SetScenarioSimpleDialog(!scene.hide(), scene.quest_id(), scene.quest_stat(), scene.position_type(),
                                 scene.show_time());
}

// A frozen actor neither reacts nor turns.
void MirelActorEventWork::ExecuteEnCounterEnemy(MirelActorEvent& e) {
  if (actor->IsFreezeAbnormalState()) return;
  actor->DoEmotion(EmotionType::EncounterEnemy, true, std::string(), nullptr, 0.0f);
  const MirelActor* target = MirelActorManager::GetActor(e.targetInstanceId);
  MirelActorTransform* transform = actor->ActorTransform();
  if (target && transform) transform->SetRoatationToTargetSlerp(actor->Position(), target->Position(), 1.0f);
}

void MirelActorEventWork::ExecuteSearchEnemy() {
  actor->DoEmotion(EmotionType::SearchEnemy, true, std::string(), nullptr, 0.0f);
}

void MirelActorEventWork::ExecuteReturnAnim() {
  actor->DoEmotion(EmotionType::Custom_Animation, true, kReturnEndAnimation, nullptr, 0.0f);
}

// An NPC's action menu for the local player: the player's actor walks to
// the NPC and talks, carrying what the menu asked of the talk.
void MirelActorEventWork::ExecuteActionMenu(const MirelActorEvent& e) {
  if (!IsControlActor()) return;
  if (MirelActorTransform* transform = actor->ActorTransform();
      transform && transform->Status() != MirelActorTransform::STATUS_DEFAULT) {
    transform->SetStatus(MirelActorTransform::STATUS_DEFAULT);
    ActorPresentationFace::Get().ResetModelObjectTransform(*actor);
  }
  MirelActor* npc = MirelActorManager::GetActor(e.value);
  if (!npc) return;
  MirelPickableObject& pick = npc->GetPickableObject();
  pick.runQuestId.clear();
  if (e.actionMenu) {
    const KVNF::ActionMenu& menu = *e.actionMenu;
    switch (menu.type()) {
      case 3:
        pick.ActionMenuAbility = menu.ability();
        pick.ActionMenuAbilityValues.assign(menu.ability_values().begin(), menu.ability_values().end());
        pick.ActionMenuAbilitySeasonType = menu.ability_seasontype();
        break;
      case 2:
        pick.ActionMenuIndex = menu.index();
        break;
      case 1:
        pick.runQuestId = menu.quest_id();
        break;
      default:
        break;
    }
  }
  static_cast<MirelControlActor*>(actor)->DoMoveTargetActor(*npc, MirelControlActor::MoveAfterActionType::NpcTalk, true);
}
