/*
 * Runs an actor's queued commands on the client clock. AddActorEvent stamps a record and tries it
 * at once through ExcuteActorEvent; if it does not run, the record joins the sorted list.
 * UpdateActorEvent then sweeps out records marked with bRemove and tries the rest, so removal
 * methods mostly set that flag and leave the list's shape alone. A second store holds one
 * long-lived record per tracked type, with the seq and context that CheckActiveEvent compares new
 * commands against. Release empties both stores, and later additions go straight back to the pool.
 */
#include "actor/event/MirelActorEventWork.h"

#include <utility>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "core/playfx/CheckSkipActorEvent.h"
#include "core/playfx/MirelActorEventSorter.h"
#include "data/rows/GameRefSkillUseState.h"
#include "data/rows/GameSkillData.h"
#include "engine/core/Log.h"
#include "services/PlatformFace.h"

namespace {

using MirelActorEventWorkType = MirelActorEventType;

// Slack in seconds for float error in the countdown: a record with 0.00005 left counts as due, one
// with 0.001 left waits for another pass.
constexpr float kDueEpsilon = 0.0001f;
constexpr const char* kTopGradeSound = "event:/se3d/effect/item/item_get_topgrade";

// The types that get an active record in the constructor. GetActiveEvent returns null for other
// types, so CheckActiveEvent answers false for them.
constexpr std::array<MirelActorEventWorkType, 5> kActiveTypes = {MirelActorEventWorkType::Move, MirelActorEventWorkType::Dead, MirelActorEventWorkType::Attack, MirelActorEventWorkType::Skill, MirelActorEventWorkType::CancelCommand};

int Id(MirelActorEventWorkType t) { return static_cast<int>(t); }

float MirelActorEventWorkNow() { return MirelClock::RealtimeSinceStartup(); }

// The skill's use-state row allows it while dead.
bool IsUsableWhileDead(int skillKey) {
  // A missing skill row or use-state row counts as not usable, so on death such a skill is dropped
  // from the queue.
  const std::shared_ptr<GameSkillData> skill = GameSkillData::Find(skillKey);
  if (!skill) return false;
  const std::shared_ptr<GameRefSkillUseState> useState = GameRefSkillUseState::Find_Single(skill->skillUserStateCheck);
  return useState && useState->death;
}

}  // namespace

const std::array<std::string, 6> MirelActorEventWork::_itemRaritys = {"none", "normal", "magic",
                                                                       "unique", "hero", "legend"};

MirelActorEventWork::MirelActorEventWork(MirelActor& owner) : actor(&owner) {
  for (MirelActorEventWorkType t : kActiveTypes) {
    auto record = std::make_shared<MirelActorEvent>();
    record->Reset();
    dicActivedEventSequence.emplace(Id(t), std::move(record));
  }
}

MirelActorEventWork::~MirelActorEventWork() { Release(); }

// Returns null outside the list. The pointer is borrowed: the queue may hand the record back to
// the pool on a later pass, so do not keep it.
const MirelActorEvent* MirelActorEventWork::QueuedAt(int index) const {
  if (index < 0 || index >= lstActEventEvent.Count()) return nullptr;
  return lstActEventEvent[index].get();
}

bool MirelActorEventWork::IsControlActor() const { return actor && actor->IsControlActor(); }

// ---- queueing ----

void MirelActorEventWork::AddActorEvent(std::shared_ptr<MirelActorEvent> actorEvt, bool fromReceiveServer) {
  if (!actorEvt) return;
  // After Release the list is disposed, so a late record goes back to the pool instead of being
  // queued.
  if (released_) {
    MirelActorEvent::Push(std::move(actorEvt));
    return;
  }
  MirelActorEvent& e = *actorEvt;
  // A local command without a context gets a fresh one, which CheckActiveEvent can later compare
  // with incoming contexts. Server records keep what they carry, even 0.
  if (!fromReceiveServer && e.context == 0) e.context = MirelHelper::GetGenerateContext();
  // For this type, value is a delay in milliseconds. With value 1500 and time_gap 0.2, duration
  // becomes 1.3 seconds, and the priority stamp moves 1500 later so the record sorts by when it
  // falls due.
  if (e.actorEventType == MirelActorEventWorkType::ReserveMove) {
    e.originDuration = static_cast<float>(e.value);
    e.duration = static_cast<float>(e.value) * 0.001f - e.time_gap;
    e.priority_time_stamp += e.value;
  }
  // The mark that RemoveReserveAttack looks for; attacks without an original delay are left alone
  // by it.
  if (e.actorEventType == MirelActorEventWorkType::Attack && e.originDuration > 0.0f) e.bReserved = true;
  // An undelayed cancel takes effect right here: value names the seq to cancel, the matching
  // queued records are marked, and the cancel itself is marked so that it is not executed later.
  if (e.actorEventType == MirelActorEventWorkType::CancelCommand && e.originDuration <= 0.0f) {
    e.seq = e.value;
    CancelBySeq(e.seq);
    e.bRemove = true;
  }
  // Must be set before the first ExcuteActorEvent, which subtracts the time elapsed since prevTime
  // from duration.
  e.prevTime = MirelActorEventWorkNow();

  // The order of these tests matters, since the last one has side effects: a record that is still
  // delayed, or behind an older one, must not be executed. One that ran never enters the list and
  // returns to the pool here.
  if (e.duration <= 0.0f && !IsContainSmallerTimeStamp(e) && ExcuteActorEvent(actorEvt)) {
    MirelActorEvent::Push(std::move(actorEvt));
    return;
  }
  lstActEventEvent.Add(std::move(actorEvt));
  MirelActorEventSorter::SortNoGC(lstActEventEvent);
}

void MirelActorEventWork::UpdateActorEvent() {
  if (!actor || lstActEventEvent.IsEmpty()) return;
  // Walks backwards so that RemoveAt does not shift entries still to be visited. Records that ran
  // in the previous pass are also collected here, since running only marks them.
  for (int i = lstActEventEvent.Count() - 1; i >= 0; --i) {
    if (!lstActEventEvent[i]->bRemove) continue;
    std::shared_ptr<MirelActorEvent> done = std::move(lstActEventEvent[i]);
    lstActEventEvent.RemoveAt(i);
    MirelActorEvent::Push(std::move(done));
  }
  // The count is read anew at each step: an action may queue a command.
  for (int i = 0; i < lstActEventEvent.Count(); ++i) {
    // A copy of the pointer, not a reference into the list: an action may add, sort or clear
    // entries while this record is still in use.
    std::shared_ptr<MirelActorEvent> record = lstActEventEvent[i];
    ExcuteActorEvent(record);
  }
  PlayGoodItemSound();
}

void MirelActorEventWork::PlayGoodItemSound() {
  // The flag is a single bool, so several top-grade gains in one pass give one sound. Without an
  // audio manager it stays set and a later pass tries again.
  if (!bGoodItem) return;
  PlatformFace& platform = PlatformFace::Get();
  if (!platform.HasAudioManager()) return;
  platform.Play3dShot(kTopGradeSound, actor->Position(), 1.0f, 20.0f);
  bGoodItem = false;
}

// Returns true only when the command was handed to Execute. False covers skipped, dropped and
// still waiting records alike; bRemove tells whether the record will be swept.
bool MirelActorEventWork::ExcuteActorEvent(const std::shared_ptr<MirelActorEvent>& record) {
  MirelActorEvent& e = *record;
  CheckSkipActorEvent* slot = CheckSkipActorEvent::Get(Id(e.actorEventType));
  if (slot && slot->IsSkipEvent(e)) return false;
  // A test actor of the skill test scene takes only skills and buffs.
  const bool refusedByTestActor = actor->IsTestActor() && e.actorEventType != MirelActorEventWorkType::Skill &&
                                  e.actorEventType != MirelActorEventWorkType::Buff;
  if (e.bRemove || refusedByTestActor) {
    e.bRemove = true;
    return false;
  }
  const float now = MirelActorEventWorkNow();
  // Counts down by real elapsed time, so the pass rate does not matter: 0.05 left and 0.016
  // elapsed leaves 0.034. Moving prevTime forward keeps the same interval from being subtracted
  // twice.
  e.duration -= now - e.prevTime;
  e.prevTime = now;
  if (slot) slot->SetSkipEvent(e);
  if (e.duration > kDueEpsilon) return false;
  if (!IsPosibbleUpdateEvent(e)) return false;
  // Marked before Execute, so if the action causes the list to be re-sorted and this record is met
  // again, it is not run a second time.
  e.bRemove = true;
  if (slot) slot->DisableSkipEvent(e);
  Execute(record);
  return true;
}

// Decides whether a due command can run now. The types listed first do not wait for the base
// model; the others need it loaded. The method is const for the queue but writes bRemove on the
// record.
bool MirelActorEventWork::IsPosibbleUpdateEvent(MirelActorEvent& e) const {
  switch (e.actorEventType) {
    case MirelActorEventWorkType::Move:
    case MirelActorEventWorkType::Buff:
    case MirelActorEventWorkType::CancelCommand:
    case MirelActorEventWorkType::ReserveMove:
    case MirelActorEventWorkType::CutScene:
    case MirelActorEventWorkType::PCUpdate:
    case MirelActorEventWorkType::PCControlUpdate:
      return true;
    default:
      break;
  }
  if (actor->Model().IsLoadedBaseModel()) return true;
  // Without a model, a shadow actor's commands and EnCounterEnemy stay queued and are retried on
  // later passes; other commands are given up.
  if (actor->IsActorType(ActorType::SHADOW) || e.actorEventType == MirelActorEventWorkType::EnCounterEnemy) {
    e.bRemove = false;
  } else {
    e.bRemove = true;
  }
  return false;
}

bool MirelActorEventWork::IsContainSmallerTimeStamp(const MirelActorEvent& e) const {
  for (const std::shared_ptr<MirelActorEvent>& queued : lstActEventEvent) {
    // Strictly smaller, so equal stamps do not block each other: with 100 queued, a new 100 may
    // run at once while 101 has to wait.
    if (queued->priority_time_stamp < e.priority_time_stamp) return true;
  }
  return false;
}

// ---- the active command per type ----

MirelActorEvent* MirelActorEventWork::GetActiveEvent(int behaviorType) const {
  auto it = dicActivedEventSequence.find(behaviorType);
  return it == dicActivedEventSequence.end() ? nullptr : it->second.get();
}

// Returns true when the command is new, and then records it as the active one for its type. False
// means an untracked type, a repeated seq, or a context the controlled actor has already reached.
bool MirelActorEventWork::CheckActiveEvent(const MirelActorEvent& e) {
  MirelActorEvent* active = GetActiveEvent(Id(e.actorEventType));
  if (!active) return false;
  if (e.seq >= 1 && e.seq == active->seq) {
    active->bReserved = false;
    return false;
  }
  // Contexts are compared for the controlled actor only. With 12 active, an incoming 12 or 11 is
  // refused and 13 is accepted; context 0 means none was given, so it skips this test.
  if (IsControlActor() && e.context != 0 && active->context >= e.context) {
    active->bUserEvent = false;
    return false;
  }
  active->seq = e.seq;
  // A command without a context leaves the previous one in place, so older contexts are still
  // recognised afterwards.
  if (e.context >= 1) active->context = e.context;
  active->bUserEvent = e.bUserEvent;
  active->actorEventType = e.actorEventType;
  return true;
}

bool MirelActorEventWork::IsCurSameActiveEventSeq(const MirelActorEvent& e) const {
  if (e.seq < 1) return false;
  const MirelActorEvent* active = GetActiveEvent(Id(e.actorEventType));
  return active && active->seq == e.seq;
}

// Overwrites the active record without the checks of CheckActiveEvent. Untracked types are
// ignored.
void MirelActorEventWork::SetActiveActorEventValue(std::int64_t seq, std::int64_t context, bool userEvent, int type) {
  MirelActorEvent* active = GetActiveEvent(type);
  if (!active) return;
  active->seq = seq;
  active->context = context;
  active->actorEventType = static_cast<MirelActorEventWorkType>(type);
  active->bUserEvent = userEvent;
}

void MirelActorEventWork::ResetActivedActorEvent() {
  for (auto& [type, record] : dicActivedEventSequence) record->Reset();
}

std::int64_t MirelActorEventWork::GetActiveEventSeqFromAttackOrSkill() const {
  const MirelActorStateMachine& machine = actor->ActorStateMachine();
  for (int key : {MirelActorStateType::Attack, MirelActorStateType::Skill, MirelActorStateType::Skill_Casting}) {
    // The first state the machine is in decides. The stored seq is used only if it was reported
    // for that same state; otherwise it belongs to an earlier command and -1 is returned.
    if (machine.IsState(key)) return runStateKey_ == key ? runStateSeq_ : -1;
  }
  return -1;
}

void MirelActorEventWork::SetRunningStateEvent(int stateKey, std::int64_t seq, int skillKey) {
  runStateKey_ = stateKey;
  runStateSeq_ = seq;
  runStateSkillKey_ = skillKey;
}

// ---- removals ----

void MirelActorEventWork::MarkRemoved(const std::function<bool(const MirelActorEvent&)>& match) {
  // Only sets flags, so it can be called while the list is being walked; the entries leave at the
  // start of a later pass.
  for (const std::shared_ptr<MirelActorEvent>& queued : lstActEventEvent) {
    if (match(*queued)) queued->bRemove = true;
  }
}

void MirelActorEventWork::CancelBySeq(std::int64_t seq) {
  for (int i = lstActEventEvent.Count() - 1; i >= 0; --i) {
    MirelActorEvent& queued = *lstActEventEvent[i];
    if (queued.seq == seq && queued.actorEventType != MirelActorEventWorkType::CancelCommand) queued.bRemove = true;
  }
  // Clears the seq of the active cancel, so IsCurSameActiveEventSeq no longer matches it.
  if (MirelActorEvent* active = GetActiveEvent(Id(MirelActorEventWorkType::CancelCommand))) active->seq = 0;
}

void MirelActorEventWork::RemoveActorEventSkillBySeq(int seq) {
  MarkRemoved([seq](const MirelActorEvent& e) { return e.actorEventType == MirelActorEventWorkType::Skill && e.seq == seq; });
}

void MirelActorEventWork::RemoveReserveMove() {
  MarkRemoved([](const MirelActorEvent& e) { return e.actorEventType == MirelActorEventWorkType::ReserveMove; });
}

void MirelActorEventWork::RemoveReserveAttack() {
  MarkRemoved([](const MirelActorEvent& e) { return e.actorEventType == MirelActorEventWorkType::Attack && e.bReserved; });
}

void MirelActorEventWork::RemoveMoveEvent() {
  MarkRemoved([](const MirelActorEvent& e) { return e.actorEventType == MirelActorEventWorkType::Move; });
}

// Looks at the first queued buff with this id and stops there. Returns true only if this call
// marked it; false if it was already marked or none is queued.
bool MirelActorEventWork::RemoveActorEventByBuffId(std::int64_t id) {
  for (const std::shared_ptr<MirelActorEvent>& queued : lstActEventEvent) {
    if (queued->actorEventType != MirelActorEventWorkType::Buff || queued->buffId != id) continue;
    if (queued->bRemove) return false;
    queued->bRemove = true;
    return true;
  }
  return false;
}

void MirelActorEventWork::ClearRecvActorEvent() {
  // Unlike the marking removals this empties the list immediately. The pointers are moved to the
  // pool first, so Clear drops only empty slots.
  for (int i = 0; i < lstActEventEvent.Count(); ++i) MirelActorEvent::Push(std::move(lstActEventEvent[i]));
  lstActEventEvent.Clear();
}

void MirelActorEventWork::ClearRecvActorEventAtDoDead() {
  MarkRemoved([this](const MirelActorEvent& e) {
    switch (e.actorEventType) {
      case MirelActorEventWorkType::Attack:
      case MirelActorEventWorkType::Move:
      case MirelActorEventWorkType::PCUpdate:
      case MirelActorEventWorkType::Skill_Cast:
        return true;
      case MirelActorEventWorkType::Skill:
        // For a skill command, value is the skill key. Types not named here, such as Dead and
        // Buff, stay queued through the actor's death.
        return !IsUsableWhileDead(e.value);
      default:
        return false;
    }
  });
}

void MirelActorEventWork::ResetAllActorEvent() {
  ResetActivedActorEvent();
  ClearRecvActorEvent();
}

bool MirelActorEventWork::IsPossibleAttackEndMotion() const {
  for (const std::shared_ptr<MirelActorEvent>& queued : lstActEventEvent) {
    if (queued->actorEventType != MirelActorEventWorkType::Attack || queued->bRemove) continue;
    // The first unmarked attack in queue order decides: with 0.2 seconds left there is room for
    // the end motion, with 0.03 there is not. No queued attack also allows it.
    return queued->duration > 0.05f;
  }
  return true;
}

// ---- local moves and the reserved move ----

void MirelActorEventWork::AddActorWayPointMoveEvent(const engine::Vector3& targetPos,
                                                    const std::vector<PathGuiderData>* wayPoints,
                                                    std::int64_t context, float moveSpd, int arrive_time_ms) {
  std::shared_ptr<MirelActorEvent> record = MirelActorEvent::Pop();
  MirelActorEvent& e = *record;
  e.actorEventType = MirelActorEventWorkType::Move;
  e.currentLocation.SetCoord(actor->Position(), MirelLocation::CoordType::Client, std::string_view());
  e.targetLocation.SetCoord(targetPos, MirelLocation::CoordType::Client, std::string_view());
  e.subId = arrive_time_ms;
  e.value = 0;
  e.moveSpd = moveSpd;
  // A speed of zero or less means the controlled actor's own speed. The cast relies on the
  // IsControlActor test beside it.
  if (moveSpd <= 0.0f && IsControlActor()) {
    e.moveSpd = static_cast<MirelControlActor*>(actor)->GetMoveSpd();
  }
  e.context = context;
  if (wayPoints && !wayPoints->empty()) e.SetWayPoint(wayPoints);
  AddActorEvent(std::move(record), false);
}

void MirelActorEventWork::ReserveActorEvent(std::int64_t context, std::function<void(bool)> onAfter) {
  reserveContext = context;
  onAfterActorEvent = std::move(onAfter);
}

void MirelActorEventWork::ResetReserveEvent() {
  reserveContext = 0;
  onAfterActorEvent = nullptr;
}

void MirelActorEventWork::DoOnAfterAttackBaviour() {
  if (!onAfterActorEvent) return;
  // The callback is taken out and the member cleared before the call, so it fires once and may
  // itself reserve the next callback without that being wiped. The reserve context is left
  // unchanged.
  auto callback = std::move(onAfterActorEvent);
  onAfterActorEvent = nullptr;
  callback(true);
}

void MirelActorEventWork::Release() {
  if (released_) return;
  // Set first, so the destructor's call after an explicit Release does nothing.
  released_ = true;
  // Queued records go back to the pool too, rather than being lost.
  ClearRecvActorEvent();
  for (auto& [type, record] : dicActivedEventSequence) MirelActorEvent::Push(std::move(record));
  dicActivedEventSequence.clear();
  lstActEventEvent.Dispose();
  onAfterActorEvent = nullptr;
}
