#pragma once

// The looks' tests: the local player spawned with its sample model in and
// its animator up, its looks and model assets at hand, and the caps, the
// effect player and the timers cleared after each test. Bodies in
// LooksTestBed.cpp.

#include <memory>

#include "actor/presentation/testing/PresentationTestBed.h"

class MirelControlActor;
class MirelModelAssets;
class MirelModelLooks;

namespace presentation_test {

class LooksTestBed : public PresentationTestBed {
 protected:
  LooksTestBed();
  ~LooksTestBed() override;

  void TearDown() override;

  MirelModelLooks& LoadedLooks();
  MirelModelAssets& Model();
  // The value the first shown part carries for a property (its own
  // material copy, or its renderer's block).
  float Shown(const char* property);

  MirelControlActor* self = nullptr;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;
};

}  // namespace presentation_test
