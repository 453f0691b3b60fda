#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// A table's wheel and ball: the wheel's idle spin in step with the server's
// clock, the ball launched so that it ends in the pocket of the server's
// result (its holder turned to that pocket, the launch animation ending in
// pocket 0), and the stopped table.
class MirelRouletteAnimation : public engine::Behaviour {
 public:
  enum class PlayType : int { IDLE = 0, LAUNCH = 1, LAUNCH_STOP = 2, DEAD = 3 };
  // One clip of an animator's controller. Headless controllers list no
  // clips, so the table template names them.
  struct Clip {
    std::string name;
    float length = 0.0f;
  };
  static constexpr int kPocketCount = 37;
  static constexpr float kDegreesPerPocket = 360.0f / kPocketCount;
  // The numbers around the wheel in pocket order, pocket 0 first.
  static constexpr std::array<int, kPocketCount> _numberArray = {
      0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
      5,  24, 16, 33, 1,  20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26};

  engine::Ref<engine::Animator> _rouletteBall;
  engine::Ref<engine::Animator> _rouletteBody;
  engine::Ref<engine::Transform> _rouletteBallRatationTransform;
  std::vector<Clip> _ballControllerClips;
  std::vector<Clip> _bodyControllerClips;

  // `startDuration`: the time already spent in the table's state.
  void PlayAnimation(PlayType playType, float startDuration, bool idleAnimImmediately = false);
  void DoLaunch(const std::string& tagID, int targetNumber, const std::string& launchAnim, float startDuration);
  void InitControl();
  std::optional<Clip> GetClipFromHash(PlayType type) const;
  float GetCurrentAnimatorTime(const engine::Animator* targetAnim, PlayType type) const;

  // The pocket index of a number 0 to 36; -1 for any other number.
  int PocketOf(int number) const;
  PlayType LastPlayType() const { return _playType; }
  int TargetNumber() const { return _targetNumber; }
  const std::string& TagID() const { return _tagID; }

 protected:
  void Start() override { InitControl(); }
  void OnDestroy() override;

 private:
  static float NormalizedStart(float startDuration, float length);
  void SetBallScale(float scale);

  std::map<PlayType, Clip> _hashToClip;
  PlayType _playType = PlayType::IDLE;
  int _targetNumber = 0;
  std::string _targetLaunchAnimation;
  std::array<int, kPocketCount> _targetNumberArray{};
  bool _hasPocketTable = false;
  std::string _tagID;
  float _idleAnimLength = 0.0f;
  float _launchAnimLength = 0.0f;
};
