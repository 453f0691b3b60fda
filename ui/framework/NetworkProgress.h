#pragma once

#include <memory>
#include <optional>

namespace Shortcut::System {

// The command that opens and closes the network busy indicator. Callers
// take a node, chain the setters and execute it; the node finishes in the
// same step and goes back to its pool. (The session layer's shortcut runner
// executes the same node around its module requests.)
class NetworkProgress {
 public:
  struct Param {
    bool IsPlayOrStop = false;
    std::optional<bool> IsTouchPossible;
    std::optional<bool> IsViewProgressCircle;
  };

  // A cleared node from the pool.
  static std::shared_ptr<NetworkProgress> Get();

  NetworkProgress* SetTouchPossible(bool is_possible);
  NetworkProgress* SetViewProgressCircle(bool is_view);
  NetworkProgress* Play();
  NetworkProgress* Stop();
  // Runs the node and returns it to the pool.
  void Execute();

  Param& Parameter() { return _param; }

 private:
  void OnProcess();

  Param _param;
};

}  // namespace Shortcut::System
