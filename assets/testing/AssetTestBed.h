#pragma once

// Shared set-up of the asset tests: a clean engine on a manual clock, an
// install folder of its own (the client core's double answers it, with the
// other values the core gives the asset layer), bundles made with the
// packer and the index loaded from them. Bodies in AssetTestBed.cpp.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/PngBytes.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingClientCore.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace assets_test {

namespace fs = std::filesystem;

using engine::testing::Png;

// A behaviour that hosts routines of the code under test.
class RoutineHost : public engine::Behaviour {};

class AssetTestBed : public engine::testing::EngineTest {
 protected:
  AssetTestBed();
  ~AssetTestBed() override;

  void SetUp() override;
  void TearDown() override;

  // Packs into the install folder and loads the index it wrote.
  BundlePacker::Output Install(const BundlePacker& packer);

  RoutineHost* Host();

  // The client core as the asset layer sees it: the install folder, the
  // launcher mode, the versions record's asset URL, the loading screen; its
  // clock is the engine's, as without a core.
  RecordingClientCore core_;
  std::optional<ScopedFace<ClientCoreFace>> coreFace_;
  fs::path root_;
  fs::path install_;
  engine::Ref<RoutineHost> host_;
};

}  // namespace assets_test
