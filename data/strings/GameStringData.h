#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/store/LanguageType.h"
#include "data/store/NullableString.h"
#include "data/store/RowBase.h"
#include "data/strings/TooltipSkill.h"

// The client's localised texts: a string key turns into its text in the
// current language (the per-language tables are keyed by the key's legacy
// hash and cached for the process); a key without a text shows as "W!"
// followed by the key. Also: string tags inside server texts, day names,
// the skill, customisation, buff and item tooltips (over the skill and buff
// rows of SkillRowsFace), and value patterns. Everything is static and runs
// on the main thread.
class GameStringData {
 public:
  GameStringData() = delete;

  static LanguageType _currentLanguage;
  // Staging of the buff tooltip builder; empty between calls.
  static std::array<BuffInfoVariable, 5> _buffInfoVariableArray;

  static constexpr const char* kMissPrefix = "W!";
  static constexpr const char* kFontAssetName = "mirelfont_20250801a";

  // --- texts ---------------------------------------------------------------
  static std::string Find2(const NullableString& key, LanguageType languageType = LanguageType::MAX);
  static std::string Find_LanguageDB(const NullableString& key, LanguageType languageType);
  static std::string FindByCache(const NullableString& key);
  static std::string FindNoCache(const NullableString& key, LanguageType languageType);
  // The text in the current language; isSuccess false exactly when the key
  // has no text (the result is then the miss marker).
  static std::string Find2(const NullableString& key, bool& isSuccess);
  static void ChangeLanguage(LanguageType lang);
  // `org` with every <string key="..."/> tag replaced by that key's text.
  static std::string ParseStringData(const NullableString& org);
  static std::string GetDayString(int day);

  // --- tooltips --------------------------------------------------------------
  using Consolidation = std::vector<std::pair<std::int32_t, std::int32_t>>;

  static std::string GetSkillTooltipText(std::int32_t skill_key, std::int32_t level, const Consolidation* consolidation,
                                         const NullableString& stringTooltipKey, bool isMonsterSkill);
  static std::string GetSkillTooltipText(const TooltipSkill* skill, const NullableString& stringTooltipKey);
  static std::string GetCPTooltipText(std::int32_t skillKey, std::int32_t skillCpNum, std::int32_t skillCpLevel);
  static std::string GetSkillDataPropertyValue(const NullableString& propertyStr, std::int32_t baseSkillKey,
                                               std::int32_t skillCpNum);
  static std::string GetItemTooltipText(const NullableString& stringTooltipKey);
  static std::string GetBuffTooltipText(std::int32_t buffKey, const std::vector<BuffInfoVariable>* lstBuffInfoVariable,
                                        std::int32_t multiplyCount);
  static std::string GetBuffTooltipText(std::int32_t buffKey, std::string& getContextStrKey,
                                        std::string& getContextStr,
                                        const std::vector<BuffInfoVariable>* lstBuffInfoVariable,
                                        std::int32_t multiplyCount);
  static std::string GetSkillTooltipOld(const TooltipSkill* skill, const NullableString& org);

  // --- value patterns --------------------------------------------------------
  static std::string InsertValueAtPatternString(const NullableString& patternStr, double value, bool valueCast);
  static std::string GetAbilityValueText(const NullableString& key, double value, bool valueCast);
  static double Truncate(double value, int decimalPlaces);
  static std::string GetSkillControlTooltip(const NullableString& key, float value);
  static std::string GetRuneBuffString(std::int32_t buffKey, float value);
  static std::string GetRuneBuffTypeName(std::int32_t buffKey);
  static std::string GetRuneBuffValuePattern(std::int32_t buffKey);

 private:
  struct Lookup {
    std::string text;
    bool missed;
  };
  static Lookup LookupText(const NullableString& key, LanguageType languageType);

  // Tooltip steps.
  enum class SlotKind { Skill, CP, Buff };
  struct SlotContext;
  static std::string AssembleTemplate(const NullableString& key, SlotKind kind, const SlotContext& context);
  static std::string SlotText(SlotKind kind, int slot, const SlotContext& context, const RowBase& tooltip);
  static std::string GetSkillTooltipParamString(int slot, const SlotContext& context, const RowBase& tooltip);
  static std::string GetCPTooltipParamString(int slot, const SlotContext& context, const RowBase& tooltip);
  static std::string GetBuffTooltipParamString(int slot, const SlotContext& context, const RowBase& tooltip,
                                               std::int32_t tableKey);
  static float GetBuffBaseValue(std::int32_t tableKey, const std::string& tableValue);
  static float GetSkillBaseValue(std::int32_t tableKey, const std::string& tableValue);
  static float ConvertToTooltipValueByNumType(float value, const NullableString& num);
  static std::string FinishSlot(float number, std::int32_t numKey, const NullableString& textColor,
                                std::int32_t icon, const NullableString& iconColor, bool withIcon);
  static std::string ProcessSkillTooltip(const TooltipSkill* skill, const std::string& tag);

  // Skill level values.
  static float ProcessSkillValue2(std::int32_t skillKey, std::int32_t level, const Consolidation* consolidation,
                                  const std::string& tableType, std::int32_t tableKey, const std::string& name,
                                  float number);
  static bool TryGetCPLevelUpValue(std::int32_t skillKey, std::int32_t cpNum, std::int32_t cpLevel,
                                   const std::string& tableType, std::int32_t tableKey, const std::string& name,
                                   float& number);
  static bool ProcessCPLevelValueNormalType(float& number, std::int32_t skillKey, const std::string& tableType,
                                            std::int32_t tableKey, const std::string& name, const RowBase& cpRow);
  static bool ProcessCPLevelValueReferenceSkillType(float& number, std::int32_t tableKey, const std::string& name,
                                                    const RowBase& cpRow);
  static float ProcessMonsterSkillValue(std::int32_t skillKey, std::int32_t level, std::int32_t tableKey,
                                        const std::string& name, float number);
};
