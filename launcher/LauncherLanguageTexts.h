#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// One text per launcher language, in the JSON fields "kor", "eng", "jpn",
// "chn", "twn" and "brpt".
struct LauncherLanguageTexts {
  std::string kor;
  std::string eng;
  std::string jpn;
  std::string chn;
  std::string twn;
  std::string brpt;

  // The text of a language in LanguageType order (ENG 0, KOR 1, JPN 2,
  // CHN 3, TWN 4, BRPT 5); the English text for any other value.
  const std::string& TextOf(int language) const;
  // Takes the six fields of a JSON object; an absent or non-text field
  // stays empty. False when the value is no object, or when requireAll is
  // set and a field is absent or no text.
  bool ReadFrom(const nlohmann::json& object, bool requireAll);
};
