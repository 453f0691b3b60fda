#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SettlementItemInfo;
namespace engine {
class Button;
class Image;
class Sprite;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One row of the settlement and record screens: the sold item with its
// sale and settlement prices; on the settlement screen its settle button,
// on the record screen its sale time.
class UIExchangeSettlementItem : public engine::Behaviour {
 public:
  using SettleEvent = std::function<void(const std::shared_ptr<SettlementItemInfo>&)>;
  static engine::SceneObject* Build(engine::Transform* parent);

  // A missing sale hides the row. The currency icon goes beside both
  // prices: on the record always, on the settlement only while the row
  // shows none yet.
  void SetData(int index, std::shared_ptr<SettlementItemInfo> itemInfo, bool withTime, engine::Sprite* moneyIcon);
  void SetSettlementButtonEvent(SettleEvent onSettle);
  void OnClickSettle();
  const std::shared_ptr<SettlementItemInfo>& Info() const { return _info; }

  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _sellPriceText;
  engine::Ref<engine::Text> _settlementPriceText;
  engine::Ref<engine::Text> _timeText;
  engine::Ref<engine::Button> _settleButton;
  engine::Ref<engine::SceneObject> _noticeMark;
  std::vector<engine::Ref<engine::Image>> _moneyIcons;

 protected:
  void Awake() override;

 private:
  int _index = 0;
  std::shared_ptr<SettlementItemInfo> _info;
  SettleEvent _onSettle;
};
