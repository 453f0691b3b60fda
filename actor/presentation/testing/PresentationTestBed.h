#pragma once

// The actors' tests with their presentation: the sample "actors" bundle
// packed into the test's own install folder, its model templates
// registered, and the actor presentation provided. Header-only, for the
// presentation's tests.

#include <functional>

#include "actor/presentation/ActorModelTemplates.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/testing/BundleRootTestBed.h"

namespace presentation_test {

class PresentationTestBed : public BundleRootTestBed {
 protected:
  nlohmann::json BundlesToPack(const nlohmann::json& sampleBundles) const override {
    return nlohmann::json::array({SampleBundle(sampleBundles, "actors")});
  }
  void RegisterTemplates() override { ActorModelTemplates::Register(); }

  // Steps actor frames until `done`, at most `frames` of them.
  bool FramesUntil(const std::function<bool()>& done, int frames = 60) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  MirelActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
};

}  // namespace presentation_test
