// How MirelInstantDungeonManager shows the end of a run: the result panel
// on a win or a completion, the fail popup on a defeat.
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/instant/UIInstantDungeonFailPopup.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"

namespace {

constexpr int kMirelInstantDungeonManagerResultMazeType = 4;

void CloseFailPopup() {
  if (UIInstantDungeonFailPopup* popup = UIInstantDungeonFailPopup::Get()) popup->Close();
}

}  // namespace

void MirelInstantDungeonManager::ApplyResult(const KVNF::PCControlInstanceDungeon& state) {
  if (!state.has_result()) {
    const bool waitOrGone = pc_status == PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_WAIT_ROOM ||
                            dungeon_status == PROTO_INSTANCE_DUNGEON_STATUS_NONE;
    if (pc_status != PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_DEATH && waitOrGone) CloseFailPopup();
    return;
  }
  // The instant maze shows its own result views.
  if (cur_Play_dungeon_type == kMirelInstantDungeonManagerResultMazeType) return;
  const KVNF::PCControlInstanceDungeon_Result& result = state.result();
  switch (result.result()) {
    case PROTO_INSTANCE_DUNGEON_RESULT_WIN:
    case PROTO_INSTANCE_DUNGEON_RESULT_COMPLETE:
      ShowDungeonResult(GameInstantTableData::FindSingle(cur_Play_dungeon_id), result);
      break;
    case PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT:
      if (UIInstantDungeonFailPopup* popup = UIInstantDungeonFailPopup::OpenAndGet()) {
        popup->Show(UIInstantDungeonFailPopup::DungeonState::TimeOut,
                    static_cast<float>(result.exit_duration()) * 0.001f);
      }
      break;
    default:
      break;
  }
}

void MirelInstantDungeonManager::ShowDungeonResult(const GameInstantTableData::Ptr& groupData,
                                                   const KVNF::PCControlInstanceDungeon_Result& result) {
  UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::OpenAndGet();
  if (!panel) return;
  panel->SetData(groupData, &result);
  panel->Show([] {
    if (MirelInstantDungeonManager* manager = Get()) manager->SendDungeonExitReq(nullptr);
  });
}
