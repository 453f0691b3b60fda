/*
 * Turns a registered or unregistered monster record from the server into plain values and
 * completes them from the actor row. Both constructors and Set end in ReadActorRow, which looks
 * the row up by actorKey, so the key has to be stored before that call.
 */
#include "features/collections/book/PictorialMonsterData.h"

#include <utility>

#include "data/rows/GameActorData.h"
#include "net/connector/records/collection_book.pb.h"

PictorialMonsterData::PictorialMonsterData(const KVNF::Collection_Mons_Regist& record, std::string suid_,
                                           int stageType_)
    : stageType(stageType_), suid(std::move(suid_)) {
  Set(record);
}

PictorialMonsterData::PictorialMonsterData(const KVNF::Collection_Mons_NotReg& record, std::string suid_,
                                           int stageType_)
    : slotNumber(record.slotnum()),
      actorKey(record.key()),
      min_lv(record.min_lvl()),
      max_lv(record.max_lvl()),
      rank(record.current_rank()),
      stageType(stageType_),
      suid(std::move(suid_)),
      monsterKillCount(record.kill_count()) {
  // lastRewardRank keeps its default 0 on this path, since it is read from registered records
  // alone.
  ReadActorRow();
}

void PictorialMonsterData::Set(const KVNF::Collection_Mons_Regist& record) {
  slotNumber = record.slotnum();
  actorKey = record.key();
  min_lv = record.min_lvl();
  max_lv = record.max_lvl();
  rank = record.current_rank();
  lastRewardRank = record.last_reward_rank();
  monsterKillCount = record.kill_count();
  ReadActorRow();
}

void PictorialMonsterData::ReadActorRow() {
  const GameActorData::Ptr row = GameActorData::Find(actorKey);
  // Without a row, grade and attributeType keep what they held, which is 0 on a newly built entry.
  if (!row) return;
  grade = row->grade;
  attributeType = GetMonsterTypeToInt(row->Attribute.str());
}

// The match is exact and case-sensitive: "water" gives 2, while "Water", an empty or an unknown
// text falls through to 0, the same as "none".
int PictorialMonsterData::GetMonsterTypeToInt(const std::string& attribute) {
  static constexpr std::pair<const char*, Attribute> kNames[] = {
      {"none", Attribute::None},   {"fire", Attribute::Fire},   {"water", Attribute::Water},
      {"wind", Attribute::Wind},   {"light", Attribute::Light}, {"dark", Attribute::Dark}};
  for (const auto& [name, value] : kNames) {
    if (attribute == name) return static_cast<int>(value);
  }
  return static_cast<int>(Attribute::None);
}
