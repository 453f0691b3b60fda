#pragma once

#include <string_view>

namespace engine {

class CommandBuffer;

// Command buffers taken for one execution and handed back.
class CommandBufferPool {
 public:
  // A cleared buffer with that name.
  static CommandBuffer* Get(std::string_view name);
  static void Release(CommandBuffer* buffer);
  static int inUse();
};

}  // namespace engine
