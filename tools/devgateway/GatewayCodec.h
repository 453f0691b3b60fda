#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace devgateway {

// The gateway's own reading and writing of the link's frames, kept apart
// from the client's so that each checks the other: an 8-byte big-endian
// header (length of the whole frame, command, parameter, layer, body type),
// a fixed-layout body, then the payload.
class GatewayCodec {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static constexpr std::uint8_t kGws = 'G', kHandshake = 'H', kHeartbeat = 'M', kDirect = 'D', kFile = 'F';
  static constexpr std::uint8_t kHandshakeStart = 0, kHandshakePlain = 'I';
  static constexpr std::uint8_t kPing = 'Q', kKill = 'U';
  static constexpr std::uint8_t kData = 0, kConnect = 1, kDisconnect = 2, kShift = 3, kNotice = 4, kFailed = 5,
                                kMaintenance = 6, kTrace = 7;
  static constexpr std::uint8_t kBodyGws = 1, kBodyShift = 2, kBodyTunnel = 3, kBodyPing = 9, kBodyTrace = 10;
  static constexpr std::uint32_t kMaxFrame = 1048576;

  struct Header {
    std::uint32_t length = 0;
    std::uint8_t command = 0, param = 0, layer = 0, type = 0;
  };

  struct Trace {
    std::int64_t result_timestamp_gateway = 0, result_delay_tunnel = 0;
    std::uint64_t result_sid_tunnel = 0, result_sid_gateway = 0;
    std::int64_t last_delay_total = 0, last_delay_tunnel = 0;
    std::uint64_t last_sid_tunnel = 0, last_sid_gateway = 0;
    std::string last_county_code, last_postal_code;
  };

  // A frame read strictly: the header's length equals the bytes, the body
  // is the size of its type.
  struct Frame {
    Header header;
    Bytes bytes;
    std::uint64_t sid = 0;       // body types 1, 2 (new), 3
    std::uint64_t oldSid = 0;    // body type 2
    std::uint32_t seq = 0, reason = 0;  // body type 3
    std::uint32_t timestamp = 0;        // body type 9
    Trace trace;                        // body type 10
    std::size_t payloadOffset = 8;
    std::span<const std::uint8_t> Payload() const {
      return std::span<const std::uint8_t>(bytes).subspan(payloadOffset);
    }
    // Data payloads: the message id and the record bytes behind it.
    std::optional<std::uint16_t> MessageId() const;
    std::span<const std::uint8_t> Record() const;
  };

  static std::size_t BodySize(std::uint8_t type);
  static bool Parse(Bytes bytes, Frame& out);

  static Bytes Build(std::uint8_t command, std::uint8_t param, std::uint8_t layer, std::uint8_t type,
                     std::span<const std::uint8_t> body = {}, std::span<const std::uint8_t> payload = {});
  static Bytes HandshakeStart();
  static Bytes HandshakeAnswer();
  static Bytes Ping(std::uint32_t timestamp);
  static Bytes Kill();
  static Bytes Tunnel(std::uint8_t param, std::uint8_t layer, std::uint64_t sid, std::uint32_t reason,
                      std::span<const std::uint8_t> payload = {});
  static Bytes Data(std::uint8_t param, std::uint8_t layer, std::uint64_t sid, std::span<const std::uint8_t> payload);
  static Bytes Shift(std::uint8_t layer, std::uint64_t newSid, std::uint64_t oldSid);
  static Bytes TraceFrame(std::uint8_t layer, const Trace& trace);
  static Bytes Payload(std::uint16_t msgid, std::span<const std::uint8_t> record);

  static void PutU16(Bytes& b, std::uint16_t v);
  static void PutU32(Bytes& b, std::uint32_t v);
  static void PutU64(Bytes& b, std::uint64_t v);
  static std::uint32_t GetU32(const std::uint8_t* p);
  static std::uint64_t GetU64(const std::uint8_t* p);
};

}  // namespace devgateway
