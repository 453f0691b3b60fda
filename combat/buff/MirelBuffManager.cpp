/*
 * Turns the server's buff packets into commands on the actor's queue, and carries each command out
 * once it is due. DisposePacket queues removals first, then adds, then updates, all with one due
 * time; Add, Update and Remove later change the actor's buff effects and tell the icon listeners.
 * The one change made straight away is the removal of shown buffs that an initial packet no longer
 * lists. The listeners sit in one static table shared by all actors and emptied at an engine
 * reset.
 */
#include "combat/buff/MirelBuffManager.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/event/MirelActorEventWork.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "core/playfx/MirelActorEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"

namespace {

constexpr int kMaxOpposition = static_cast<int>(MirelPlayerOpposition::Max);

template <class Handle>
void RemoveLast(std::vector<Handle>& list, const Handle& handle) {
  // Counts down with the test before the decrement, so the unsigned index stops at 0 without
  // wrapping and an empty list is left alone. Handles compare by pointer, and a null one matches
  // nothing because Subscribe stores no nulls.
  for (auto i = list.size(); i-- > 0;) {
    if (list[i] == handle) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

// The server's element of a buff; a value outside the known ones reads as
// none.
MirelPlayerOpposition OppositionOf(const KVNF::Buff& buff) {
  const int value = buff.opposition();
  // The bound is inclusive, so the value of Max itself passes. A value such as 42 would cast to no
  // known element and is read as None.
  if (value >= 0 && value <= kMaxOpposition) return static_cast<MirelPlayerOpposition>(value);
  engine::Log::Warning("Combat", "buff {} has an unknown element {}; read as none", buff.id(), value);
  return MirelPlayerOpposition::None;
}

// A time-out below 0 from the server reads as 0.
float TimeOutOf(const KVNF::Buff& buff) {
  // Milliseconds become seconds: 5000 gives 5.0.
  if (buff.timeout() >= 0) return static_cast<float>(buff.timeout()) / 1000.0f;
  engine::Log::Warning("Combat", "buff {} has a negative time-out {}; read as 0", buff.id(), buff.timeout());
  return 0.0f;
}

// Fills in only what the buff commands have in common; the caller sets the buff's id and values
// before queueing it.
std::shared_ptr<MirelActorEvent> Command(int status, int delayMs, std::int64_t due) {
  std::shared_ptr<MirelActorEvent> command = MirelActorEvent::Pop();
  command->actorEventType = MirelActorEventType::Buff;
  command->buffStatus = status;
  command->SetDuration(delayMs, 0);
  command->priority_time_stamp = due;
  return command;
}

}  // namespace

MirelBuffManager::Listeners& MirelBuffManager::listeners() {
  static Listeners all;
  // After an engine reset the table is empty, so a listener that lives on has to subscribe again.
  static const int reset = engine::Engine::AddResetHandler([] { all = Listeners{}; });
  (void)reset;
  return all;
}

void MirelBuffManager::DisposePacket(MirelActor& actor, const MirelBuffPacket& packet) {
  // A copy, because an initial packet takes entries out of it below while the packet itself is
  // const.
  std::vector<const KVNF::Buff*> adds = packet.addList;
  std::vector<const KVNF::Buff*> moved;
  GameActorBuffEffect& effects = MirelActorBuffEffects::Of(actor.InstanceID());
  // An initial packet is the full list of the actor's buffs. With 9 and 10 shown and 9 and 12
  // listed, 9 moves to the updates, 10 is removed now and 12 is left to be added.
  if (packet.isInit) {
    // Copied, since Remove may change the effects' own list during the walk.
    const std::vector<GameActorBuffEffect::Buff> shown = effects.GetBuffList();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      const std::int64_t id = (*it)->id;
      // Ids below 1 belong to one-shot effects, which the server's list cannot name.
      if (id < 1) continue;
      const auto same = std::find_if(adds.begin(), adds.end(), [&](const KVNF::Buff* b) { return b && b->id() == id; });
      if (same != adds.end()) {
        moved.push_back(*same);
        adds.erase(same);
      } else {
        Remove(id, actor);
      }
    }
  }
  // A negative delay counts as none. With a time stamp of 10000 and a delay of 500, the commands
  // are due at 10500.
  const int delay = std::max(packet.durationMs, 0);
  const std::int64_t due = packet.timeStamp + delay;
  std::vector<int> removedKeys;
  for (std::int64_t id : packet.delList) {
    // The key is read now, while the buff still shows; once the remove command has run it could no
    // longer be looked up.
    const GameActorBuffEffect::Buff shown = effects.GetBuffEffect(id);
    std::shared_ptr<MirelActorEvent> command = Command(kRemove, delay, due);
    command->buffId = id;
    actor.ActorEventWork().AddActorEvent(std::move(command), false);
    if (shown && shown->key != 0) removedKeys.push_back(shown->key);
  }
  for (const KVNF::Buff* buff : adds) {
    if (!buff) continue;
    std::shared_ptr<MirelActorEvent> command = Command(packet.isInit ? kAddInit : kAdd, delay, due);
    command->subId = buff->key();
    command->buffKey = buff->key();
    command->buffId = buff->id();
    command->buff_owner_aid = buff->owner_aid();
    command->opposition = static_cast<int>(OppositionOf(*buff));
    command->buff_time_out = TimeOutOf(*buff);
    command->buffEffectCount = buff->countbuffnum();
    // Deleting buff 9 of key 500 and adding buff 12 of key 500 in one packet is a replacement, so
    // 12 starts silently.
    const bool replacesRemoved =
        std::find(removedKeys.begin(), removedKeys.end(), buff->key()) != removedKeys.end();
    command->isSilenceBuff = packet.isSilence || replacesRemoved;
    actor.ActorEventWork().AddActorEvent(std::move(command), false);
  }
  auto queueUpdate = [&](const KVNF::Buff* buff) {
    if (!buff) return;
    std::shared_ptr<MirelActorEvent> command = Command(kUpdate, delay, due);
    command->buffId = buff->id();
    command->countBuffNum = buff->countbuffnum();
    command->buff_time_out = TimeOutOf(*buff);
    actor.ActorEventWork().AddActorEvent(std::move(command), false);
  };
  for (const KVNF::Buff* buff : packet.updateList) queueUpdate(buff);
  // Buffs that an initial packet lists again only take the new time-out and count; their effects
  // do not start over.
  for (const KVNF::Buff* buff : moved) queueUpdate(buff);
  HudFace::Get().RefreshBuffDetailWindow();
}

// An id above 0 is a lasting buff with icons and, if new, an abnormal text. Other ids skip that
// block and go straight to a new record.
void MirelBuffManager::Add(const MirelActorEvent& e, MirelActor& actor, bool isInit) {
  GameActorBuffEffect& effects = MirelActorBuffEffects::Of(actor.InstanceID());
  const auto opposition = static_cast<MirelPlayerOpposition>(e.opposition);
  if (e.buffId > 0) {
    // Must come before AddBuffEffect, after which the key would already count as shown.
    if (!isInit && !e.isSilenceBuff && !effects.IsContainKey(e.buffKey)) {
      effects.ShowAbnormalDamage(e.buffKey, e.buff_owner_aid, opposition);
    }
    AddBuffIcon(actor, e.buffKey, e.buffId, e.buff_time_out, e.buffEffectCount, opposition);
    // A buff added again under an id already shown keeps its record and effects; only its times
    // change.
    if (const GameActorBuffEffect::Buff shown = effects.GetBuffEffect(e.buffId)) {
      shown->duration = e.duration;
      shown->time_out = e.buff_time_out;
      return;
    }
  }
  MirelBuffEffectData::Ptr effect = MirelBuffEffectData::Pop(e.buffId, e.subId, e.duration, e.buff_time_out,
                                                             e.buffEffectCount, opposition, e.isSilenceBuff);
  // A hit comes as a buff command whose effect names the damage: the
  // command's value is the amount, its target the actor that caused it.
  if (e.effect && (e.effect->damage_type() > 0 || e.effect->option_type() > 0)) {
    // The buff's owner counts as the cause when it is set; a command without one names the cause
    // in targetInstanceId.
    effect->damage = MirelBuffDamageText::Damage{e.effect->damage_type(), e.effect->option_type(), e.value,
                                                 e.buff_owner_aid > 0 ? e.buff_owner_aid : e.targetInstanceId};
  }
  effects.AddBuffEffect(effect);
}

void MirelBuffManager::Update(const MirelActorEvent& e, MirelActor& actor) {
  // The count goes to the icon listeners only; the effect takes just the new time-out.
  UpdateBuffIcon(actor, e.buff_time_out, e.buffId, e.countBuffNum);
  MirelActorBuffEffects::Of(actor.InstanceID()).RefreshBuffEffect(e.buffId, e.buff_time_out);
}

void MirelBuffManager::Remove(std::int64_t id, MirelActor& actor) {
  RemoveBuffIcon(actor, id);
  // A buff whose command was still waiting in the queue is done with once that command is taken
  // out. Otherwise its effect is removed, if the actor has any effects at all.
  if (actor.ActorEventWork().RemoveActorEventByBuffId(id)) return;
  if (GameActorBuffEffect* effects = MirelActorBuffEffects::Find(actor.InstanceID())) effects->Remove(id);
}

// The HUD's buff views (the character information, the selected target,
// the party column's guardian entries and the buff detail window) listen.
void MirelBuffManager::AddBuffIcon(MirelActor& actor, int buffKey, std::int64_t buffId, float buff_time_out,
                                   int buffEffectCount, MirelPlayerOpposition opposition) {
  // Calls a copy of the list, so a listener may subscribe or unsubscribe during the call. The
  // copied handles keep their functions alive until the loop ends, and a change counts from the
  // next call on. The update and remove lists work the same way.
  const std::vector<AddHandle> list = listeners().add;
  for (const AddHandle& h : list) (*h)(actor, buffKey, buffId, buff_time_out, buffEffectCount, opposition);
}

void MirelBuffManager::UpdateBuffIcon(MirelActor& actor, float timeout, std::int64_t buffId, int countBuffNum) {
  const std::vector<UpdateHandle> list = listeners().update;
  for (const UpdateHandle& h : list) (*h)(actor, timeout, buffId, countBuffNum);
}

void MirelBuffManager::RemoveBuffIcon(MirelActor& actor, std::int64_t buffId) {
  const std::vector<RemoveHandle> list = listeners().remove;
  for (const RemoveHandle& h : list) (*h)(actor, buffId);
}

// A null handle is skipped, so a caller can listen to just one kind of change. A handle given
// twice is called twice and needs two Unsubscribe calls.
void MirelBuffManager::Subscribe(AddHandle on_add_buff, RemoveHandle on_remove_buff, UpdateHandle on_update_buff) {
  Listeners& all = listeners();
  if (on_add_buff) all.add.push_back(std::move(on_add_buff));
  if (on_remove_buff) all.remove.push_back(std::move(on_remove_buff));
  if (on_update_buff) all.update.push_back(std::move(on_update_buff));
}

// Needs the very handles given to Subscribe; the same function wrapped in a new shared_ptr would
// not match.
void MirelBuffManager::Unsubscribe(const AddHandle& on_add_buff, const RemoveHandle& on_remove_buff,
                                   const UpdateHandle& on_update_buff) {
  Listeners& all = listeners();
  RemoveLast(all.add, on_add_buff);
  RemoveLast(all.remove, on_remove_buff);
  RemoveLast(all.update, on_update_buff);
}
