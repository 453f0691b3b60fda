#pragma once

// Localised texts for UI tests: an English string table built from rows
// given as JSON (and, when given, other tables beside it), with the
// strings' caches emptied before and after.
// Header-only.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "engine/testing/LogCapture.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace ui_test {

class StringFixture {
 public:
  // Rows of GameStringData_Eng: [{"key": ..., "text": ...}, ...].
  // The other tables: {class name, JSON rows}.
  using Table = std::pair<std::string_view, std::string_view>;
  explicit StringFixture(std::string_view rows, std::initializer_list<Table> others = {}) {
    Forget();
    // The store logs every table the fixture does not carry.
    engine::testing::LogCapture quiet;
    tables_.Add("GameStringData_Eng", rows);
    for (const Table& table : others) tables_.Add(table.first, table.second);
    tables_.Open();
  }
  ~StringFixture() { Forget(); }

 private:
  static void Forget() {
    GameStringData::_currentLanguage = LanguageType::MAX;
    GameStringData_Eng::CachedData.clear();
  }

  tablebuilder::FixtureTables tables_;
};

}  // namespace ui_test
