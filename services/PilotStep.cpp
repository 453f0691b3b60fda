/*
 * Stores the step's name and forwards its captures to the sink.
 */
#include "services/PilotStep.h"

#include <utility>

PilotStep::PilotStep(std::string name) : name_(std::move(name)) {}

PilotStep::~PilotStep() = default;

void PilotStep::Capture(std::string_view step) const {
  // Calling an empty std::function would throw, so without a sink nothing happens.
  if (capture_) capture_(step);
}
