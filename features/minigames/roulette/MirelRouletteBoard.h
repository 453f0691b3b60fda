#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/minigames/roulette/MirelRouletteBoardBetEffect.h"

class MirelRoulette;
struct MirelTouch;

namespace engine {
class Animator;
class Collider;
class RichTextLabel;
class SceneObject;
class Transform;
struct Ray;
}  // namespace engine

// The betting layout in front of a table's wheel: one collider per bet cell
// under the collider root (named by the cell, tag "RouletteBet", layer
// "Character"), the bet and result highlights, the result number plate and
// the marker of the winning number. A touch of the player at this table
// becomes a bet request once the player's chips and the table's maximum
// bet allow it; a bet shows only when the server reports it.
class MirelRouletteBoard : public engine::Behaviour {
 public:
  static constexpr int kEffectCount = 13;
  static constexpr const char* kBetTag = "RouletteBet";
  static constexpr const char* kBetLayer = "Character";
  static constexpr float kPreviewSeconds = 1.5f;
  static constexpr float kOwnBetSeconds = 1.0f;
  static constexpr float kResultSeconds = 7.0f;

  engine::Ref<engine::Transform> _buttonColliderRoot;
  std::array<engine::Ref<MirelRouletteBoardBetEffect>, kEffectCount> _betEffect;
  std::array<engine::Ref<MirelRouletteBoardBetEffect>, kEffectCount> _resultEffect;
  engine::Ref<engine::SceneObject> _resultNumber;
  engine::Ref<engine::Animator> _resultNumberAnimator;
  engine::Ref<engine::RichTextLabel> _resultNumberText;
  engine::Ref<engine::SceneObject> _resultNumberBlack, _resultNumberRed;
  engine::Ref<engine::Transform> _resultPieceModel;

  // The player sits down at this table / leaves it.
  void Init();
  void OnClose();
  void Pick(const engine::Ray& touchRay, const MirelTouch& gameTouch);
  void OnClickBoard(engine::Collider* collider);
  void DoBet(const std::string& tagID, std::int64_t aid, const std::string& betName, std::int64_t stackAmount,
             std::int64_t betAmount, bool isMine);
  engine::Transform* GetBetCollider(const std::string& colliderName) const;
  void SetBetEffect(engine::Transform* target, const std::string& name, float hideDuration, bool isHideCurBet);
  void SetResultEffect(engine::Transform* target, const std::string& name);
  void PlayResultAreaEffect(const std::string& betName);
  void HideAllResultEffect();
  void PlayResultNumberEffect(int number, const std::string& color);
  void HideResultNumberEffect();
  void ShowResultPieceModel(bool value);
  void Reset();
  void ChangeSelectBetChip(std::int64_t betAmount) { _selectedBetAmount = betAmount; }
  void SetData(const std::string& tagID, std::int64_t rouletteAID, MirelRoulette* roulette);

  std::int64_t SelectedBetAmount() const { return _selectedBetAmount; }
  const std::string& TagID() const { return _tagID; }
  std::int64_t RouletteAID() const { return _rouletteAID; }
  MirelRouletteBoardBetEffect* CurBetEffect() const { return _curBetEffect.Get(); }

  // The record of a cell name; none for a name that is no bet cell.
  static std::optional<MirelRouletteBetEffectData> GetBetEffetType(const std::string& name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool CanBet() const;

  std::map<std::string, engine::Ref<engine::Transform>> _dicCollisionTransform;
  std::int64_t _selectedBetAmount = 1;
  engine::Ref<MirelRouletteBoardBetEffect> _curBetEffect;
  engine::Ref<MirelRoulette> _roulette;
  std::string _tagID;
  std::int64_t _rouletteAID = 0;
};
