#pragma once

// The fixed-layout bodies that follow the frame header. They are a family of
// plain layouts, kept together: each gives its id, its size, its bytes in
// field order, and reads itself back (fromBytes gives the size read, or 0
// when the data is too short).

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/connector/Protocol.h"

struct KVND_GWSPACKET {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSPACKET_ID;
  static constexpr std::size_t Size = 8;
  std::uint64_t server_sid = 0;
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_GWSPACKET_SHIFT {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSPACKET_SHIFT_ID;
  static constexpr std::size_t Size = 16;
  std::uint64_t server_sid = 0;      // the new server
  std::uint64_t server_sid_old = 0;
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_GWSPACKET_TUNNEL {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSPACKET_TUNNEL_ID;
  static constexpr std::size_t Size = 16;
  std::uint64_t server_sid = 0;
  std::uint32_t packet_seq = 0;
  std::uint32_t reason_code = 0;
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_GWSDIRECT {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSDIRECT_ID;
  static constexpr std::size_t Size = 12;
  std::uint64_t server_sid = 0;
  std::uint32_t packet_seq = 0;
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_GWSDIRECT_FAILED {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSDIRECT_FAILED_ID;
  static constexpr std::size_t Size = 16;
  std::uint64_t server_sid = 0;
  std::uint32_t packet_seq = 0;
  std::uint32_t reason_code = 0;
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_GWSFILE {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSFILE_ID;
  static constexpr std::size_t Size = 16;
  std::uint64_t file_id = 0;
  std::uint32_t request_seq = 0;
  std::uint32_t transfer_seq = 0;
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_GWSFILE_OVERVIEW {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSFILE_OVERVIEW_ID;
  static constexpr std::size_t Size = 312;
  std::uint64_t file_id = 0;
  std::uint32_t request_seq = 0;
  std::uint32_t transfer_size = 0;
  std::uint32_t file_type = 0;
  std::uint32_t file_size = 0;
  std::string md5hash;   // 32 bytes
  std::string filepath;  // 256 bytes
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_GWSFILE_ERROR {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSFILE_ERROR_ID;
  static constexpr std::size_t Size = 20;
  std::uint64_t file_id = 0;
  std::uint32_t request_seq = 0;
  std::uint32_t transfer_seq = 0;
  std::uint32_t reason_code = 0;
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_HEARTBEAT_PING {
  static constexpr std::uint8_t ID = Protocol::KVND_HEARTBEAT_PING_ID;
  static constexpr std::size_t Size = 4;
  std::uint32_t timestamp = 0;
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};

struct KVND_GWSPACKET_TRACE {
  static constexpr std::uint8_t ID = Protocol::KVND_GWSPACKET_TRACE_ID;
  static constexpr std::size_t Size = 76;
  std::int64_t result_timestamp_gateway = 0;
  std::int64_t result_delay_tunnel = 0;
  std::uint64_t result_sid_tunnel = 0;
  std::uint64_t result_sid_gateway = 0;
  std::int64_t last_delay_total = 0;
  std::int64_t last_delay_tunnel = 0;
  std::uint64_t last_sid_tunnel = 0;
  std::uint64_t last_sid_gateway = 0;
  std::string last_county_code;  // 2 bytes
  std::string last_postal_code;  // 10 bytes
  Protocol::Bytes toBytes() const;
  std::size_t fromBytes(Protocol::View data, std::size_t offset);
};
