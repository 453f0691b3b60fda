#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

class UIInvenItem;

// One icon of an entry page's point list: its picture, its label, a red
// dot while its reward waits, a check mark once it is claimed and the
// chosen look of a point the player picked. A tap runs the handler set last.
class PictorialCollectionIcon : public engine::Behaviour {
 public:
  static PictorialCollectionIcon* Build(engine::Transform* parent, int index);

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RichTextLabel> _label;
  engine::Ref<engine::SceneObject> _redDot;
  engine::Ref<engine::SceneObject> _check;
  engine::Ref<engine::SceneObject> _chosen;
  engine::Ref<engine::Button> _button;
  int Rank = 0;
  int ItemKey = 0;

  void SetPicture(const std::string& spritePath);
  // The cell draws the item as an item icon (its picture, tier and rarity)
  // in place of its picture; the icon is made on first use and lets touches
  // through to the cell. A key without an item row shows an empty icon.
  void SetItem(int itemKey, int tier, int rarity);
  UIInvenItem* ItemIcon() const { return _itemIcon.Get(); }
  void SetLabel(const std::string& text);
  void SetRedDot(bool on);
  bool IsRedDotOn() const;
  void SetCheck(bool on);
  bool IsCheckOn() const;
  // The chosen look (a frame behind the icon), apart from the red dot.
  void SetOn(bool on);
  bool IsOn() const;
  // None takes the handler away.
  void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
  bool HasClick() const { return static_cast<bool>(_onClick); }
  void OnClick();

 protected:
  void OnDestroy() override;

 private:
  std::function<void()> _onClick;
  engine::Ref<UIInvenItem> _itemIcon;
};
