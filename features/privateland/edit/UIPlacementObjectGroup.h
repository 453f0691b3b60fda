#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

namespace Data::PrivateLand {
class DataPrivateLandOwnedObjectItem;
}

namespace UI::PrivateLand::Editing {

class UIPlacementObject;

// One owned item kind in the placed-object list: how many are placed,
// their total cost and summed main ability; expanded, one row per placed
// copy, its height growing with the rows (rows come from a pool under the
// group and go back to it). Its icon selects the copies in turn, its recall
// button takes all of them back. Main thread only.
class UIPlacementObjectGroup : public engine::Behaviour {
 public:
  using OwnedItem = std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>;

  static constexpr float kHeaderHeight = 76.0f;
  static constexpr float kRowHeight = 64.0f;

  static UIPlacementObjectGroup* Build(engine::Transform* parent);

  UIPlacementObjectGroup* Set(int index, const OwnedItem& item);
  void Refresh(bool isChanged);
  UIPlacementObjectGroup* SetOnExpand(std::function<void(int)> handler) {
    _onExpand = std::move(handler);
    return this;
  }
  void OnClickExpand();
  void OnClickIcon();
  void OnClickRecall();
  // The total cost text: "-" below 1, else unit cost x placed count.
  static std::string TotalCostText(std::int32_t cost, int placed);

  bool IsExpand() const { return _isExpand; }
  std::vector<UIPlacementObject*> Rows() const;
  const OwnedItem& ObjectData() const { return _objectData; }

  engine::Ref<engine::Button> _buttonExpand, _buttonIcon, _buttonObjectRecall;
  engine::Ref<engine::Image> _imageIcon, _imagePlacementCost;
  engine::Ref<engine::RichTextLabel> _labelCount, _labelCost, _labelName, _labelStat;
  engine::Ref<engine::Transform> _rowRoot;

 protected:
  void Awake() override;

 private:
  void FitRows();
  UIPlacementObject* TakeRow();
  void GiveRow(const engine::Ref<UIPlacementObject>& row);
  void GiveAllRows();
  void FitHeight();

  int _index = 0;
  OwnedItem _objectData;
  std::size_t _selectObjectIndex = 0;
  bool _isExpand = false;
  std::function<void(int)> _onExpand;
  std::vector<engine::Ref<UIPlacementObject>> _rows;
  std::vector<engine::Ref<UIPlacementObject>> _rowPool;
};

}  // namespace UI::PrivateLand::Editing
