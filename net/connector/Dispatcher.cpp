/*
 * Maps message ids to record prototypes and turns payloads into records and back. Both
 * constructors hand their candidate types to Take, which alone fills the table; nothing here
 * changes it afterwards, so Deserialize only reads it. Serialize is static and needs no table. The
 * list of extra record files is shared by the whole process behind a mutex, and a table sees only
 * the files registered before it was built.
 */
#include "net/connector/Dispatcher.h"

#include <algorithm>
#include <mutex>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/core/Log.h"
#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/RecordRegistry.h"

namespace {

std::mutex g_extraFilesMutex;
std::vector<const google::protobuf::FileDescriptor*> g_extraFiles;

}  // namespace

Dispatcher::Dispatcher(std::string_view strNamespace) : namespace_(strNamespace) {
  for (const google::protobuf::Descriptor* type :
       RecordRegistry::Instance().Messages(strNamespace, RecordDirection::kServerToClient)) {
    Take(*type);
  }
  std::vector<const google::protobuf::FileDescriptor*> extra;
  {
    // Copies the list under the lock, so that Take and the registry calls inside it run without
    // holding it.
    std::lock_guard lock(g_extraFilesMutex);
    extra = g_extraFiles;
  }
  for (const google::protobuf::FileDescriptor* file : extra) {
    for (int i = 0; i < file->message_type_count(); ++i) Take(*file->message_type(i));
  }
}

Dispatcher::Dispatcher(std::string_view strNamespace, std::span<const google::protobuf::Descriptor* const> types)
    : namespace_(strNamespace) {
  for (const google::protobuf::Descriptor* type : types) {
    if (type != nullptr) Take(*type);
  }
}

void Dispatcher::RegisterRecordFile(const google::protobuf::FileDescriptor* file) {
  if (file == nullptr) return;
  std::lock_guard lock(g_extraFilesMutex);
  if (std::find(g_extraFiles.begin(), g_extraFiles.end(), file) == g_extraFiles.end()) g_extraFiles.push_back(file);
}

// A type is taken when it belongs to the namespace exactly, its name is
// longer than the bare prefix and starts with "sc_", and it carries a
// message id. A later type with the same id takes the slot.
void Dispatcher::Take(const google::protobuf::Descriptor& type) {
  // Nested types are refused, and the package has to match whole, not just as a prefix.
  if (type.containing_type() != nullptr || type.file()->package() != namespace_) return;
  const std::string& name = type.name();
  if (name.size() < 4 || name.compare(0, 3, "sc_") != 0) return;
  const std::optional<std::uint16_t> id = RecordRegistry::MessageIdOf(type);
  if (!id) return;
  // The table has slots 0 to 511, so storing under id 512 or above would write past its end.
  if (*id >= packet_max) {
    engine::Log::Error("DEZ", "record {} has message id {} outside the receive table", type.full_name(), *id);
    return;
  }
  // The factory keeps ownership of the prototype, which is why the table holds bare pointers and
  // never frees them.
  proto_[*id] = google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type);
}

std::size_t Dispatcher::Count() const {
  return static_cast<std::size_t>(std::count_if(proto_.begin(), proto_.end(), [](auto* p) { return p != nullptr; }));
}

std::uint16_t Dispatcher::GetMessageID(std::span<const std::uint8_t> buffer) {
  if (buffer.size() < 2) return 0;
  // Bytes 0x01 0x0A give 1 * 256 + 10 = 266.
  return static_cast<std::uint16_t>((buffer[0] << 8) | buffer[1]);
}

std::shared_ptr<google::protobuf::Message> Dispatcher::Deserialize(std::span<const std::uint8_t> payload,
                                                                   std::uint16_t& msgid, DecodeResult& result) const {
  msgid = 0;
  if (payload.size() < 2) {
    result = DecodeResult::kTooShort;
    return nullptr;
  }
  // Set before the lookup, so the caller learns the id even when the result is kUnknownId or
  // kBadRecord.
  msgid = GetMessageID(payload);
  const google::protobuf::Message* prototype = Prototype(msgid);
  if (prototype == nullptr) {
    result = DecodeResult::kUnknownId;
    return nullptr;
  }
  std::shared_ptr<google::protobuf::Message> record(prototype->New());
  if (!RecordEncoding::Decode(payload.data() + 2, payload.size() - 2, *record)) {
    result = DecodeResult::kBadRecord;
    return nullptr;
  }
  result = DecodeResult::kDecoded;
  return record;
}

bool Dispatcher::Serialize(const google::protobuf::Message& msg, std::vector<std::uint8_t>& out) {
  const std::optional<std::uint16_t> id = RecordRegistry::MessageIdOf(msg);
  if (!id) return false;
  // Encoding goes to a local string first, so a failure leaves `out` as it was; on success the
  // payload is appended to whatever `out` already holds.
  std::string bytes;
  if (!RecordEncoding::Encode(msg, bytes)) return false;
  out.reserve(out.size() + 2 + bytes.size());
  out.push_back(static_cast<std::uint8_t>(*id >> 8));
  out.push_back(static_cast<std::uint8_t>(*id & 0xFF));
  out.insert(out.end(), bytes.begin(), bytes.end());
  return true;
}
