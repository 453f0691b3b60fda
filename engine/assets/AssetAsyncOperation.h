#pragma once

#include <functional>
#include <vector>

namespace engine {

// An asset-bundle operation that completes in a later frame, on the main
// thread (the EarlyUpdate stage, see AssetOperationQueue): opening a bundle
// or loading an asset from one. Kept by shared_ptr.
class AssetAsyncOperation {
 public:
  using Callback = std::function<void()>;

  virtual ~AssetAsyncOperation() = default;

  bool isDone() const { return done_; }
  // 0 while waiting, 1 when done.
  float progress() const { return done_ ? 1.0f : 0.0f; }

  // Called once when the operation is done (at once when it already is). A
  // throwing callback is logged; the others still run.
  void OnCompleted(Callback callback);

 protected:
  void Finish();

 private:
  bool done_ = false;
  std::vector<Callback> callbacks_;
};

}  // namespace engine
