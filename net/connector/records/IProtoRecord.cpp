/*
 * Reaches a record's unknown fields through protobuf reflection; the returned store belongs to the
 * record and must not be deleted.
 */
#include "net/connector/records/IProtoRecord.h"

google::protobuf::UnknownFieldSet* GetExtensionStore(IProtoRecord& record, bool create) {
  const google::protobuf::Reflection* reflection = record.GetReflection();
  if (!create && reflection->GetUnknownFields(record).empty()) return nullptr;
  return reflection->MutableUnknownFields(&record);
}
