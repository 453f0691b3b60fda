#include "net/connector/records/RecordRegistry.h"

#include "net/connector/records/RecordFiles.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <string>

namespace {

std::uint32_t Key(RecordDirection direction, std::uint16_t id) {
  return (static_cast<std::uint32_t>(direction) << 16) | id;
}

}  // namespace

const RecordRegistry& RecordRegistry::Instance() {
  static const RecordRegistry registry;
  return registry;
}

RecordRegistry::RecordRegistry() : files_(RecordFiles::All()) {
  for (const auto* file : files_) {
    for (int i = 0; i < file->message_type_count(); ++i) Add(*file->message_type(i));
  }
}

// Adds a type and the types declared inside it, outer first.
void RecordRegistry::Add(const google::protobuf::Descriptor& type) {
  const std::string& package = type.file()->package();
  auto it = std::find_if(protocols_.begin(), protocols_.end(),
                         [&](const auto& p) { return p.first == package; });
  if (it == protocols_.end()) {
    protocols_.emplace_back(package, Protocol{});
    it = std::prev(protocols_.end());
  }
  Protocol& protocol = it->second;
  protocol.records.push_back(&type);

  const auto id = MessageIdOf(type);
  const auto direction = DirectionOf(type);
  if (id && direction) {
    // As the receive tables always did: a later type with the same id takes the slot.
    const auto* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type);
    protocol.messages[Key(*direction, *id)] = Entry{&type, prototype};
  } else if (!id) {
    protocol.data.push_back(&type);
  }
  for (int i = 0; i < type.nested_type_count(); ++i) Add(*type.nested_type(i));
}

const RecordRegistry::Protocol* RecordRegistry::FindProtocol(std::string_view protocol) const {
  for (const auto& p : protocols_) {
    if (p.first == protocol) return &p.second;
  }
  return nullptr;
}

const RecordRegistry::Entry* RecordRegistry::FindEntry(std::string_view protocol,
                                                       RecordDirection direction,
                                                       std::uint16_t id) const {
  const Protocol* p = FindProtocol(protocol);
  if (p == nullptr) return nullptr;
  auto it = p->messages.find(Key(direction, id));
  return it == p->messages.end() ? nullptr : &it->second;
}

const google::protobuf::Descriptor* RecordRegistry::Find(std::string_view protocol,
                                                         RecordDirection direction,
                                                         std::uint16_t id) const {
  const Entry* e = FindEntry(protocol, direction, id);
  return e ? e->type : nullptr;
}

const google::protobuf::Message* RecordRegistry::Prototype(std::string_view protocol,
                                                           RecordDirection direction,
                                                           std::uint16_t id) const {
  const Entry* e = FindEntry(protocol, direction, id);
  return e ? e->prototype : nullptr;
}

std::unique_ptr<google::protobuf::Message> RecordRegistry::Create(std::string_view protocol,
                                                                  RecordDirection direction,
                                                                  std::uint16_t id) const {
  const google::protobuf::Message* prototype = Prototype(protocol, direction, id);
  return prototype ? std::unique_ptr<google::protobuf::Message>(prototype->New()) : nullptr;
}

std::vector<const google::protobuf::Descriptor*> RecordRegistry::Messages(
    std::string_view protocol, RecordDirection direction) const {
  std::vector<std::pair<std::uint16_t, const google::protobuf::Descriptor*>> found;
  if (const Protocol* p = FindProtocol(protocol)) {
    for (const auto& [key, entry] : p->messages) {
      if ((key >> 16) == static_cast<std::uint32_t>(direction)) {
        found.emplace_back(static_cast<std::uint16_t>(key & 0xFFFF), entry.type);
      }
    }
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const google::protobuf::Descriptor*> out;
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

const std::vector<const google::protobuf::Descriptor*>& RecordRegistry::DataRecords(
    std::string_view protocol) const {
  static const std::vector<const google::protobuf::Descriptor*> none;
  const Protocol* p = FindProtocol(protocol);
  return p ? p->data : none;
}

const std::vector<const google::protobuf::Descriptor*>& RecordRegistry::Records(
    std::string_view protocol) const {
  static const std::vector<const google::protobuf::Descriptor*> none;
  const Protocol* p = FindProtocol(protocol);
  return p ? p->records : none;
}

const std::vector<const google::protobuf::FileDescriptor*>& RecordRegistry::Files() const {
  return files_;
}

std::optional<std::uint16_t> RecordRegistry::MessageIdOf(const google::protobuf::Descriptor& type) {
  const google::protobuf::EnumDescriptor* t = type.FindEnumTypeByName("t");
  if (t == nullptr) return std::nullopt;
  const google::protobuf::EnumValueDescriptor* msgid = t->FindValueByName("msgid");
  if (msgid == nullptr || msgid->number() < 0 || msgid->number() > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(msgid->number());
}

std::optional<std::uint16_t> RecordRegistry::MessageIdOf(const google::protobuf::Message& record) {
  return MessageIdOf(*record.GetDescriptor());
}

std::optional<RecordDirection> RecordRegistry::DirectionOf(const google::protobuf::Descriptor& type) {
  if (!MessageIdOf(type)) return std::nullopt;
  const std::string& name = type.name();
  if (name.size() < 4) return std::nullopt;
  if (name.compare(0, 3, "cs_") == 0) return RecordDirection::kClientToServer;
  if (name.compare(0, 3, "sc_") == 0) return RecordDirection::kServerToClient;
  if (name.compare(0, 3, "ss_") == 0) return RecordDirection::kServerToServer;
  return std::nullopt;
}
