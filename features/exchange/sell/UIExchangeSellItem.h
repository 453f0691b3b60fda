#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/exchange/sell/SellItemInfo.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// One row of the sell tab: a listing with its state (on sale with its time
// left, or expired), its total and each price, its tick, its action
// (cancel while on sale, collect when expired) and, when expired, the
// price edit.
class UIExchangeSellItem : public engine::Behaviour {
 public:
  using InfoPtr = std::shared_ptr<SellItemInfo>;
  static engine::SceneObject* Build(engine::Transform* parent);

  // A missing listing hides the row. The currency's icon goes beside the
  // prices when the row has none yet.
  void SetData(int index, InfoPtr sellItemInfo, engine::Sprite* moneyIcon = nullptr);
  SellItemInfo::SellItemState CurState() const { return _state; }
  int Index() const { return _index; }
  const InfoPtr& Info() const { return _info; }
  // The remaining time's text: days, else hours, else minutes (at least 1
  // while seconds are left).
  static std::string RemainText(std::int64_t seconds);

  std::function<void(const InfoPtr&, bool)> onCheck;
  std::function<void(SellItemInfo::SellItemState, const InfoPtr&)> onAction;
  std::function<void(const InfoPtr&)> onEdit;

  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _stateText;
  engine::Ref<engine::Text> _totalPriceText;
  engine::Ref<engine::Text> _eachPriceTitle;
  engine::Ref<engine::Text> _eachPriceText;
  engine::Ref<engine::Image> _moneyIcon;
  // The marks of a listing on sale and of an expired one.
  engine::Ref<engine::SceneObject> _stateMarkOnSale;
  engine::Ref<engine::SceneObject> _stateMarkFailed;
  engine::Ref<engine::Button> _checkButton;
  engine::Ref<engine::Button> _actionButton;
  engine::Ref<engine::Button> _editButton;

 protected:
  void Awake() override;

 private:
  int _index = 0;
  InfoPtr _info;
  SellItemInfo::SellItemState _state = SellItemInfo::SellItemState::InProgress;
};
