#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/playfx/MirelActorEvent.h"
#include "engine/math/Vector3.h"
#include "util/MirelFastList.h"
#include "services/PathGuiderData.h"

class MirelActor;

namespace KVNF {
class PCUpdate;
}

// An actor's command queue. Server commands and the local player's own
// predicted commands arrive as pooled records; a due command runs at once
// when nothing older waits, otherwise it waits in a list kept in priority
// order and counts down on the client clock until it falls due. Running a
// command hands it to the actor's commands by its type. The queue keeps the
// active command per type (move, death, attack, skill, cancel) and uses it
// to drop server echoes of what the local player already did. Records go
// back to the shared pool once the queue is done with them. Main thread only.
class MirelActorEventWork {
 public:
  static constexpr int kInitialCapacity = 256;

  explicit MirelActorEventWork(MirelActor& actor);
  ~MirelActorEventWork();
  MirelActorEventWork(const MirelActorEventWork&) = delete;
  MirelActorEventWork& operator=(const MirelActorEventWork&) = delete;

  // ---- queueing and running ----
  void AddActorEvent(std::shared_ptr<MirelActorEvent> actorEvt, bool fromReceiveServer);
  void UpdateActorEvent();
  bool ExcuteActorEvent(const std::shared_ptr<MirelActorEvent>& actorEvent);
  bool IsPosibbleUpdateEvent(MirelActorEvent& actorEvent) const;
  bool IsContainSmallerTimeStamp(const MirelActorEvent& actorEvent) const;
  int QueuedCount() const { return lstActEventEvent.Count(); }
  const MirelActorEvent* QueuedAt(int index) const;

  // ---- the active command per type ----
  MirelActorEvent* GetActiveEvent(int behaviorType) const;
  bool CheckActiveEvent(const MirelActorEvent& actorEvent);
  bool IsCurSameActiveEventSeq(const MirelActorEvent& actorEvent) const;
  void SetActiveActorEventValue(std::int64_t seq, std::int64_t context, bool userEvent, int type);
  void ResetActivedActorEvent();
  // The seq of the command the current attack, skill or casting state
  // runs; -1 in any other state.
  std::int64_t GetActiveEventSeqFromAttackOrSkill() const;
  // What the actor's attack, skill and cast commands tell the queue of the
  // command a state now runs: its state key, seq and skill key.
  void SetRunningStateEvent(int stateKey, std::int64_t seq, int skillKey);
  // The skill key of the command that the state runs; -1 when another
  // state's command ran last.
  int RunningStateSkillKey(int stateKey) const { return runStateKey_ == stateKey ? runStateSkillKey_ : -1; }

  // ---- removals (marked now, dropped at the next pass) ----
  void RemoveActorEventSkillBySeq(int seq);
  void RemoveReserveMove();
  void RemoveReserveAttack();
  void RemoveMoveEvent();
  bool RemoveActorEventByBuffId(std::int64_t id);
  void ClearRecvActorEvent();
  void ClearRecvActorEventAtDoDead();
  void ResetAllActorEvent();
  bool IsPossibleAttackEndMotion() const;

  // ---- local moves and the reserved move ----
  void AddActorWayPointMoveEvent(const engine::Vector3& targetPos, const std::vector<PathGuiderData>* wayPoints,
                                 std::int64_t context, float moveSpd, int arrive_time_ms);
  void ReserveActorEvent(std::int64_t context, std::function<void(bool)> onAfterActorEvent);
  void ResetReserveEvent();
  void DoOnAfterAttackBaviour();
  std::int64_t ReserveContext() const { return reserveContext; }

  // Puts the active records and every queued record back into the pool.
  void Release();

  // A top-grade item was received; the sound plays at the end of the pass.
  bool bGoodItem = false;

  // Rarity names by rarity index.
  static const std::array<std::string, 6> _itemRaritys;
  // The rarity name of an index; "none" outside 0..5.
  static const std::string& RarityName(int rarity);

  // ---- item change messages ----
  // One line per gained item, shown now, collected or held back by its
  // reason; a top-grade gain sets `good`.
  void SendUpdateItemMessage(const MirelActorEvent& actorEvent, bool& good);
  // Items lost; only thefts are shown.
  void SendDeleteItemMessage(const MirelActorEvent& actorEvent, bool& good);
  void SendDisassembleItemMessage(const MirelActorEvent& actorEvent, bool& good);
  // The items left out of the gain fly from `targetInstanceId` to this
  // actor and vanish, without a line.
  void SendExceptItemMessage(const MirelActorEvent& actorEvent);
  // Thefts between other players: the stolen items fly from the victim to
  // the thief (gains of this actor when `isUpdate`, else its losses).
  void SendOtherItemChangeMessage(const MirelActorEvent& actorEvent, bool isUpdate);
  // The reward panels a reason opens with the gained items.
  static void SendUpdateItemChange(const MirelActorEvent& actorEvent);
  static bool IsReasonToNotify(const std::string& itemChangeReason);
  static bool IsDelayedItemMesage(const std::string& item_change_reason);
  static bool IsSeparated(int reason_value1);

 private:
  // The per-type action of a due command (always reported as run).
  void Execute(const std::shared_ptr<MirelActorEvent>& actorEvent);
  void ExecuteDead(MirelActorEvent& actorEvent);
  void ExecuteMove(const std::shared_ptr<MirelActorEvent>& actorEvent);
  void ExecuteBuff(MirelActorEvent& actorEvent);
  void ExecutePCUpdate(MirelActorEvent& actorEvent);
  void ExecutePCControlUpdate(MirelActorEvent& actorEvent);
  void ExecuteEnCounterEnemy(MirelActorEvent& actorEvent);
  void ExecuteCutScene(MirelActorEvent& actorEvent);
  void ExecuteChangeItem(MirelActorEvent& actorEvent);
  // A tower gauge reward: the local player's reward box directing starts;
  // for another player a boss clear trail flies to it.
  void PlayTowerGaugeReward(const MirelActorEvent& actorEvent, bool mine);
  void ExecuteDisassembleGet(MirelActorEvent& actorEvent);
  // The commands that reach other subsystems' views and managers.
  void ExecuteStampLevelUp(const MirelActorEvent& actorEvent);
  void ExecutePrivateLandLevelUp(const MirelActorEvent& actorEvent);
  void ExecuteSummonStone(const MirelActorEvent& actorEvent);
  void ExecuteShowFastEquip(const MirelActorEvent& actorEvent);
  void ExecuteSpeechBubble(const MirelActorEvent& actorEvent);
  void ExecuteShowDialog(const MirelActorEvent& actorEvent);
  void ExecuteSearchEnemy();
  void ExecuteReturnAnim();
  void ExecuteActionMenu(const MirelActorEvent& actorEvent);
  // The player update's model change (a new model key: -1 the actor's own
  // base model, a skin item's or an actor row's model), else a parts
  // reload when the equipment changed.
  void ApplyModelChange(MirelActor& target, int modelKey, bool fromSkin, bool equipmentChanged);
  void ApplySkillStates(MirelActor& target, const KVNF::PCUpdate& update);
  // Marks every queued record with that seq removed, cancels aside.
  void CancelBySeq(std::int64_t seq);
  void MarkRemoved(const std::function<bool(const MirelActorEvent&)>& match);
  void PlayGoodItemSound();
  bool IsControlActor() const;

  MirelFastList<std::shared_ptr<MirelActorEvent>> lstActEventEvent{kInitialCapacity};
  std::unordered_map<int, std::shared_ptr<MirelActorEvent>> dicActivedEventSequence;
  MirelActor* actor;
  std::int64_t reserveContext = 0;
  std::function<void(bool)> onAfterActorEvent;
  // The state key and seq of the last attack, skill or cast handed to the
  // actor's commands.
  int runStateKey_ = -1;
  std::int64_t runStateSeq_ = -1;
  int runStateSkillKey_ = -1;
  bool released_ = false;
};
