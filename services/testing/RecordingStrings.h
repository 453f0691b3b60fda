#pragma once

#include <map>
#include <string>

#include "services/StringsFace.h"

// Strings for tests: the texts set in `texts`; any other key reads as
// missing, as the string table answers ("W!" and the key).
class RecordingStrings : public StringsFace {
 public:
  RecordingStrings();
  ~RecordingStrings() override;

  std::map<std::string, std::string, std::less<>> texts;

  std::string Find2(std::string_view key) override;
};
