#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/tablebuilder/FixtureTables.h"

namespace contentrows {

// The English string table holds these key-text pairs; the current language
// becomes English.
void UseEnglishTexts(tablebuilder::FixtureTables& tables, const std::vector<std::pair<std::string, std::string>>& texts);

}  // namespace contentrows
