#pragma once

#include <string_view>
#include <vector>

// Every face of the client's subsystems, for the start-up check: which are
// filled by their subsystem's implementation and which still answer through
// their null implementation.
struct FaceState {
  std::string_view name;
  int subsystem = 0;
  bool provided = false;
};

class FaceRegistry {
 public:
  // In subsystem order.
  static std::vector<FaceState> States();
  // The faces still at their null implementation.
  static std::vector<FaceState> Absent();
};
