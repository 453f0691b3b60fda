#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

// Which highlight object shows a bet cell: one movable highlight for every
// inside cell, one fixed highlight per outside cell.
enum class MirelRouletteBetEffectType : int {
  Bet_Single = 0,
  Bet_1to12 = 1,
  Bet_13to24 = 2,
  Bet_25to36 = 3,
  Bet_3to36 = 4,
  Bet_2to35 = 5,
  Bet_1to34 = 6,
  Bet_1to18 = 7,
  Bet_19to36 = 8,
  Bet_Even = 9,
  Bet_Odd = 10,
  Bet_Black = 11,
  Bet_Red = 12,
};

// How a cell's highlight is placed: its object, scale, offset and the
// payout ratio its label shows.
struct MirelRouletteBetEffectData {
  MirelRouletteBetEffectType effectType = MirelRouletteBetEffectType::Bet_Single;
  engine::Vector3 effectScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 addPos;
  int portion = 0;
};

// One highlight of the board: its animators play "m_box" to show and
// "m_box_end" to hide; payout labels for the portions 5, 8, 11, 17 and 35;
// the sparkle of a result highlight. Its hide timer is keyed by a GUID of
// its own.
class MirelRouletteBoardBetEffect : public engine::Behaviour {
 public:
  static constexpr int kDividendCount = 5;

  std::vector<engine::Ref<engine::Animator>> _animator;
  std::array<engine::Ref<engine::SceneObject>, kDividendCount> _dividend;
  std::vector<engine::Ref<engine::ParticleSystem>> _twincleEffect;

  void Show(float hideDuration, bool isShowTwincleEffect);
  void Hide(bool isImmediately);
  void SetData(const MirelRouletteBetEffectData& betEffectData, engine::Transform* target, bool isShowDividend);
  // The label index of a portion; -1 for none.
  static int DividendIndex(int portion);
  const std::string& AnimHashStr() const { return _animHashStr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string _animHashStr;
};
