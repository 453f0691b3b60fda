/*
 * Ties the head plates to the life of the actors and of the Play scene. Bind hangs one plate under
 * an actor, and OnBaseModelLoaded fills it once the model is there; without an earlier Bind it
 * does nothing. During the scene Update walks the actors and refreshes the plates whose actor has
 * run a slow update. The asset pool is set up at scene start, and it is cleared together with the
 * shared calculation set when the scene goes.
 */
#include "actor/presentation/headinfo/MirelActorHeadInfos.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/HeadInfoTemplates.h"
#include "actor/presentation/headinfo/MirelActorHeadIconControl.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoAssetPool.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/GuildsPartiesFace.h"

namespace {

// Registered for both unload and end, so it may run twice for one scene.
void OnPlayEnd() {
  MirelActorHeadInfo::HeadInfoCalculate().Clear();
  MirelActorHeadInfoAssetPool::Clear();
}

// A party member, and the local player while the party has members, wear
// the party's nickname colour.
bool ShowsAsPartyMember(const MirelActor& actor) {
  if (!FaceSlot<GuildsPartiesFace>::IsProvided()) return false;
  GuildsPartiesFace& parties = GuildsPartiesFace::Get();
  if (!parties.HasPartyManager()) return false;
  // The local player is judged by the other members, so a party of one gives no party colour.
  return actor.IsControlActor() ? !parties.GetPartyMembersWithoutMe().empty()
                                : parties.IsPartyMember(actor.InstanceID());
}

}  // namespace

MirelActorHeadInfos::MirelActorHeadInfos() {
  HeadInfoTemplates::Register();
  // The callbacks capture nothing and use only static state, so they do not depend on this
  // object's address.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [] { MirelActorHeadInfoAssetPool::Init(); },
                                                             .update = [](float dt) { Update(dt); },
                                                             .unload = &OnPlayEnd,
                                                             .end = &OnPlayEnd});
}

void MirelActorHeadInfos::Bind(MirelActor& actor) {
  // A repeated Bind keeps the plate that is already there.
  if (MirelActorHeadInfo::Find(actor)) return;
  engine::SceneObject* object = engine::SceneObject::Create(MirelActorHeadInfo::kObjectName, actor.transform());
  object->AddComponent<MirelActorHeadInfo>()->SetOnwerActor(&actor);
}

void MirelActorHeadInfos::OnBaseModelLoaded(MirelActor& actor, const engine::Transform* headSocket) {
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(actor);
  if (!plate) return;
  // Set before the early return below, so an actor whose type shows no plate still carries the
  // party bit.
  if (ShowsAsPartyMember(actor)) plate->SetNicknameColorType(true, NicknameColorType::PARTY);
  const std::shared_ptr<GameNpcType>& npcType = actor.NpcType();
  // The local player needs no row; others need one with a name or an hp gauge switched on.
  const bool showsPlate = actor.IsControlActor() || (npcType && (npcType->nameOn || npcType->hpGaugeOn));
  if (!showsPlate) return;
  const float scale = actor.PlayerData().Scale();
  // Cancels the scale inherited from the actor: at scale 2 the plate gets 0.5. Zero or less is
  // skipped, which avoids a division by zero.
  if (scale > 0.0f) plate->transform()->SetLocalScale(engine::Vector3(1.0f / scale, 1.0f / scale, 1.0f / scale));
  plate->Init(headSocket);
  plate->SetIsExternalShowControl(true);
  plate->UpdateTendencyNickNameColor(actor.PlayerData().TendencyStatus());
  plate->UpdatePKNickNameColor();
  plate->ListenHp(actor.PlayerData());
  // Listening covers later changes; this call fills in the present values.
  plate->SetEnergy(actor.PlayerData().CurHP(), actor.PlayerData().MaxHP());
  if (actor.IsActorType(ActorType::NPC)) {
    plate->SetNpcNameColor();
  } else if (!actor.IsControlActor() && !actor.IsActorType(ActorType::STONE_MONSTER) && npcType &&
             npcType->levelNickNameColor) {
    plate->SetMonsterNameColor(&actor.PlayerData().ItemOwnershipMembers());
  }
  if (npcType && npcType->levelNickNameColor) plate->ListenItemOwnership(actor.PlayerData());
  MirelActorHeadIconControl::getDefault()->Refresh(actor);
}

void MirelActorHeadInfos::Reset(MirelActor& actor) {
  if (MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(actor)) plate->Reset();
}

void MirelActorHeadInfos::Update(float deltaTime) {
  // Held by value, so a change to the manager's list during a refresh does not disturb the loop.
  const std::vector<MirelActor*> actors = MirelActorManager::GetActorValueList();
  for (MirelActor* actor : actors) {
    // A plate refreshes on its actor's slow update: every full update of
    // the local player, at the update interval for the others.
    MirelActorHeadInfo* plate = actor ? MirelActorHeadInfo::Find(*actor) : nullptr;
    if (plate && plate->TakeSlowUpdate(actor->SlowUpdateCount())) plate->ManualUpdate(deltaTime);
  }
}
