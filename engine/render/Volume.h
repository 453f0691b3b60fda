#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/VolumeProfile.h"

namespace engine {

// A post-processing volume: the profile of effects a camera inside it
// would draw with; what is set is kept and read back (nothing is drawn).
// Volumes may share a profile.
class Volume : public Behaviour {
 public:
  Volume() : profile_(std::make_shared<VolumeProfile>()) {}

  VolumeProfile* profile() const { return profile_.get(); }
  void SetProfile(std::shared_ptr<VolumeProfile> profile) { profile_ = std::move(profile); }

 private:
  std::shared_ptr<VolumeProfile> profile_;
};

}  // namespace engine
