#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/RowPool.h"
#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillDataFields.h"

// A skill of "skillData2.db" with its lookups: new rows, the shared row, all
// rows, and the two filtered list queries, whose rows come from the pool.
class GameSkillData : public GameSkillDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillData>;
  using List = std::vector<Ptr>;

  static constexpr std::size_t kPoolCapacity = 60;

  static SharedRow<GameSkillData> SingleData;
  static RowPool<GameSkillData> POOLS;

  // New row, or null.
  static Ptr Find(std::int32_t key);
  // The shared row, or null; read it at once, the next lookup overwrites it.
  static Ptr Find_Single(std::int32_t key);
  // Every row in store order, new rows.
  static List FindAll();
  // The rows of a view, section and division (the skill setting screen asks
  // 1, 1, "character"), pool rows in store order.
  static List FindAll(std::int32_t skillView, std::int32_t skillSectionKey, const NullableString& skillDivision);
  static List FindAll(std::int32_t skillView, const NullableString& skillUseType);
  static Ptr GET();
  static void RELEASE(Ptr row);

  // The skill's name in the current language ("W!" + key for a missing text).
  std::string GetSkillName() const;
  // The integers of buffBaseSelfKey (comma-separated; items that are not
  // integers are skipped), made once per content of the row.
  const std::vector<std::int32_t>& GetBuffBaseSelfKeyList() const;
  bool IsEmitterKeyGArray() const { return skilEmitterKeyGArray && !skilEmitterKeyGArray->empty(); }
  bool IsEmitterKeyArray() const { return skilEmitterKeyArray && !skilEmitterKeyArray->empty(); }
  bool IsLineActKeyArray() const { return skillLineKeyArray && !skillLineKeyArray->empty(); }

  // Load hooks of the data set: LoadFromDB runs the distance-mark preload.
  static bool LoadFromDB(std::int64_t connection);
  static bool LoadFromJson();
  static void Unload() {}

 private:
  mutable std::optional<std::vector<std::int32_t>> buffBaseSelfKeyList_;
  mutable NullableString buffBaseSelfKeyListSource_;
};
