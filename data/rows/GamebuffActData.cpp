/*
 * Looks up buff act rows in GameDB and prepares their text columns for use. The setters store a
 * column's text together with its split list, and GetIconPath builds the icon's file name.
 */
#include "data/rows/GamebuffActData.h"

#include <optional>
#include <string_view>

#include "data/store/GameDB.h"
#include "util/MirelUtil.h"

GamebuffActData::Ptr GamebuffActData::Find(std::int32_t key) {
  auto row = std::make_shared<GamebuffActData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GamebuffActData::Ptr GamebuffActData::Find(std::int32_t ActGroupKey, const NullableString& Attribute) {
  auto row = std::make_shared<GamebuffActData>();
  return GameDB::FindByGroupKey(ActGroupKey, Attribute, row) ? row : nullptr;
}

// A none text is passed on as none, and a none result from the parser stays none rather than
// becoming an empty list.
record::Array<NullableString> GamebuffActData::SplitList(const NullableString& text) {
  const MirelUtil::OptText in = text.IsNull() ? MirelUtil::OptText() : MirelUtil::OptText(text.str());
  const auto parts = MirelUtil::ParseStringToStringArray(in);
  if (!parts) return std::nullopt;
  std::vector<NullableString> out;
  out.reserve(parts->size());
  for (const std::string& p : *parts) out.emplace_back(p);
  return out;
}

// Set the text through here; assigning buffEffectNode alone would leave buffEffectNodeArray with
// the old parts.
void GamebuffActData::SetbuffEffectNode(const NullableString& text) {
  buffEffectNode = text;
  buffEffectNodeArray = SplitList(text);
}

void GamebuffActData::SeteffectStart(const NullableString& text) {
  effectStart = text;
  effectStartArray = SplitList(text);
}

bool GamebuffActData::GetIconPath(std::string& path) const {
  // Written even when the result is false: an empty icon name leaves ".png", so callers must check
  // the result before using the path.
  path = abnormalIcon.str() + ".png";
  const MirelUtil::OptText icon = abnormalIcon.IsNull() ? MirelUtil::OptText() : MirelUtil::OptText(abnormalIcon.str());
  return !MirelUtil::IsEmptyString(icon);
}
