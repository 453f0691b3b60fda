#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/minigames/roulette/MirelChip.h"
#include "features/minigames/roulette/MirelRouletteModeHost.h"
#include "services/AssetsFace.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/testing/UITestBed.h"

class MirelRoulette;

namespace roulette_test {

// The mini-game mode as the tables see it in tests: whether it plays the
// roulette, its chip manager, and the exits asked of it.
class TestModeHost : public MirelRouletteModeHost {
 public:
  bool IsRouletteMode() override { return rouletteMode; }
  MirelChip* Chip() override { return &chip; }
  void ExitMode() override;

  bool rouletteMode = false;
  int exits = 0;
  MirelChip chip;
};

// The roulette's test bed: a clean engine on the manual clock with the
// client's timers, a bundle of the roulette's templates (the table, the
// chips, the stack and the HUD) behind the real asset facade, the game
// machine rows (key 1: maximum bet 100, key 2: 40), recording doubles of
// the faces the roulette calls, and the mode host. The local player is
// actor 7.
class RouletteTestBed : public ui_test::UITestBed {
 public:
  static constexpr std::int64_t kMe = 7;
  static constexpr const char* kTableTemplate = "Test/rouletteTable.template";

 protected:
  void SetUp() override;
  void TearDown() override;

  // A table of that guid registered, its actor (facing `yaw`) in the actor
  // table and bound to the actor id.
  MirelRoulette* MakeTable(const std::string& guid, std::int64_t actorId, float yaw = 90.0f);
  // The player sits at the table: the mode plays it and it starts.
  void SitAt(MirelRoulette& table);
  void SetOwnedChips(std::int64_t chips);

  RecordingActors actors;
  RecordingActorPresentation presentation;
  RecordingHud hud;
  RecordingStrings strings;
  RecordingInputCamera camera;
  RecordingPlatform platform;
  RecordingPrivateLand privateLand;
  RecordingUIFramework uiFramework;
  RecordingConnector connector;
  TestModeHost mode;
  std::unique_ptr<AssetsFace> assets;
  tablebuilder::FixtureTables tables;

 private:
  std::unique_ptr<ScopedFace<ActorsFace>> actorsFace_;
  std::unique_ptr<ScopedFace<ActorPresentationFace>> presentationFace_;
  std::unique_ptr<ScopedFace<HudFace>> hudFace_;
  std::unique_ptr<ScopedFace<StringsFace>> stringsFace_;
  std::unique_ptr<ScopedFace<InputCameraFace>> cameraFace_;
  std::unique_ptr<ScopedFace<PlatformFace>> platformFace_;
  std::unique_ptr<ScopedFace<PrivateLandFace>> privateLandFace_;
  std::unique_ptr<ScopedFace<UIFrameworkFace>> uiFace_;
  std::unique_ptr<ScopedFace<ConnectorFace>> connectorFace_;
  std::unique_ptr<ScopedFace<AssetsFace>> assetsFace_;
  int timerHook_ = 0;
};

}  // namespace roulette_test
