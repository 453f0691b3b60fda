#pragma once

#include <string>
#include <vector>

#include "combat/ui/skillsetting/CPLevelUpInfo.h"
#include "combat/ui/skillsetting/SPLevelUpInfo.h"
#include "data/rows/GameSkillData.h"

namespace KVNF {
class sc_skill_list_res;
class sc_skill_change_res;
}  // namespace KVNF

// What the skill screen keeps between its parts: the weapon of the shown
// tab with the class's skills of that weapon, and the level-up state of the
// selection (its SP level-up or the level-up of one of its CP entries).
class UISkillSettingPanelContext {
 public:
  // Level-up states of the selection.
  static constexpr int kPointsLacking = 0, kCanLevelUp = 1, kMaxReached = 2, kLevelLacking = 3;
  // The player's common items that pay SP and CP levels.
  static constexpr int kSPItem = 104, kAPItem = 105;
  static constexpr int kNone = 4;

  // Every character skill (skill view 1, section 1, division "character"),
  // made on first use and kept for the run; ResetViewSkillItemList forgets it.
  static const GameSkillData::List& ViewSkillItemList();
  static void ResetViewSkillItemList();

  int WeaponType() const { return weaponType_; }
  // A new weapon gives the player class's skills of that weapon, ascending
  // by the player level that level 1 of the skill requires.
  void SetWeaponType(int weaponType);
  // "sword", "bow", "wand", "cball", "none"; "" for any other weapon.
  const std::string& WeaponItemTypeStr();
  const GameSkillData::List& WeaponSkillData() const { return weaponSkillData_; }

  // A selection's level-up state, button caption and point text; nothing
  // changes without a player.
  void SelectSP(const SPLevelUpInfo& info);
  void SelectCP(const CPLevelUpInfo& info);

  // The skill list answer: the player's skill map becomes the answer's
  // active and passive skills, and its slots go into the local slots and
  // the HUD (slots of a weapon index without a row are skipped).
  static void ApplySkillList(const KVNF::sc_skill_list_res& res);
  // A skill change answer: updated and added skills replace or join the
  // skill map, deleted ones leave it and their slots, and the answer's
  // slots are placed. Gives the keys updated or added, in that order.
  static std::vector<int> ApplySkillChange(const KVNF::sc_skill_change_res& res);
  // The tab of the player's weapon (a player without one starts on Sword);
  // 0 when the weapon has no tab.
  static int StartingTab();
  static constexpr int kTabWeaponTypes[5] = {16, 32, 8, 64, 4};

  int SelectedLvUpBtnState = kPointsLacking;
  std::string SelectedLvUpBtnText;
  std::string SelectedLvUpReqPointText;
  SPLevelUpInfo SelectedSPLvUpInfo;
  CPLevelUpInfo SelectedCPLvUpInfo;

 private:
  int weaponType_ = kNone;
  std::string weaponTypeStr_;
  bool weaponTypeStrMade_ = false;
  GameSkillData::List weaponSkillData_;
};
