/*
 * Copies battle power records into plain fields and raises change events. The player's event
 * depends on the diff the record carries, a servant's on comparing old and new power. The servant
 * total is summed after the whole list is merged, so listeners called during the loop still read
 * the earlier total.
 */
#include "actor/MirelActorBattlePowerData.h"

#include "net/connector/records/control.pb.h"

void MirelActorBattlePowerData::SetBattlePower(const KVNF::PCControlBattlePower& pcBattlePower) {
  battlePower_ = pcBattlePower.battle_power();
  if (pcBattlePower.diff() != 0) OnChangeBattlePower.Invoke(battlePower_, pcBattlePower.diff());
}

void MirelActorBattlePowerData::SetServantBattlePowerData(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>& list) {
  for (const KVNF::PCControlSmBattlePower& record : list) {
    if (record.actor_key() == 0) continue;
    // A new key gets a zeroed entry, so a servant's first non-zero power counts as a change.
    Servant& stored = servants_[record.actor_key()];
    const std::int64_t oldPower = stored.battle_power;
    const int oldType = stored.update_type;
    stored.battle_power = record.battle_power();
    stored.diff = record.diff();
    stored.actor_key = record.actor_key();
    stored.nickname = record.actor_nickname();
    // Zero means no new type: a servant stored as 1 and sent as 0 still counts in the total.
    stored.update_type = record.update_type() == 0 ? oldType : record.update_type();
    if (oldPower != stored.battle_power) {
      OnServantChangeBattlePower.Invoke(stored.battle_power, stored.diff, stored.actor_key);
    }
  }
  servantBattlePower_ = GetTotalServantBattlePowerData();
}

std::int64_t MirelActorBattlePowerData::GetTotalServantBattlePowerData() const {
  std::int64_t total = 0;
  for (const auto& [key, servant] : servants_) {
    if (servant.update_type == 1) total += servant.battle_power;
  }
  return total;
}

void MirelActorBattlePowerData::Reset() {
  battlePower_ = 0;
  servants_.clear();
  OnChangeBattlePower.Clear();
  OnServantChangeBattlePower.Clear();
}
