#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

// One reward icon of the ranking rewards: a buff (amount "x1") or an item
// with its count. Pressing it runs the callback with the buff or item
// key. A key without its rows leaves the icon as it was.
class UIRankingRewardItemIcon : public engine::Behaviour {
 public:
  using ClickListener = std::function<void(int key)>;
  static UIRankingRewardItemIcon* Build(engine::Transform* parent, const char* name);

  // A buff icon.
  void Set(int buffKey, ClickListener onClickEvent);
  // An item icon.
  void Set(int itemKey, int count, ClickListener onClickItem);
  void OnClick();

  int Key() const { return _key; }
  bool IsBuff() const { return _isBuff; }
  std::string AmountText() const;

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RichTextLabel> _amountLabel;
  engine::Ref<engine::Button> _button;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadIcon(const std::string& path);

  ClickListener _onClickListener;
  int _key = 0;
  bool _isBuff = false;
  // Counts the icon's loads: a pooled icon set again drops a sprite that
  // arrives for its earlier setting.
  int _iconLoad = 0;
};
