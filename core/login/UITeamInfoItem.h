#pragma once

#include "core/DimensionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the team-select info list: a culture share of the
// dimension's population, or one of its PvP rankers.
class UITeamInfoItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> OrderText;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Image> OrderBgImage;
  // The culture's country-and-language badge (drawn by the common widgets).
  engine::Ref<engine::SceneObject> uiCountryLangueageIcon;
  // The culture the row's country-and-language icon shows.
  DimensionData::Culture shownCulture;

  void Set(const DimensionData::CultureData& data);
  void Set(const DimensionData::RankData& data);

 private:
  void ShowCulture();
};
