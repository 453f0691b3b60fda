#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

namespace KVNF {
class TextItem;
}

namespace Data::PrivateLand {
class DataPlacementObject;
class DataPrivateLandOwnedObjectItem;
}  // namespace Data::PrivateLand

namespace UI::PrivateLand::Editing {

// The edit panel's box with an owned housing item's name, placement cost,
// main ability and description: of the selected object's item or of a
// slot's item. Any Set shows it; its close button hides it. Main thread
// only.
class UIViewObjectInformation : public UIWindow {
 public:
  static constexpr std::int32_t kMainAbility = 1;

  static UIViewObjectInformation* Build(engine::Transform* parent);

  void Set(const std::shared_ptr<Data::PrivateLand::DataPlacementObject>& record);
  void Set(const std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>& item);
  void Set(const std::string& nameKey, const std::string& costType, std::int32_t cost, const std::string& stat,
           const std::string& descriptionKey);
  // The first main-ability entry as "<stat name> <value>"; " - " for none.
  static std::string GetStat(const std::vector<const KVNF::TextItem*>& entries);
  void Hide();
  // "<stat name> <value>" of a stat view row, the value put into its
  // localised number pattern.
  static std::string StatText(std::int32_t statKey, double value);

  engine::Ref<engine::RichTextLabel> _labelName, _labelCost, _labelStat, _labelDescriptionTitle, _labelDescription;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::Image> _imagePlacementCost;

 protected:
  void Awake() override;

 private:
  void ShowIfHidden();
};

}  // namespace UI::PrivateLand::Editing
