// How MirelInstantDungeonManager shows the end of a run: the result panel
// on a win or a completion (for a daily dungeon after the player's result
// emotion), the fail popup on a defeat.
#include "features/dungeons/instant/MirelInstantDungeonManager.h"

#include "data/strings/GameEmotionData.h"
#include "services/ActorsFace.h"
#include "util/MirelTimerEvent.h"
#include "features/dungeons/instant/UIInstantDungeonFailPopup.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"

namespace {

constexpr int kMirelInstantDungeonManagerResultMazeType = 4;
constexpr int kDailyDungeonType = 3;
constexpr int kCustomAnimationEmotion = 11;
// The result waits for the emotion's clip and this long after it.
constexpr float kEmotionAfterSeconds = 2.0f;

void CloseFailPopup() {
  if (UIInstantDungeonFailPopup* popup = UIInstantDungeonFailPopup::Get()) popup->Close();
}

}  // namespace

bool MirelInstantDungeonManager::ApplyResult(const KVNF::PCControlInstanceDungeon& state) {
  if (!state.has_result()) {
    const bool waitOrGone = pc_status == PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_WAIT_ROOM ||
                            dungeon_status == PROTO_INSTANCE_DUNGEON_STATUS_NONE;
    if (pc_status != PROTO_INSTANCE_DUNGEON_PLAYER_STATUS_DEATH && waitOrGone) CloseFailPopup();
    return true;
  }
  // The instant maze shows its own result views.
  if (cur_Play_dungeon_type == kMirelInstantDungeonManagerResultMazeType) return true;
  const KVNF::PCControlInstanceDungeon_Result& result = state.result();
  switch (result.result()) {
    case PROTO_INSTANCE_DUNGEON_RESULT_WIN:
    case PROTO_INSTANCE_DUNGEON_RESULT_COMPLETE: {
      const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(cur_Play_dungeon_id);
      if (row && row->DungeonType == kDailyDungeonType) return PlayDailyResultEmotion(row, result);
      ShowDungeonResult(row, result);
      break;
    }
    case PROTO_INSTANCE_DUNGEON_RESULT_DEFEAT:
      if (UIInstantDungeonFailPopup* popup = UIInstantDungeonFailPopup::OpenAndGet()) {
        popup->Show(UIInstantDungeonFailPopup::DungeonState::TimeOut,
                    static_cast<float>(result.exit_duration()) * 0.001f);
      }
      break;
    default:
      break;
  }
  return true;
}

// A win plays the win emotion, a completion the fail one; a player who is
// down sees the result after the same wait without it. A missing emotion
// row shows the result at once.
bool MirelInstantDungeonManager::PlayDailyResultEmotion(const GameInstantTableData::Ptr& row,
                                                        const KVNF::PCControlInstanceDungeon_Result& result) {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t self = actors.ControlActorId();
  if (self < 0) return false;
  const bool win = result.result() == PROTO_INSTANCE_DUNGEON_RESULT_WIN;
  const std::shared_ptr<GameEmotionData> emotion =
      GameEmotionData::FindSingle(win ? DailyDungeonWinEmotionKey() : DailyDungeonFailEmotionKey());
  if (!emotion) {
    ShowDungeonResult(row, result);
    return true;
  }
  const std::string clip = emotion->animationName.str();
  const float wait = actors.AnimationLength(self, clip) + kEmotionAfterSeconds;
  auto show = [row, result] {
    if (MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get()) manager->ShowDungeonResult(row, result);
  };
  if (actors.IsControlActorDeadOrGrrogy()) {
    MirelTimerEvent::PlayOneShot(0.0f, wait, nullptr, MirelTimerEvent::FinishEvent(show));
  } else {
    actors.DoEmotion(self, kCustomAnimationEmotion, true, clip, show, wait);
  }
  return true;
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
