/*
 * Blanks three text labels when built, then fills and enables them when the clip starts. Ids come
 * from the boss challenge list and names from the actors, and list position i belongs to label i.
 * An id without a name therefore leaves a gap instead of moving later names up.
 */
#include "input/cutscene/BossClearNickNamePlayableBehaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/DungeonsFace.h"
#include "ui/framework/UIRichText.h"

BossClearNickNamePlayableBehaviour::BossClearNickNamePlayableBehaviour(engine::Ref<engine::Text> player1,
                                                                       engine::Ref<engine::Text> player2,
                                                                       engine::Ref<engine::Text> player3)
    : _playerTextArray{player1, player2, player3} {
  for (const engine::Ref<engine::Text>& label : _playerTextArray) {
    if (engine::Text* text = label.Get()) text->SetEnabled(false);
  }
}

// Player names are shown as plain text: no markup of theirs takes effect.
void BossClearNickNamePlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  if (!ClientCoreFace::Get().HasMainScene()) return;
  const std::optional<std::vector<std::int64_t>> cleared = DungeonsFace::Get().OpenAndGetBossChallengeHud();
  // Without a list the labels stay as they are.
  if (!cleared) return;
  ActorsFace& actors = ActorsFace::Get();
  // The shorter of list and label array ends the loop, so with five ids the last two are ignored.
  for (std::size_t i = 0; i < cleared->size() && i < kLabels; ++i) {
    const std::optional<std::string> name = actors.DisplayName((*cleared)[i]);
    engine::Text* label = _playerTextArray[i].Get();
    if (!name || !label) continue;
    label->SetText(UIRichText::Escape(*name));
    label->SetEnabled(true);
  }
}
