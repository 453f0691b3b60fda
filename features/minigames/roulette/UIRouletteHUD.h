#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

// The HUD of the player at a roulette table, on the casino HUD canvas in
// place of the field HUD: the table's state message (the betting countdown,
// the spin, the result), the owned chips, total and maximum bet, eight chip
// value toggles that slide in while betting is open, the result number with
// its colour, the win text with its fanfare, and the exit button. A single
// default instance from the mode's entry to its exit; the chip value chosen
// last outlives it.
class UIRouletteHUD : public KVUI::UITemplateBehaviour<UIRouletteHUD> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/CasinoHUD/UIRouletteHUD";
  static constexpr const char* kBuilder = "UIRouletteHUD";
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr const char* kFanfare = "event:/es2d/ui/roulette_fanfare";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _rouletteMode;
  engine::Ref<engine::Button> _exitBtn;
  engine::Ref<engine::RichTextLabel> _mainMessageBoxText, _userChipCountText, _totalBetText, _maxBetText;
  engine::Ref<engine::SceneObject> _betChipTypeBtns;
  engine::Ref<engine::ToggleGroup> _betToggleGroup;
  engine::Ref<engine::SceneObject> _resultNumberRoot;
  engine::Ref<engine::SceneObject> _resultNumberBackBlackImg, _resultNumberBackRedImg;
  engine::Ref<engine::RichTextLabel> _resultNumberText, _resultWinText;
  engine::Ref<engine::Transform> _betChipTypeBtnsOffsetStart, _betChipTypeBtnsOffsetTarget;
  // Set by the board of the table played (its Init).
  std::function<void(std::int64_t)> _changeSelectBetChipEvent;

  void SetStatusUI(MirelRoulette::Status status, float curDuation, float curTotalDuration, int resultNumber,
                   const std::string& resultColor, std::int64_t resultGainAmount, std::int64_t bettingTotal,
                   std::int64_t maxBetAmount);
  void SetTotalBetText(std::int64_t amount);
  void SetMaxBetText(std::int64_t amount);
  void SetResult(int resultNumber, const std::string& color, std::int64_t gainAmount);
  // Reads the owned chips again; the value is not used.
  void UpdateUserChipText(std::int64_t value);
  void UpdateBettingTimer(float cur, float target);
  void ShowBetBtnsAnimation(bool value);
  void OnClickExitBtn();
  void SetMainMessageText(const std::string& msg);
  void ShowRouletteMode(bool value);
  void SetChangeSelectBetChipEvent(std::function<void(std::int64_t)> callback);
  void SetSelectBetAmountText(std::int64_t /*amount*/) {}

  static std::int64_t SelectedBetAmount() { return _selectedBetAmount; }
  static void SetSelectedBetAmount(std::int64_t amount) { _selectedBetAmount = amount; }
  const std::vector<engine::Ref<engine::Toggle>>& Toggles() const { return _toggleArray; }
  bool IsWaitFrame() const { return _isWaitFrame; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void WireToggles();
  void TakeSlidePositions();
  void DetachCoinObserver();

  std::vector<engine::Ref<engine::Toggle>> _toggleArray;
  engine::Vector3 _originBetBtnsOffsetPosition, _targetBetBtnsOffsetPosition;
  bool _isWaitFrame = false;
  std::optional<bool> _onFinishWaitFrame;
  engine::EventToken _coinToken{};
  bool _coinAttached = false;
  static inline std::int64_t _selectedBetAmount = 1;
};
