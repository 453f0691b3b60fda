#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/StatDetailsItem.h"

namespace UI::Common::StateDetails {

// The sub-stats of one stat in a recycling list; a press outside closes it.
class UIStatDetails : public Core::UI::BaseUIView<UIStatDetails> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/StatDetails/UIStatDetails", .Layer = Core::UI::Layer::Popup};
  }
  static constexpr const char* kRowTemplate = "UIViewStat";
  // Rows made ahead when the list starts.
  static constexpr int kPreCreatedRows = 100;
  static constexpr const char* kBuilder = "UIStatDetails";
  // The box: the title and the description over the list of sub-stats,
  // whose rows are built here too.
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::RichTextLabel> _descriptionText;
  engine::Ref<engine::RecyclingListView> _list;
  // Makes a row (a UIViewStat on a recycling list item) under the parent.
  std::function<engine::SceneObject*(engine::Transform* parent)> _rowBuilder;

  UIStatDetails* Set(const StatDetailsItem& stat, const std::vector<StatDetailsItem>& all);
  const std::vector<StatDetailsItem>& Shown() const { return _shown; }

 protected:
  void Update() override;

 private:
  std::vector<StatDetailsItem> _shown;
  bool _isInit = false;
};

}  // namespace UI::Common::StateDetails
