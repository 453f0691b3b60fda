#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the shared utilities read of the static data rows of the content and
// system tables (GameSystemValueData, GameNatureData). The row subsystem
// installs its implementation at start-up; until then every row is missing
// (an empty text, 0, no row), as the tables answer for an absent row.
class StaticDataRowService {
 public:
  struct NatureRow {
    std::string nature_color;   // an HTML colour text
    std::string nature_string;  // a string key
  };

  virtual ~StaticDataRowService() = default;
  // GameSystemValueData.GetValueStringByKeystring: "" without a row.
  virtual std::string GetValueStringByKeystring(std::string_view keystr) = 0;
  // GameSystemValueData.GetValueById: 0 without a row.
  virtual int GetValueById(int id) = 0;
  // GameNatureData.Find(nature_lv).
  virtual std::optional<NatureRow> FindNature(int nature_lv) = 0;

  static void Install(StaticDataRowService* service) { installed_ = service; }
  static std::string ValueStringByKeystring(std::string_view keystr);
  static int ValueById(int id);
  static std::optional<NatureRow> Nature(int nature_lv);

 private:
  static inline StaticDataRowService* installed_ = nullptr;
};
