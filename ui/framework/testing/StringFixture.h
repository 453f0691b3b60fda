#pragma once

// Localised texts for UI tests: an English string table built from rows
// given as JSON (and, when given, other tables beside it), with the
// strings' caches emptied before and after. Bodies in StringFixture.cpp.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "tools/tablebuilder/FixtureTables.h"

namespace ui_test {

class StringFixture {
 public:
  // Rows of GameStringData_Eng: [{"key": ..., "text": ...}, ...].
  // The other tables: {class name, JSON rows}.
  using Table = std::pair<std::string_view, std::string_view>;
  explicit StringFixture(std::string_view rows, std::initializer_list<Table> others = {});
  ~StringFixture();

 private:
  static void Forget();

  tablebuilder::FixtureTables tables_;
};

}  // namespace ui_test
