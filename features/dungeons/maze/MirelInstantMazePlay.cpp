/*
 * Switches the screen between the field HUD and the maze HUD, and passes each maze push on to the
 * views. Two paths decide the mode, a control push and the capsule loaded on entry, and both go
 * through SetMazeHudMode, which sends an empty dungeon update before it swaps the HUDs. For a maze
 * push the mode comes first, then the run state, the HUD clock, the countdown and the result, so
 * the HUD is opened before it is given data.
 */
#include "features/dungeons/maze/MirelInstantMazePlay.h"

#include "engine/core/Log.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/SourceDungeonInfo.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeBattleStart.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "net/connector/records/control_content.pb.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "services/ChatFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/WidgetsFace.h"
#include "services/WorldFace.h"

using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;

void MirelInstantMazePlay::OnControlPush(const KVNF::PCControlInstanceDungeon& state) {
  // Both parts must hold: id 12 with type 4 is a maze, while id 0 with type 4 is not and leaves
  // the mode.
  const bool maze = state.dungeon_id() > 0 && state.dungeontype() == kMazeType;
  // Only a change of mode goes through, so repeated pushes do not clear the HUD or hide the field
  // again.
  if (maze != _mazeHudMode) SetMazeHudMode(maze);
  if (!maze) return;
  SourceDungeonInfo::Get().SetDungeonInfo(&state).Update();
  if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) {
    hud->PlayRemainTime(static_cast<float>(state.remain_sec()));
    hud->UpdateDungeonControl(&state);
  }
  ShowCountdown(state);
  ShowResult(state);
}

void MirelInstantMazePlay::SetHUDInstantMazeMode(const std::string& loadedCapsuleId) {
  SourceDungeonInfo::Get().SetDungeonInfo(nullptr).Update();
  const std::optional<MirelCapsuleRecord> capsule = WorldFace::Get().FindCapsuleRecord(loadedCapsuleId);
  // The empty update above has already gone out by now; only the mode stays as it was.
  if (!capsule) {
    engine::Log::Error("InstantMaze", "not found capsulde data - cuid : {}", loadedCapsuleId);
    return;
  }
  if (capsule->capsuleExType == static_cast<int>(CapsuleExType::INFINITE_MAZE)) {
    if (!_mazeHudMode) SetMazeHudMode(true);
    // Needed when one maze follows another: the mode is already on, so SetMazeHudMode is not
    // called and would not clear the HUD.
    if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) hud->Clear();
  } else if (_mazeHudMode) {
    SetMazeHudMode(false);
  }
}

void MirelInstantMazePlay::SetMazeHudMode(bool on) {
  // Set before the calls below, so that code asking IsMazeHudMode while they run gets the new
  // mode.
  _mazeHudMode = on;
  SourceDungeonInfo::Get().SetDungeonInfo(nullptr).Update();
  SetFieldHudShown(!on);
  if (on) {
    if (UIHUDInstantMaze* hud = UIHUDInstantMaze::OpenAndGet("")) hud->Clear();
    return;
  }
  // The countdown and the result are opened apart from the HUD, so each has to be closed here too.
  UIHUDInstantMaze::CloseAll(true);
  UIHUDInstantMazeBattleStart::CloseAll(true);
  UIInstantMazeResult::CloseAll(true);
}

// The field's own HUD steps aside for the maze's: the UI input map, the
// panels of the contents top bar (when the maze panel is up), the skill
// HUD's slots and summon icons, the HUD menu, the chat strip's window, the
// character information, the quest-and-party block, the minimap's HUD
// panel and the touch pad; they come back when the maze is left (the touch
// pad as it was).
void MirelInstantMazePlay::SetFieldHudShown(bool shown) {
  InputCameraFace::Get().SetInputActive(shown, {kUIInputMap});
  if (!shown && UIInstantMazePanel::GetDefault()) WidgetsFace::Get().HideContentsTopbar();
  CombatFace& combat = CombatFace::Get();
  if (combat.HasSkillHud()) {
    combat.SetSkillHudShowMode(CombatFace::SKILL_HUD_INSTANT_MAZE, !shown);
    if (!shown) {
      // Slot numbers start at 1, so this covers icons 1 to 3. Nothing is done to them here on the
      // way back to the field.
      for (int slot = 1; slot <= kSummonSlotIcons; ++slot) combat.ShowSummonMonsterSlotIcon(slot, false, -1);
    }
  }
  HudFace& hud = HudFace::Get();
  hud.SetHudMenuInstantMazeMode(!shown);
  ChatFace::Get().SetChattingHudInstantMazeMode(!shown);
  hud.SetShowCharacterInfo(shown);
  // Hiding and reverting come as a pair: the revert brings back the earlier state rather than
  // forcing the block visible.
  if (shown) {
    hud.SetQuestAndPartyHudHideRevert();
  } else {
    hud.SetQuestAndPartyHudHide();
  }
  hud.SetMinimapHudPanelShown(shown);
  if (shown) {
    hud.RevertShowTouchDPad();
  } else {
    hud.SetShowTouchDPad(false);
  }
}

// The waiting room counts down to the battle; the battle's start closes
// the countdown.
void MirelInstantMazePlay::ShowCountdown(const KVNF::PCControlInstanceDungeon& state) {
  if (state.status() == kStatusLoadingWait && state.pc_status_remain_sec() > 0 && !state.has_result()) {
    // Later pushes of the same wait leave an open countdown alone, so its time is set once, from
    // the push that opened it.
    if (UIHUDInstantMazeBattleStart::IsOpened()) return;
    UIHUDInstantMazeBattleStart* view = UIHUDInstantMazeBattleStart::OpenAndGet("");
    if (view) view->SetTime(state.pc_status_remain_sec());
    return;
  }
  // A push that still waits but has no seconds left, or already carries a result, leaves the
  // countdown open; only another status closes it here.
  if (state.status() != kStatusLoadingWait) UIHUDInstantMazeBattleStart::CloseAll(true);
}

void MirelInstantMazePlay::ShowResult(const KVNF::PCControlInstanceDungeon& state) {
  if (!state.has_result()) return;
  const int result = state.result().result();
  // Only win, complete and defeat reach the panel; with another value the clock keeps running and
  // nothing opens.
  if (result != MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_RESULT_WIN &&
      result != MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_RESULT_COMPLETE &&
      result != MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT) {
    return;
  }
  if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) hud->StopRemsinTime();
  // An open panel is used again, so a repeated result push fills the same one.
  UIInstantMazeResult* panel = UIInstantMazeResult::Get();
  if (!panel) panel = UIInstantMazeResult::OpenAndGet("");
  if (!panel) return;
  if (result == MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT) {
    panel->SetLose(state.result());
  } else {
    panel->SetWin(state.result());
  }
}
