#pragma once

#include <string>

// Where the pilot's own character stands, as the steps that walk it read it.
class PilotPlayerPlace {
 public:
  // The capsule the local player stands in; empty without one (or without
  // a local player).
  static std::string Capsule();
};
