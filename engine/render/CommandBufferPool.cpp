/*
 * Hands out command buffers from one shared list that never shrinks: a released entry stays in it,
 * and a later Get clears, renames and reuses it.
 */
#include "engine/render/CommandBufferPool.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/CommandBuffer.h"

namespace engine {
namespace {

struct Entry {
  std::unique_ptr<CommandBuffer> buffer;
  bool inUse = false;
};

std::vector<Entry>& Pool() {
  static std::vector<Entry> pool;
  return pool;
}

}  // namespace

CommandBuffer* CommandBufferPool::Get(std::string_view name) {
  for (Entry& e : Pool()) {
    if (e.inUse) continue;
    e.inUse = true;
    e.buffer->Clear();
    e.buffer->SetName(std::string(name));
    return e.buffer.get();
  }
  // Entries own their buffers through a unique_ptr, so pointers already handed out stay valid when
  // push_back moves the entries.
  Pool().push_back(Entry{std::make_unique<CommandBuffer>(std::string(name)), true});
  return Pool().back().buffer.get();
}

void CommandBufferPool::Release(CommandBuffer* buffer) {
  for (Entry& e : Pool())
    if (e.buffer.get() == buffer) e.inUse = false;
}

int CommandBufferPool::inUse() {
  int n = 0;
  for (const Entry& e : Pool()) n += e.inUse ? 1 : 0;
  return n;
}

}  // namespace engine
