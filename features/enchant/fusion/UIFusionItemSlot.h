#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class InvenItem;
}
namespace KVNFCopyClass {
class InvenItem;
}

// One slot of the costume fusion: a registered costume with its remove
// button, or the extra material the fusion demands with its count (red and
// greyed while the player holds fewer), or only a grade background.
class UIFusionItemSlot : public engine::Behaviour {
 public:
  static UIFusionItemSlot* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _gradeBG;
  engine::Ref<engine::SceneObject> _uiInvenItem;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Button> _removeBtn;
  engine::Ref<engine::SceneObject> _canFusionEffect;
  int Index = -1;
  // Where the slot's item tooltip opens.
  engine::Ref<engine::Transform> TooltipPosition;

  void SetSocketItem(const KVNF::InvenItem& item);
  // The extra material: shown when the key is above 0.
  void SetSocketItem(int itemKey, int count);
  void SetGradeBG(int rarity);
  void SetEmpty();
  void ShowCanFusionEffect(bool on);
  // The key of the item the slot shows, 0 for none.
  int ShownItemKey() const { return _shownKey; }
  // The extra material shown is more than the player holds.
  bool IsShort() const { return _isShort; }
  // The remove button's press.
  void OnClickRemove();
  // A touch on the icon: the costume's tooltip, or the extra material's.
  bool OnClickInvenItem(bool isOn);

 protected:
  void Start() override;

 private:
  void ShowIcon(const KVNF::InvenItem& record, bool shortOf);

  int _shownKey = 0;
  bool _isShort = false;
  bool _isExtra = false;
  std::shared_ptr<KVNFCopyClass::InvenItem> _item;
};
