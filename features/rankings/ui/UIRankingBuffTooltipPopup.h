#pragma once

#include <memory>

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class RichTextLabel;
class Transform;
}  // namespace engine

// The buff tooltip of the ranking screens: a reward's buff with its icon,
// name and description, placed next to the object its host names. The
// confirm button or a press outside the tooltip closes it. A buff whose
// rows are missing leaves the open tooltip as it was.
class UIRankingBuffTooltipPopup : public UIWindow {
 public:
  static UIRankingBuffTooltipPopup* Build(engine::Transform* parent);

  void Show(int buffKey);
  // At refTr's world position, moved by offset.
  void SetPosition(engine::Transform* refTr, engine::Vector2 offset);
  void Hide();
  bool IsShow() const;
  int BuffKey() const { return _buffKey; }
  std::string NameText() const;
  std::string DescriptionText() const;

  engine::Ref<engine::RichTextLabel> _buffNameLabel, _buffDescLabel, _confirmLabel;
  engine::Ref<engine::Image> _buffIcon;
  // Counts the icon's showings (see RankingBuffIcon::Show).
  std::shared_ptr<int> _iconLoads = std::make_shared<int>(0);
  engine::Ref<engine::Button> _confirmButton;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::RectTransform> _rect;
  int _buffKey = 0;
};
