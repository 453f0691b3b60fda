#pragma once

// The actors' tests with their presentation: the sample "actors" bundle
// packed into the test's own install folder, its model templates
// registered, and the actor presentation provided, for the presentation's
// tests. Bodies in PresentationTestBed.cpp.

#include <functional>
#include <memory>

#include "actor/presentation/testing/BundleRootTestBed.h"

class MirelActorPresentation;

namespace presentation_test {

class PresentationTestBed : public BundleRootTestBed {
 protected:
  PresentationTestBed();
  ~PresentationTestBed() override;

  nlohmann::json BundlesToPack(const nlohmann::json& sampleBundles) const override;
  void RegisterTemplates() override;

  // Steps actor frames until `done`, at most `frames` of them.
  bool FramesUntil(const std::function<bool()>& done, int frames = 60);

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  MirelActorPresentation& presentation;
};

}  // namespace presentation_test
