#include "net/connector/records/testing/RecordHex.h"

#include "net/connector/records/RecordEncoding.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace record_testing {

std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
    out += buf;
  }
  return out;
}

std::string Bytes(const std::string& hex) {
  std::string out;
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

}  // namespace record_testing
