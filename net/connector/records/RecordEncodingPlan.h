#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace google::protobuf { class Descriptor; }

// What the record codec has to check in the wire form of one record type,
// worked out once per type from its descriptor: for each declared field
// number, the wire type the generated code writes and whether a value equal
// to the member's default must be left out; and the required numbers that
// are written even when unset.
class RecordEncodingPlan {
 public:
  enum class Rule : std::uint8_t {
    kKeep,         // written as it stands (lists, byte arrays, required, oneof members)
    kDropVarint,   // optional varint number or boolean: dropped when equal to its default
    kDropFixed32,  // optional 4-byte number: dropped when equal to its default
    kDropFixed64,  // optional 8-byte number: dropped when equal to its default
    kDropText,     // optional text: dropped when equal to its default
    kMessage,      // embedded record (single or list element): checked inside
  };

  struct Field {
    Rule rule = Rule::kKeep;
    std::uint8_t wireType = kUndeclared;
    std::uint64_t defaultBits = 0;   // varint form of the default, or the float/double bits
    bool floating = false;           // float or double: compared as numbers (-0 equals 0)
    double defaultNumber = 0;        // float and double defaults
    std::string defaultText;         // text defaults
    const RecordEncodingPlan* sub = nullptr;
  };

  // A required number that is written with its default when it was never set.
  struct Required {
    std::uint32_t number = 0;
    std::uint8_t wireType = 0;
    std::uint64_t defaultBits = 0;
  };

  static constexpr std::uint8_t kUndeclared = 0xFF;

  // The plan of a record type; built on first use, then shared by all threads.
  static const RecordEncodingPlan& For(const google::protobuf::Descriptor& type);

  // The declared field of a number with the wire type the generated code
  // writes for it, or nullptr for a number the type does not declare.
  const Field* Find(std::uint32_t number) const {
    if (number < dense_.size()) {
      const Field& f = dense_[number];
      return f.wireType == kUndeclared ? nullptr : &f;
    }
    return FindSparse(number);
  }
  const std::vector<Required>& required() const { return required_; }
  // Whether this type or one embedded in it, at any depth, has a required
  // number (which the codec may have to add to the bytes).
  bool requiredBelow() const { return requiredBelow_; }
  // Whether an undeclared number is one of the type's extension numbers
  // (extensions are written among the declared fields, not after them).
  bool IsExtensionNumber(std::uint32_t number) const;

 private:
  class Builder;

  const Field* FindSparse(std::uint32_t number) const;

  const google::protobuf::Descriptor* type_ = nullptr;
  std::vector<Field> dense_;                          // indexed by field number
  std::vector<std::pair<std::uint32_t, Field>> sparse_;  // large numbers, sorted
  std::vector<Required> required_;
  bool requiredBelow_ = false;
};
