#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "net/session/SessionServiceBase.h"

namespace KVNF {
class PCControlAttention;
class PCControlBattlePower;
class PCControlDelWaittingEntry;
class PCControlFlag;
class PCControlFullness;
class PCControlMovespd;
class PCControlSmBattlePower;
class PCControlWaittingEntry;
class PCTtowerGauge;
class sc_channel_relaystart_res;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// What the session uses of the actors: the local player's control actor
// (MirelControlActor) with its player data and command queue, the actor
// manager, the spawn manager and the selected target.
class ActorServices : public SessionServiceBase {
 public:
  static ActorServices& Get() { return SessionServiceSlot<ActorServices>::Get(); }
  static void Install(ActorServices* s) { SessionServiceSlot<ActorServices>::Install(s); }

  static constexpr int kWeaponSword = 16;
  static constexpr int kActorEventMove = 0;         // MirelActorEventType.Move
  static constexpr int kActorEventReserveMove = 11; // MirelActorEventType.ReserveMove
  static constexpr int kServerActorStatePrivateShop = 11;
  static constexpr int kCameraAttentionSpawnDirection = 1;

  // MirelControlActor.TryGet.
  virtual bool HasControlActor() { return false; }
  virtual std::int64_t ControlActorInstanceId() { return 0; }
  // Yaw of the control actor's rotation, degrees 0 to 360.
  virtual float ControlActorYaw() { return 0.0f; }
  virtual float GetMoveSpd() { return 0.0f; }
  // MirelControlActor.GetWeaponItemType: Sword without a player.
  virtual int GetWeaponItemType() { return kWeaponSword; }
  // The capsule-validation flag of the control actor's context.
  virtual bool IsControlActorValidationCapsule() { return false; }
  virtual void ClearControlActorValidationCapsule() { Note("ClearControlActorValidationCapsule"); }

  virtual void SetChangeChannelExpireTime(std::int64_t ms) { Note("SetChangeChannelExpireTime", ms); }
  virtual void SetSelectedDimension(int dimension) { Note("SetSelectedDimension", dimension); }
  virtual void SetSummonCommandMode(int type, bool useMessage) { Note("SetSummonCommandMode", type, useMessage); }
  virtual void ClearWaittingEntry() { Note("ClearWaittingEntry"); }
  virtual void AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry& entry) {
    (void)entry;
    Note("AddOrUpdateWaittingEntry");
  }
  virtual void DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry& entry) {
    (void)entry;
    Note("DeleteWaittingEntry");
  }
  virtual void SetControlFlag(const KVNF::PCControlFlag& flag) {
    (void)flag;
    Note("SetControlFlag");
  }
  virtual void SetMoveSpd(const KVNF::PCControlMovespd& movespd) {
    (void)movespd;
    Note("SetMoveSpd");
  }
  virtual void SetExcludeFilter(int excludeFlag) { Note("SetExcludeFilter", excludeFlag); }
  virtual void SetTowerRewardInfo(const KVNF::PCTtowerGauge* gauge, bool init) {
    Note("SetTowerRewardInfo", gauge != nullptr, init);
  }
  virtual void SetFullness(const KVNF::PCControlFullness& fullness) {
    (void)fullness;
    Note("SetFullness");
  }
  virtual void SetAttentionPoint(const KVNF::PCControlAttention& attention) {
    (void)attention;
    Note("SetAttentionPoint");
  }
  virtual void OnTeleportArriveCameraAttention(int attentionType, const engine::Vector3& clientPosition) {
    Note("OnTeleportArriveCameraAttention", attentionType, clientPosition.x, clientPosition.y, clientPosition.z);
  }
  // The actor with that server id becomes the control actor's target;
  // false (and nothing done) when there is no such actor.
  virtual bool SetTargetActor(std::int64_t actorId) {
    Note("SetTargetActor", actorId);
    return false;
  }
  virtual void UnTarget() { Note("UnTarget"); }

  // Battle power: the stored value written without the change event, the
  // full record of an update, the servants' values.
  virtual void SetBattlePowerValue(std::int64_t value) { Note("SetBattlePowerValue", value); }
  virtual void SetBattlePower(const KVNF::PCControlBattlePower& power) {
    (void)power;
    Note("SetBattlePower");
  }
  virtual void SetServantBattlePowerData(const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>& list) {
    (void)list;
    Note("SetServantBattlePowerData");
  }

  // The control actor's player data (MirelPlayerData).
  virtual std::int64_t GuildID() { return 0; }
  virtual int Dimension() { return 0; }
  virtual int ServerActorState() { return 0; }
  virtual void SetServerActorStateAction(int state, const std::string& gatherKlass, std::int64_t targetId,
                                         int skillKey) {
    Note("SetServerActorStateAction", state, gatherKlass, targetId, skillKey);
  }
  virtual void SetLevelRanking(int ranking) { Note("SetLevelRanking", ranking); }

  // The control actor's command queue (MirelActorEventWork).
  virtual void AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent> command) {
    Note("AddPCControlUpdateEvent", command ? command->priority_time_stamp : 0);
  }
  // Writes the chat and system lines of an item update by its change reason.
  virtual void SendUpdateItemMessage(const MirelPCControlUpdateEvent& command, bool& goodItem) {
    (void)goodItem;
    Note("SendUpdateItemMessage", command.item_change_reason, command.item_update_list.size());
  }

  // MirelActorManager and MirelActorSpawnManager.
  virtual void CheckRemoveActor(const KVNF::sc_channel_relaystart_res& res) {
    (void)res;
    Note("CheckRemoveActor");
  }
  virtual bool HasActor(std::int64_t actorId) {
    (void)actorId;
    return false;
  }
  virtual void OnFinishProcessRelayStartRes() { Note("OnFinishProcessRelayStartRes"); }
  // MirelActorTargetChange: the selected target id, below 0 when none.
  virtual std::int64_t SelectedTargetId() { return -1; }
};
