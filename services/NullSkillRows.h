#pragma once

#include "services/AbsentSubsystem.h"
#include "services/SkillRowsFace.h"

// The layers below the row classes without them: no row is found.
class NullSkillRows final : public SkillRowsFace {
 public:
  Row FindBuff(std::int32_t key) override;
  // The buff is taken by reference, so a caller must have a real row before asking; a null result
  // from FindBuff cannot be passed on by dereferencing it.
  bool GetBuffTypeGroupValue(const RowBase& buff, std::string_view name, std::int32_t& out) override;
  bool GetBuffEndConditionValue(const RowBase& buff, std::string_view name, std::int32_t& out) override;
  Row FindBuffAct(std::int32_t key) override;
  Row FindSkill_Single(std::int32_t key) override;
  std::vector<Row> FindAllCPControlLevel(std::int32_t skillBaseKey) override;
  Row FindCPControlLevel_Single(const std::string& key) override;
  Row FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel) override;
  // Overloads the two-key lookup above; here both end in None, so the extra buff keys and column
  // names do not change the result.
  Row FindSPControlLevel(std::int32_t skillBaseKey, std::int32_t skillLevel, std::int32_t buffBaseKey01,
                         std::int32_t buffBaseKey02, const NullableString& spColumnName01,
                         const NullableString& spColumnName02) override;
  void ReleaseSPControlLevel(const Row& row) override;
  Row FindSPControlLvOrb_Single(const std::string& primaryKey) override;
  Row FindPMSControllLv_Single(std::int32_t skillBaseKey, std::int32_t skillLevel) override;
  std::shared_ptr<RowBase> FindActor(std::int32_t key) override;
  std::string GetModel(const RowBase& actorRow) override;

 private:
  // A row lookup that finds nothing.
  Row None();

  // Set up from kFaceName by the member initialiser, which lets the shared instance be created
  // without constructor arguments.
  AbsentSubsystem absent_{kFaceName};
};
