#pragma once

#include <string>

namespace google::protobuf { class Message; }

// An indented, JSON-like text of a record for people to read: members in
// declaration order, numbers, booleans and texts printed, nested records and
// lists indented by tabs. Members that carry secrets are masked. Nothing
// parses it back.
class RecordDebugString {
 public:
  // With the flag, the first line is the record type's name.
  static std::string DebugString(const google::protobuf::Message& msg, bool isVisibleClassName);
  // Appends the rendering of the record at depth to sb and gives sb.
  static std::string& DebugStringRecursive(const google::protobuf::Message& msg, int depth, std::string& sb);

  // Text escaping of the dump: a backslash before \ * + ? | { [ ( ) ^ $ . #
  // and space; tab, line feed, carriage return and form feed as \t \n \r \f.
  static std::string Escape(const std::string& text);

  static constexpr int kMaxDepth = 64;
};
