#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

// One row of the craft run's result list: the item gained, drawn with its
// tier and rarity (a touch opens its tooltip: the twin tooltip for gear),
// and the outcome that gave it: the fail or success panel, or the big
// success panel with the bonus mark for a bonus copy.
class UIMakingResultItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  void Set(const UIMakingCraftPanel::ResultInfo& resultInfo);

  bool FailShown() const;
  bool SuccessShown() const;
  bool BigSuccessShown() const;
  bool BonusShown() const;
  const std::string& BigSuccessText() const { return bigSuccessText_; }
  // The item drawn (none for a row without one) and the count it shows.
  const std::shared_ptr<KVNFCopyClass::InvenItem>& Item() const { return item_; }

 private:
  engine::Ref<engine::SceneObject> iconSlot_, failPanel_, successPanel_, bigSuccessPanel_, bonusMark_;
  engine::Ref<engine::Text> bigSuccessLabel_;
  std::shared_ptr<KVNFCopyClass::InvenItem> item_;
  std::string bigSuccessText_;
};
