/*
 * Keeps frequently shown texts as strings of one object, so that a screen does not search the
 * language tables on every read. Each getter pairs a field with a string key and passes both to
 * the private Get, which fills the field when it is empty. A kept text stays in the language it
 * was looked up in until Clear runs. The getters return references into the object, so a caller
 * that needs a text beyond the next Clear has to copy it.
 */
#pragma once

#include <string>

#include "util/Default.h"

// 24 interface texts that screens show often, each looked up once in the
// current language (again after Clear, or while its text is empty). The play
// scene's destroy step clears them.
class GameStringCommon : public Default<GameStringCommon> {
 public:
  const std::string& MinuteOnlyParamStr() { return Get(minuteOnlyParamStr_, "comn_RemainingTime_MinuteOnly"); }
  const std::string& MinuteParamStr() { return Get(minuteParamStr_, "comn_RemainingTime_Minute"); }
  const std::string& SecondParamStr() { return Get(secondParamStr_, "comn_RemainingTime_Second"); }
  const std::string& SystemMsg_itemAutoEquip() { return Get(systemMsgItemAutoEquip_, "SystemMsg_itemAutoEquip"); }
  const std::string& Common_get_result2() { return Get(commonGetResult2_, "common_get_result2"); }
  const std::string& Common_get_result_over() { return Get(commonGetResultOver_, "common_get_result_over"); }
  const std::string& DropT_comn_money() { return Get(dropTComnMoney_, "dropT_comn_money"); }
  const std::string& Common_get_result() { return Get(commonGetResult_, "common_get_result"); }
  // The key is not always the method's name: this one reads smUI_equipOK, so search for the key
  // when tracing a text to its table entry.
  const std::string& Common_inven_equip() { return Get(commonInvenEquip_, "smUI_equipOK"); }
  const std::string& Common_inven_move() { return Get(commonInvenMove_, "comn_move"); }
  const std::string& Common_inven_unequip() { return Get(commonInvenUnequip_, "invenUI_btn_removal"); }
  const std::string& Common_inven_use() { return Get(commonInvenUse_, "popUp_btn_use"); }
  const std::string& QuestUI_autopage() { return Get(questUIAutopage_, "questUI_autopage"); }
  const std::string& Alli_war_title0() { return Get(alliWarTitle0_, "alli_war_title0"); }
  const std::string& FusionSuccessPercentStr() { return Get(fusionSuccessPercentStr_, "smfusionUI_fusionrate"); }
  const std::string& FusionRunBtnStr() { return Get(fusionRunBtnStr_, "smfusionUI_fusionbtnNum"); }
  const std::string& SearchUIAllStr() { return Get(searchUIAllStr_, "searchUI_ALL"); }
  const std::string& CosfusionUI_fusioninfo_1() { return Get(cosfusionInfo1_, "cosfusionUI_fusioninfo_1"); }
  const std::string& CosfusionUI_fusioninfo_2() { return Get(cosfusionInfo2_, "cosfusionUI_fusioninfo_2"); }
  const std::string& CosfusionUI_fusioninfo_3() { return Get(cosfusionInfo3_, "cosfusionUI_fusioninfo_3"); }
  const std::string& Alli_war_enterance() { return Get(alliWarEnterance_, "alli_war_enterance"); }
  const std::string& Alliance_match_entering() { return Get(allianceMatchEntering_, "alli_war_matching_entering"); }
  const std::string& Alliance_match_searching() {
    return Get(allianceMatchSearching_, "alli_war_matching_btn_cancel");
  }
  const std::string& Count_select_equipment() { return Get(countSelectEquipment_, "count_select_equipment"); }

  // Empties every text, so each is looked up again on its next read.
  void Clear();

 private:
  // Takes the field by reference because it both reads and fills it. A field must go with the same
  // key on each call, as a filled field is returned without looking at the key.
  const std::string& Get(std::string& field, const char* key);

  // A field added here also needs its place in the list in Clear, or it would keep its text after
  // the others are emptied.
  std::string minuteOnlyParamStr_, minuteParamStr_, secondParamStr_, systemMsgItemAutoEquip_;
  std::string commonGetResult2_, commonGetResultOver_, dropTComnMoney_, commonGetResult_;
  std::string commonInvenEquip_, commonInvenMove_, commonInvenUnequip_, commonInvenUse_;
  std::string questUIAutopage_, alliWarTitle0_, fusionSuccessPercentStr_, fusionRunBtnStr_;
  std::string searchUIAllStr_, cosfusionInfo1_, cosfusionInfo2_, cosfusionInfo3_;
  std::string alliWarEnterance_, allianceMatchEntering_, allianceMatchSearching_, countSelectEquipment_;
};
