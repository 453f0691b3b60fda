/*
 * Extends the event queue's field with item rows and hands events straight to an actor's event
 * work.
 */
#include "actor/testing/ActorEventViewsBed.h"

#include "actor/MirelActor.h"
#include "actor/event/MirelActorEventWork.h"
#include "core/playfx/MirelActorEvent.h"

namespace actortest {

void ActorEventViews::AddTables(tablebuilder::FixtureTables& t) {
  // This override replaces the parent's, so it calls it first to keep the skill rows. The club
  // shares the sword's sort type 1 but has equip type 12 instead of 14.
  ActorEventQueue::AddTables(t);
  t.Add("GameItemData", R"([
      {"Key": 700, "equipItemType": 24, "model_pc": "Character/skin_pc", "model_mon": "Monster/skin"},
      {"Key": 701, "equipItemType": 14, "equipItemSortType": 1, "model_pc": "Weapon/sword"},
      {"Key": 702, "equipItemType": 7},
      {"Key": 703, "equipItemType": 12, "equipItemSortType": 1, "model_pc": "Weapon/club"}])");
}

void ActorEventViews::Run(MirelActor& actor, std::shared_ptr<MirelActorEvent> e) {
  actor.ActorEventWork().AddActorEvent(std::move(e), true);
}

}  // namespace actortest
