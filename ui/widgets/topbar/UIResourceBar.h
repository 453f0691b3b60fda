#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class Sprite;
class RectTransform;
class SceneObject;
class TextBase;
}  // namespace engine

// One resource item of the contents top bar: the player's count of an item
// (with thousands separators, "0" below 1) and, where the store sells it and
// the store is open for the player, its charge button.
class UIResourceBar : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a resource bar by (its lower-case money name as KEY_STRING).
  static constexpr const char* kTutorialTag = "d_resource_bar";
  static constexpr float kWidth = 230.0f;

  engine::Ref<engine::Image> _imageIcon;
  engine::Ref<engine::Button> _buttonIcon;
  engine::Ref<engine::TextBase> _richTextLabelCount;
  engine::Ref<engine::Button> _buttonResourceCharge;

  // The item's children, as the template makes them.
  static void BuildTemplate(engine::SceneObject& root);
  // Lines a bar's shown items up side by side from its right end.
  static void LayOutRow(engine::SceneObject& group);
  // A bar built for the pool wears the picture the template gave the model
  // item's charge button.
  void WearPicturesOf(const UIResourceBar& model);

  UIResourceBar* SetResource(std::int32_t itemKey, bool is_combine_storage, float width);
  UIResourceBar* RefreshResourceCount();
  UIResourceBar* SetOnClickGotoShop(std::function<void()> onClick);
  std::int32_t ItemKey() const { return _resourceType; }
  bool IsCombineStorage() const { return _isCombineStorage; }
  const std::string& CountText() const { return _countText; }
  // The resource's name in lower case ("gold", "sp" ...; the key's digits
  // for an item that is no currency): tutorials find the item by it.
  const std::string& ResourceTypeText() const { return _resourceTypeStr; }
  // KEY_STRING: the resource's name; any other kind: -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  // The count as the bar shows it: "0" below 1, else with thousands
  // separators.
  static std::string FormatCount(std::int64_t count);

  // The info button: the item's summary tooltip.
  void OnClickResourceInfo();
  // The charge button: the store page or the in-game shop of the item's
  // buy link (nothing without one).
  virtual void OnClickChangeResource();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Shows the charge button when the data and the store allow it.
  virtual void ApplyChargeButton(bool allowed);
  const std::function<void()>& OnClickGotoShop() const { return _onClickGotoShop; }

  // Adds a T (an item class) to `root`, asleep, with the item's children.
  template <class T>
  static void BuildInto(engine::SceneObject& root) {
    const bool wasActive = root.activeSelf();
    root.SetActive(false);
    AddElements(*root.AddComponent<T>(), root);
    root.SetActive(wasActive);
  }

 private:
  std::int32_t _resourceType = 0;
  std::string _resourceTypeStr;
  bool _isCombineStorage = false;
  std::string _countText = "0";
  std::function<void()> _onClickGotoShop;
  engine::Ref<engine::Sprite> _iconSprite;

  static void AddElements(UIResourceBar& bar, engine::SceneObject& root);
};
