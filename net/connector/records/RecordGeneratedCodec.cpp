#include "net/connector/records/RecordGeneratedCodec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <unordered_map>

namespace {

using Table = std::unordered_map<const google::protobuf::Descriptor*, const RecordGeneratedCodec::Entry*>;

const Table& Entries() {
  static const Table table = [] {
    Table t;
    for (const auto& entry : RecordGeneratedCodec::All()) {
      t.emplace(entry.prototype().GetDescriptor(), &entry);
    }
    return t;
  }();
  return table;
}

}  // namespace

const RecordGeneratedCodec::Entry* RecordGeneratedCodec::Find(const google::protobuf::Message& record) {
  const Table& table = Entries();
  auto it = table.find(record.GetDescriptor());
  if (it == table.end()) return nullptr;
  // Same descriptor, other implementation (a dynamic message): not ours.
  if (it->second->prototype().GetReflection() != record.GetReflection()) return nullptr;
  return it->second;
}
