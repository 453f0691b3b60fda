/*
 * Spreads a batch of indexed jobs over the calling thread and its helpers. Run publishes the batch
 * under the mutex, wakes the helpers and works along; all claim indexes from one atomic word, and
 * whoever finishes the last job wakes Run.
 */
#include "tools/devgateway/SendCrew.h"

namespace devgateway {

namespace {

constexpr std::uint64_t kJobMask = 0xFFFFFFFFu;

}  // namespace

SendCrew::SendCrew(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
}

SendCrew::~SendCrew() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  start_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void SendCrew::Run(std::size_t count, const Job& job) {
  if (helpers_.empty() || count < 2) {
    for (std::size_t i = 0; i < count; ++i) job(i);
    return;
  }
  std::uint32_t batch;
  {
    std::lock_guard lock(mutex_);
    batch = ++batch_;
    count_ = count;
    job_ = &job;
    // Zeroed before next_ opens the batch, or an early job's count could be wiped.
    finished_.store(0);
    next_.store(std::uint64_t{batch} << 32);
  }
  start_.notify_all();
  Work(batch, count, &job);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this, count] { return finished_.load() == count; });
  job_ = nullptr;
}

void SendCrew::Work(std::uint32_t batch, std::size_t count, const Job* job) {
  std::uint64_t next = next_.load();
  for (;;) {
    // A claim holds only while the batch is the one this thread was given
    // and has a job left; the batch (and its job) then lives until the
    // claimed job is finished.
    if ((next >> 32) != batch || (next & kJobMask) >= count) return;
    // A failed exchange reloads `next`, so the batch and the range are checked again.
    if (!next_.compare_exchange_weak(next, next + 1)) continue;
    (*job)(static_cast<std::size_t>(next & kJobMask));
    if (finished_.fetch_add(1) + 1 == count) {
      // The lock keeps this notify from falling between Run's test of finished_ and its sleep.
      std::lock_guard lock(mutex_);
      done_.notify_all();
    }
    next = next_.load();
  }
}

void SendCrew::Help() {
  std::uint32_t seen = 0;
  for (;;) {
    std::uint32_t batch;
    std::size_t count;
    const Job* job;
    {
      std::unique_lock lock(mutex_);
      start_.wait(lock, [this, seen] { return stop_ || batch_ != seen; });
      if (stop_) return;
      seen = batch = batch_;
      count = count_;
      job = job_;
    }
    // The job is null when the batch was over before this helper woke.
    if (job) Work(batch, count, job);
  }
}

}  // namespace devgateway
