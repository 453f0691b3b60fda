/*
 * Converts the gateway message bodies between their fields and the bytes of a frame. Each toBytes
 * and its fromBytes name the same fields in the same order, and that order is the wire layout, so
 * a change to one needs the same change to the other and to Size. The two bodies with fixed-width
 * text handle it in separate steps after the plain fields. A fromBytes gives the size of the body,
 * or 0 when it could not be read.
 */
#include "net/connector/GatewayBodies.h"

namespace {

// Reads every field in order; the body reads as a whole or not at all.
template <typename... Fields>
std::size_t ReadAll(Protocol::View data, std::size_t offset, std::size_t size, Fields&... fields) {
  // The offset is tested first because the subtraction is unsigned: offset 10 in 8 bytes of data
  // would wrap to a huge remainder and pass the size test.
  if (offset > data.size() || data.size() - offset < size) return 0;
  std::size_t i = offset;
  // Stops at the first field that fails, with the earlier ones possibly overwritten already, so
  // the fields mean nothing after a 0.
  const bool ok = (Protocol::Get(i, data, fields) && ...);
  return ok ? size : 0;
}

// Writes every field in order.
template <typename... Fields>
Protocol::Bytes WriteAll(const Fields&... fields) {
  // The comma fold below runs from left to right, so the order of the arguments is the order of
  // the bytes.
  Protocol::Bytes b;
  (Protocol::Add(b, fields), ...);
  return b;
}

}  // namespace

Protocol::Bytes KVND_GWSPACKET::toBytes() const {
  return WriteAll(server_sid);
}
std::size_t KVND_GWSPACKET::fromBytes(Protocol::View data, std::size_t offset) {
  return ReadAll(data, offset, Size, server_sid);
}

Protocol::Bytes KVND_GWSPACKET_SHIFT::toBytes() const {
  return WriteAll(server_sid, server_sid_old);
}
std::size_t KVND_GWSPACKET_SHIFT::fromBytes(Protocol::View data, std::size_t offset) {
  return ReadAll(data, offset, Size, server_sid, server_sid_old);
}

Protocol::Bytes KVND_GWSPACKET_TUNNEL::toBytes() const {
  return WriteAll(server_sid, packet_seq, reason_code);
}
std::size_t KVND_GWSPACKET_TUNNEL::fromBytes(Protocol::View data, std::size_t offset) {
  return ReadAll(data, offset, Size, server_sid, packet_seq, reason_code);
}

Protocol::Bytes KVND_GWSDIRECT::toBytes() const {
  return WriteAll(server_sid, packet_seq);
}
std::size_t KVND_GWSDIRECT::fromBytes(Protocol::View data, std::size_t offset) {
  return ReadAll(data, offset, Size, server_sid, packet_seq);
}

Protocol::Bytes KVND_GWSDIRECT_FAILED::toBytes() const {
  return WriteAll(server_sid, packet_seq, reason_code);
}
std::size_t KVND_GWSDIRECT_FAILED::fromBytes(Protocol::View data, std::size_t offset) {
  return ReadAll(data, offset, Size, server_sid, packet_seq, reason_code);
}

Protocol::Bytes KVND_GWSFILE::toBytes() const {
  return WriteAll(file_id, request_seq, transfer_seq);
}
std::size_t KVND_GWSFILE::fromBytes(Protocol::View data, std::size_t offset) {
  return ReadAll(data, offset, Size, file_id, request_seq, transfer_seq);
}

Protocol::Bytes KVND_GWSFILE_OVERVIEW::toBytes() const {
  Protocol::Bytes b = WriteAll(file_id, request_seq, transfer_size, file_type, file_size);
  Protocol::Add(b, md5hash, 32);
  Protocol::Add(b, filepath, 256);
  return b;
}
std::size_t KVND_GWSFILE_OVERVIEW::fromBytes(Protocol::View data, std::size_t offset) {
  // ReadAll tests for room for all Size bytes, text included, though it reads only the five plain
  // fields; the text reads below rely on that and their results go unchecked.
  if (ReadAll(data, offset, Size, file_id, request_seq, transfer_size, file_type, file_size) == 0) return 0;
  // The five plain fields take 24 bytes, so md5hash starts at 24 and filepath at 56, ending at
  // 312.
  std::size_t i = offset + 24;
  Protocol::Get(i, data, md5hash, 32);
  Protocol::Get(i, data, filepath, 256);
  return Size;
}

Protocol::Bytes KVND_GWSFILE_ERROR::toBytes() const {
  return WriteAll(file_id, request_seq, transfer_seq, reason_code);
}
std::size_t KVND_GWSFILE_ERROR::fromBytes(Protocol::View data, std::size_t offset) {
  return ReadAll(data, offset, Size, file_id, request_seq, transfer_seq, reason_code);
}

Protocol::Bytes KVND_HEARTBEAT_PING::toBytes() const {
  return WriteAll(timestamp);
}
std::size_t KVND_HEARTBEAT_PING::fromBytes(Protocol::View data, std::size_t offset) {
  return ReadAll(data, offset, Size, timestamp);
}

Protocol::Bytes KVND_GWSPACKET_TRACE::toBytes() const {
  Protocol::Bytes b = WriteAll(result_timestamp_gateway, result_delay_tunnel, result_sid_tunnel, result_sid_gateway,
                               last_delay_total, last_delay_tunnel, last_sid_tunnel, last_sid_gateway);
  Protocol::Add(b, last_county_code, 2);
  Protocol::Add(b, last_postal_code, 10);
  return b;
}
std::size_t KVND_GWSPACKET_TRACE::fromBytes(Protocol::View data, std::size_t offset) {
  if (ReadAll(data, offset, Size, result_timestamp_gateway, result_delay_tunnel, result_sid_tunnel,
              result_sid_gateway, last_delay_total, last_delay_tunnel, last_sid_tunnel, last_sid_gateway) == 0) {
    return 0;
  }
  // The eight fields read above take 64 bytes; the two texts follow at 64 and 66 and end at 76.
  std::size_t i = offset + 64;
  Protocol::Get(i, data, last_county_code, 2);
  Protocol::Get(i, data, last_postal_code, 10);
  return Size;
}
