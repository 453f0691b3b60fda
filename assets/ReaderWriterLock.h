#pragma once

#include <mutex>
#include <shared_mutex>
#include <thread>

// A reader-writer lock with an upgradeable read mode: any number of readers,
// or one upgradeable reader alongside plain readers, or one writer. The
// upgradeable reader may enter the write mode without leaving its own; while
// it switches, another writer may get in first, so code must look again
// after taking the write mode. Not recursive.
class ReaderWriterLock {
 public:
  void EnterReadLock() { rw_.lock_shared(); }
  void ExitReadLock() { rw_.unlock_shared(); }

  void EnterUpgradeableReadLock();
  void ExitUpgradeableReadLock();

  // Inside the upgradeable mode of the same thread this upgrades it.
  void EnterWriteLock();
  void ExitWriteLock();

 private:
  bool HoldsUpgradeable() const { return upgradeOwner_ == std::this_thread::get_id(); }

  std::mutex upgrade_;
  std::shared_mutex rw_;
  std::thread::id upgradeOwner_{};
  bool upgraded_ = false;
};
