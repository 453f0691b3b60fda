#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "services/ItemsFace.h"
#include "ui/framework/UICanvasChecker.h"

namespace engine {
class Sprite;
}

namespace UI::HUD::WealthInfo {
class UIWealthInfoSleepMode;
}

// The sleep screen of the main scene: the clock, the character's state,
// the bag's fill, the first HP and servant potions and the unlock slider.
// Its canvas draws only while it shows; labels, colours and sprites change
// only when their value does.
class UISleepMode : public UICanvasChecker {
 public:
  static constexpr float kUnlockValue = 0.95f;
  // Builds the screen (with its own canvas) under the parent.
  static UISleepMode* Build(engine::Transform* parent);

  void Show();
  void Hide(bool isClear);
  void SetTimeText();
  void SetStatus(int status);
  void SetInven(int curInvenSize, int totInvenSize);
  void SetPostionItem(const std::optional<UseItemEntry>& entry);
  void SetSummonPostionItem(const std::optional<UseItemEntry>& entry);
  void Clear();
  // The slider's handlers (a value change, its release).
  void OnSliderValueChanged(float value);
  void OnSliderReleased();

  bool IsShow() const { return _isShow; }

  engine::Ref<engine::Slider> _slider;
  // The resources with their gains while the screen shows.
  engine::Ref<UI::HUD::WealthInfo::UIWealthInfoSleepMode> _wealthInfo;
  engine::Ref<engine::RichTextLabel> _unlockDescription;
  std::vector<engine::Ref<engine::SceneObject>> _statusObjects;
  engine::Ref<engine::RichTextLabel> _timeText;
  engine::Ref<engine::RichTextLabel> _statusText;
  engine::Ref<engine::Image> _invenGaugeNormal;
  engine::Ref<engine::Image> _invenGaugeFull;
  engine::Ref<engine::RichTextLabel> _invenSizeText;
  engine::Ref<engine::Image> _potionIcon;
  engine::Ref<engine::RichTextLabel> _potionCountText;
  engine::Ref<engine::Image> _summonPotionIcon;
  engine::Ref<engine::RichTextLabel> _summonPotionCountText;

  int _status = -1;
  float _fillAmount = -1.0f;
  int _potionItemKey = -1;
  std::int64_t _potionItemCount = -1;
  int _summonPotionItemKey = -1;
  std::int64_t _summonPotionItemCount = -1;
  std::string _potionIconPath;
  std::string _summonPotionIconPath;
  engine::Color _limitTextColor{1.0f, 1.0f, 1.0f, 1.0f};

 protected:
  void Start() override;

 private:
  struct PotionSlot {
    engine::Image* icon;
    engine::RichTextLabel* count;
    int& itemKey;
    std::int64_t& itemCount;
    std::string& iconPath;
  };
  void InitControl();
  void SetPotionSlot(PotionSlot slot, const std::optional<UseItemEntry>& entry);
  const std::string& StatusText(int status);

  bool _isInit = false;
  bool _isShow = false;
  std::string _resetStatusStr;
  std::string _battleStatusStr;
  std::string _deathStatusStr;
};
