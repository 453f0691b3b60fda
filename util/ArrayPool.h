#pragma once

#include <bit>
#include <cstddef>
#include <mutex>
#include <vector>

// A shared pool of arrays per element type: Rent hands out a buffer of at
// least the asked length (lengths are powers of two from 16), Return takes it
// back without clearing it. Each length keeps at most a few idle buffers so
// an unusual burst cannot pin memory for good. Any thread.
template <typename T>
class ArrayPool {
 public:
  static ArrayPool& Shared() {
    static ArrayPool pool;
    return pool;
  }

  std::vector<T> Rent(std::size_t minimumLength) {
    std::size_t length = BucketLength(minimumLength);
    std::lock_guard<std::mutex> lock(mutex_);
    auto& bucket = buckets_[std::countr_zero(length)];
    if (!bucket.empty()) {
      std::vector<T> buffer = std::move(bucket.back());
      bucket.pop_back();
      return buffer;
    }
    return std::vector<T>(length);
  }

  // Buffers of a length the pool does not hand out are dropped.
  void Return(std::vector<T>&& buffer) {
    std::size_t length = buffer.size();
    if (length < kMinLength || !std::has_single_bit(length)) return;
    std::lock_guard<std::mutex> lock(mutex_);
    auto& bucket = buckets_[std::countr_zero(length)];
    if (bucket.size() < kPerLength) bucket.push_back(std::move(buffer));
  }

 private:
  static constexpr std::size_t kMinLength = 16;
  static constexpr std::size_t kPerLength = 32;

  static std::size_t BucketLength(std::size_t n) { return std::bit_ceil(n < kMinLength ? kMinLength : n); }

  std::mutex mutex_;
  std::vector<std::vector<std::vector<T>>> buckets_ = std::vector<std::vector<std::vector<T>>>(64);
};
