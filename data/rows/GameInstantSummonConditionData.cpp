/*
 * Loads summon conditions by key and builds their display texts. conditionType decides both which
 * string names the condition and which arguments fill the format found under desc; GetDescText
 * takes the name from GetConditionText. Each text is stored in the row object on first use, so the
 * row's fields have to be loaded before either getter is called.
 */
#include "data/rows/GameInstantSummonConditionData.h"

#include <string_view>

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "data/strings/GameStringData.h"
#include "util/CompositeFormat.h"

GameInstantSummonConditionData::Ptr GameInstantSummonConditionData::SingleData =
    std::make_shared<GameInstantSummonConditionData>();

namespace {

// The text key of an ethnic group given as decimal text, as the servant data
// names them; "" for any other text.
std::string EthnicKey(std::string_view ethnic) {
  // The order is fixed by the digits, which count from 1: "3" picks kKeys[2], "ethnic_human".
  static constexpr std::string_view kKeys[] = {"ethnic_devil",   "ethnic_elf",   "ethnic_human",
                                               "ethnic_spirits", "ethnic_plant", "ethnic_animal"};
  // Accepting just one character from 1 to 6 also keeps the index inside the six entries, so "0",
  // "7" and "12" find nothing.
  if (ethnic.size() == 1 && ethnic[0] >= '1' && ethnic[0] <= '6') return std::string(kKeys[ethnic[0] - '1']);
  return {};
}

// Leaving out b means there is no second name; the check on b keeps an empty type from matching
// that default.
bool Is(const NullableString& type, std::string_view a, std::string_view b = {}) {
  return !type.IsNull() && (type.str() == a || (!b.empty() && type.str() == b));
}

}  // namespace

GameInstantSummonConditionData::Ptr GameInstantSummonConditionData::FindSingle(std::int32_t key) {
  return RowLookup::Shared(SingleData, [key](Ptr& row) { return GameDB::Find(key, row); });
}

GameInstantSummonConditionData::Ptr GameInstantSummonConditionData::Find(std::int32_t key) {
  return RowLookup::NewRow<GameInstantSummonConditionData>([key](Ptr& row) { return GameDB::Find(key, row); });
}

const std::string& GameInstantSummonConditionData::GetConditionText() const {
  // The optional tells "not built yet" from "built but empty", so an empty result is not looked up
  // again.
  if (_conditionText) return *_conditionText;
  std::string textKey;
  if (Is(conditionType, "weapon", "weapon_diff")) {
    textKey = conditionStr01.str() + "_name";
  } else if (Is(conditionType, "element", "element_diff")) {
    textKey = "attribute_" + conditionStr01.str();
  } else if (Is(conditionType, "ethnic", "ethnic_diff")) {
    textKey = EthnicKey(std::to_string(conditionValue02));
  }
  // Another kind of condition, or an ethnic value outside 1 to 6, leaves the key empty and skips
  // the string lookup.
  _conditionText = textKey.empty() ? std::string() : GameStringData::Find2(NullableString(textKey));
  return *_conditionText;
}

const std::string& GameInstantSummonConditionData::GetDescText() const {
  if (_descText) return *_descText;
  const std::string format = GameStringData::Find2(desc);
  const std::string& condition = GetConditionText();
  std::string text;
  // The argument order has to fit the stored formats: these kinds pass the name and then the
  // number, the "_diff" kinds the name alone, and the last branch the number alone, as the first
  // argument.
  if (Is(conditionType, "weapon") || Is(conditionType, "element") || Is(conditionType, "ethnic")) {
    text = CompositeFormat::Format(format, {condition, conditionValue01});
  } else if (Is(conditionType, "weapon_diff") || Is(conditionType, "element_diff") ||
             Is(conditionType, "ethnic_diff")) {
    text = CompositeFormat::Format(format, {condition});
  } else if (Is(conditionType, "smev_high") || Is(conditionType, "smLv_high")) {
    text = CompositeFormat::Format(format, {conditionValue01});
  }
  // A kind that none of the branches names ends with an empty text, even when desc has a format.
  _descText = std::move(text);
  return *_descText;
}
