#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>

// Hexadecimal views of record bytes for the encoding tests: "08 05" style
// text, upper-case pairs separated by single spaces.
namespace record_testing {

// The bytes as "0A 01 ..." text.
std::string Hex(const std::string& bytes);
// The bytes that "0A 01 ..." text names; spaces are skipped.
std::string Bytes(const std::string& hex);
// The record encoded by RecordEncoding, as hexadecimal text.
std::string Enc(const google::protobuf::Message& m);
// Decodes the hexadecimal text into `record`, failing the current test when
// it does not decode.
void DecodeHexInto(const std::string& hex, google::protobuf::Message& record);

// A new record of the generated class named (as "KVNF.Item"), or null.
std::unique_ptr<google::protobuf::Message> NewRecordNamed(const std::string& fullName);

template <typename T>
T Dec(const std::string& hex) {
  T record;
  DecodeHexInto(hex, record);
  return record;
}

}  // namespace record_testing
