#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

class UIPvPRanking;

namespace engine {
class Button;
class Dropdown;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The arena's all-ranking popup: the ranking of a dimension beside the
// ranking of a grade, with dimension, grade and channel pickers; it opens
// on the player's dimension. The dimension picker lists the dimensions
// marked for display, and its options stand for those dimensions (not for
// dimension numbers). A single default instance, released when hidden.
class UIPvPRankingPopup : public KVUI::UITemplateBehaviour<UIPvPRankingPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PvP/UIPvPRankingPopup";
  static constexpr const char* kBuilder = "UIPvPRankingPopup";
  static constexpr int kDefaultGradeOption = 15;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  static UIPvPRankingPopup* Show();
  // The default instance, when there is one.
  static void HideDefault();
  static bool IsShowDefault();
  void Hide() override;
  bool IsShow() const override;

  void OnDimensionChange(int index);
  void OnGradeChange(int index);
  void OnChannelChange(int index);
  void RebuildChannels(int count);
  // In the open grade (dimension) list, the "me" mark on the player's entry.
  void ShowMeIconGrade() const;
  void ShowMeIconDimension() const;
  // The dimension of a picker option; 0 without one.
  int DimensionOf(int option) const;

  engine::Ref<UIPvPRanking> _dimensionView, _gradeView;
  engine::Ref<engine::Dropdown> _dimensionPicker, _gradePicker, _channelPicker;
  engine::Ref<engine::Button> _closeButton, _dimButton;
  engine::Ref<engine::RichTextLabel> _title;

 protected:
  void Awake() override;

 private:
  void Fill();
  void LoadDimension();
  int SelectedDimension() const;
  int SelectedGrade() const;

  std::vector<int> _dimensions;
  bool _filled = false;
};
