#pragma once

#include <string_view>
#include <vector>

// Every face of the client's subsystems, for the start-up check: which are
// filled by their subsystem's implementation, and which nothing provides.
struct FaceState {
  std::string_view name;
  int subsystem = 0;
  bool provided = false;
};

class FaceRegistry {
 public:
  // In subsystem order.
  static std::vector<FaceState> States();
  // The faces that nothing provides: asking one of them for its face is a
  // programming error.
  static std::vector<FaceState> Unprovided();
};
