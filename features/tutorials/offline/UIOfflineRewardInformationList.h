#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/tutorials/offline/OfflineRewardFollow.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace Data::OfflineReward {
class DataOfflineReward;
class TargetOfflineReward;
}  // namespace Data::OfflineReward

namespace UI::OfflineReward {

class UIViewOfflineReward;

// The popup listing every offline-reward level in a recycling list (rows
// only for the levels in view), scrolled so that the character's own
// level is the top row. Follows the level table while enabled.
class UIOfflineRewardInformationList : public Core::UI::BaseUIView<UIOfflineRewardInformationList> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/OfflineReward/UIOfflineRewardInformationList";
  static constexpr const char* kBuilder = "UIOfflineRewardInformationList";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  std::vector<engine::Ref<engine::Button>> _buttonsClose;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;
  engine::Ref<engine::RichTextLabel> _richTextLabelLevel;
  engine::Ref<engine::RichTextLabel> _richTextLabelReward;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _rowTemplate;

  UIOfflineRewardInformationList();
  ~UIOfflineRewardInformationList() override;

  // The levels listed, and the row showing level record `index` while it
  // is in view (none otherwise).
  int RowCount() const { return static_cast<int>(_offlineRewardInformation.size()); }
  UIViewOfflineReward* Row(int index) const;
  // The row scrolled to the top; -1 when the list did not scroll.
  int TopRow() const { return topRow_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh(Data::OfflineReward::TargetOfflineReward& target);
  void OnUpdateRow(int index, UIViewOfflineReward* row);

  std::vector<std::shared_ptr<Data::OfflineReward::DataOfflineReward>> _offlineRewardInformation;
  std::unique_ptr<UICommonScrollView<UIViewOfflineReward>> _scrollView;
  int currentLevel_ = 0;
  int topRow_ = -1;
  OfflineRewardFollow follow_;
};

}  // namespace UI::OfflineReward
