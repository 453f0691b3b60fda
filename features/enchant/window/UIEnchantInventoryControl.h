#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace KVNFCopyClass {
class InvenItem;
}

// The enchant window's item list: the character inventory's equipment
// that can be enchanted, one icon per item in the bag's order, the items in
// an enchant slot checked. A touch on an icon asks the window to attach the
// item, or to take it off again when it is attached.
class UIEnchantInventoryControl : public engine::Behaviour {
 public:
  using ItemEvent = std::function<bool(const KVNFCopyClass::InvenItem& item)>;

  static UIEnchantInventoryControl* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> listRoot;

  void SetAttachItemCallbackEvent(ItemEvent onAttach) { onAttach_ = std::move(onAttach); }
  void SetDetachItemCallbackEvent(ItemEvent onDetach) { onDetach_ = std::move(onDetach); }
  void Show();
  void Hide();
  bool IsShow() const { return shown_; }
  // Lists the items again (after every change of an enchant slot or of the bag).
  void RefreshInventory();
  // The listed items' ids, in list order.
  const std::vector<std::int64_t>& ListedIds() const { return listed_; }
  // A touch on the listed item of that id; false when it is not listed.
  bool Touch(std::int64_t itemId);

  void OnDestroy() override;

 private:
  void OnTouched(std::int64_t itemId);
  void Unwatch();

  ItemEvent onAttach_;
  ItemEvent onDetach_;
  std::vector<std::int64_t> listed_;
  std::vector<engine::Ref<engine::SceneObject>> icons_;
  int changedHandle_ = 0;
  bool shown_ = false;
};
