#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FileDescriptor;
class Message;
}  // namespace google::protobuf

// The receive table of one agent: for each message id 0..511 the
// server-to-client record type of one record namespace ("KVNF", "KVNC").
// Also the payload codec: a payload is the 2-byte big-endian message id
// followed by the record's Protocol Buffers bytes.
class Dispatcher {
 public:
  static constexpr std::size_t packet_max = 512;

  enum class DecodeResult { kDecoded, kTooShort, kUnknownId, kBadRecord };

  // The table of a namespace, from the record catalogue (and any record
  // files registered for tests).
  explicit Dispatcher(std::string_view strNamespace);
  // The table of the given types that belong to the namespace.
  Dispatcher(std::string_view strNamespace, std::span<const google::protobuf::Descriptor* const> types);

  const std::string& Namespace() const { return namespace_; }
  const google::protobuf::Message* Prototype(std::uint16_t msgid) const {
    return msgid < packet_max ? proto_[msgid] : nullptr;
  }
  std::size_t Count() const;

  // The big-endian id in the first two bytes (0 when there are fewer).
  static std::uint16_t GetMessageID(std::span<const std::uint8_t> buffer);

  // Decodes the record behind the id. Gives the record, or nullptr with the
  // reason in `result`.
  std::shared_ptr<google::protobuf::Message> Deserialize(std::span<const std::uint8_t> payload,
                                                         std::uint16_t& msgid, DecodeResult& result) const;

  // The payload of a message record: false (and nothing appended) for a
  // record type without a message id.
  static bool Serialize(const google::protobuf::Message& msg, std::vector<std::uint8_t>& out);

  // Record files looked at, besides the catalogue, when a table is built by
  // namespace (test records).
  static void RegisterRecordFile(const google::protobuf::FileDescriptor* file);

 private:
  void Take(const google::protobuf::Descriptor& type);

  std::string namespace_;
  std::array<const google::protobuf::Message*, packet_max> proto_{};
};
