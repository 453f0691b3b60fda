#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

// The panel at the end of a game: the score, the best score with its badge
// for a new best, and the medal.
class EndPanel : public UIWindow {
 public:
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> bestScoreText;
  engine::Ref<engine::SceneObject> newImg;
  engine::Ref<engine::Image> medal;
  engine::Ref<engine::Sprite> goldMedal;
  engine::Ref<engine::Sprite> silverMedal;
  engine::Ref<engine::Sprite> bronzeMedal;
  engine::Ref<engine::SceneObject> scorePanel;

  // The medal of a score: gold from 10, silver from 5, else bronze.
  engine::Sprite* MedalOf(int score) const;

 private:
  void OnEnable() override;
};
