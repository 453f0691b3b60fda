#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

// Every record of both protocols (KVNF, KVNC) is a generated Protocol
// Buffers message: the codec (RecordEncoding), the send operation and the
// received events take and hand records as this type.
using IProtoRecord = google::protobuf::Message;

// The record's extension store: the fields its class does not declare, in
// the order they were received (the codec writes them back unchanged). While
// the record holds none, `create` set gives the empty store to fill and
// `create` clear gives none.
google::protobuf::UnknownFieldSet* GetExtensionStore(IProtoRecord& record, bool create);
