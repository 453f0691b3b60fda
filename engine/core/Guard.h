#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

class Object;

// Runs engine callbacks (lifecycle calls, handlers, routine steps, hooks,
// scene builders) so that an exception is logged and contained instead of
// crossing the frame. Also counts how many callbacks are on the stack: memory
// of destroyed objects is only released when none is.
class Guard {
 public:
  // Returns false when `f` threw (the exception is logged). `who` names the
  // object in the log line and may be null.
  template <class F>
  static bool Run(std::string_view what, const Object* who, F&& f) {
    ++depth_;
    try {
      std::forward<F>(f)();
    } catch (...) {
      --depth_;
      Report(what, who, std::current_exception());
      return false;
    }
    --depth_;
    return true;
  }

  static int Depth() { return depth_; }

  // Counts as a callback on the stack for as long as it lives (for engine
  // code that runs user destructors, such as routine frames).
  class Hold {
   public:
    Hold() { ++depth_; }
    ~Hold() { --depth_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };

  // Logs a failure the way Run does (for callers that catch themselves).
  static void Report(std::string_view what, const Object* who, std::exception_ptr error);

 private:
  static inline int depth_ = 0;
};

}  // namespace engine
