#pragma once

#include <string>

#include "tools/tablebuilder/FixtureTables.h"

// Tests: banned words, system values, stat views and English texts from JSON sources in
// temporary table files, opened for GameDB; the slang filter is emptied
// before and after.
class ChatRowTables {
 public:
  struct Sources {
    std::string banTexts = "[]";
    std::string systemValues = "[]";
    std::string strings = "[]";  // {"key": ..., "text": ...}
    std::string statViews = "[]";
  };
  explicit ChatRowTables(const Sources& sources);
  ~ChatRowTables();

 private:
  static void ResetFilter();

  tablebuilder::FixtureTables tables_;
};
