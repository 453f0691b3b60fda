#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "util/EmotionType.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Data::Servant {
class DataInformation;
}

class UIModelView;

// The presentation after a servant's rank-up: its model in its current
// skin, its element and name, its new rank as stars and its five main stats
// before and after. Made anew for every rank-up (its sound plays each
// time); the close button closes it.
class UIPopupRankUpEffect : public Core::UI::BaseUIView<UIPopupRankUpEffect> {
 public:
  static constexpr const char* kBuilder = "UIPopupRankUpEffect";
  static constexpr const char* kTemplatePath = "GUI/Templates/Servant/RankUp/UIPopupRankUpEffect";
  static constexpr const char* kEffectSound = "event:/es2d/ui/servant_rank_up_effect";
  static constexpr int kRankStars = 6;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPopupRankUpEffect",
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Directing,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  using Labels = std::array<engine::Ref<engine::Text>, UIViewDetailEvolution::kMainStats>;

  engine::Ref<engine::Image> _elementIcon;
  engine::Ref<engine::Text> _nameLabel, _successLabel;
  Labels _statTitles, _beforeLabels, _currentLabels;
  std::vector<engine::Ref<engine::SceneObject>> _rankStars;
  engine::Ref<UIModelView> _modelView;
  engine::Ref<engine::Button> _closeButton;

  UIPopupRankUpEffect* Set(const std::shared_ptr<Data::Servant::DataInformation>& servant);
  // For the template's animation: the model plays the emotion.
  void OnEmotion(EmotionType emotion);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowModel(Data::Servant::DataInformation& servant);
};
