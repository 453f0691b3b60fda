#include "features/dungeons/maze/MirelInstantMazePlay.h"

#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/SourceDungeonInfo.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeBattleStart.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "net/connector/records/control_content.pb.h"
#include "services/CombatFace.h"

using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;

void MirelInstantMazePlay::OnControlPush(const KVNF::PCControlInstanceDungeon& state) {
  const bool maze = state.dungeon_id() > 0 && state.dungeontype() == kMazeType;
  if (maze != _mazeHudMode) SetMazeHudMode(maze);
  if (!maze) return;
  SourceDungeonInfo::Get().SetDungeonInfo(&state).Update();
  if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) {
    if (state.status() == kStatusStart) hud->PlayRemainTime(static_cast<float>(state.remain_sec()));
    hud->UpdateDungeonControl(&state);
  }
  ShowCountdown(state);
  ShowResult(state);
}

void MirelInstantMazePlay::SetMazeHudMode(bool on) {
  _mazeHudMode = on;
  SourceDungeonInfo::Get().SetDungeonInfo(nullptr).Update();
  CombatFace& combat = CombatFace::Get();
  if (combat.HasSkillHud()) combat.SetSkillHudShowMode(CombatFace::SKILL_HUD_INSTANT_MAZE, on);
  if (on) {
    if (UIHUDInstantMaze* hud = UIHUDInstantMaze::OpenAndGet("")) hud->Clear();
    return;
  }
  UIHUDInstantMaze::CloseAll(true);
  UIHUDInstantMazeBattleStart::CloseAll(true);
  UIInstantMazeResult::CloseAll(true);
}

// The waiting room counts down to the battle; the battle's start closes
// the countdown.
void MirelInstantMazePlay::ShowCountdown(const KVNF::PCControlInstanceDungeon& state) {
  if (state.status() == kStatusLoadingWait && state.pc_status_remain_sec() > 0 && !state.has_result()) {
    if (UIHUDInstantMazeBattleStart::IsOpened()) return;
    UIHUDInstantMazeBattleStart* view = UIHUDInstantMazeBattleStart::OpenAndGet("");
    if (view) view->SetTime(state.pc_status_remain_sec());
    return;
  }
  if (state.status() != kStatusLoadingWait) UIHUDInstantMazeBattleStart::CloseAll(true);
}

void MirelInstantMazePlay::ShowResult(const KVNF::PCControlInstanceDungeon& state) {
  if (!state.has_result()) return;
  const int result = state.result().result();
  if (result != MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_RESULT_WIN &&
      result != MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_RESULT_COMPLETE &&
      result != MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT) {
    return;
  }
  if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) hud->StopRemsinTime();
  UIInstantMazeResult* panel = UIInstantMazeResult::Get();
  if (!panel) panel = UIInstantMazeResult::OpenAndGet("");
  if (!panel) return;
  if (result == MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT) {
    panel->SetLose(state.result());
  } else {
    panel->SetWin(state.result());
  }
}
