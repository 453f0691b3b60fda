/*
 * Overwrites a stat line from a server record or from another line. Both overloads assign all the
 * fields, so nothing of the earlier content remains, and return the line for chaining.
 */
#include "net/session/model/StatText.h"

#include "net/connector/records/shared_texts.pb.h"

namespace Data {

StatText& StatText::Set(const KVNF::TextItem& text_item) {
  _id = text_item.id();
  _stringId = text_item.string_id();
  // Text is present after this even when the record's value is an empty string.
  _text = text_item.value();
  _textArgs = std::make_shared<std::vector<std::string>>(text_item.string_args().begin(),
                                                         text_item.string_args().end());
  _floatValue = text_item.fvalue();
  _floatMaxValue = text_item.max_fvalue();
  _floatDiffValue = text_item.diffvalue();
  _floatLimitValue = text_item.limit_fvalue();
  _longValue = text_item.lvalue();
  return *this;
}

StatText& StatText::Set(const IStatText& text_item) {
  // Setting a line from itself changes nothing; absent TextArgs stay absent, where the code below
  // would replace them with an empty array.
  if (&text_item == this) return *this;
  _id = text_item.Id();
  _stringId = text_item.StringId();
  _text = text_item.Text();
  _textArgs = text_item.TextArgs() ? text_item.TextArgs() : std::make_shared<std::vector<std::string>>();
  _floatValue = text_item.FloatValue();
  _floatMaxValue = text_item.FloatMaxValue();
  _floatDiffValue = text_item.FloatDiffValue();
  _floatLimitValue = text_item.FloatLimitValue();
  _longValue = text_item.LongValue();
  return *this;
}

}  // namespace Data
