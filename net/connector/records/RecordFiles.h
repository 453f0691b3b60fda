#pragma once

#include <vector>

namespace google::protobuf { class FileDescriptor; }

// The .proto files of the record catalogue, as the generated descriptor pool
// holds them. The definition is written by the build from the .proto files
// of this folder; calling it links every generated file into the program,
// and with it the registration of its descriptors.
class RecordFiles {
 public:
  static const std::vector<const google::protobuf::FileDescriptor*>& All();
};
