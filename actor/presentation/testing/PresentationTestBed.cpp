/*
 * Narrows the bundle bed to the single sample bundle "actors" and puts a real actor presentation
 * behind its face for as long as the bed lives. Tests then step frames until a condition they wait
 * for holds.
 */
#include "actor/presentation/testing/PresentationTestBed.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "actor/presentation/ActorModelTemplates.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/testing/BundleRootTestBed.h"

namespace presentation_test {

// The face points at the presentation, so the presentation is declared first: members are
// destroyed in reverse, and the face goes before its target.
struct PresentationTestBed::Doubles {
  MirelActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
};

PresentationTestBed::PresentationTestBed()
    : doubles_(std::make_unique<Doubles>()),
      presentation(doubles_->presentation) {}

PresentationTestBed::~PresentationTestBed() = default;

nlohmann::json PresentationTestBed::BundlesToPack(const nlohmann::json& sampleBundles) const {
  return nlohmann::json::array({SampleBundle(sampleBundles, "actors")});
}

void PresentationTestBed::RegisterTemplates() {
  ActorModelTemplates::Register();
}

// The condition is tested before each frame and once after the last, so `frames` = 0 still tests
// it once without stepping.
bool PresentationTestBed::FramesUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

}  // namespace presentation_test
