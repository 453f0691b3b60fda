#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// Where the rank gauge stands: the servant window, or the fusion screen
// (which counts the servant's stones as a material).
enum class ServantDetailUIShowType { DEAFULT = 0, FUSION = 1 };

// The rank gauge of the servant detail area: the selected servant's
// portrait, its soul stones held against the next rank's need, the rank
// now and next, and a star per rank.
class UIViewServantEvolution : public engine::Behaviour {
 public:
  static constexpr int kStars = 5;
  static UIViewServantEvolution* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _portrait, _soulStoneIcon;
  engine::Ref<engine::Text> _soulStoneValueText, _currentRankText, _nextRankText, _maxRankText;
  engine::Ref<engine::Slider> _gauge;
  engine::Ref<engine::SceneObject> _maxMarker, _rankUpInformation, _rankUpNumber;
  std::vector<engine::Ref<engine::SceneObject>> _stars;
  ServantDetailUIShowType _showType = ServantDetailUIShowType::DEAFULT;

  void Refesh();
  void SetViewRankUp(bool on);
};
