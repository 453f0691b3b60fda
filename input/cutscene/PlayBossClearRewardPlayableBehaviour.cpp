/*
 * Moves the story boss from its upgrade-box status to the open-box step, doing nothing without a
 * play scene, a clear step or that status.
 */
#include "input/cutscene/PlayBossClearRewardPlayableBehaviour.h"

#include "services/ClientCoreFace.h"
#include "services/DungeonsFace.h"

void PlayBossClearRewardPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  if (!ClientCoreFace::Get().HasPlayScene()) return;
  DungeonsFace& dungeons = DungeonsFace::Get();
  if (!dungeons.HasBossClearStep() || !dungeons.IsStoryBossStatus(DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX)) return;
  dungeons.ChangeStoryBossStep(DungeonsFace::STORY_BOSS_OPEN_REWARD_BOX);
}
