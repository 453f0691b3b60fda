#pragma once

#include <cstdint>

#include "ui/widgets/topbar/UIResourceBar.h"

namespace engine {
class SceneObject;
}

namespace UI::Common::TopBar {

// A resource item of the view layer's top bar: the contents top bar's item,
// whose charge button also needs the bar's permission (SetGotoShopActive)
// and which, after opening the store page, tells the bar.
class UIViewResource final : public UIResourceBar {
 public:
  // The item's children, as the template makes them.
  static void BuildTemplate(engine::SceneObject& root);

  // The charge button shows while the data allows it and `is_active`.
  UIViewResource* SetGotoShopActive(bool is_active);
  using UIResourceBar::RefreshResourceCount;
  // Recounts when `key` is this item's (the count given is not used).
  void RefreshResourceCount(int key, std::int64_t count);
  // The store page of the buy link, then the go-to-shop callback; the
  // in-game shop popup for a shop link.
  void OnClickChangeResource() override;

  bool IsGotoShopButtonActive() const { return _isGotoShopButtonActive; }

 protected:
  void ApplyChargeButton(bool allowed) override;
  // While enabled the item follows the resource changes.
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isGotoShopButtonActive = false;
  int _resourceItemsHandle = 0;
};

}  // namespace UI::Common::TopBar
