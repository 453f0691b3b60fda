#pragma once

#include <compare>
#include <string>
#include <string_view>

// A text of the static data that tells "none" from "empty", as the row
// records and several callers do (a string header of -1 against 0; a
// language tag that was never set; a table text that is absent).
//
// Default-constructed it is none. It reads as a std::string wherever one is
// expected; none reads as the empty text there.
class NullableString {
 public:
  NullableString() = default;
  NullableString(std::nullptr_t) {}
  NullableString(const char* text) : value_(text ? text : ""), null_(text == nullptr) {}
  NullableString(std::string text) : value_(std::move(text)), null_(false) {}
  NullableString(std::string_view text) : value_(text), null_(false) {}

  static NullableString Null() { return {}; }

  bool IsNull() const { return null_; }
  // True for none and for the empty text.
  bool IsNullOrEmpty() const { return null_ || value_.empty(); }
  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }

  const std::string& str() const { return value_; }
  const char* c_str() const { return value_.c_str(); }
  // The text as a C string, or a null pointer for none.
  const char* c_str_or_null() const { return null_ ? nullptr : value_.c_str(); }

  operator const std::string&() const { return value_; }
  operator std::string_view() const { return value_; }

  void SetNull() {
    value_.clear();
    null_ = true;
  }

  // None equals only none; a text equals a text with the same bytes.
  friend bool operator==(const NullableString& a, const NullableString& b) {
    return a.null_ == b.null_ && a.value_ == b.value_;
  }
  friend bool operator==(const NullableString& a, std::string_view b) { return !a.null_ && a.value_ == b; }
  friend bool operator==(const NullableString& a, const char* b) {
    return b == nullptr ? a.null_ : (!a.null_ && a.value_ == b);
  }
  friend bool operator==(const NullableString& a, const std::string& b) { return !a.null_ && a.value_ == b; }
  friend bool operator==(const NullableString& a, std::nullptr_t) { return a.null_; }

 private:
  std::string value_;
  bool null_ = true;
};
