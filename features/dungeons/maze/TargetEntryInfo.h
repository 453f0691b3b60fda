#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/dungeons/maze/DataSummonInfo.h"
#include "features/dungeons/maze/EntryConditionFlag.h"
#include "features/dungeons/maze/SourceEntryInfo.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::InstantMaze::EntryInfo {

// The maze entry as the information screen builds it: the floor's servant
// conditions, the four servants chosen, the slot being filled and which
// conditions are still unmet. Ban conditions ("…_diff", "smev_high",
// "smLv_high") hold when every placed servant passes them; need-count
// conditions ("weapon", "element", "ethnic") when enough placed servants
// match. Rows of one need-count type combine: the type is met when each
// of its rows is met.
class TargetEntryInfo : public Core::DataObserver::BaseTarget<TargetEntryInfo>,
                        public Core::DataObserver::ITarget<SourceEntryInfo> {
 public:
  static constexpr int SLOT_COUNT = 4;
  using Condition = GameInstantSummonConditionData::Ptr;
  using ConditionList = SourceEntryInfo::ConditionList;
  using Servant = DataSummonInfo::Servant;

  // The combined state of one need-count condition type.
  class EntryConditionsStatus {
   public:
    void SetCombineRequireCount(int count) { _requireCount += count; }
    void IncreasePassCount() { ++_passCount; }
    bool IsPass() const { return _passCount >= _requireCount; }
    void ResetPassCount() { _passCount = 0; }
    void Clear() { _passCount = _requireCount = 0; }
    int _passCount = 0;
    int _requireCount = 0;
  };

  TargetEntryInfo();

  void OnUpdate(SourceEntryInfo& source) override;

  void Init();
  void Clear();

  bool IsSelectSummonMode() const { return CurSlotIndex >= 0; }
  bool GetConditionPassState(const Condition& data) const;
  bool IsConditionAllPass(bool includeSelectMinimumCount) const;
  bool IsSelectedSummon(const Servant& summonInfo) const;
  bool CheckSelectFilterByCondition(const Servant& summonInfo) const;
  static bool IsConditionBanType(const std::string& conditionType);
  static bool IsConditionNeedCountType(const std::string& conditionType);
  bool CheckConditionBanType(const Condition& condition) const;
  static bool CheckConditionBanType(const Condition& condition, const Servant& summonInfo);
  bool CheckConditionNeedCount(const Condition& condition) const;
  void UpdateEntryConditionFlag();

  static void FlagAdd(ConditionFlag& target, const std::vector<std::string>* param);
  static void FlagRemove(ConditionFlag& target, const std::vector<std::string>* param);
  static bool HasFlag(ConditionFlag target, const std::vector<std::string>* param);
  static void FlagClear(ConditionFlag& target) { target = ConditionFlag::none; }

  std::optional<ConditionList> ConditionDataList;
  std::map<std::string, EntryConditionsStatus> ConditionNeedCountStatusDic;
  int CurSlotIndex = -1;
  std::vector<DataSummonInfo> SummonDataList;
  std::vector<int> SelectActorKeyList;
  ConditionFlag EntryConditionFailFlag = ConditionFlag::none;

 private:
  void SelectSummon(const Servant& servant);
  static bool Matches(const Condition& condition, const Servant& servant);
  static void SetBit(ConditionFlag& target, const std::string& conditionType, bool on);
};

}  // namespace Data::InstantMaze::EntryInfo
