#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

// The static data rows of content, quests and system that the layers below
// the row tables read: the system values (GameSystemValueData) and the
// nature levels (GameNatureData). A missing row reads as the tables answer
// for it: an empty text, 0, none. Main thread only.
class ContentRowsFace {
 public:
  static constexpr std::string_view kFaceName = "content rows";

  struct NatureRow {
    std::string nature_color;   // an HTML colour text
    std::string nature_string;  // a string key
  };

  virtual ~ContentRowsFace() = default;

  static ContentRowsFace& Get() { return FaceSlot<ContentRowsFace>::Get(); }

  // GameSystemValueData.GetValueStringByKeystring: "" without a row.
  virtual std::string GetValueStringByKeystring(std::string_view keystr) = 0;
  // GameSystemValueData.GetValueById: 0 without a row.
  virtual int GetValueById(int id) = 0;
  // GameNatureData.Find(nature_lv).
  virtual std::optional<NatureRow> FindNature(int nature_lv) = 0;
};
