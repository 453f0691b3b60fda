#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/minigames/roulette/MirelChipType.h"

class MirelChipModel;

namespace engine {
class RichTextLabel;
}

// One player's total on one bet cell, shown as a pile of chips of fixed
// values (largest at the bottom) with the amount written above it. The
// local player's pile is opaque with a large yellow amount; others' piles
// are see-through with a white amount.
class MirelChipStack : public engine::Behaviour {
 public:
  // A pile never holds more models than this, however large the amount the
  // server reports; the amount text still shows the whole total.
  static constexpr int kMaxPileChips = 60;
  static constexpr float kChipHeight = 0.01f;
  static constexpr const char* kFallSound = "event:/se3d/casino/chip_falling";

  engine::Ref<engine::RichTextLabel> betAmountText;

  void SetChipStack(std::int64_t amount, bool isMine, const engine::Vector3& eulerRotation);
  void AddChipStack(std::int64_t amount, bool isMine, const engine::Vector3& eulerRotation);
  // The chips go back to their pools.
  void ResetChipStack();
  void Reset();
  void InitControl();
  void ShowBetAmountText(bool value);

  std::int64_t TotalAmount() const { return _totalAmount; }
  float Alpha() const { return _alpha; }
  const std::vector<MirelChipType>& ChipTypes() const { return _lstStackChipType; }
  const std::vector<engine::Ref<MirelChipModel>>& ChipModels() const { return _lstStackChipModel; }

 protected:
  void Start() override { InitControl(); }

 private:
  void CountChips(std::int64_t amount);
  float LayChips();
  void PlaceText(float height, bool isMine, const engine::Vector3& eulerRotation);

  std::vector<engine::Ref<MirelChipModel>> _lstStackChipModel;
  std::vector<MirelChipType> _lstStackChipType;
  std::int64_t _totalAmount = 0;
  float _alpha = 1.0f;
  std::array<std::int64_t, MirelChipTypes::kCount> _calculateChipCountArray{};
  bool _isInit = false;
  engine::Vector3 _betAmoutTextOriginEulerAngles;
  engine::Vector3 _eulerRotation;
};
