#pragma once

#include <string_view>
#include <vector>

// Every face of the client's subsystems, for the start-up check: which are
// filled by their subsystem's implementation, which still answer through
// their null implementation, and which have none left (built subsystems)
// and so must be provided.
struct FaceState {
  std::string_view name;
  int subsystem = 0;
  bool provided = false;
  // The face still has a null implementation (its subsystem is not built).
  bool hasNull = true;
};

class FaceRegistry {
 public:
  // In subsystem order.
  static std::vector<FaceState> States();
  // The faces still at their null implementation.
  static std::vector<FaceState> Absent();
  // The faces of built subsystems (no null implementation) that nothing
  // provides: asking one of them for its face is a programming error.
  static std::vector<FaceState> Unprovided();
};
