#include "services/PilotStep.h"

#include <algorithm>

#include "services/FaceRegistry.h"

PilotStep::PilotStep(std::string name, std::vector<std::string_view> faces)
    : name_(std::move(name)), faces_(std::move(faces)) {}

PilotStep::~PilotStep() = default;

std::string_view PilotStep::FaceAtItsNull() const {
  const std::vector<FaceState> absent = FaceRegistry::Absent();
  for (std::string_view face : faces_) {
    const bool atNull =
        std::any_of(absent.begin(), absent.end(), [face](const FaceState& s) { return s.name == face; });
    if (atNull) return face;
  }
  return {};
}

void PilotStep::Capture(std::string_view step) const {
  if (capture_) capture_(step);
}
