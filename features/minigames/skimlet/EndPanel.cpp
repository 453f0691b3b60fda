/*
 * Fills the result panel whenever it is enabled: raises the best score if it was beaten, then
 * shows both scores and the medal.
 */
#include "features/minigames/skimlet/EndPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "features/minigames/skimlet/DataManager.h"

engine::Sprite* EndPanel::MedalOf(int score) const {
  if (score >= 10) return goldMedal.Get();
  if (score >= 5) return silverMedal.Get();
  return bronzeMedal.Get();
}

void EndPanel::OnEnable() {
  if (scorePanel) scorePanel->SetActive(false);
  DataManager* data = DataManager::Instance();
  if (!data) return;
  // Worked out before the best is raised, or the badge could not show. Equalling the best does not
  // count.
  const bool best = data->score > data->bestScore;
  if (best) data->bestScore = data->score;
  if (newImg) newImg->SetActive(best);
  if (scoreText) scoreText->SetText(std::to_string(data->score));
  if (bestScoreText) bestScoreText->SetText(std::to_string(data->bestScore));
  if (medal) medal->SetSprite(MedalOf(data->score));
}
