/*
 * Queues functions from many threads and runs them in batches on the thread that calls RunPending.
 * One mutex guards both the queue and the main thread's id, and it is never held while posted work
 * runs.
 */
#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;
std::thread::id g_mainId;
bool g_marked = false;

}  // namespace

void MainThread::Post(std::function<void()> work) {
  // Calling an empty function would throw, so it is never queued.
  if (!work) return;
  std::lock_guard lock(g_mutex);
  g_pending.push_back(std::move(work));
}

std::size_t MainThread::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    if (!g_marked) {
      g_mainId = std::this_thread::get_id();
      g_marked = true;
    }
    // Taking the whole queue lets work post more without deadlock. With A and B queued and A
    // posting C, this call returns 2 and C waits.
    batch.swap(g_pending);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("main-thread", "posted work failed: {}", e.what());
    } catch (...) {
      Log::Error("main-thread", "posted work failed with an unknown error");
    }
  }
  return batch.size();
}

std::size_t MainThread::DiscardPending() {
  // Declared outside the lock, so the functions' captures are destroyed after the mutex is
  // released.
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(g_mutex);
    dropped.swap(g_pending);
  }
  return dropped.size();
}

void MainThread::MarkCurrent() {
  std::lock_guard lock(g_mutex);
  g_mainId = std::this_thread::get_id();
  g_marked = true;
}

bool MainThread::IsMainThread() {
  std::lock_guard lock(g_mutex);
  return g_marked && g_mainId == std::this_thread::get_id();
}

}  // namespace engine
