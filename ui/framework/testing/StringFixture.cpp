/*
 * Loads string tables for one test and resets the static language and row cache around it. Forget
 * runs before the tables open and again on destruction, so neither carries over into the next
 * test.
 */
#include "ui/framework/testing/StringFixture.h"

#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "engine/testing/LogCapture.h"

namespace ui_test {

StringFixture::StringFixture(std::string_view rows, std::initializer_list<Table> others) {
  Forget();
  // The store logs every table the fixture does not carry.
  engine::testing::LogCapture quiet;
  tables_.Add("GameStringData_Eng", rows);
  for (const Table& table : others) tables_.Add(table.first, table.second);
  tables_.Open();
}

StringFixture::~StringFixture() { Forget(); }

void StringFixture::Forget() {
  GameStringData::_currentLanguage = LanguageType::MAX;
  GameStringData_Eng::CachedData.clear();
}

}  // namespace ui_test
