#include "core/playfx/MirelActorEvent.h"

#include <utility>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_texts.pb.h"

namespace {
std::vector<std::shared_ptr<MirelActorEvent>>& Pool() {
  static std::vector<std::shared_ptr<MirelActorEvent>> pool;
  return pool;
}
}  // namespace

MirelActorEvent::MirelActorEvent() = default;
MirelActorEvent::~MirelActorEvent() = default;

std::shared_ptr<MirelActorEvent> MirelActorEvent::Pop() {
  auto& pool = Pool();
  if (pool.empty()) return std::make_shared<MirelActorEvent>();
  std::shared_ptr<MirelActorEvent> event = std::move(pool.back());
  pool.pop_back();
  return event;
}

void MirelActorEvent::Push(std::shared_ptr<MirelActorEvent> event) {
  if (!event) return;
  event->Clear();
  Pool().push_back(std::move(event));
}

std::size_t MirelActorEvent::PoolCount() { return Pool().size(); }

void MirelActorEvent::ClearPool() { Pool().clear(); }

void MirelActorEvent::Clear() {
  actorEventType = MirelActorEventType::Default;
  seq = 0;
  delay = 0.0f;
  context = 0;
  value = value2 = org_value = 0;
  targetInstanceId = 0;
  subId = 0;
  currentLocation.SetZero();
  targetLocation.SetZero();
  effect.reset();
  areaEffect.reset();
  actionMenu.reset();
  moveSpd = 0.0f;
  spawn_actor_key = 0;
  priority_time_stamp = 0;
  priority_startupTime = 0.0f;
  ap = dp = fp = 0;
  attackspd = 0.0f;
  opposition = 0;
  death_skill_key = 0;
  target_cuid.clear();
  skill_duration = 0.0f;
  skill_move_list.clear();
  string_value.clear();
  cutscene.clear();
  change_effect.clear();
  paramValue0.reset();
  item_delete_list.clear();
  item_update_list.clear();
  item_except_list.clear();
  item_change_reason.clear();
  item_change_reason_value1 = item_change_reason_value2 = 0;
  item_change_reason_strvalue1.clear();
  item_drop = false;
  item_msg_type = 0;
  emitterInfoList.clear();
  chatMessageList.clear();
  pcUpdate.reset();
  skillCasting.reset();
  multiSkillCasting.reset();
  duration_ = 0;
}

void MirelActorEvent::SetDuration(int ms, int timeGap) { duration_ = ms - timeGap; }

void MirelActorEvent::AddEmitterInfoData(MirelEmitterInfoDataType type, std::int64_t targetId,
                                         const engine::Vector3& targetPos, int emitterKey, float arriveTime) {
  emitterInfoList.push_back({type, targetId, targetPos, emitterKey, arriveTime});
}
