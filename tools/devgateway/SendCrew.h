#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace devgateway {

// A few threads that take a batch of independent jobs side by side with the
// thread that hands it over (the gateway's flush: one send per link, each
// costing the kernel's delivery to its reader). Each job runs once; Run
// returns when every job returned. A helper slow to wake takes no part
// rather than holding the batch up: the caller takes whatever is left.
class SendCrew {
 public:
  using Job = std::function<void(std::size_t)>;

  // `helpers` threads beside the caller; 0 runs every batch on the caller.
  explicit SendCrew(int helpers);
  ~SendCrew();
  SendCrew(const SendCrew&) = delete;
  SendCrew& operator=(const SendCrew&) = delete;

  // Calls job(i) for every i below count, once each. From one thread at a
  // time.
  void Run(std::size_t count, const Job& job);

 private:
  // Takes and runs the batch's jobs while any is left; `job` is touched
  // only once a job of the batch is claimed.
  void Work(std::uint32_t batch, std::size_t count, const Job* job);
  void Help();

  // The batch number in the high half, the next job in the low half: a
  // helper claims a job only of the batch it was woken for.
  std::atomic<std::uint64_t> next_{0};
  std::atomic<std::size_t> finished_{0};

  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  std::uint32_t batch_ = 0;      // under mutex_
  std::size_t count_ = 0;        // under mutex_
  const Job* job_ = nullptr;     // under mutex_
  bool stop_ = false;            // under mutex_
  std::vector<std::thread> helpers_;
};

}  // namespace devgateway
