/*
 * Connects the skill HUD's handlers to four event sources and takes them off again, and answers
 * whether the player just left a PK area. Subscribe stores a token or id for each handler given,
 * and Unsubscribe, which the destructor also runs, uses them for the removal.
 */
#include "combat/ui/hud/UISkillHUDSubscriptions.h"

#include "actor/MirelControlActor.h"
#include "core/play/MirelPlayScene.h"
#include "services/ItemsFace.h"
#include "world/capsule/MirelEntryCapsule.h"

void UISkillHUDSubscriptions::Subscribe(Handlers handlers) {
  // Dropping the old listeners first keeps a second Subscribe from doubling them.
  Unsubscribe();
  subscribed_ = true;
  if (handlers.towerReward) towerReward_ = MirelControlActor::EventChangedTowerRewaredInfo().Add(handlers.towerReward);
  if (handlers.playStart) playStart_ = MirelPlayScene::EventPlayStartRes().Add(handlers.playStart);
  ItemsFace& items = ItemsFace::Get();
  if (handlers.skipDrop) skipDrop_ = items.AddSkipDropItemEvent(std::move(handlers.skipDrop));
  if (handlers.trail) trail_ = items.AddDropItemTrailEvent(std::move(handlers.trail));
}

void UISkillHUDSubscriptions::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  MirelControlActor::EventChangedTowerRewaredInfo().Remove(towerReward_);
  MirelPlayScene::EventPlayStartRes().Remove(playStart_);
  ItemsFace& items = ItemsFace::Get();
  // Both item events share one removal call, and an id of 0 means none was added.
  if (skipDrop_) items.RemoveDropItemEvent(skipDrop_);
  if (trail_) items.RemoveDropItemEvent(trail_);
  towerReward_ = playStart_ = {};
  skipDrop_ = trail_ = 0;
}

bool UISkillHUDSubscriptions::LeftPKArea() {
  if (!MirelControlActor::Get() || !MirelEntryCapsule::IsCheckInstance()) return false;
  const MirelEntryCapsule& entry = *MirelEntryCapsule::Instance();
  return entry.IsPrevCapsuleControlActorPK() && entry.CapsulePKType() == PKType::Peace;
}
