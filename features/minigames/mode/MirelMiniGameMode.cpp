/*
 * Switches the play scene into the roulette and back. EnterMode records the mode, sets up the
 * table's surroundings, readies the chips and then routes the touches to a freshly reset input;
 * ExitMode undoes this except for the chip manager, which stays. A table may register after the
 * player sat down, so its start is a callback that checks again whether that table is still
 * played. SetRouletteInfo runs the same entry when the played table's actor spawns again.
 */
#include "features/minigames/mode/MirelMiniGameMode.h"

#include <vector>

#include "features/minigames/mode/MirelMiniGameInput.h"
#include "features/minigames/roulette/MirelChip.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteTables.h"
#include "features/minigames/roulette/UIRouletteHUD.h"
#include "input/MirelTouch.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UICanvasType.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

void SetHudCanvas(bool shown) {
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  if (ui.HasUIManager()) ui.SetViewCanvas(static_cast<int>(UICanvasType::HUD), shown, 0);
}

}  // namespace

MirelMiniGameMode::MirelMiniGameMode() = default;

MirelMiniGameMode::~MirelMiniGameMode() {
  // The touch handler holds the input only weakly; the play control takes
  // the touches back.
  if (_casinoInput && FaceSlot<InputCameraFace>::IsProvided()) ChangeToPlayInput();
}

MirelMiniGameInput& MirelMiniGameMode::Input() {
  if (!_input) _input = std::make_shared<MirelMiniGameInput>();
  return *_input;
}

void MirelMiniGameMode::EnterMode(Mode mode, const std::string& tagID, bool isImmediatelyCameraMove) {
  // Set before EnterRoulette: for a registered table the start callback runs during that call, and
  // it asks whether the roulette is being played.
  _currentMode = mode;
  if (mode == Mode::ROULETTE) EnterRoulette(tagID, isImmediatelyCameraMove);
  // Made once, while Init runs on each entry, a repeated one included.
  if (!_chip) _chip = std::make_unique<MirelChip>();
  _chip->Init();
  ChangeToCasinoInput();
}

void MirelMiniGameMode::EnterRoulette(const std::string& tagID, bool isImmediatelyCameraMove) {
  UIContentsTopbar::Hide(true, false);
  MirelRoulette::SetCurSelectedTagID(tagID);
  if (UIRouletteHUD* hud = UIRouletteHUD::CreateOrGetDefault()) hud->ShowRouletteMode(true);
  InputCameraFace::Get().SetCasinoRouletteCamera(tagID, true, isImmediatelyCameraMove, false);
  SetHudCanvas(false);
  ActorsFace::Get().SetEnableRoulletMode(true);
  // A table that registers only after the player left (or moved on to
  // another table) is not started.
  MirelRoulette::GetRoulette(tagID, [tagID](MirelRoulette* table) {
    if (IsRoulettePlay(tagID)) table->OnModeStart();
  });
}

void MirelMiniGameMode::ExitMode(Mode /*mode*/) {
  if (_currentMode == Mode::ROULETTE) ExitRoulette();
  _currentMode = Mode::NONE;
}

void MirelMiniGameMode::ExitRoulette() {
  UIRouletteHUD::ReleaseDefault();
  // Must come before the selected tag is cleared below, as the tag is what finds the table to
  // close.
  MirelRoulette::GetRoulette(MirelRoulette::CurSelectedTagID(), [](MirelRoulette* table) { table->OnModeClose(); });
  MirelRoulette::SetCurSelectedTagID("");
  InputCameraFace::Get().SetCasinoRouletteCamera("", false, false, false);
  SetHudCanvas(true);
  ActorsFace::Get().SetEnableRoulletMode(false);
  ChangeToPlayInput();
}

void MirelMiniGameMode::SetRouletteInfo(std::int64_t actorId, const std::string& guid,
                                        const KVNF::PCCasinoActor_Roulette* info, std::int64_t timeStemp) {
  if (!MirelRouletteTables::BindSpawnedTable(actorId, guid, info, timeStemp)) return;
  // Entering again also resets the input, so the next touch looks up the board of the newly
  // spawned table.
  if (IsRoulettePlay(guid)) EnterMode(Mode::ROULETTE, guid, true);
}

void MirelMiniGameMode::ManualUpdate() {
  if (_chip) _chip->ManualUpdate();
}

void MirelMiniGameMode::ChangeToCasinoInput() {
  MirelMiniGameInput& input = Input();
  // Both are needed per entry: the 0.2 s guard restarts, and a board kept from the previous table
  // is dropped.
  input.SetSetStartupTime();
  input.Reset();
  std::weak_ptr<MirelMiniGameInput> weak = _input;
  InputCameraFace::Get().SetTouchedScreenHandler([weak](std::vector<MirelTouch>& touches, bool editerMode) {
    if (std::shared_ptr<MirelMiniGameInput> live = weak.lock()) live->OnTouchedScreen(touches, editerMode);
  });
  _casinoInput = true;
}

void MirelMiniGameMode::ChangeToPlayInput() {
  InputCameraFace::Get().SetTouchedScreenHandler(nullptr);
  _casinoInput = false;
}
