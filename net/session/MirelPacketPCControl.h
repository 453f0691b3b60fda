#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "net/session/MirelPCControlUpdateEvent.h"
#include "util/Default.h"

namespace KVNF {
class PCAIMode;
class PCControl;
class PCControlFixActor;
class PCControlSkillData;
class PCControlSkillDataUpdate;
class PCControlTarget;
class PCControlUpdate;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// Applies the player's control record: the whole record of every relay
// start, and the later changes, which travel as commands through the
// control actor's queue. Main thread only.
class MirelPacketPCControl : public Default<MirelPacketPCControl> {
 public:
  enum class PCControlSkillType : int { Active = 0, Summon = 1, Rush = 2, ReviveCount = 3, WeaponSkill = 4 };
  static constexpr int kWeaponNone = 4;
  static constexpr const char* kPrologueCapsule = "a1b76692-2255-4887-bcf3-9e50ba7b2fc3";

  // ---- the full record ----
  void OnPreApplyPCControl(const KVNF::PCControl& pcControl);
  void ApplyPCControl(const KVNF::PCControl& pcControl, bool IsRelayStart);
  void SetPCControlSkillData(const KVNF::PCControlSkillData* data, PCControlSkillType type);
  void SetPlayerTarget(const KVNF::PCControlTarget* target);
  void UpdatePCControlAIState(const KVNF::PCAIMode* state);
  void SetFixedActor(const KVNF::PCControlFixActor* fix);
  void DoChangePrologueUI(bool value, int revision);
  void SetQuickMoveStateByQuestID(const std::string& quest_id);
  void OnPlaySceneDestroy() { _isChangedProllogueUI = false; }
  bool isChangedProllogueUI() const { return _isChangedProllogueUI; }

  // ---- the changes ----
  // Queues one command per update on the control actor.
  void ApplyPCControlUpdate(const google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate>& updates,
                            std::int64_t order_time_stamp);
  // Applies a due command; false without a control actor.
  bool ApplyActorEventPCControlUpdate(MirelPCControlUpdateEvent& actorEvent);
  void SetPCControlDataUpdate(const KVNF::PCControlSkillDataUpdate* data, PCControlSkillType type);

  // The weapon item type of the weapon-type row of a skill slot type
  // (GameSkillKlass.GetSkillItemType of GameSkillWeaponType.Find_Single(type)
  // .itemType); none when there is no row.
  static std::optional<int> SkillWeaponItemType(int type);

 private:
  void ApplySkillSlotUpdate(const KVNF::PCControlUpdate& update);
  void ApplySubscribeUpdate(const KVNF::PCControlUpdate& update, MirelPCControlUpdateEvent& actorEvent);
  void ApplyOfflineRewards(const KVNF::PCControlUpdate& update);
  void ApplyBattlePowers(const KVNF::PCControlUpdate& update);

  bool _isChangedProllogueUI = false;
  std::array<bool, 4> removeCheckSkillSlotArray{};
  bool bGoodItem = false;
};
