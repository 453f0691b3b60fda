#pragma once

#include <string>

namespace KVNF {
class Collection_Mons_NotReg;
class Collection_Mons_Regist;
}  // namespace KVNF

// One monster entry of a tower floor's book page as the monster tab shows
// it: the server's kill count and ranks, the grade and element of its
// actor row, its stage type and the capsule id of its floor side.
class PictorialMonsterData {
 public:
  // The element of the actor row.
  enum class Attribute { None = 0, Fire = 1, Water = 2, Wind = 3, Light = 4, Dark = 5 };
  static constexpr int kQuestionMarkActorKey = 999999;
  static constexpr int kStageField = 0;
  static constexpr int kStageTower = 1;
  static constexpr int kStageQuestion = -1;

  PictorialMonsterData(const KVNF::Collection_Mons_Regist& record, std::string suid, int stageType);
  PictorialMonsterData(const KVNF::Collection_Mons_NotReg& record, std::string suid, int stageType);

  // The registered record's values again; the suid and stage type stay.
  void Set(const KVNF::Collection_Mons_Regist& record);
  static int GetMonsterTypeToInt(const std::string& attribute);
  bool IsQuestionMark() const { return actorKey == kQuestionMarkActorKey; }

  int slotNumber = 0;
  int actorKey = 0;
  int min_lv = 0;
  int max_lv = 0;
  int rank = 0;
  int grade = 0;
  int lastRewardRank = 0;
  int stageType = 0;
  int attributeType = 0;
  std::string suid;
  int monsterKillCount = 0;

 private:
  void ReadActorRow();
};
