#pragma once

#include <cstddef>
#include <string>

namespace google::protobuf { class Message; }

// The record codec: Protocol Buffers (proto2) bytes of a record, with the
// record conventions that the generated code does not give by itself:
//  - an optional member whose value equals its default is never written,
//    even when it was set explicitly or arrived on the wire;
//  - a required number is always written, also when it was never set;
//  - required members may be missing on both sides (no error);
//  - fields the record's class does not declare are kept and written back
//    unchanged after the declared ones.
class RecordEncoding {
 public:
  // Applies the record conventions (an optional member equal to its default is not written; required members always written, ...) and serialises.
  static bool Encode(const google::protobuf::Message& record, std::string& out);   // appends to out
  static std::string Encode(const google::protobuf::Message& record);
  // Parses partial records (missing required members are not an error), keeps unknown fields.
  static bool Decode(const void* data, std::size_t size, google::protobuf::Message& record);
};
