// MirelUtil: colours, hex texts and game-rule mappings.
#include <cstdint>
#include <string>
#include <vector>

#include "util/CompositeFormat.h"
#include "services/StringsFace.h"
#include "util/MirelUtil.h"
#include "services/ContentRowsFace.h"
#include "util/StringHelpers.h"

using engine::Color;

namespace {

// Zero means "not read yet" for each slot, so a result that is itself zero is looked up again on
// the next call.
struct Caches {
  Color positive{0, 0, 0, 0};
  Color negative{0, 0, 0, 0};
  float rescueMaxTime = 0.0f;
};
Caches& Cached() {
  static Caches caches;
  return caches;
}

// Sums squares, so it holds only when every channel is within 1e-5 of zero. Opaque black sums to 1
// and counts as set.
bool IsEmptyColor(const Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

// Channel x 255, truncated toward zero, as a 32-bit value.
std::uint32_t Channel(float v) {
  double scaled = static_cast<double>(v) * 255.0;
  // Written as a negated range test so that NaN fails it too and gives 0; casting such a value to
  // an integer would be undefined.
  if (!(scaled > -2147483648.0 && scaled < 2147483648.0)) return 0;
  // Going through the signed type keeps negatives defined: -1.0 becomes -255, or 0xFFFFFF01.
  // Nothing is clamped here, so callers mask or shift down to the low byte.
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled));
}

// Fills the slot on first use and returns a copy. The fallback is stored as well, so a text that
// does not parse is not read again until ResetCaches.
Color CountColor(Color& slot, const char* key, Color fallback) {
  if (IsEmptyColor(slot)) {
    // The stored text carries no '#': "00FF00FF" is parsed as "#00FF00FF".
    slot = MirelUtil::ToColor("#" + ContentRowsFace::Get().GetValueStringByKeystring(key), fallback);
  }
  return slot;
}

struct ChatRow {
  const char* dark;
  const char* bright;
  const char* label;
};
// Indexed by the number of ChatSpeakType, so the row order must follow that enum. The 0 to 9
// checks in both chat getters must change together with the row count.
const ChatRow kChat[] = {
    {"#FFFFFF", "#666666", "chat_ui_cat_normal"},    {"#FFAD00", "#FF7B00", "chat_ui_cat_world"},
    {"#D2B4FF", "#7626F1", "chat_ui_cat_open"},      {"#72FF00", "#30D200", "chat_ui_cat_dimension"},
    {"#B3CF3A", "#709A14", "ordeal_UI_alliance"},    {"#5DFDFF", "#00BCD9", "chat_ui_cat_party"},
    {"#FF91D9", "#FF5FCA", "chat_ui_cat_whisper"},   {"#FFFA00", "#E9C900", "chat_ui_cat_guild"},
    {"#C8C8C8", "#828282", "chat_ui_cat_system"},    {"#FF5F5D", "#E23A0E", "chat_ui_cat_noti"},
};

// Text that is absent or is no tower key gives 0, but a key whose field is not a number throws.
// "ttower_2_1001_15" splits into four parts: field 2 is 1001 and field 3 is 15.
int TowerNumber(MirelUtil::OptText str, std::size_t field) {
  if (!str || str->empty() || str->find("ttower_") == std::string_view::npos) return 0;
  auto parts = StringHelpers::Split(*str, '_');
  // All four parts are required even for field 2, so "ttower_2_1001" gives 0, not 1001.
  if (parts.size() <= 3) return 0;
  const std::string& text = parts[field];
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi stops at the first odd character, so "15x" uses 2 of 3 and is refused. Empty text needs
  // its own test because there used and size are both 0.
  if (text.empty() || used != text.size())
    throw std::invalid_argument("tower floor key field is not a number: " + std::string(*str));
  return value;
}

}  // namespace

// Red is the top byte and alpha the lowest: 0xFF000080 gives red 1 and alpha 128/255, about 0.502.
Color MirelUtil::ToColor(std::uint32_t hexVal) {
  return Color(static_cast<float>((hexVal >> 24) & 0xFF) / 255.0f, static_cast<float>((hexVal >> 16) & 0xFF) / 255.0f,
               static_cast<float>((hexVal >> 8) & 0xFF) / 255.0f, static_cast<float>(hexVal & 0xFF) / 255.0f);
}

std::uint32_t MirelUtil::ToHex(const Color& c) {
  // Red needs no mask because the shift by 24 drops its higher bits; the other channels would
  // spill into their neighbours without one.
  return (Channel(c.r) << 24) | ((Channel(c.g) & 0xFF) << 16) | ((Channel(c.b) & 0xFF) << 8) | (Channel(c.a) & 0xFF);
}

std::string MirelUtil::HexConverter(const Color& c) {
  // Nothing is cleared here, so the result relies on _SB2() handing out an empty buffer. The
  // return copies the text out.
  std::string& sb = _SB2();
  sb.append(CompositeFormat::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", {Channel(c.r) & 0xFF, Channel(c.g) & 0xFF,
                                                            Channel(c.b) & 0xFF, Channel(c.a) & 0xFF}));
  return sb;
}

Color MirelUtil::ToColor(std::string_view hex, const Color& otherwise) {
  Color c = otherwise;
  // On failure the untouched argument is returned, so it does not matter what the parser left in
  // c.
  return Color::TryParseHtml(hex, c) ? c : otherwise;
}

Color MirelUtil::GetPositiveCountColor() { return CountColor(Cached().positive, "count_color_positive", Color(0, 1, 0, 1)); }
Color MirelUtil::GetNegativeCountColor() { return CountColor(Cached().negative, "count_color_negative", Color(1, 0, 0, 1)); }

Color MirelUtil::GetGradeColor(int rarity) {
  switch (rarity) {
    case 1: return Color(0.40f, 0.40f, 0.40f, 1);
    case 2: return Color(0.40f, 0.77f, 0.06f, 1);
    case 3: return Color(0.46f, 0.48f, 1.00f, 1);
    case 4: return Color(0.80f, 0.41f, 1.00f, 1);
    case 5: return Color(1.00f, 0.65f, 0.07f, 1);
    case 6: return Color(0.96f, 0.094f, 0.258f, 1);
    default: return Color(0, 0, 0, 1);
  }
}

Color MirelUtil::GetChatSpeakTypeColor(int chatType, ChatSpeakType speakType, ChattingColorToneType toneType) {
  // A SYSTEM chat type overrides speakType, so a system message sent as WORLD still gets the
  // SYSTEM row.
  int channel = chatType == static_cast<int>(ChatType::SYSTEM) ? static_cast<int>(ChatSpeakType::SYSTEM)
                                                               : static_cast<int>(speakType);
  if (channel < 0 || channel > 9) return Color(1, 1, 1, 1);
  const ChatRow& row = kChat[channel];
  return ToColor(toneType == ChattingColorToneType::Bright ? row.bright : row.dark);
}

std::string MirelUtil::GetChatSpeakText(int chatType, ChatSpeakType speakType) {
  // The label differs from the colour here: system chat shows the "noti" text while its colour
  // comes from the SYSTEM row.
  if (chatType == static_cast<int>(ChatType::SYSTEM)) return StringsFace::Text("chat_ui_cat_noti");
  int channel = static_cast<int>(speakType);
  if (channel < 0 || channel > 9) return "CategoryName NOT FOUND ";
  return StringsFace::Text(kChat[channel].label);
}

// An unknown level gives an empty text, which does not parse, so the result is the default colour
// of ToColor.
Color MirelUtil::GetNatureColor(int nature_lv) { return ToColor(GetNatureColorStr(nature_lv)); }

std::string MirelUtil::GetNatureColorStr(int nature_lv) {
  auto row = ContentRowsFace::Get().FindNature(nature_lv);
  return row ? row->nature_color : std::string();
}

std::string MirelUtil::GetNatureStr(int nature_lv) {
  auto row = ContentRowsFace::Get().FindNature(nature_lv);
  return row ? StringsFace::Text(row->nature_string) : std::string();
}

// Matching is exact and case-sensitive, so "Smile" gives Default. Both spellings of surprise are
// accepted.
EmotionType MirelUtil::GetEmotionType(std::string_view e) {
  if (e == "smile") return EmotionType::Smile;
  if (e == "laugh") return EmotionType::Laugh;
  if (e == "angry") return EmotionType::Angry;
  if (e == "cry") return EmotionType::Cry;
  if (e == "suprize" || e == "surprise") return EmotionType::Surprize;
  if (e == "affection") return EmotionType::Affection;
  if (e == "sweat") return EmotionType::Sweat;
  if (e == "stun") return EmotionType::Stun;
  return EmotionType::Default;
}

bool MirelUtil::IsSameAreaType(StageType s, MirelAreaType a) {
  return (s == StageType::FIELD && a == MirelAreaType::Field) || (s == StageType::DUNGEON && a == MirelAreaType::Tower) ||
         (s == StageType::UNION && a == MirelAreaType::Union);
}

StageType MirelUtil::AreaToStage(MirelAreaType a) {
  switch (a) {
    case MirelAreaType::Union: return StageType::UNION;
    case MirelAreaType::Field: return StageType::FIELD;
    case MirelAreaType::Tower: return StageType::DUNGEON;
    // Areas without a stage of their own, such as World, land here; IsSameAreaType has no pair for
    // POCKET.
    default: return StageType::POCKET;
  }
}

SkillSlotType MirelUtil::SummonSkillTypeToSlotType(int type) {
  switch (type) {
    case 0: return SkillSlotType::SummonSpawnSkill;
    case 1: return SkillSlotType::Groggy;
    case 2: return SkillSlotType::SummonActiveSkill;
    default: return SkillSlotType::None;
  }
}

int MirelUtil::GetTTowerKeyFromTTowerStr(OptText str) { return TowerNumber(str, 2); }
int MirelUtil::GetFloorFromTTowerStr(OptText str) { return TowerNumber(str, 3); }

// Turns the exception for a malformed key into 0, the same answer as for text that is no tower
// key.
int MirelUtil::TowerKeyOfCapsule(OptText str) {
  try {
    return GetTTowerKeyFromTTowerStr(str);
  } catch (const std::exception&) {
    return 0;
  }
}

std::string MirelUtil::GetCUIDToCapsuleType(OptText str) {
  if (!str || str->find("ttower_") == std::string_view::npos) return {};
  auto parts = StringHelpers::Split(*str, '_');
  // Two parts are enough here, and the part is returned as text with no number check.
  return parts.size() < 2 ? std::string() : parts[1];
}

float MirelUtil::GetPCRescueTotalTime() {
  float& cached = Cached().rescueMaxTime;
  // The row holds milliseconds: 30000 becomes 30 seconds. A result of zero or less is not kept as
  // final, so a row that arrives later is still picked up.
  if (cached <= 0.0f) cached = static_cast<float>(ContentRowsFace::Get().GetValueById(84)) * 0.001f;
  return cached;
}

// Moves the value away from zero by addWeight: 3 and 2 give 5, -3 and 2 give -5. Zero has no
// direction and stays 0.
int MirelUtil::AddWeight(int value, int addWeight) {
  if (value < 0) return value - addWeight;
  if (value > 0) return value + addWeight;
  return 0;
}

void MirelUtil::ResetCaches() {
  Cached() = Caches{};
  ResetTimeCaches();
}
