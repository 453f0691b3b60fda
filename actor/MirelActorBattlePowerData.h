#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace KVNF {
class PCControlBattlePower;
class PCControlSmBattlePower;
}  // namespace KVNF

// The local player's battle power and its servants' battle powers, fed by
// the player-control records, with change listeners.
class MirelActorBattlePowerData {
 public:
  struct Servant {
    std::int64_t battle_power = 0;
    std::int64_t diff = 0;
    int actor_key = 0;
    std::string nickname;
    int update_type = 0;
  };

  std::int64_t BattlePowerValue() const { return battlePower_; }
  std::int64_t ServantBattlePowerValue() const { return servantBattlePower_; }
  // Stores the power without telling anyone.
  void SetBattlePower(std::int64_t battlePower) { battlePower_ = battlePower; }
  void SetBattlePower(const KVNF::PCControlBattlePower& pcBattlePower);
  void SetServantBattlePowerData(const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>& list);
  std::int64_t GetTotalServantBattlePowerData() const;
  const std::map<int, Servant>& Servants() const { return servants_; }
  void Reset();

  engine::Event<std::int64_t, std::int64_t> OnChangeBattlePower;              // power, diff
  engine::Event<std::int64_t, std::int64_t, int> OnServantChangeBattlePower;  // power, diff, actor key

 private:
  std::int64_t battlePower_ = 0;
  std::int64_t servantBattlePower_ = 0;
  std::map<int, Servant> servants_;
};
