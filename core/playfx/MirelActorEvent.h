#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/playfx/MirelActorEventType.h"
#include "core/playfx/MirelEmitterInfoDataType.h"
#include "engine/math/Vector3.h"
#include "net/session/MirelPCControlUpdateEvent.h"  // ItemChangeStruct
#include "util/MirelLocation.h"
#include "services/PathGuiderData.h"

namespace KVNF {
class ActionMenu;
class AreaEffect;
class ChattingMessage;
class Effect;
class Item;
class NPCScene;
class PCControlUpdate;
class PCSKillCasting;
class PCSKillMultiCasting;
class PCUpdate;
class SkillMoveCommand;
}  // namespace KVNF

// One emitter of an event: whom or where it flies to, which emitter, and
// when it arrives (seconds).
struct MirelEmitterInfoData {
  MirelEmitterInfoDataType type = MirelEmitterInfoDataType::DEFAULT;
  std::int64_t target_id = 0;
  engine::Vector3 target_pos;
  int emitter_key = 0;
  float arriveTime = 0.0f;
};

// One command for an actor: pushed by the server (moves, attacks, skills,
// buffs, deaths, item changes, player updates, cut scenes, dialogs) or
// issued by the local player ahead of the server's answer. Each event type
// reads only the fields it needs. Records come from one shared pool (Pop)
// and go back to it (Push) when the actor's queue is done with them; a
// reset keeps the lists' storage, so a reused record refills them without
// allocating. A record is never handed to two owners: a second push is
// refused, and a record still held elsewhere is not reused.
// The protocol records it refers to are its own copies. Main thread only.
class MirelActorEvent {
 public:
  MirelActorEvent();
  ~MirelActorEvent();
  MirelActorEvent(const MirelActorEvent&) = delete;
  MirelActorEvent& operator=(const MirelActorEvent&) = delete;

  // Text formats by item grade.
  static const std::string RankString[9];

  // A blank record from the shared pool; the pool makes 100 more when it is
  // empty.
  static std::shared_ptr<MirelActorEvent> Pop();
  // Releases the record's skip slot, resets it and returns it to the pool.
  // A record already in the pool is refused (and logged); a record that
  // someone else still holds is left to that holder and not reused.
  static void Push(std::shared_ptr<MirelActorEvent> evt);
  // A fresh pool of 100 whose records keep createdID 0.
  static void ClearVariables();
  // Idle records in the pool.
  static int PoolCount();

  // A blank record: a new created_index, type Default, the clock now in
  // prevTime and created_time, everything else zero, -1 or empty; the lists
  // keep their storage. createdID, onEndEvent, actionMenu,
  // item_change_reason_strvalue1, item_msg_type and buffEffectCount stay.
  void Reset();
  // duration = (ms - gap) * 0.001, originDuration = ms * 0.001,
  // time_gap = gap * 0.001.
  void SetDuration(int milisecond_duration, int time_gap);
  // Replaces the way points by a copy of the list; none leaves them empty.
  void SetWayPoint(const std::vector<PathGuiderData>* lstWayPoint);
  void AddEmitterInfoData(MirelEmitterInfoDataType type, std::int64_t targetId, const engine::Vector3& targetPos,
                          int emitterKey, float arriveTime);
  bool IsInPool() const { return inPool_; }

  float prevTime = 0.0f;
  float created_time = 0.0f;
  MirelLocation currentLocation;
  MirelLocation targetLocation;
  int createdID = 0;
  std::int64_t priority_time_stamp = 0;
  float priority_startupTime = 0.0f;
  std::int32_t value = 0;
  std::int32_t value2 = 0;
  std::int32_t org_value = 0;
  std::int64_t context = 0;
  std::int64_t targetInstanceId = -1;
  std::int32_t subId = 0;
  float moveSpd = 0.0f;
  float run_anim_blend_ratio = 0.0f;
  int spawn_actor_key = 0;
  std::int64_t created_index = 0;
  std::int64_t seq = 0;
  MirelActorEventType actorEventType = MirelActorEventType::Default;
  std::function<void()> onEndEvent;
  std::vector<PathGuiderData> lstWayPoint;
  std::vector<MirelEmitterInfoData> lstEmitterInfoData;
  bool bReserved = false;
  bool bUserEvent = false;
  bool bRoamingMove = false;
  std::int64_t buffId = -1;
  bool isSilenceBuff = false;
  std::int64_t buff_owner_aid = 0;
  std::shared_ptr<const KVNF::Effect> effect;
  float buff_time_out = 0.0f;
  int buffKey = 0;
  int buffEffectCount = 0;
  int countBuffNum = 0;
  // 0 add, 1 update, 2 remove, 3 add while the buff list is initialised.
  int buffStatus = 0;
  bool bRemove = false;
  std::shared_ptr<const KVNF::AreaEffect> areaEffect;
  std::shared_ptr<const KVNF::PCSKillCasting> skillCasting;
  std::shared_ptr<const KVNF::PCSKillMultiCasting> multiSkillCasting;
  std::shared_ptr<const KVNF::PCUpdate> pcUpdate;
  std::shared_ptr<const KVNF::PCControlUpdate> pcControlUpdate;
  std::shared_ptr<const KVNF::ActionMenu> actionMenu;
  std::vector<ItemChangeStruct> item_update_list;
  std::vector<ItemChangeStruct> item_delete_list;
  std::vector<ItemChangeStruct> item_disassemble_list;
  std::vector<ItemChangeStruct> item_except_list;
  std::string item_change_reason;
  int item_change_reason_value1 = 0;
  int item_change_reason_value2 = 0;
  std::string item_change_reason_strvalue1;
  // 1: collect the lines and show them together.
  int item_msg_type = 0;
  bool item_drop = false;
  // Seconds until the event falls due; counted down by the queue.
  float duration = 0.0f;
  // The delay as received; only its sign is consulted.
  float originDuration = 0.0f;
  float time_gap = 0.0f;
  int ap = 0;
  int dp = 0;
  int fp = 0;
  float attackspd = 0.0f;
  int death_skill_key = -1;
  // MirelPlayerOpposition: None 0, Fire 1, Water 2, Wind 3, Light 4,
  // Darkness 5.
  int opposition = 0;
  std::string cutscene;
  float skill_duration = 0.0f;
  // The skill's moves, their target positions in client coordinates; none
  // after a reset.
  std::vector<KVNF::SkillMoveCommand> skill_move_list;
  std::vector<KVNF::ChattingMessage> chatMessageList;
  float delay = 0.0f;
  std::string target_cuid;
  std::vector<KVNF::Item> equipItem_add_list;
  std::vector<KVNF::Item> equipItem_update_list;
  std::vector<std::int64_t> equipItem_del_list;
  // The skip-slot token; empty when none.
  std::string guid;
  std::string string_value;
  std::string change_effect;
  // The NPC scene of a ShowDialog event.
  std::shared_ptr<const KVNF::NPCScene> _paramValue0;

 private:
  bool inPool_ = false;
};
