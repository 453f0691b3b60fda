#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/tables/GamebuffActDataFields.h"

// The presentation of a buff. effectStart is stored twice in the record
// (members 11 and 12, `_effectStart` being the field behind it); decoding
// into a row writes member 11 into the field and then member 12 over it, so
// member 12 wins when both are stored. The two setters also fill the socket
// and start effect arrays from their comma lists; a decoded row holds the
// stored arrays.
class GamebuffActData : public GamebuffActDataFields {
 public:
  using Ptr = std::shared_ptr<GamebuffActData>;

  static Ptr Find(std::int32_t key);
  // The row of a presentation group and attribute text ("fire", ... "none").
  static Ptr Find(std::int32_t ActGroupKey, const NullableString& Attribute);

  const NullableString& _effectStart() const { return effectStart; }
  // A read into this row stores member 11 in the field itself (no arrays).
  void Read_effectStart(NullableString stored) { effectStart = std::move(stored); }
  void SetbuffEffectNode(const NullableString& text);
  void SeteffectStart(const NullableString& text);

  // `path` becomes abnormalIcon + ".png" in every case; false when the icon
  // is empty (absent, "", "null" or "0").
  bool GetIconPath(std::string& path) const;

 private:
  static record::Array<NullableString> SplitList(const NullableString& text);
};
