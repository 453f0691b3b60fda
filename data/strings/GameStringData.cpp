/*
 * Turns string keys into localised text and expands key tags inside server texts. The public
 * finders lead to LookupText, which settles the language, hashes the key, asks that language's
 * table and builds a marker when there is no text. ParseStringData repeats such lookups until no
 * tag is left or a limit stops it. ChangeLanguage sets the shared current language that lookups
 * without an explicit language use, so it has to run before texts are read in a new language.
 */
#include "data/strings/GameStringData.h"

#include <set>
#include <string_view>
#include <utility>

#include "data/store/LegacyStringHash.h"
#include "data/strings/GameStringData_Brpt.h"
#include "data/strings/GameStringData_Chn.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/strings/GameStringData_Jpn.h"
#include "data/strings/GameStringData_Kor.h"
#include "data/strings/GameStringData_Twn.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/Log.h"
#include "engine/core/ResettingState.h"
#include "services/ClientCoreFace.h"
#include "services/UIFrameworkFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kTag = "GameStringData";
constexpr std::string_view kOpener = "<string key=\"";
constexpr std::string_view kCloser = "\"/>";
// Server texts may nest tags; a text that reaches itself through its tags
// would otherwise expand without end.
constexpr int kMaxTagPasses = 64;
constexpr std::size_t kMaxExpandedLength = 256 * 1024;

// Inserted text is not searched again in the same call, and `from` must not be empty, since the
// scan would then never advance.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t at = text.find(from, pos);
    if (at == std::string::npos) break;
    out.append(text, pos, at - pos);
    out.append(to);
    pos = at + from.size();
  }
  out.append(text, pos, std::string::npos);
  text = std::move(out);
}

}  // namespace

// Until ChangeLanguage runs this is MAX, which the switch in LookupText sends to the English
// table.
LanguageType GameStringData::_currentLanguage = LanguageType::MAX;
std::array<BuffInfoVariable, 5> GameStringData::_buffInfoVariableArray{};

GameStringData::Lookup GameStringData::LookupText(const NullableString& key, LanguageType languageType) {
  // An absent or empty key gives an empty text and does not count as a miss.
  if (key.IsNullOrEmpty()) return {std::string(), false};
  if (languageType == LanguageType::MAX) languageType = _currentLanguage;
  const std::int32_t hash = LegacyStringHash::Get(key.str());
  NullableString text;
  switch (languageType) {
    case LanguageType::KOR: text = GameStringData_Kor::Find(hash); break;
    case LanguageType::JPN: text = GameStringData_Jpn::Find(hash); break;
    case LanguageType::CHN: text = GameStringData_Chn::Find(hash); break;
    case LanguageType::TWN: text = GameStringData_Twn::Find(hash); break;
    case LanguageType::BRPT: text = GameStringData_Brpt::Find(hash); break;
    default: text = GameStringData_Eng::Find(hash); break;
  }
  // Only a null result is a miss; an entry whose text is empty is returned as it is.
  if (!text.IsNull()) return {text.str(), false};
  // Each key the tables lack is said once a run.
  struct LoggedMisses {
    std::set<std::pair<std::int32_t, LanguageType>> keys;
  };
  if (engine::ResettingState<LoggedMisses>().keys.emplace(hash, languageType).second) {
    engine::Log::Warning(kTag, "[GameStringData] no text for \"{}\" in language {}", key.str(),
                         static_cast<int>(languageType));
  }
  // The marker is appended without clearing, so _SB3 has to hand over an empty string.
  std::string& marker = MirelUtil::_SB3();
  marker += kMissPrefix;
  marker += key.str();
  return {marker, true};
}

std::string GameStringData::Find_LanguageDB(const NullableString& key, LanguageType languageType) {
  return LookupText(key, languageType).text;
}

std::string GameStringData::Find2(const NullableString& key, LanguageType languageType) {
  return Find_LanguageDB(key, languageType);
}

std::string GameStringData::FindByCache(const NullableString& key) { return Find2(key, LanguageType::MAX); }

std::string GameStringData::FindNoCache(const NullableString& key, LanguageType languageType) {
  return Find_LanguageDB(key, languageType);
}

std::string GameStringData::Find2(const NullableString& key, bool& isSuccess) {
  Lookup result = LookupText(key, LanguageType::MAX);
  isSuccess = !result.missed;
  return std::move(result.text);
}

void GameStringData::ChangeLanguage(LanguageType lang) {
  // The font fallback is touched only on a real change and reads _languageTag at that moment, so
  // the tag must be set first; the client core is told on every call.
  if (lang != _currentLanguage) {
    _currentLanguage = lang;
    UIFrameworkFace::Get().SetFallbackPriorityByName(kFontAssetName, MirelLanguageSetting::_languageTag.str());
  }
  ClientCoreFace::Get().SetCurrentLanguageType(static_cast<int>(lang));
}

std::string GameStringData::ParseStringData(const NullableString& org) {
  if (org.IsNullOrEmpty()) return {};
  std::string text = org.str();
  int passes = 0;
  // A pass resolves one distinct tag wherever it stands; a tag that the inserted text brings along
  // is met by a later pass.
  while (text.find(kOpener) != std::string::npos && text.find(kCloser) != std::string::npos) {
    if (++passes > kMaxTagPasses || text.size() > kMaxExpandedLength) {
      engine::Log::Warning(kTag, "[GameStringData] Parse stopped: string tags do not end : {}", org.str());
      return text;
    }
    const std::size_t open = text.find(kOpener);
    const std::size_t close = text.find(kCloser, open);
    // The second test catches a closer that begins on the opener's own last quote: the opener is
    // 13 characters long, so with open at 0 such a closer is found at 12. The original text is
    // then returned, without the replacements made so far.
    if (close == std::string::npos || close < open + kOpener.size()) {
      engine::Log::Error(kTag, "[GameStringData] Parse Error : ");
      return org.str();
    }
    const std::string key = text.substr(open + kOpener.size(), close - open - kOpener.size());
    const std::string tag = text.substr(open, close + kCloser.size() - open);
    ReplaceAll(text, tag, Find2(key, LanguageType::MAX));
  }
  return text;
}

std::string GameStringData::GetDayString(int day) {
  // Sunday is both 0 and 7, so either numbering of the week works; 3 gives common_wednesday.
  static constexpr const char* kDays[] = {"common_sunday",   "common_monday", "common_tuesday", "common_wednesday",
                                          "common_thursday", "common_friday", "common_saturday", "common_sunday"};
  if (day < 0 || day > 7) return {};
  return Find2(kDays[day], LanguageType::MAX);
}
