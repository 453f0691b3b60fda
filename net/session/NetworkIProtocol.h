#pragma once

#include <cstdint>

namespace google::protobuf { class Message; }

namespace Network {

// A protocol module: receives the records of one message.
class IProtocol {
 public:
  virtual ~IProtocol() = default;
  virtual void Receive(std::int64_t context, const google::protobuf::Message& record) = 0;
};

}  // namespace Network
