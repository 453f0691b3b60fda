#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/audio/AudioTypes.h"

namespace sdk::audio {

class EventInstance;

// An event of a loaded bank and its live instances.
class EventDescription {
 public:
  explicit EventDescription(EventInfo info) : info_(std::move(info)) {}
  ~EventDescription();

  const std::string& path() const { return info_.path; }
  const std::string& id() const { return info_.id; }
  const EventInfo& info() const { return info_; }
  bool isValid() const { return true; }
  bool is3D() const { return info_.is3D; }
  bool isOneshot() const { return info_.isOneshot; }
  int lengthMilliseconds() const { return static_cast<int>(info_.lengthSeconds * 1000.0f); }
  bool HasParameter(const std::string& name) const;

  LoadingState getSampleLoadingState() const { return samples_; }
  void loadSampleData() { samples_ = LoadingState::Loaded; }
  void unloadSampleData() { samples_ = LoadingState::Unloaded; }

  std::shared_ptr<EventInstance> createInstance();
  // Live instances, in creation order.
  std::vector<std::shared_ptr<EventInstance>> getInstanceList() const { return instances_; }
  int getInstanceCount() const { return static_cast<int>(instances_.size()); }
  void releaseAllInstances();

  // The audio system's update: advances every instance and drops the
  // released ones that stopped.
  void Advance(double seconds, double fadeSeconds);

 private:
  EventInfo info_;
  LoadingState samples_ = LoadingState::Unloaded;
  std::vector<std::shared_ptr<EventInstance>> instances_;
  int nextHandle_ = 1;
};

}  // namespace sdk::audio
