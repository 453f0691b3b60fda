#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actor/equipment/MirelEquipItemManage.h"
#include "engine/core/Event.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace KVNF {
class CompositeString;
class Item;
class PC;
class PCUpdate;
}  // namespace KVNF

class GameActorData;

// The server-given state of one actor as the client knows it: names,
// level, HP and EXP, stats and speeds, server state and action, element,
// dimension, guild, tendency and PK, ownership members, equipment and the
// attack skill keys, with the listeners that the actor, its name plate and
// the HUD hang on it. Filled from the full record when the actor spawns
// and changed by partial updates. Main thread only.
class MirelPlayerData {
 public:
  // A partial update that takes effect after `duration` seconds.
  struct RecievePlayerData {
    std::shared_ptr<KVNF::PCUpdate> pcUpdate;
    std::int64_t packetIndex = 0;
    float duration = 0.0f;
    float prevTime = 0.0f;
    float originDuration = 0.0f;
  };
  // Delayed updates kept at most; further ones are applied at once.
  static constexpr std::size_t kMaxDelayedUpdates = 64;

  MirelPlayerData();
  ~MirelPlayerData();

  std::string nickName;
  std::string displayName;
  int GuildLevel = 0;
  std::int64_t GuildID = 0;
  std::string GuildName;
  std::int64_t AllianceGroupID = 0;
  // The actor runs a private shop (its plate shows the shop sign).
  bool IsOpenedPrivateShop = false;

  // The full record of the actor.
  void SetPlayerData(const KVNF::PC& pc);
  // A partial update.
  void SetPlayerData(const KVNF::PCUpdate& pcUpdate, std::int64_t packetIndex);
  // Keeps an update for later (its own duration, milliseconds).
  void AddDelayedPlayerData(std::shared_ptr<KVNF::PCUpdate> pcUpdate, std::int64_t packetIndex);
  // Counts the delayed updates down and applies those that are due.
  void UpdatePlayerData();
  // Each record's item into the equipped-item set, in the record's order
  // (an item without a row is skipped).
  void EquipItem(const google::protobuf::RepeatedPtrField<KVNF::Item>& items);
  // The items the actor wears, with their dye colours.
  MirelEquipItemManage& PlayerEquipItem() { return playerEquipItem_; }
  const MirelEquipItemManage& PlayerEquipItem() const { return playerEquipItem_; }
  void SetGuild(std::int64_t guildID, const std::string& guildName, int guildLevel, std::int64_t allianceGroupID);
  void SetDisplyName(const std::string& name);
  void SetAttackValue(const std::string& value, bool bCritical);
  int GetMeleeAttackSkillKey(int idx) const;
  bool IsActorServerState(int actorState) const { return serverActorState_ == actorState; }
  void SetOriginMoveSpd(const GameActorData& actorData);
  void SetMoveSpd(float walk, float run, float fastrun);
  float GetMoveAnimSpeed(float input_moveSpd, bool bFastRun) const;
  void SetBodyRadius(float size) { bodyRadius_ = size; }
  void Reset();

  // ---- values ----
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  // The power values of the stat records: attack, defence, battle power,
  // magic attack and magic defence.
  int Ap() const { return ap_; }
  int Dp() const { return dp_; }
  int Fp() const { return fp_; }
  int Map() const { return map_; }
  int Mdp() const { return mdp_; }
  void SetPower(int ap, int dp, int fp) {
    ap_ = ap;
    dp_ = dp;
    fp_ = fp;
  }
  void SetMap(int value) { map_ = value; }
  void SetMdp(int value) { mdp_ = value; }
  bool Pk() const { return pk_; }
  const std::string& Guid() const { return guid_; }
  std::int64_t CurHP() const { return curHP_ < 0 ? 0 : curHP_; }
  std::int64_t MaxHP() const { return maxHP_; }
  std::int64_t CurEXP() const { return curEXP_; }
  std::int64_t MaxEXP() const { return maxEXP_; }
  float Attackspd() const { return attackspd_; }
  float OriginRunSpd() const { return originRunSpd_; }
  float OriginFastRunSpd() const { return originFastRunSpd_; }
  float OriginWalkSpd() const { return originWalkSpd_; }
  float RunSpd() const { return runSpd_; }
  float FastRunSpd() const { return fastRunSpd_; }
  float BodyRadius() const { return bodyRadius_; }
  float Scale() const { return scale_; }
  float AttackRange() const { return attackRange_; }
  int OwnerType() const { return ownerType_; }
  int Mode() const { return mode_; }
  int AttackerOpposition() const { return attackerOpposition_; }
  int DefenderOpposition() const { return defenderOpposition_; }
  int TendencyLevel() const { return tendencyLevel_; }
  std::int64_t TendencyExp() const { return tendencyExp_; }
  int TendencyStatus() const { return tendencyStatus_; }
  std::int64_t InstanceId() const { return instanceId_; }
  const std::vector<std::int64_t>& ItemOwnershipMembers() const { return itemOwnershipMembers_; }
  const std::vector<int>& AttackSkillKeys() const { return attackSkillKeys_; }
  int EnchantLevel() const { return enchantLevel_; }
  std::size_t DelayedUpdateCount() const { return delayed_.size(); }

  int Dimension() const { return dimension_; }
  void SetDimension(int dimension);
  // The player's language and region, as the full record gives them.
  bool HasCulture() const { return hasCulture_; }
  const std::string& CultureContinent() const { return cultureContinent_; }
  const std::string& CultureLanguage() const { return cultureLanguage_; }
  int LevelRanking() const { return levelRanking_; }
  int PreLevelRanking() const { return preLevelRanking_; }
  void SetLevelRanking(int ranking);

  int ServerActorStateValue() const { return serverActorState_; }
  int PrevServerActorState() const { return prevServerActorState_; }
  void SetServerActorState(int state);
  int ServerActorStateActionValue = 0;
  int ServerActorStateSkillKey = -1;
  const std::string& ServerActorStateGatherKlass() const { return serverActorStateGatherKlass_; }
  // Stores the server's gather class; the interaction button can be tapped
  // unless the class names a gathering ("gather", in any case).
  void SetServerActorStateGatherKlass(const std::string& klass);
  std::int64_t ServerActorStateTargetId = -1;

  const std::vector<std::string>& DisplayInfo() const { return displayInfo_; }
  bool HasDisplayInfo() const { return !displayInfo_.empty(); }

  // ---- listeners ----
  engine::Event<std::int64_t, std::int64_t, std::int64_t, std::int64_t> EventChangeHp;  // id, old, new, max
  engine::Event<std::int64_t, std::int64_t, std::int64_t> EventChangeHp2;              // id, HP, max
  engine::Event<MirelPlayerData&> EventChangedPlayerData;
  engine::Event<int> OnChangeOpposition;
  engine::Event<int> OnChangeTendencyState;
  engine::Event<int> EnchantLvObserver;
  // The weapon's enchant level, told to the observer (a preview actor's
  // glow is set this way).
  void SetEnchantLevel(int level);
  std::function<void()> OnValueChangedDimension;
  std::function<void()> OnChangeLevelRanking;
  // The actor's own handlers.
  std::function<void(int, int, int)> onLevelUp;
  std::function<void(bool)> onChangeUpdatePlayerData;
  std::function<void(bool)> onChangeServerState;

 private:
  static std::string DisplayText(const KVNF::CompositeString& text);

  MirelEquipItemManage playerEquipItem_;
  int level_ = 0;
  int ap_ = 0;
  int dp_ = 0;
  int fp_ = 0;
  int map_ = 0;
  int mdp_ = 0;
  bool pk_ = false;
  std::string guid_;
  int tendencyLevel_ = 0;
  std::int64_t tendencyExp_ = 0;
  int tendencyStatus_ = 0;
  std::int64_t curHP_ = 0;
  std::int64_t maxHP_ = 0;
  std::int64_t curEXP_ = 0;
  std::int64_t maxEXP_ = 0;
  int createRndOn_ = 0;
  float attackspd_ = 0.0f;
  float originWalkSpd_ = 0.0f, originRunSpd_ = 0.0f, originFastRunSpd_ = 0.0f;
  float runSpd_ = 0.0f, fastRunSpd_ = 0.0f;
  float bodyRadius_ = 0.0f;
  int attackerOpposition_ = 0;
  int defenderOpposition_ = 0;
  int mode_ = 0;
  float scale_ = 0.0f;
  float attackRange_ = 0.0f;
  int ownerType_ = 0;
  std::vector<std::int64_t> itemOwnershipMembers_;
  std::vector<int> attackSkillKeys_;
  std::vector<int> attackCriticalSkillKeys_;
  std::int64_t instanceId_ = -1;
  int serverActorState_;
  int prevServerActorState_;
  std::string serverActorStateGatherKlass_;
  int dimension_ = 0;
  bool hasCulture_ = false;
  std::string cultureContinent_;
  std::string cultureLanguage_;
  int preLevelRanking_ = 0;
  int levelRanking_ = 0;
  std::vector<std::string> displayInfo_;
  std::vector<RecievePlayerData> delayed_;
  int enchantLevel_ = 0;
};
