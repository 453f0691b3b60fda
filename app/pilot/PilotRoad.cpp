/*
 * Drives the steps as a state machine, one Frame call at a time. Frame tests the stopped, leaving
 * and left states before it advances a step, so a frame spent on leaving never advances the next
 * one. Choose filters a list before a road is built from it.
 */
#include "app/pilot/PilotRoad.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
constexpr const char* kPilotRoadTag = "AutoPilot";
}

PilotRoad::PilotRoad(Steps steps, PilotStep::CaptureSink capture)
    : steps_(std::move(steps)), capture_(std::move(capture)) {
  // Uses the member, since the parameter was already moved from.
  for (const std::unique_ptr<PilotStep>& step : steps_) step->SetCaptureSink(capture_);
}

bool PilotRoad::Choose(Steps& steps, const std::vector<std::string>& names, std::string& error) {
  const auto named = [&steps](const std::string& name) {
    return std::any_of(steps.begin(), steps.end(), [&name](const auto& s) { return s->Name() == name; });
  };
  if (const auto unknown = std::find_if_not(names.begin(), names.end(), named); unknown != names.end()) {
    std::string known;
    for (const std::unique_ptr<PilotStep>& step : steps) known += (known.empty() ? "" : ", ") + step->Name();
    error = "developer.road: \"" + *unknown + "\" is not a step of the pilot's road (its steps: " + known + ")";
    return false;
  }
  // Only membership counts: repeats and the order of names change nothing, and an empty names list
  // removes every step.
  std::erase_if(steps, [&names](const std::unique_ptr<PilotStep>& s) {
    return std::find(names.begin(), names.end(), s->Name()) == names.end();
  });
  return true;
}

void PilotRoad::Next() { ++at_; }

void PilotRoad::Frame() {
  if (stopped_) return;
  if (leaving_) {
    leaving_ = false;
    left_ = true;
    steps_[at_]->Leave();
  }
  // Runs in the same frame as Leave, so a step that has left at once costs one frame.
  if (left_) {
    if (!steps_[at_]->HasLeft()) return;
    left_ = false;
    Next();
    return;
  }
  if (Ended()) {
    if (!endLogged_) engine::Log::Info(kPilotRoadTag, "the road ends");
    endLogged_ = true;
    return;
  }
  PilotStep& step = *steps_[at_];
  switch (step.Advance()) {
    case PilotStep::Progress::Going:
      return;
    case PilotStep::Progress::Done:
      if (capture_) capture_(step.Name());
      leaving_ = true;
      return;
    case PilotStep::Progress::Passed:
      Next();
      return;
    case PilotStep::Progress::GaveUp:
      engine::Log::Info(kPilotRoadTag, "the road stops at step {}", step.Name());
      stopped_ = true;
      return;
  }
}
