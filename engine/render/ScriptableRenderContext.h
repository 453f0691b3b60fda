#pragma once

#include <string>
#include <vector>

#include "engine/render/CommandBuffer.h"

namespace engine {

// Where passes hand their command buffers. Executed commands are kept
// (as their buffer's name and lines) until the next camera renders.
class ScriptableRenderContext {
 public:
  void ExecuteCommandBuffer(const CommandBuffer& buffer) {
    for (const std::string& c : buffer.commands()) executed_.push_back(buffer.name() + ": " + c);
  }
  const std::vector<std::string>& executed() const { return executed_; }
  void Clear() { executed_.clear(); }

 private:
  std::vector<std::string> executed_;
};

}  // namespace engine
