#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

namespace KVNF {
class TextItem;
}

namespace UI::PrivateLand::Editing {

class UIViewAbility;

// One row of the ability change the land gains or loses: stat name, value
// (with a positive difference in orange brackets) and an up or down arrow.
// It stays fully visible for kHoldSeconds, fades out over kFadeSeconds and
// then goes back to its view's pool. Main thread only.
class UIViewAbilityItem : public engine::Behaviour {
 public:
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr const char* kUpIcon = "UI/Mirel/Inventory/qb_inventory_slot_up_icon.png";
  static constexpr const char* kDownIcon = "UI/Mirel/Inventory/qb_inventory_slot_down_icon.png";
  static constexpr const char* kUpIconByTitle = "UI/Mirel2/Inventory/qb_inventory_slot_up_icon.png";
  static constexpr const char* kDownIconByTitle = "UI/Mirel2/Inventory/qb_inventory_slot_down_icon.png";

  static UIViewAbilityItem* Build(engine::Transform* parent);

  UIViewAbilityItem* Set(const KVNF::TextItem& entry, bool isIncrease);
  UIViewAbilityItem* Set(const std::string& titleKey, float value, bool isIncrease);
  // The value text of an entry: the value, and a positive difference after
  // it as " (+<difference>)" in colour #e46100.
  static std::string ValueText(const KVNF::TextItem& entry);

  void SetOwner(UIViewAbility* owner);
  bool IsFading() const { return _fading; }
  float Alpha() const;

  engine::Ref<engine::CanvasGroup> _canvasGroupAbilityItem;
  engine::Ref<engine::RichTextLabel> _textTitle, _textValue;
  engine::Ref<engine::Image> _imageIncreaseOrDecrease;

 protected:
  void Update() override;
  // Makes the row's parts on `row`, a fresh row of this class or another.
  static void MakeParts(UIViewAbilityItem& row);
  // The arrow of a row filled from an item's text entry.
  virtual const char* EntryArrow(bool isIncrease) const { return isIncrease ? kUpIcon : kDownIcon; }

 private:
  void SetArrow(const char* path);
  void StartFade();
  void BackToPool();

  engine::Ref<UIViewAbility> _owner;
  bool _fading = false;
  float _hold = 0.0f;
  float _remain = 0.0f;
};

}  // namespace UI::PrivateLand::Editing
