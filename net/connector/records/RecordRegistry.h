#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FileDescriptor;
class Message;
}  // namespace google::protobuf

// Direction of a message, given by the prefix of its name.
enum class RecordDirection : std::uint8_t {
  kClientToServer,  // "cs_"
  kServerToClient,  // "sc_"
  kServerToServer,  // "ss_"
};

// The record catalogue as the generated descriptors describe it: every
// record type of the protocols "KVNF" and "KVNC", and for each protocol and
// direction the message type of a message id. A message type is one with a
// nested enumeration `t` holding `msgid`; that value is its id. Built once,
// on first use, and read-only afterwards, so any thread may use it.
class RecordRegistry {
 public:
  static const RecordRegistry& Instance();

  // The message type of an id, or nullptr when the protocol has none there.
  const google::protobuf::Descriptor* Find(std::string_view protocol, RecordDirection direction,
                                           std::uint16_t id) const;
  // The shared default instance of that type, or nullptr.
  const google::protobuf::Message* Prototype(std::string_view protocol, RecordDirection direction,
                                             std::uint16_t id) const;
  // A new record of that type with every member at its default, or nullptr.
  std::unique_ptr<google::protobuf::Message> Create(std::string_view protocol,
                                                    RecordDirection direction,
                                                    std::uint16_t id) const;

  // The message types of a protocol and direction, by ascending id.
  std::vector<const google::protobuf::Descriptor*> Messages(std::string_view protocol,
                                                            RecordDirection direction) const;
  // The data records of a protocol (nested ones included), in declaration order.
  const std::vector<const google::protobuf::Descriptor*>& DataRecords(std::string_view protocol) const;
  // Every record type of a protocol, messages and data records, in declaration order.
  const std::vector<const google::protobuf::Descriptor*>& Records(std::string_view protocol) const;
  // The catalogue's files.
  const std::vector<const google::protobuf::FileDescriptor*>& Files() const;

  // The message id of a record type: its `t.msgid`, or nothing for a data
  // record (or an id that does not fit 16 bits).
  static std::optional<std::uint16_t> MessageIdOf(const google::protobuf::Descriptor& type);
  static std::optional<std::uint16_t> MessageIdOf(const google::protobuf::Message& record);
  // The direction of a message type by its name's prefix; nothing for a data
  // record or a name without one of the three prefixes.
  static std::optional<RecordDirection> DirectionOf(const google::protobuf::Descriptor& type);

 private:
  struct Entry {
    const google::protobuf::Descriptor* type = nullptr;
    const google::protobuf::Message* prototype = nullptr;
  };
  struct Protocol {
    std::unordered_map<std::uint32_t, Entry> messages;  // key: direction << 16 | id
    std::vector<const google::protobuf::Descriptor*> records;
    std::vector<const google::protobuf::Descriptor*> data;
  };

  RecordRegistry();
  void Add(const google::protobuf::Descriptor& type);
  const Protocol* FindProtocol(std::string_view protocol) const;
  const Entry* FindEntry(std::string_view protocol, RecordDirection direction, std::uint16_t id) const;

  std::vector<const google::protobuf::FileDescriptor*> files_;
  std::vector<std::pair<std::string, Protocol>> protocols_;
};
