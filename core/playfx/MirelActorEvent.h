#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/playfx/MirelActorEventType.h"
#include "core/playfx/MirelEmitterInfoDataType.h"
#include "engine/math/Vector3.h"
#include "net/session/MirelPCControlUpdateEvent.h"  // ItemChangeStruct
#include "util/MirelLocation.h"

namespace KVNF {
class ActionMenu;
class AreaEffect;
class ChattingMessage;
class Effect;
class NPCScene;
class PCSKillCasting;
class PCSKillMultiCasting;
class PCUpdate;
class SkillMoveCommand;
}  // namespace KVNF

// One emitter of an event: whom or where it flies to, which emitter, and
// when it arrives (seconds).
struct MirelEmitterInfoData {
  MirelEmitterInfoDataType type = MirelEmitterInfoDataType::DEFAULT;
  std::int64_t targetId = 0;
  engine::Vector3 targetPos;
  int emitterKey = 0;
  float arriveTime = 0.0f;
};

// One thing an actor does on screen, queued on the actor's event work and
// ordered there by its priority time stamp. Events are pooled: Pop hands
// out a cleared one, Push gives it back; clearing keeps the lists' storage
// so a reused event refills them without allocating again. The records it
// refers to are its own copies, so the push that carried them may be
// reused. Main thread only.
class MirelActorEvent {
 public:
  MirelActorEvent();
  ~MirelActorEvent();
  MirelActorEvent(const MirelActorEvent&) = delete;
  MirelActorEvent& operator=(const MirelActorEvent&) = delete;

  static std::shared_ptr<MirelActorEvent> Pop();
  static void Push(std::shared_ptr<MirelActorEvent> event);
  static std::size_t PoolCount();
  static void ClearPool();

  // Every field back to its start value; lists keep their storage.
  void Clear();
  // Duration in milliseconds, shortened by the time gap (ms) already gone.
  void SetDuration(int ms, int timeGap);
  int Duration() const { return duration_; }
  void AddEmitterInfoData(MirelEmitterInfoDataType type, std::int64_t targetId, const engine::Vector3& targetPos,
                          int emitterKey, float arriveTime);

  MirelActorEventType actorEventType = MirelActorEventType::Default;
  std::int64_t seq = 0;
  float delay = 0.0f;
  std::int64_t context = 0;
  std::int32_t value = 0;
  std::int32_t value2 = 0;
  std::int32_t org_value = 0;
  std::int64_t targetInstanceId = 0;
  std::int32_t subId = 0;
  MirelLocation currentLocation;
  MirelLocation targetLocation;
  std::shared_ptr<const KVNF::Effect> effect;
  std::shared_ptr<const KVNF::AreaEffect> areaEffect;
  std::shared_ptr<const KVNF::ActionMenu> actionMenu;
  float moveSpd = 0.0f;
  int spawn_actor_key = 0;
  std::int64_t priority_time_stamp = 0;
  float priority_startupTime = 0.0f;
  int ap = 0;
  int dp = 0;
  int fp = 0;
  float attackspd = 0.0f;
  int opposition = 0;
  int death_skill_key = 0;
  std::string target_cuid;
  float skill_duration = 0.0f;
  // The skill's moves, their target positions in client coordinates.
  std::vector<KVNF::SkillMoveCommand> skill_move_list;
  std::string string_value;
  // The cut scene the local player plays; empty for other actors.
  std::string cutscene;
  std::string change_effect;
  // The NPC scene of the command, when it has one.
  std::shared_ptr<const KVNF::NPCScene> paramValue0;
  std::vector<ItemChangeStruct> item_delete_list;
  std::vector<ItemChangeStruct> item_update_list;
  std::vector<ItemChangeStruct> item_except_list;
  std::string item_change_reason;
  int item_change_reason_value1 = 0;
  int item_change_reason_value2 = 0;
  std::string item_change_reason_strvalue1;
  bool item_drop = false;
  int item_msg_type = 0;
  std::vector<MirelEmitterInfoData> emitterInfoList;
  std::vector<KVNF::ChattingMessage> chatMessageList;
  std::shared_ptr<const KVNF::PCUpdate> pcUpdate;
  std::shared_ptr<const KVNF::PCSKillCasting> skillCasting;
  std::shared_ptr<const KVNF::PCSKillMultiCasting> multiSkillCasting;

 private:
  int duration_ = 0;
};
