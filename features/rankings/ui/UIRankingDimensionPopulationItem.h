#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVNF {
class DimensionInfo_Culture;
}
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

class UICountryLangueageIcon;

// One row of the dimension detail's population list: a language and
// region with its share of the dimension's players.
class UIRankingDimensionPopulationItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "populationItemPanel";

  // The row's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNF::DimensionInfo_Culture& cultureInfo);

  engine::Ref<UICountryLangueageIcon> _languageIcon;
  engine::Ref<engine::RichTextLabel> _rateLabel;
};
