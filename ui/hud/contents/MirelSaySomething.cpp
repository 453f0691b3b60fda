/*
 * Each step first adds the newly downed players to a waiting list, then walks that list and lets
 * those near the local player ask through a speech bubble. The ids kept from the last step tell a
 * new downing from one that goes on.
 */
#include "ui/hud/contents/MirelSaySomething.h"

#include <algorithm>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "engine/core/Transform.h"
#include "ui/hud/menu/SpeechBubble.h"

void MirelSaySomething::Update() {
  const MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  FeedDownedPlayers(*self);
  const engine::Vector3 here = self->transform()->position();
  // Walking from the back lets an entry be erased without shifting those still to be visited.
  for (std::size_t i = _lstPCDeadSay.size(); i-- > 0;) {
    MirelActor* actor = _lstPCDeadSay[i].Get();
    if (actor && IsWaiting(*actor)) {
      // Too far keeps the entry for a later step; a distance of exactly 30 counts as near.
      if (engine::Vector3::Distance(actor->transform()->position(), here) > kAskDistance) continue;
      if (auto bubble = Shortcut::HUD::SpeechBubble::Get()) bubble->AddAndSetByKey(kAskKey, actor, kBubbleSeconds, {});
    }
    _lstPCDeadSay.erase(_lstPCDeadSay.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Dead, groggy or spawning, as the server and the client tell.
bool MirelSaySomething::IsWaiting(const MirelActor& actor) { return actor.IsDeadOrGrrogy() || actor.IsSpawning(); }

// Narrower than IsWaiting: spawning keeps an entry in the list but does not start one.
bool MirelSaySomething::IsDown(const MirelActor& actor) {
  const int state = actor.PlayerData().ServerActorStateValue();
  return state == ServerActorState::Dead || state == ServerActorState::Groggy;
}

void MirelSaySomething::FeedDownedPlayers(const MirelActor& self) {
  _downNow.clear();
  for (MirelActor* actor : MirelActorManager::GetActorValueList()) {
    if (!actor || actor == &self || !actor->IsActorType(ActorType::PC) || !IsDown(*actor)) continue;
    const std::int64_t id = actor->InstanceID();
    _downNow.push_back(id);
    // An id missing from the last step's list is a new downing.
    if (std::ranges::find(_down, id) == _down.end()) _lstPCDeadSay.emplace_back(actor);
  }
  _down.swap(_downNow);
}
