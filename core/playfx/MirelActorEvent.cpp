/*
 * Supplies actor event records from one shared pool and takes them back. Pop blanks a record and
 * stamps it with a sequence number and the current time; the producer then fills in the fields its
 * event type needs, and Push releases the skip slot, blanks the record again and stores it. The
 * pool, the sequence counter and the tag counter are shared without locking.
 */
#include "core/playfx/MirelActorEvent.h"

#include <limits>
#include <utility>

#include "core/MirelClock.h"
#include "core/playfx/CheckSkipActorEvent.h"
#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "util/MirelObjectPool.h"

namespace {

constexpr int kPoolBatch = 100;

std::int64_t _eventSequenceIndex = 0;
int createdTagID = 0;

using Pool = MirelObjectPool<std::shared_ptr<MirelActorEvent>>;

// Numbers records in the order they are made. Reset leaves this number alone, so it identifies the
// same record through all its reuses.
std::shared_ptr<MirelActorEvent> MakeTagged() {
  auto evt = std::make_shared<MirelActorEvent>();
  evt->createdID = createdTagID++;
  return evt;
}

// Built on first use. Returns the owning pointer by reference so that ClearVariables can swap in
// another pool.
std::unique_ptr<Pool>& ActorEventPool() {
  static std::unique_ptr<Pool> pool;
  if (!pool) pool = std::make_unique<Pool>(kPoolBatch, MakeTagged);
  return pool;
}

}  // namespace

// Indexed by grade, with {0} standing for the text to insert. Grades 0 and 1 leave the text plain
// and 2 to 5 wrap it in a colour tag, so grade 2 turns Sword into <color=#84c951>Sword</color>.
const std::string MirelActorEvent::RankString[9] = {
    "{0}", "{0}", "<color=#84c951>{0}</color>", "<color=#3776a6>{0}</color>", "<color=#cd8e17>{0}</color>",
    "<color=#be2033>{0}</color>", "[null]", "null", "null"};

// Constructor and destructor are defined here because the header only forward-declares the
// protocol records its vectors hold, and those types must be complete at this point.
MirelActorEvent::MirelActorEvent() = default;
MirelActorEvent::~MirelActorEvent() = default;

std::shared_ptr<MirelActorEvent> MirelActorEvent::Pop() {
  std::shared_ptr<MirelActorEvent> evt = ActorEventPool()->pop();
  evt->inPool_ = false;
  // Needed although Push has reset the record too: one fresh from the factory has not been reset,
  // and a reused one would keep the time and sequence number of its return.
  evt->Reset();
  return evt;
}

void MirelActorEvent::Push(std::shared_ptr<MirelActorEvent> evt) {
  if (!evt) return;
  if (evt->inPool_) {
    engine::Log::Error("actor", "an actor event already in the pool was pushed again (created {})", evt->createdID);
    return;
  }
  // Has to come before Reset, which wipes the type that selects the slot and the token that
  // releases it. It also precedes the holder check, so a record that is not pooled still gives up
  // its slot.
  if (CheckSkipActorEvent* slot = CheckSkipActorEvent::Get(static_cast<int>(evt->actorEventType))) {
    slot->DisableSkipEvent(*evt);
  }
  // A record someone still holds (a state that runs it) is not handed out
  // again under that holder; it goes when the holder lets it go.
  if (evt.use_count() > 1) return;
  evt->Reset();
  evt->inPool_ = true;
  ActorEventPool()->push(std::move(evt));
}

// Records handed out earlier are unaffected and go into the new pool when they are pushed.
void MirelActorEvent::ClearVariables() {
  ActorEventPool() = std::make_unique<Pool>(kPoolBatch, [] { return std::make_shared<MirelActorEvent>(); });
}

int MirelActorEvent::PoolCount() { return ActorEventPool()->Count(); }

void MirelActorEvent::Reset() {
  const std::int64_t before = _eventSequenceIndex;
  // The counter wraps one short of the type's maximum: after max - 1 the next number is 0. A
  // pooled round trip uses two numbers, one in Push and one in the next Pop, so numbers of
  // successive events rise with gaps.
  _eventSequenceIndex = before == std::numeric_limits<std::int64_t>::max() - 1 ? 0 : before + 1;
  created_index = _eventSequenceIndex;

  actorEventType = MirelActorEventType::Default;
  prevTime = created_time = MirelClock::RealtimeSinceStartup();

  // Resetting the shared pointers lets go of the protocol records, so an idle record in the pool
  // does not keep them alive.
  effect.reset();
  seq = 0;
  duration = 0.0f;
  bReserved = false;
  value = value2 = org_value = 0;
  context = 0;
  currentLocation.SetZero();
  targetLocation.SetZero();
  subId = 0;
  bUserEvent = bRoamingMove = false;
  buff_owner_aid = 0;
  buff_time_out = 0.0f;
  buffKey = countBuffNum = buffStatus = 0;
  bRemove = false;
  areaEffect.reset();
  skillCasting.reset();
  multiSkillCasting.reset();
  pcUpdate.reset();
  pcControlUpdate.reset();
  moveSpd = run_anim_blend_ratio = 0.0f;
  spawn_actor_key = 0;
  priority_time_stamp = 0;
  priority_startupTime = 0.0f;
  ap = dp = fp = 0;
  originDuration = time_gap = 0.0f;
  item_change_reason_value1 = item_change_reason_value2 = 0;
  item_drop = false;
  skill_duration = 0.0f;
  skill_move_list.clear();
  opposition = 0;
  attackspd = 0.0f;
  guid.clear();
  delay = 0.0f;
  isSilenceBuff = false;
  _paramValue0.reset();

  // These ids use -1 for none, matching their initial values in the class, unlike the fields above
  // that go back to 0.
  targetInstanceId = -1;
  buffId = -1;
  death_skill_key = -1;
  item_change_reason.clear();
  cutscene.clear();
  target_cuid.clear();
  string_value.clear();
  change_effect.clear();

  lstWayPoint.clear();
  lstEmitterInfoData.clear();
  item_update_list.clear();
  item_delete_list.clear();
  item_disassemble_list.clear();
  item_except_list.clear();
  chatMessageList.clear();
  equipItem_add_list.clear();
  equipItem_update_list.clear();
  equipItem_del_list.clear();
}

// With 1500 ms and a gap of 200 ms, duration is 1.3 s, originDuration 1.5 s and time_gap 0.2 s. A
// gap longer than the delay makes duration negative, since nothing is clamped, while
// originDuration stays positive.
void MirelActorEvent::SetDuration(int milisecond_duration, int time_gap_ms) {
  duration = static_cast<float>(milisecond_duration - time_gap_ms) * 0.001f;
  originDuration = static_cast<float>(milisecond_duration) * 0.001f;
  time_gap = static_cast<float>(time_gap_ms) * 0.001f;
}

void MirelActorEvent::SetWayPoint(const std::vector<PathGuiderData>* wayPoints) {
  // Cleared before the copy, so the argument must not be this record's own list, which would end
  // up empty.
  lstWayPoint.clear();
  if (wayPoints) lstWayPoint.insert(lstWayPoint.end(), wayPoints->begin(), wayPoints->end());
}

void MirelActorEvent::AddEmitterInfoData(MirelEmitterInfoDataType type, std::int64_t targetId,
                                         const engine::Vector3& targetPos, int emitterKey, float arriveTime) {
  // Appends, so repeated calls build up several emitters in call order until the next Reset.
  lstEmitterInfoData.push_back({type, targetId, targetPos, emitterKey, arriveTime});
}
