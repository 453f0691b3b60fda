/*
 * Builds the upgradeable mode from a mutex that admits one upgradeable reader and a shared lock.
 */
#include "assets/ReaderWriterLock.h"

void ReaderWriterLock::EnterUpgradeableReadLock() {
  upgrade_.lock();
  rw_.lock_shared();
  upgradeOwner_ = std::this_thread::get_id();
}

void ReaderWriterLock::ExitUpgradeableReadLock() {
  upgradeOwner_ = std::thread::id{};
  rw_.unlock_shared();
  upgrade_.unlock();
}

void ReaderWriterLock::EnterWriteLock() {
  if (HoldsUpgradeable()) {
    // std::shared_mutex cannot turn a shared hold into an exclusive one, so the shared hold goes
    // first.
    rw_.unlock_shared();
    rw_.lock();
    upgraded_ = true;
    return;
  }
  rw_.lock();
}

void ReaderWriterLock::ExitWriteLock() {
  if (upgraded_ && HoldsUpgradeable()) {
    upgraded_ = false;
    rw_.unlock();
    rw_.lock_shared();
    return;
  }
  rw_.unlock();
}
