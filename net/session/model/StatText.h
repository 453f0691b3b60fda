#pragma once

#include "net/session/model/IStatText.h"

namespace KVNF {
class TextItem;
}  // namespace KVNF

namespace Data {

// A stat line filled from a server text item or from another stat line. A
// new one has zero numbers and absent Text and TextArgs.
class StatText : public IStatText {
 public:
  std::int32_t Id() const override { return _id; }
  std::int32_t StringId() const override { return _stringId; }
  const std::optional<std::string>& Text() const override { return _text; }
  const Args& TextArgs() const override { return _textArgs; }
  double FloatValue() const override { return _floatValue; }
  double FloatMaxValue() const override { return _floatMaxValue; }
  double FloatDiffValue() const override { return _floatDiffValue; }
  double FloatLimitValue() const override { return _floatLimitValue; }
  std::int64_t LongValue() const override { return _longValue; }

  // TextArgs becomes a new array of the record's string_args.
  StatText& Set(const KVNF::TextItem& text_item);
  // All nine values; TextArgs becomes the other's very array (a new empty
  // one when the other has none).
  StatText& Set(const IStatText& text_item);

 private:
  std::int32_t _id = 0;
  std::int32_t _stringId = 0;
  std::optional<std::string> _text;
  Args _textArgs;
  double _floatValue = 0.0;
  double _floatMaxValue = 0.0;
  double _floatDiffValue = 0.0;
  double _floatLimitValue = 0.0;
  std::int64_t _longValue = 0;
};

}  // namespace Data
