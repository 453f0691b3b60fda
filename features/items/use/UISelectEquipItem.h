#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "services/ItemsFace.h"
#include "util/HoldStep.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementLongPressButton;
}

// One quick-slot cell of the selection panels: the icon and count of one
// use-item entry, and a stack counter with plus and minus buttons that
// step faster the longer they are held (1 per 0.2 s up to 3 s, 10 up to
// 6 s, 100 up to 9 s, 1000 beyond), between 1 and the entry's current
// amount. Counts are 64-bit. Main thread only.
class UISelectEquipItem : public engine::Behaviour {
 public:
  static const engine::Color kOpaque;
  static const engine::Color kStockOut;

  // ---- template references ----
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::RichTextLabel> countText;
  engine::Ref<engine::SceneObject> _eff_ui_usepotion_equip;
  engine::Ref<engine::Button> plusButton;
  engine::Ref<engine::Button> minusButton;
  engine::Ref<Core::UI::View::Element::ElementLongPressButton> plusHold;
  engine::Ref<Core::UI::View::Element::ElementLongPressButton> minusHold;

  int slot_index = 0;
  std::int64_t itemId = -1;
  std::function<void(int)> OnClickButton;

  // Shows the entry, or empties the cell without one.
  void SetData(const UseItemData* useItemData);
  void OnClickPlusButton() { Step(1); }
  void OnClickMinusButton() { Step(-1); }
  // Called while a button is held, with the seconds it has been held.
  void OnLongClickPlusButton(float elapsedTime) { LongStep(elapsedTime, 1); }
  void OnLongClickMinusButton(float elapsedTime) { LongStep(elapsedTime, -1); }
  void SetChangedStackCountListener(std::function<void(std::int64_t)> listener) {
    _onChangedStackCount = std::move(listener);
  }
  std::int64_t SelectedStackCount() const { return _SelectedStackCount; }
  void SetSelectedStackCount(std::int64_t value) { _SelectedStackCount = value; }
  std::int64_t MaxStackCount() const { return _maxStackCount; }
  bool IsStockOut() const { return _isStockOut; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Step(std::int64_t delta);
  void LongStep(float elapsedTime, int direction);
  void FollowHold(Core::UI::View::Element::ElementLongPressButton* hold, std::optional<float>& since, int direction);
  void LoadIcon(const std::string& path, bool stockOut);
  void ReleaseIcon();

  std::int64_t _SelectedStackCount = 0;
  std::int64_t _maxStackCount = 0;
  HoldStep _longClickTickChecker;
  bool _isStockOut = false;
  std::function<void(std::int64_t)> _onChangedStackCount;
  std::string _iconPath;
  engine::Ref<engine::Sprite> _iconSprite;
  std::optional<float> _plusHeldSince;
  std::optional<float> _minusHeldSince;
};
