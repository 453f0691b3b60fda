#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/collections/model/CollectionManager.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

// The completion progress of a sort: a title, the percentage, the counts
// done and in all, and a bar.
class UICollectionStatBoardProcessState : public engine::Behaviour {
 public:
  static UICollectionStatBoardProcessState* Build(engine::Transform* parent, const char* name, float y);
  // "{0:0.##}%" of the ratio (two decimals at most, no trailing zeros).
  static std::string PercentText(double ratio);

  engine::Ref<engine::RichTextLabel> _textTitle, _textPercent, _textCount;
  engine::Ref<engine::Slider> _sliderSliderProcess;

  void SetData(const CollectionManager::StatProgress& progress);
  void SetTitleByCategory(const std::string& category);
  void SetTitle(const std::string& text);

 private:
  void Init();

  CollectionManager::StatProgress _statInfo;
  bool _isInit = false;
};
