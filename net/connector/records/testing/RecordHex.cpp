/*
 * Converts record bytes to spaced hexadecimal text and back, so that tests can compare and supply
 * encodings as readable strings, and creates records by type name at run time.
 */
#include "net/connector/records/testing/RecordHex.h"

#include "net/connector/records/RecordEncoding.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace record_testing {

std::string Hex(const std::string& bytes) {
  std::string out;
  // Room for a space, two digits and the terminating zero.
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
    out += buf;
  }
  return out;
}

std::string Bytes(const std::string& hex) {
  std::string out;
  // Advances by one on a space and by two on a pair: "08 05" is read at 0, skipped at 2, read at
  // 3. A pair that does not start with a hexadecimal digit makes stoi throw.
  for (std::size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

std::string Enc(const google::protobuf::Message& m) { return Hex(RecordEncoding::Encode(m)); }

void DecodeHexInto(const std::string& hex, google::protobuf::Message& record) {
  const std::string bytes = Bytes(hex);
  EXPECT_TRUE(RecordEncoding::Decode(bytes.data(), bytes.size(), record)) << hex;
}

std::unique_ptr<google::protobuf::Message> NewRecordNamed(const std::string& fullName) {
  const google::protobuf::Descriptor* type =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
  if (!type) return nullptr;
  const google::protobuf::Message* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
  return std::unique_ptr<google::protobuf::Message>(prototype ? prototype->New() : nullptr);
}

}  // namespace record_testing
