#pragma once

#include "assets/ReaderWriterLock.h"

// Scoped guards over a ReaderWriterLock: each holds one mode of the lock
// from its making until it goes out of scope.
class ReadLockDisposer {
 public:
  explicit ReadLockDisposer(ReaderWriterLock& lock) : lock_(&lock) { lock_->EnterReadLock(); }
  ~ReadLockDisposer() { lock_->ExitReadLock(); }
  ReadLockDisposer(const ReadLockDisposer&) = delete;
  ReadLockDisposer& operator=(const ReadLockDisposer&) = delete;

 private:
  ReaderWriterLock* lock_;
};

class UpgradeableLockDisposer {
 public:
  explicit UpgradeableLockDisposer(ReaderWriterLock& lock) : lock_(&lock) { lock_->EnterUpgradeableReadLock(); }
  ~UpgradeableLockDisposer() { lock_->ExitUpgradeableReadLock(); }
  UpgradeableLockDisposer(const UpgradeableLockDisposer&) = delete;
  UpgradeableLockDisposer& operator=(const UpgradeableLockDisposer&) = delete;

 private:
  ReaderWriterLock* lock_;
};

class WriteLockDisposer {
 public:
  explicit WriteLockDisposer(ReaderWriterLock& lock) : lock_(&lock) { lock_->EnterWriteLock(); }
  ~WriteLockDisposer() { lock_->ExitWriteLock(); }
  WriteLockDisposer(const WriteLockDisposer&) = delete;
  WriteLockDisposer& operator=(const WriteLockDisposer&) = delete;

 private:
  ReaderWriterLock* lock_;
};

//   auto guard = RWLockExtensions::ReadLock(lock);
// (guaranteed copy elision makes the guards returnable without a move.)
class RWLockExtensions {
 public:
  static ReadLockDisposer ReadLock(ReaderWriterLock& lock) { return ReadLockDisposer(lock); }
  static UpgradeableLockDisposer UpgradeableLock(ReaderWriterLock& lock) { return UpgradeableLockDisposer(lock); }
  static WriteLockDisposer WriteLock(ReaderWriterLock& lock) { return WriteLockDisposer(lock); }
};
