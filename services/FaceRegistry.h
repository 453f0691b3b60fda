#pragma once

#include <string_view>
#include <vector>

// Every face of the client's subsystems, for the start-up check: which are
// filled by their subsystem's implementation, and which nothing provides.
struct FaceState {
  std::string_view name;
  bool provided = false;
};

class FaceRegistry {
 public:
  // In the order the subsystems build on each other.
  static std::vector<FaceState> States();
  // The faces that nothing provides: asking one of them for its face is a
  // programming error.
  static std::vector<FaceState> Unprovided();
};
