/*
 * Picks one of six texts by language number and fills them from a JSON object.
 */
#include "launcher/LauncherLanguageTexts.h"

#include <nlohmann/json.hpp>

const std::string& LauncherLanguageTexts::TextOf(int language) const {
  switch (language) {
    case 1: return kor;
    case 2: return jpn;
    case 3: return chn;
    case 4: return twn;
    case 5: return brpt;
    default: return eng;
  }
}

bool LauncherLanguageTexts::ReadFrom(const nlohmann::json& object, bool requireAll) {
  if (!object.is_object()) return false;
  const struct {
    const char* name;
    std::string* text;
  } fields[] = {{"kor", &kor}, {"eng", &eng}, {"jpn", &jpn}, {"chn", &chn}, {"twn", &twn}, {"brpt", &brpt}};
  for (const auto& field : fields) {
    auto it = object.find(field.name);
    if (it != object.end() && it->is_string()) {
      *field.text = it->get<std::string>();
    } else if (requireAll) {
      // Fields before the bad one have already been overwritten here, so a caller that gets false
      // should not use the texts.
      return false;
    }
  }
  return true;
}
