/*
 * Reads actor rows from GameDB and derives names, class, model, rarity and weapon item from their
 * fields. Find decodes into a separate row and hands it over only on success, while ST_Find lets
 * GameDB decode into the row it is given. ReadAll indexes the rows of FindAll in ReadAllTable,
 * which the lookups here do not consult.
 */
#include "data/rows/GameActorData.h"

#include "data/rows/RowKeys.h"
#include "data/store/GameDB.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "util/CompositeFormat.h"

#include "data/tables/GameFixRewardItem.h"
#include "util/StringHelpers.h"

std::unordered_map<std::int32_t, GameActorData::Ptr> GameActorData::ReadAllTable;
std::unordered_map<std::int32_t, GameActorData::Ptr> GameActorData::ActorCache;

bool GameActorData::Find(std::int32_t key, Ptr& row) {
  // Cleared before the key check, so a reused pointer does not keep the previous actor after key 0
  // or a miss.
  row = nullptr;
  if (key == 0) return false;
  auto found = std::make_shared<GameActorData>();
  if (!GameDB::Find(key, found) || !found) return false;
  row = std::move(found);
  return true;
}

GameActorData::Ptr GameActorData::Find(std::int32_t key) {
  Ptr row;
  Find(key, row);
  return row;
}

bool GameActorData::ST_Find(std::int32_t key, Ptr& row) { return GameDB::Find(key, row); }

GameActorData::Ptr GameActorData::ST_Find(std::int32_t key) {
  auto row = std::make_shared<GameActorData>();
  return ST_Find(key, row) ? row : nullptr;
}

GameActorData::List GameActorData::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}

void GameActorData::ReadAll() {
  List rows = FindAll();
  std::unordered_map<std::int32_t, Ptr> table;
  for (Ptr& row : rows) {
    if (!row) continue;
    // Copied before the move below: emplace may empty row even when it refuses a duplicate, and
    // the warning still needs the key.
    const std::int32_t key = row->key;
    if (!table.emplace(key, std::move(row)).second) {
      engine::Log::Warning("GameActorData", "key {} is in the table twice; the first row is kept", key);
    }
  }
  // The old table stays in place until the new one is complete.
  ReadAllTable = std::move(table);
}

std::string GameActorData::NameKey() const { return stringKey.str() + "_name"; }

std::string GameActorData::Name() const { return GameStringData::Find2(NameKey()); }

std::string GameActorData::JobName() const {
  // The text "NULL" therefore gives no job name instead of a lookup of "NULL_name".
  if (jobStringKey.IsNull() || StringHelpers::Lower(jobStringKey.str()) == "null") return std::string();
  return GameStringData::Find2(jobStringKey.str() + "_name");
}

NullableString GameActorData::GetLoadKlass() const {
  if (klass == "housing_mannequinM") return NullableString("humanM");
  if (klass == "housing_mannequinW") return NullableString("humanW");
  return klass;
}

bool GameActorData::IsHousingMannequin() const {
  return klass == "housing_mannequinM" || klass == "housing_mannequinW";
}

std::int32_t GameActorData::RarityToInt() const { return RowKeys::RarityNumber(rarity.str()); }

std::string GameActorData::GetModel() const {
  if (model.IsNull()) return std::string();
  // For example, model "a_{0}" with klass "humanM" gives "a_humanM".
  return CompositeFormat::Format(model.str(), {klass.str()});
}

std::int32_t GameActorData::GetFixedWeaponToItemKey() const {
  // A row of its own rather than the fixed reward class's shared row: after
  // a miss the shared row still holds an earlier hit, which would hand this
  // actor another actor's weapon.
  auto row = std::make_shared<GameFixRewardItem>();
  return GameDB::Find(weapon, row) && row ? row->itemkey : 0;
}
