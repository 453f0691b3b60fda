#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MirelRouletteAnimation;
class MirelRouletteBoard;

namespace engine {
class Transform;
}

namespace KVNF {
class PCCasinoActor_Roulette;
class PCCasinoActor_RouletteResult;
class PCUpdateCasinoActor_Roulette;
}  // namespace KVNF

// A roulette table in the world: the scene component of the table NPC's
// model, tying the board, the wheel and ball and the two camera view points
// together and mirroring the server's state of the table. The server
// decides every state, timing, result and payout; the client applies what
// it receives and computes no outcome.
//
// Tables register by tag (the guid of their actor) in the static registry,
// through which the mode, the field pushes and the camera find them, at
// once or when the table's model registers it. Main thread only.
class MirelRoulette : public engine::Behaviour {
 public:
  // The server's state numbers.
  enum class Status : int { NONE = 0, BETTING = 1, ROULETTE_LAUNCH = 2, RESULT = 3, STOPED = 4, STOPING = 5 };
  using Callback = std::function<void(MirelRoulette*)>;

  static constexpr float kResultCameraSeconds = 2.5f;
  static constexpr int kDefaultGameMachineKey = 1;

  engine::Ref<MirelRouletteAnimation> _rouletteAnimation;
  engine::Ref<MirelRouletteBoard> _rouletteBoard;
  engine::Ref<engine::Transform> _bettingCameraView;
  engine::Ref<engine::Transform> _playRouletteCameraView;

  // ---- registry ----
  static void AddRoulette(const std::string& tagID, MirelRoulette* table);
  static MirelRoulette* GetRoulette(const std::string& tagID);
  static void GetRoulette(const std::string& tagID, Callback callback);
  static void RemoveRoulette(const std::string& tagID);
  static void Cleanup();
  static const std::string& CurSelectedTagID() { return _curSelectedTagID; }
  static void SetCurSelectedTagID(std::string tagID) { _curSelectedTagID = std::move(tagID); }
  static std::size_t WaitingCallbackCount(const std::string& tagID);
  // The tags of the live tables, in tag order.
  static std::vector<std::string> RegisteredTags();

  // ---- one table ----
  void SetAID(std::int64_t rouletteAID);
  void SetPlacementObjectId(int id);
  void ApplyPCCasinoActor(const KVNF::PCCasinoActor_Roulette* info, std::int64_t timeStemp);
  void ApplyPCUpdateCasinoActor_Roulette(const KVNF::PCUpdateCasinoActor_Roulette* update, std::int64_t timeStemp);
  void SetStatus(Status status, const std::string& last_position, const std::string& last_animation,
                 const std::string& resultColor, std::int64_t resultGainAmount, float duration, float totalDuration,
                 bool isInit);
  void ShowResult(const KVNF::PCCasinoActor_RouletteResult& result);
  void OnModeStart();
  void OnModeClose();
  void UpdateRouletteUIHUD();

  const std::string& TagID() const { return _tagID; }
  void SetTagID(std::string tagID) { _tagID = std::move(tagID); }
  std::int64_t MaxBetAmount() const { return _maxBetAmount; }
  engine::Transform* BettingCameraView() const { return _bettingCameraView.Get(); }
  engine::Transform* PlayRouletteCameraView() const { return _playRouletteCameraView.Get(); }
  MirelRouletteBoard* RouletteBoard() const { return _rouletteBoard.Get(); }
  Status CurStatus() const { return _status; }
  int ResultNumber() const { return _resultNumber; }
  const std::string& ResultColor() const { return _resultColor; }
  std::int64_t ResultGainAmount() const { return _resultGainAmount; }
  std::int64_t BettingTotal() const { return _bettingTotal; }
  int PlacementObjectId() const { return _placementObjectId; }
  float CurDuration() const { return _curDuration; }
  float CurTotalDuration() const { return _curTotalDuration; }

 protected:
  void OnDestroy() override;

 private:
  static bool IsMine(std::int64_t playerAid);
  static bool IsLiveAt(const std::string& tagID);
  // A result number text within 0 to 36 replaces the current one; any
  // other text keeps it.
  void ReadResultNumber(const std::string& last_position);
  void SetBettingTotal(std::int64_t total);
  void ShowWinCells(const std::vector<std::string>& cells);
  bool IsPlayed() const;

  static inline std::map<std::string, engine::Ref<MirelRoulette>> _dicRoulette;
  static inline std::map<std::string, std::vector<Callback>> _dicAfterGetRouletteEvent;
  static inline std::string _curSelectedTagID;

  Status _status = Status::NONE;
  float _curDuration = 0.0f;
  float _curTotalDuration = 0.0f;
  float _curRemainTimeStartup = 0.0f;
  int _resultNumber = 0;
  std::string _resultColor;
  std::int64_t _resultGainAmount = 0;
  std::int64_t _bettingTotal = 0;
  int _placementObjectId = 0;
  std::string _tagID;
  std::int64_t _maxBetAmount = 0;
};
