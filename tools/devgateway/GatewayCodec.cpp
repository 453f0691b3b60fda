/*
 * Turns frames into bytes and back. The named builders lay out a body with the big-endian Put
 * helpers and pass it to Build, which works out the length field. Parse checks the length and the
 * body size before it reads a field, then moves the bytes into the Frame, where Payload, MessageId
 * and Record view them without copying. Each body layout is thus written in one place and read in
 * another, and the two must change together.
 */
#include "tools/devgateway/GatewayCodec.h"

#include <cstring>

namespace devgateway {

void GatewayCodec::PutU16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}
void GatewayCodec::PutU32(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
void GatewayCodec::PutU64(Bytes& b, std::uint64_t v) {
  for (int s = 56; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
// Reads four bytes without knowing where the buffer ends, so the caller checks the size first. The
// bytes 00 00 01 02 give 258.
std::uint32_t GatewayCodec::GetU32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint64_t GatewayCodec::GetU64(const std::uint8_t* p) {
  return (std::uint64_t{GetU32(p)} << 32) | GetU32(p + 4);
}

// SIZE_MAX stands for an unknown type, because 0 is a real size: type 0 has no body.
std::size_t GatewayCodec::BodySize(std::uint8_t type) {
  switch (type) {
    case 0: return 0;
    case 1: return 8;
    case 2: return 16;
    case 3: return 16;
    case 4: return 12;
    case 5: return 16;
    case 6: return 16;
    case 7: return 312;
    case 8: return 20;
    case 9: return 4;
    case 10: return 76;
    default: return SIZE_MAX;
  }
}

namespace {

// Drops the zero padding at the end only: "12345" in a field of 10 comes back as 5 characters, and
// a completely filled field needs no terminator.
std::string Text(const std::uint8_t* p, std::size_t width) {
  std::size_t n = width;
  while (n > 0 && p[n - 1] == 0) --n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

// Pads with zeros and cuts longer text off, so the field takes exactly its width and whatever
// follows keeps its offset.
void PutText(GatewayCodec::Bytes& b, const std::string& s, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) b.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
}

}  // namespace

// Leaves `out` untouched when it returns false; the checks all come before the first write to it.
bool GatewayCodec::Parse(Bytes bytes, Frame& out) {
  if (bytes.size() < 8) return false;
  Header h;
  h.length = GetU32(bytes.data());
  h.command = bytes[4];
  h.param = bytes[5];
  h.layer = bytes[6];
  h.type = bytes[7];
  if (h.length != bytes.size() || h.length > kMaxFrame) return false;
  const std::size_t body = BodySize(h.type);
  // SIZE_MAX is tested first because 8 + SIZE_MAX wraps round to 7, which would pass the size
  // check.
  if (body == SIZE_MAX || bytes.size() < 8 + body) return false;
  const std::uint8_t* p = bytes.data() + 8;
  // Each type fills only its own fields, so the reset keeps values of an earlier frame from
  // showing through.
  out = Frame{};
  out.header = h;
  switch (h.type) {
    case 1: out.sid = GetU64(p); break;
    case 2: out.sid = GetU64(p); out.oldSid = GetU64(p + 8); break;
    case 3: out.sid = GetU64(p); out.seq = GetU32(p + 8); out.reason = GetU32(p + 12); break;
    case 9: out.timestamp = GetU32(p); break;
    case 10:
      out.trace.result_timestamp_gateway = static_cast<std::int64_t>(GetU64(p));
      out.trace.result_delay_tunnel = static_cast<std::int64_t>(GetU64(p + 8));
      out.trace.result_sid_tunnel = GetU64(p + 16);
      out.trace.result_sid_gateway = GetU64(p + 24);
      out.trace.last_delay_total = static_cast<std::int64_t>(GetU64(p + 32));
      out.trace.last_delay_tunnel = static_cast<std::int64_t>(GetU64(p + 40));
      out.trace.last_sid_tunnel = GetU64(p + 48);
      out.trace.last_sid_gateway = GetU64(p + 56);
      out.trace.last_county_code = Text(p + 64, 2);
      out.trace.last_postal_code = Text(p + 66, 10);
      break;
    default: break;
  }
  // For type 3 the payload starts at 8 + 16 = 24. Types without a case above still get the right
  // offset, with their fields left at zero.
  out.payloadOffset = 8 + body;
  out.bytes = std::move(bytes);
  return true;
}

std::optional<std::uint16_t> GatewayCodec::Frame::MessageId() const {
  const auto p = Payload();
  if (p.size() < 2) return std::nullopt;
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// Empty both for a payload too short to hold an id and for an id with nothing behind it; MessageId
// tells the two apart.
std::span<const std::uint8_t> GatewayCodec::Frame::Record() const {
  const auto p = Payload();
  return p.size() < 2 ? std::span<const std::uint8_t>() : p.subspan(2);
}

// The body must have the size BodySize gives for `type`, since the reader splits body from payload
// by that number alone.
GatewayCodec::Bytes GatewayCodec::Build(std::uint8_t command, std::uint8_t param, std::uint8_t layer,
                                        std::uint8_t type, std::span<const std::uint8_t> body,
                                        std::span<const std::uint8_t> payload) {
  Bytes b;
  b.reserve(8 + body.size() + payload.size());
  PutU32(b, static_cast<std::uint32_t>(8 + body.size() + payload.size()));
  b.push_back(command);
  b.push_back(param);
  b.push_back(layer);
  b.push_back(type);
  b.insert(b.end(), body.begin(), body.end());
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

GatewayCodec::Bytes GatewayCodec::HandshakeStart() { return Build(kHandshake, kHandshakeStart, 0, 0); }
GatewayCodec::Bytes GatewayCodec::HandshakeAnswer() { return Build(kHandshake, kHandshakePlain, 0, 0); }
GatewayCodec::Bytes GatewayCodec::Kill() { return Build(kHeartbeat, kKill, 0, 0); }

GatewayCodec::Bytes GatewayCodec::Ping(std::uint32_t timestamp) {
  Bytes body;
  PutU32(body, timestamp);
  return Build(kHeartbeat, kPing, 0, kBodyPing, body);
}

GatewayCodec::Bytes GatewayCodec::Tunnel(std::uint8_t param, std::uint8_t layer, std::uint64_t sid,
                                         std::uint32_t reason, std::span<const std::uint8_t> payload) {
  Bytes body;
  PutU64(body, sid);
  // Fills the place Parse reads as seq, which keeps the reason at offset 12.
  PutU32(body, 0);
  PutU32(body, reason);
  return Build(kGws, param, layer, kBodyTunnel, body, payload);
}

GatewayCodec::Bytes GatewayCodec::Data(std::uint8_t param, std::uint8_t layer, std::uint64_t sid,
                                       std::span<const std::uint8_t> payload) {
  Bytes body;
  PutU64(body, sid);
  return Build(kGws, param, layer, kBodyGws, body, payload);
}

GatewayCodec::Bytes GatewayCodec::Shift(std::uint8_t layer, std::uint64_t newSid, std::uint64_t oldSid) {
  Bytes body;
  PutU64(body, newSid);
  PutU64(body, oldSid);
  return Build(kGws, kShift, layer, kBodyShift, body);
}

// The order and widths mirror case 10 of Parse: eight 8-byte numbers, then 2 and 10 bytes of text,
// 76 in all as BodySize says.
GatewayCodec::Bytes GatewayCodec::TraceFrame(std::uint8_t layer, const Trace& t) {
  Bytes body;
  PutU64(body, static_cast<std::uint64_t>(t.result_timestamp_gateway));
  PutU64(body, static_cast<std::uint64_t>(t.result_delay_tunnel));
  PutU64(body, t.result_sid_tunnel);
  PutU64(body, t.result_sid_gateway);
  PutU64(body, static_cast<std::uint64_t>(t.last_delay_total));
  PutU64(body, static_cast<std::uint64_t>(t.last_delay_tunnel));
  PutU64(body, t.last_sid_tunnel);
  PutU64(body, t.last_sid_gateway);
  PutText(body, t.last_county_code, 2);
  PutText(body, t.last_postal_code, 10);
  return Build(kGws, kTrace, layer, kBodyTrace, body);
}

// Makes the payload that MessageId and Record take apart again.
GatewayCodec::Bytes GatewayCodec::Payload(std::uint16_t msgid, std::span<const std::uint8_t> record) {
  Bytes b;
  b.reserve(2 + record.size());
  PutU16(b, msgid);
  b.insert(b.end(), record.begin(), record.end());
  return b;
}

}  // namespace devgateway
