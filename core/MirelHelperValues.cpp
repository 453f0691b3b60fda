// The value mappings and small utilities of MirelHelper.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/MirelHelper.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GameBuffTypeData.h"
#include "data/rows/GameDimensionData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/RowKeys.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"

namespace {

// The count goes to the formatter as a double, which holds whole numbers exactly up to 2^53.
std::string FormatOne(const std::string& format, std::int64_t value) {
  return CompositeFormat::Format(format, {static_cast<double>(value)});
}

}  // namespace

std::string MirelHelper::GetRarityTableStringByRarityCode(int rarity) { return RowKeys::RarityName(rarity); }

int MirelHelper::GetRarityNumByRarityStr(const std::string* rarity) {
  return rarity ? RowKeys::RarityNumber(*rarity) : 0;
}

int MirelHelper::GetSMStoneRarityNum(const std::string* rarity) {
  return rarity ? RowKeys::SoulStoneRarityNumber(*rarity) : 0;
}

// The range check protects the index: rarity 1 reads the first key and 6 the last.
std::string MirelHelper::ItemRarityToString(int rarity) {
  static const char* kKeys[] = {"comn_normal", "comn_magic", "comn_unique", "comn_hero", "comn_legend", "comn_mythic"};
  if (rarity < 1 || rarity > 6) return "unknown";
  return StringsFace::Text(kKeys[rarity - 1]);
}

// Grades 5 and 6 have no text and give an empty string, like any other unknown grade.
std::string MirelHelper::GetMonsterGradeStr(int grade) {
  switch (grade) {
    case 1: return StringsFace::Text("monster_Grade_normal");
    case 2: return StringsFace::Text("monster_Grade_elite");
    case 3: return StringsFace::Text("monster_Grade_boss");
    case 4: return StringsFace::Text("monster_Grade_leader");
    case 7: return StringsFace::Text("monster_Grade_unique");
    default: return "";
  }
}

// Folds the grades into 1 to 3 in place: 4 becomes 2 and 7 becomes 3. When it returns false, the
// caller's value is unchanged.
bool MirelHelper::CheckMonsterGrade(int& monsterGrade) {
  if (monsterGrade == 4) monsterGrade = 2;
  else if (monsterGrade == 7) monsterGrade = 3;
  else if (monsterGrade < 1 || monsterGrade > 3) return false;
  return true;
}

// Status 1 has no case of its own and reads as smUI_nothing, together with unknown values.
std::string MirelHelper::GetQuestStatusString(int status) {
  switch (status) {
    case 0: return StringsFace::Text("Quest_acceptPossible");
    case 2: return StringsFace::Text("Quest_InProgress");
    case 3: return StringsFace::Text("Quest_endPossible");
    case 4: return StringsFace::Text("Quest_Fail");
    case 5: return StringsFace::Text("Quest_close");
    case 6: return StringsFace::Text("quest_impossible");
    case -1: return StringsFace::Text("Quest_activatePossible");
    default: return StringsFace::Text("smUI_nothing");
  }
}

std::string MirelHelper::GetFulfillQuestGrade(int grade) {
  switch (grade) {
    case 1: return "S";
    case 2: return "A";
    case 3: return "B";
    case 4: return "C";
    default: return "F";
  }
}

std::string MirelHelper::GetSkillSectionText(int section) {
  switch (section) {
    case 1: return StringsFace::TextByCache("smUI_ActiveSkill");
    case 2:
    case 3: return StringsFace::TextByCache("skUI_skTabPassive");
    case 4: return StringsFace::TextByCache("smUI_Natk");
    case 5: return StringsFace::TextByCache("smUI_summonSkill");
    default: return "";
  }
}

// Matches exact lower-case names, so "Fire" gives 0, the same as null or an unknown element. Two
// pairs of names share a number: water with ice, and wind with nature.
int MirelHelper::GetAttributeIndex(const std::string* elementType) {
  if (!elementType) return 0;
  const std::string& e = *elementType;
  if (e == "fire") return 1;
  if (e == "water" || e == "ice") return 2;
  if (e == "wind" || e == "nature") return 3;
  if (e == "light") return 4;
  if (e == "dark") return 5;
  return 0;
}

int MirelHelper::GetOpposition(const std::string* elementType) { return GetAttributeIndex(elementType); }

// Two types are the same when they are equal or when one is the other with a single 'c' in front,
// in either order: "sword" matches "csword" but neither "xsword" nor "ccsword". Two nulls match;
// one null does not.
bool MirelHelper::CheckSameEquipmentItemType(const std::string* source, const std::string* target) {
  if (!source || !target) return source == target;
  if (*source == *target) return true;
  const std::string& longer = source->size() > target->size() ? *source : *target;
  const std::string& shorter = source->size() > target->size() ? *target : *source;
  // From here on longer has at least one character, so reading longer[0] is valid. Different texts
  // of equal length also end here.
  if (longer.size() != shorter.size() + 1) return false;
  return longer[0] == 'c' && longer.compare(1, std::string::npos, shorter) == 0;
}

// Adds up what the item's use skills give: flat buffs by their value, rate buffs as a share of the
// player's maximum fullness. A missing item, player or type row gives 0, while a missing skill or
// buff row only drops its own part.
std::int64_t MirelHelper::GetItemFullness(const GameItemData* itemData) {
  if (!itemData) return 0;
  const std::optional<float> maxFullness = ActorsFace::Get().ControlActorMaxFullness();
  if (!maxFullness) return 0;
  // FindSingle hands out one shared row: keep each key before the next look-up.
  const auto flat = GameBuffTypeData::FindSingle("FullnessExp");
  if (!flat) return 0;
  const std::int32_t flatType = flat->key;
  const auto rate = GameBuffTypeData::FindSingle("FullnessExpRate");
  if (!rate) return 0;
  const std::int32_t rateType = rate->key;
  double fullness = 0.0;
  for (const std::int32_t skillKey : itemData->GetUseItemSkillList()) {
    const auto skill = GameSkillData::Find(skillKey);
    if (!skill) continue;
    for (const std::int32_t buffKey : skill->GetBuffBaseSelfKeyList()) {
      const auto buff = GameBuffData::Find(buffKey);
      if (!buff) continue;
      if (buff->buffType == flatType) fullness += buff->buffTypeValue01;
      if (buff->buffType == rateType) fullness += buff->buffTypeValue01 * *maxFullness;
    }
  }
  // The fraction is cut once, after the sum: 12.5 + 37.5 + 7 gives 57, whereas cutting each part
  // first would give 56.
  return static_cast<std::int64_t>(fullness);
}

// Tells how long ago timeStamp (Unix seconds, UTC) was, in the largest whole unit. 90000 seconds
// is past one day of 86400 and reads as 1 day; 7200 reads as 2 hours. Less than a minute, or a
// time still to come, gives the "few minutes" text.
std::string MirelHelper::GetPassDayHourMinute(std::int64_t timeStamp) {
  const DateTime base = DateTime::UnixEpoch(DateTime::Kind::Utc).AddSeconds(static_cast<double>(timeStamp));
  const CountdownText::Span passed = CountdownText::Split((DateTime::UtcNow() - base).TotalSeconds());
  // The units are tested from large to small. totalHours and totalMinutes cover the whole span, so
  // tested first they would also claim spans of several days.
  if (passed.days >= 1) return FormatOne(StringsFace::Text("friendUI_OffLine_days"), passed.days);
  if (passed.totalHours >= 1) return FormatOne(StringsFace::Text("friendUI_OffLine_hours"), passed.totalHours);
  if (passed.totalMinutes >= 1) return FormatOne(StringsFace::Text("friendUI_OffLine_minute"), passed.totalMinutes);
  return StringsFace::Text("friendUI_OffLine_few_minute");
}

// The parent is compared before its descendants, so it wins over a child of the same name.
engine::SceneObject* MirelHelper::FindObject(engine::SceneObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  if (parent->name() == name) return parent;
  engine::Transform* found = parent->transform()->FindDeep(name);
  return found ? found->sceneObject() : nullptr;
}

// Whole seconds since the Unix epoch, with ten million ticks to a second. The ticks are used as
// they stand, without a time zone conversion.
std::int64_t MirelHelper::TotalSeconds(DateTime dateTime) {
  return (dateTime.Ticks() - DateTime::UnixEpoch(DateTime::Kind::Utc).Ticks()) / 10'000'000;
}

// No value means that the dimension has no row; GetDimensionName turns that into an empty name.
std::optional<std::string> MirelHelper::DimensionAbbreviationKey(int dimension) {
  const GameDimensionData::ConstPtr row = GameDimensionData::Find(dimension);
  if (!row) return std::nullopt;
  return row->abbreviation.str();
}

// The text is cached in the language of the first look-up, and this method does not notice a later
// change; GetDimensionNickName does. A missing row is not cached, so it is looked up again next
// time.
std::string MirelHelper::GetDimensionName(int dimension) {
  auto it = _dicDimensionName.find(dimension);
  if (it != _dicDimensionName.end()) return it->second;
  std::optional<std::string> key = DimensionAbbreviationKey(dimension);
  if (!key) return "";
  return _dicDimensionName[dimension] = StringsFace::Text(*key);
}

std::string MirelHelper::GetDimensionNickName(int dimension, const std::string& nickName) {
  // Names cached under another language must go before the look-up below, or the old text would be
  // returned. A stored type of 6 keeps the cache.
  if (_dimensionLanguageType != 6 && _dimensionLanguageType != CurrentLanguageType) _dicDimensionName.clear();
  _dimensionLanguageType = CurrentLanguageType;
  const std::string name = GetDimensionName(dimension);
  return name.empty() ? nickName : fmt::format("{} {}", name, nickName);
}

std::uint32_t MirelHelper::ColorToUInt32(engine::Color c) {
  const auto byte = [](float v) { return static_cast<std::uint32_t>(static_cast<int>(v * 255.0f)) & 0xFF; };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

engine::Color MirelHelper::UInt32ToColor(std::uint32_t v) {
  return {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
          static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}

int MirelHelper::UInt32ToAInt(std::uint32_t v) { return static_cast<int>(v & 0xFF); }

std::string MirelHelper::ColorToHex(engine::Color32 c, bool addHash) {
  return fmt::format("{}{:02X}{:02X}{:02X}{:02X}", addHash ? "#" : "", c.r, c.g, c.b, c.a);
}

// Text that cannot be parsed gives a fully transparent black, which looks the same as a valid
// "#00000000".
engine::Color32 MirelHelper::HexToColor(std::string_view hex) {
  engine::Color c;
  return engine::Color::TryParseHtml(hex, c) ? engine::Color32(c) : engine::Color32(0, 0, 0, 0);
}

// Sums the scaled frame time, so the wait stands still while the time scale is 0. The current
// frame's time is added before the first suspension, and a target of 0 or less ends without
// waiting for a frame.
engine::Routine MirelHelper::WaitForSeconds(float seconds) {
  const float target = seconds;
  float elapsed = 0.0f;
  while (target > elapsed) {
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

engine::Routine MirelHelper::WaitForMilliSeconds(int ms) { return WaitForSeconds(static_cast<float>(ms) * 0.001f); }

// Both ends of each range belong to it, and the order of the ranges does not matter. The gaps at
// 0xD7 and 0xF7 keep out the multiplication and division signs, which lie among the accented
// letters.
bool MirelHelper::IsAllowedNameCharacter(char32_t c) {
  static constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x30, 0x39},     {0x41, 0x5A},     {0x61, 0x7A},     {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x17F},
      {0x400, 0x4FF},   {0x900, 0x97F},   {0xE00, 0xE3E},   {0xE40, 0xE7F},   {0x1100, 0x11FF}, {0x1E00, 0x1EFF},
      {0x3040, 0x30FF}, {0x3130, 0x318F}, {0x4E00, 0x9FBF}, {0xAC00, 0xD7A3},
  };
  return std::any_of(std::begin(kRanges), std::end(kRanges),
                     [c](const auto& r) { return c >= r.first && c <= r.second; });
}

// Copies the allowed characters to result in their order and returns true when nothing was
// dropped, as with an empty input. result must not be the same string as input, because it is
// cleared before input is read.
bool MirelHelper::FilteringUserInputWithAllowedCharacters(const std::string& input, std::string& result,
                                                          bool useInvaildMsg) {
  result.clear();
  for (std::size_t i = 0; i < input.size();) {
    const std::size_t start = i;
    // Next moves i past one whole character, so the bytes from start to i are kept or dropped
    // together and a multi-byte character is never split.
    if (IsAllowedNameCharacter(engine::Utf8::Next(input, i))) result.append(input, start, i - start);
  }
  if (result == input) return true;
  if (useInvaildMsg) HudFace::Get().OpenTopMessage(StringsFace::Text("comn_FailMsg_chat"), 3.0f, 100);
  return false;
}
