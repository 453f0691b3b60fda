/*
 * Fills a text's field on its first read and empties the fields together, so that a later read
 * looks the text up again.
 */
#include "data/strings/GameStringCommon.h"

#include "data/strings/GameStringData.h"

// A key without a text is kept too, since its miss marker is not empty; the returned reference is
// to the field, which Clear empties in place.
const std::string& GameStringCommon::Get(std::string& field, const char* key) {
  if (field.empty()) field = GameStringData::Find2(key, LanguageType::MAX);
  return field;
}

void GameStringCommon::Clear() {
  for (std::string* field :
       {&minuteOnlyParamStr_, &minuteParamStr_, &secondParamStr_, &systemMsgItemAutoEquip_, &commonGetResult2_,
        &commonGetResultOver_, &dropTComnMoney_, &commonGetResult_, &commonInvenEquip_, &commonInvenMove_,
        &commonInvenUnequip_, &commonInvenUse_, &questUIAutopage_, &alliWarTitle0_, &fusionSuccessPercentStr_,
        &fusionRunBtnStr_, &searchUIAllStr_, &cosfusionInfo1_, &cosfusionInfo2_, &cosfusionInfo3_,
        &alliWarEnterance_, &allianceMatchEntering_, &allianceMatchSearching_, &countSelectEquipment_}) {
    field->clear();
  }
}
