// The skill, customisation (CP), buff and item tooltips of GameStringData: a
// localised format text with the placeholders {0} to {4}, filled from the
// five slots of the tooltip template of the same key.

#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "data/strings/GameStringData.h"
#include "data/strings/GameStringTooltipData.h"
#include "data/strings/GameStringTooltipNumTypeData.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"
#include "services/SkillRowsFace.h"
#include "util/StringHelpers.h"

namespace {

// A member's text read as a number; a text that is not one is the data's
// error and reaches the caller.
float ParseNumber(const std::string& text) {
  // Spaces after the number are accepted, other trailing characters are not: 12 followed by a
  // blank gives 12, while 12a or an empty text throws.
  const char* begin = text.c_str();
  char* end = nullptr;
  const float v = std::strtof(begin, &end);
  while (end && *end == ' ') ++end;
  if (text.empty() || end == begin || *end != '\0') {
    throw std::invalid_argument("Input string was not in a correct format: " + text);
  }
  return v;
}

// False means that the row or the member is absent, and `out` is then untouched. A member that is
// there but holds no number throws instead, through ParseNumber.
bool MemberNumber(const RowBase* row, const std::string& name, float& out) {
  std::string text;
  if (!row || !row->TryGetMemberText(name, text)) return false;
  out = ParseNumber(text);
  return true;
}

// The literal word null in a table counts as no text.
bool IsNoText(const NullableString& s) { return s.IsNullOrEmpty() || s == "null"; }

}  // namespace

// What one tooltip's slots read: the skill and its level and customisations,
// or the customisation number and level, or the buff key with the server's
// values and the stack count.
struct GameStringData::SlotContext {
  std::int32_t skillKey = 0;
  std::int32_t level = 0;
  // Borrowed: the list must live until the template is assembled.
  const Consolidation* consolidation = nullptr;
  bool isMonsterSkill = false;
  std::int32_t cpNum = 0;
  std::int32_t cpLevel = 0;
  std::int32_t buffKey = 0;
  std::int32_t multiplyCount = 1;
  // When false, buff slots go straight to the tables without looking at the staging array.
  bool useStaging = false;
};


float GameStringData::ConvertToTooltipValueByNumType(float v, const NullableString& num) {
  const std::string& m = num.str();
  // Order matters, since some codes contain others: +*100 contains *100, /1000 contains /100 and
  // *-100 contains *-1, so the longer one is tested first. With +*100, 0.25 becomes 125; with
  // /1000, 1500 becomes 1.5. A text with none of the codes leaves the value alone. The search also
  // works inside a whole tag, as ProcessSkillTooltip uses it.
  if (m.find("+*100") != std::string::npos) return (v + 1) * 100;
  if (m.find("*100") != std::string::npos) return v * 100;
  if (m.find("*-100") != std::string::npos) return v * -100;
  if (m.find("/1000") != std::string::npos) return v / 1000;
  if (m.find("/100") != std::string::npos) return v / 100;
  if (m.find("/-1000") != std::string::npos) return v / -1000;
  if (m.find("*-1") != std::string::npos) return -v;
  return v;
}

std::string GameStringData::FinishSlot(float number, std::int32_t numKey, const NullableString& textColor,
                                       std::int32_t icon, const NullableString& iconColor, bool withIcon) {
  // The text grows from the inside out: number and unit, then the colour around both, then the
  // icon in front.
  std::string unit;
  // A slot whose number type has no row converts nothing and shows no unit.
  if (const auto numType = GameStringTooltipNumTypeData::Find_Single(numKey)) {
    number = ConvertToTooltipValueByNumType(number, numType->num);
    if (!IsNoText(numType->numText)) unit = Find2(numType->numText, LanguageType::MAX);
  }
  std::string text = CompositeFormat::Format("{0:0.##}{1}", {number, unit});
  if (!textColor.IsNullOrEmpty()) {
    std::string& sb = MirelUtil::_SB2();
    sb = CompositeFormat::Format("<color={0}>{1}</color>", {textColor.str(), text});
    text = sb;
  }
  if (withIcon && icon >= 1) {
    std::string& sb = MirelUtil::_SB2();
    // Icons count from 1 in the template and from 0 in the sprite index, so icon 3 becomes index
    // 2; 0 means no icon.
    sb = CompositeFormat::Format("<sprite index={0} color={1}>{2}", {icon - 1, iconColor.str(), text});
    text = sb;
  }
  return text;
}

// A missing row or an unresolved name gives 0, not an empty slot. The row's own member is tried
// first; the two service calls cover group and end-condition names that the row does not offer as
// members.
float GameStringData::GetBuffBaseValue(std::int32_t tableKey, const std::string& tableValue) {
  const auto buff = SkillRowsFace::Get().FindBuff(tableKey);
  if (!buff) return 0;
  float v = 0;
  if (MemberNumber(buff.get(), tableValue, v)) return v;
  std::int32_t i = 0;
  if (tableValue.find("buffTypeGroupValue") != std::string::npos &&
      SkillRowsFace::Get().GetBuffTypeGroupValue(*buff, tableValue, i)) {
    return static_cast<float>(i);
  }
  if (tableValue.find("buffEndCondition") != std::string::npos && tableValue.find("Value") != std::string::npos &&
      SkillRowsFace::Get().GetBuffEndConditionValue(*buff, tableValue, i)) {
    return static_cast<float>(i);
  }
  return 0;
}

float GameStringData::GetSkillBaseValue(std::int32_t tableKey, const std::string& tableValue) {
  float v = 0;
  // The found row is a temporary that lives until the end of this statement, so the raw pointer is
  // valid for the whole read.
  return MemberNumber(SkillRowsFace::Get().FindSkill_Single(tableKey).get(), tableValue, v) ? v : 0;
}

std::string GameStringData::GetSkillTooltipParamString(int slot, const SlotContext& c, const RowBase& tooltip) {
  const auto s = static_cast<const GameStringTooltipData&>(tooltip).GetSlot(slot);
  // Lower case lets BuffBase and buffbase both match, and the CP tables compare against the same
  // lower-case words.
  const std::string type = StringHelpers::Lower(s.tableType.str());
  float number = 0;
  if (type == "buffbase") number = GetBuffBaseValue(s.tableKey, s.tableValue.str());
  if (type == "skillbase") number = GetSkillBaseValue(s.tableKey, s.tableValue.str());
  // The table value is the starting point; the level tables overwrite it where they hold the same
  // key and member name.
  if (c.isMonsterSkill) {
    number = ProcessMonsterSkillValue(c.skillKey, c.level, s.tableKey, s.tableValue.str(), number);
  } else {
    number = ProcessSkillValue2(c.skillKey, c.level, c.consolidation, type, s.tableKey, s.tableValue.str(), number);
  }
  return FinishSlot(number, s.numKey, s.textColor, s.icon, s.iconColor, true);
}

std::string GameStringData::GetCPTooltipParamString(int slot, const SlotContext& c, const RowBase& tooltip) {
  const auto s = static_cast<const GameStringTooltipData&>(tooltip).GetSlot(slot);
  const std::string type = StringHelpers::Lower(s.tableType.str());
  float number = 0;
  if (type == "buffbase") number = GetBuffBaseValue(s.tableKey, s.tableValue.str());
  if (type == "skillbase") number = GetSkillBaseValue(s.tableKey, s.tableValue.str());
  // Level 0 shows the base value. On a miss `number` keeps it as well, so the result need not be
  // checked.
  if (c.cpLevel > 0) TryGetCPLevelUpValue(c.skillKey, c.cpNum, c.cpLevel, type, s.tableKey, s.tableValue.str(), number);
  return FinishSlot(number, s.numKey, s.textColor, s.icon, s.iconColor, true);
}

std::string GameStringData::GetBuffTooltipParamString(int slot, const SlotContext& c, const RowBase& tooltip,
                                                      std::int32_t tableKey) {
  const auto s = static_cast<const GameStringTooltipData&>(tooltip).GetSlot(slot);
  const std::string type = StringHelpers::Lower(s.tableType.str());
  const std::string& name = s.tableValue.str();
  float number = 0;
  // A staged server value takes precedence over the tables, whatever the slot's table type.
  // Without staging the conditional yields a null temporary that the reference keeps alive.
  const BuffInfoVariable& server = c.useStaging ? _buffInfoVariableArray[static_cast<std::size_t>(slot)] : nullptr;
  if (server) {
    // A member that cannot be found leaves the slot empty, where skill and CP slots start from 0.
    if (!MemberNumber(server.get(), name, number)) return {};
  } else if (type == "buffbase") {
    // Uses the tableKey argument, not the slot's own, because GetBuffTooltipText may have put the
    // buff's key in its place.
    if (!MemberNumber(SkillRowsFace::Get().FindBuff(tableKey).get(), name, number)) return {};
  } else if (type == "skillbase") {
    if (!MemberNumber(SkillRowsFace::Get().FindSkill_Single(tableKey).get(), name, number)) return {};
  }
  // Stacks multiply the raw value, before the number type converts it: 0.05 with 3 stacks and
  // +*100 gives 115, not 315.
  number *= static_cast<float>(c.multiplyCount);
  return FinishSlot(number, s.numKey, s.textColor, s.icon, s.iconColor, false);
}

std::string GameStringData::SlotText(SlotKind kind, int slot, const SlotContext& c, const RowBase& tooltip) {
  switch (kind) {
    case SlotKind::Skill: return GetSkillTooltipParamString(slot, c, tooltip);
    case SlotKind::CP: return GetCPTooltipParamString(slot, c, tooltip);
    default: {
      const auto s = static_cast<const GameStringTooltipData&>(tooltip).GetSlot(slot);
      return GetBuffTooltipParamString(slot, c, tooltip, s.tableKey);
    }
  }
}

std::string GameStringData::AssembleTemplate(const NullableString& key, SlotKind kind, const SlotContext& c) {
  const auto tooltip = GameStringTooltipData::Find_Single(key);
  if (!tooltip) return Find2(key, LanguageType::MAX);
  const std::string format = Find2(kind == SlotKind::Buff ? tooltip->key : key, LanguageType::MAX);
  std::vector<CompositeFormat::Arg> slots;
  for (int n = 0; n < 5; ++n) {
    // A slot without a table key still adds an empty argument, so {1} keeps meaning the second
    // slot.
    slots.emplace_back(tooltip->GetSlot(n).tableKey < 1 ? std::string() : SlotText(kind, n, c, *tooltip));
  }
  // The builder is taken only once the slots are done, because FinishSlot writes to the same one.
  std::string& sb = MirelUtil::_SB2();
  sb = CompositeFormat::Format(format, slots);
  return sb;
}

std::string GameStringData::GetSkillTooltipText(std::int32_t skill_key, std::int32_t level,
                                                const Consolidation* consolidation,
                                                const NullableString& stringTooltipKey, bool isMonsterSkill) {
  SlotContext c;
  c.skillKey = skill_key;
  c.level = level;
  c.consolidation = consolidation;
  c.isMonsterSkill = isMonsterSkill;
  return AssembleTemplate(stringTooltipKey, SlotKind::Skill, c);
}

std::string GameStringData::GetSkillTooltipText(const TooltipSkill* skill, const NullableString& stringTooltipKey) {
  if (stringTooltipKey.IsNullOrEmpty()) return {};
  // Level 0 makes ProcessSkillValue2 stop before the SP and orb tables.
  if (!skill) return GetSkillTooltipText(0, 0, nullptr, stringTooltipKey, false);
  // The context keeps only a pointer to the list, so this local has to live through the call.
  const Consolidation pairs = skill->consolidation;
  return GetSkillTooltipText(skill->key, skill->level, &pairs, stringTooltipKey, false);
}

std::string GameStringData::GetSkillDataPropertyValue(const NullableString& propertyStr, std::int32_t baseSkillKey,
                                                      std::int32_t skillCpNum) {
  std::string& sb = MirelUtil::_SB();
  // The number takes two digits: cpToolTipValue and 2 give cpToolTipValue02.
  sb = CompositeFormat::Format("{0}{1:00}", {propertyStr.str(), skillCpNum});
  const std::string name = sb;
  const auto skill = SkillRowsFace::Get().FindSkill_Single(baseSkillKey);
  std::string text;
  if (!skill || !skill->TryGetMemberText(name, text) || text.empty() || text == "null") return {};
  return text;
}

std::string GameStringData::GetCPTooltipText(std::int32_t skillKey, std::int32_t skillCpNum,
                                             std::int32_t skillCpLevel) {
  // The skill row names the tooltip by CP number; a skill without one for this number gets an
  // empty text.
  const std::string key = GetSkillDataPropertyValue("cpToolTipValue", skillKey, skillCpNum);
  if (key.empty()) return {};
  SlotContext c;
  c.skillKey = skillKey;
  c.cpNum = skillCpNum;
  c.cpLevel = skillCpLevel;
  return AssembleTemplate(key, SlotKind::CP, c);
}

std::string GameStringData::GetItemTooltipText(const NullableString& stringTooltipKey) {
  SlotContext c;
  // Items share the buff path, with no server values and a count of 1, so a slot reads the row
  // that its own table key names.
  return AssembleTemplate(stringTooltipKey, SlotKind::Buff, c);
}

std::string GameStringData::GetBuffTooltipText(std::int32_t buffKey,
                                               const std::vector<BuffInfoVariable>* lstBuffInfoVariable,
                                               std::int32_t multiplyCount) {
  std::string key, format;
  return GetBuffTooltipText(buffKey, key, format, lstBuffInfoVariable, multiplyCount);
}

std::string GameStringData::GetBuffTooltipText(std::int32_t buffKey, std::string& getContextStrKey,
                                               std::string& getContextStr,
                                               const std::vector<BuffInfoVariable>* lstBuffInfoVariable,
                                               std::int32_t multiplyCount) {
  // Emptied first because the early returns leave them so: they are filled only when a tooltip
  // template is found. Then they hold its key and the format before its slots are filled.
  getContextStrKey.clear();
  getContextStr.clear();
  const auto buff = SkillRowsFace::Get().FindBuff(buffKey);
  double actKey = 0;
  // The way to the template runs from the buff row through buffActKey to the act row, whose
  // abnormalInfo is the template key.
  if (!buff || !buff->TryGetMemberNumber("buffActKey", actKey)) return {};
  const auto act = SkillRowsFace::Get().FindBuffAct(static_cast<std::int32_t>(actKey));
  std::string abnormalInfo;
  if (!act || !act->TryGetMemberText("abnormalInfo", abnormalInfo)) return {};
  const auto tooltip = GameStringTooltipData::Find_Single(abnormalInfo);
  if (!tooltip) return Find2(abnormalInfo, LanguageType::MAX);
  const std::string format = Find2(tooltip->key, LanguageType::MAX);
  getContextStrKey = tooltip->key.str();
  getContextStr = format;

  // The staging entries are emptied whatever happens while the slots are read.
  struct StagingScope {
    // Reading a slot can throw, through ParseNumber. Values left behind would show up in a later
    // tooltip with a shorter list, as staging overwrites just the entries it is given.
    ~StagingScope() { _buffInfoVariableArray.fill(nullptr); }
  } staging;
  if (lstBuffInfoVariable) {
    // Entry i belongs to slot i; entries after the fifth are dropped.
    for (std::size_t i = 0; i < lstBuffInfoVariable->size() && i < _buffInfoVariableArray.size(); ++i) {
      _buffInfoVariableArray[i] = (*lstBuffInfoVariable)[i];
    }
  }
  SlotContext c;
  c.buffKey = buffKey;
  c.multiplyCount = multiplyCount;
  c.useStaging = true;
  std::vector<CompositeFormat::Arg> slots;
  for (int n = 0; n < 5; ++n) {
    const std::int32_t slotKey = tooltip->GetSlot(n).tableKey;
    // Here a slot without a table key reads the tooltip's own buff, whereas AssembleTemplate
    // leaves such a slot empty. For buff 501, slot keys 0 and 77 lead to rows 501 and 77.
    slots.emplace_back(GetBuffTooltipParamString(n, c, *tooltip, slotKey < 1 ? buffKey : slotKey));
  }
  std::string& sb = MirelUtil::_SB2();
  sb = CompositeFormat::Format(format, slots);
  return sb;
}

std::string GameStringData::ProcessSkillTooltip(const TooltipSkill* skill, const std::string& tag) {
  static const std::regex kRuns("[a-zA-Z0-9]+");
  std::vector<std::string> runs;
  for (auto it = std::sregex_iterator(tag.begin(), tag.end(), kRuns); it != std::sregex_iterator(); ++it) {
    runs.push_back(it->str());
  }
  // The runs are the table word, the row key and the member name: a tag like
  // {buffBase:1201:buffValue01:*100} gives buffBase, 1201, buffValue01 and 100. Whatever is not a
  // letter or digit separates, so a member name with an underscore would be cut there.
  if (runs.size() < 3) throw std::invalid_argument("Input string was not in a correct format: " + tag);
  char* end = nullptr;
  const long rowKey = std::strtol(runs[1].c_str(), &end, 10);
  if (*end != '\0') throw std::invalid_argument("Input string was not in a correct format: " + tag);
  const std::string& name = runs[2];
  const std::int32_t key = static_cast<std::int32_t>(rowKey);

  auto valueOf = [&](const RowBase* row) -> std::string {
    float number = 0;
    if (!MemberNumber(row, name, number)) return {};
    if (skill && skill->level >= 1) {
      // The same SP override as in ProcessSkillValue2, but without CP or orb rows.
      if (const auto sp = SkillRowsFace::Get().FindSPControlLevel(skill->key, skill->level, key, key, name, name)) {
        std::string column;
        double v = 0;
        if (sp->TryGetMemberText("spColumnName01", column) && column == name && sp->TryGetMemberNumber("spValue01", v)) {
          number = static_cast<float>(v);
        } else if (sp->TryGetMemberText("spColumnName02", column) && column == name &&
                   sp->TryGetMemberNumber("spValue02", v)) {
          number = static_cast<float>(v);
        }
        SkillRowsFace::Get().ReleaseSPControlLevel(sp);
      }
    }
    // The whole tag serves as the conversion code, so *100 in it scales the number.
    number = ConvertToTooltipValueByNumType(number, tag);
    return CompositeFormat::Format("{0:0.##}", {number});
  };
  std::string value;
  if (tag.find("buffBase") != std::string::npos) {
    value = valueOf(SkillRowsFace::Get().FindBuff(key).get());
    if (value.empty()) return value;
  }
  if (tag.find("skillBase") != std::string::npos) {
    value = valueOf(SkillRowsFace::Get().FindSkill_Single(key).get());
  }
  return value;
}

std::string GameStringData::GetSkillTooltipOld(const TooltipSkill* skill, const NullableString& org) {
  if (org.IsNullOrEmpty()) return {};
  std::string text = org.str();
  for (const char* word : {"{buffBase", "{skillBase"}) {
    // Each round removes a tag, and the loop ends because a value is a formatted number or empty
    // and so brings in no new one.
    while (true) {
      const std::size_t open = text.find(word);
      if (open == std::string::npos) break;
      const std::size_t close = text.find('}', open);
      if (close == std::string::npos) throw std::invalid_argument("Input string was not in a correct format: " + text);
      const std::string tag = text.substr(open, close + 1 - open);
      const std::string value = ProcessSkillTooltip(skill, tag);
      std::string out;
      std::size_t pos = 0;
      // Repeated copies of the tag go in one round; an empty value simply removes them.
      for (std::size_t at; (at = text.find(tag, pos)) != std::string::npos; pos = at + tag.size()) {
        out.append(text, pos, at - pos);
        out += value;
      }
      out.append(text, pos, std::string::npos);
      text = std::move(out);
    }
  }
  return text;
}
