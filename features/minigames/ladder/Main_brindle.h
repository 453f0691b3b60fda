#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "features/minigames/arcade/CMainCore.h"
#include "features/minigames/ladder/CSPR_OBJECT.h"
#include "features/minigames/ladder/LadderStage.h"
#include "features/minigames/ladder/GameDefineBrindle.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

// The ladder game, the main program of its game pack: the player walks the
// floors, climbs ladders and jumps over pits, nails and enemies, takes the
// stage's items before the time runs out and leaves through the door.
class Main_brindle : public CMainCore {
 public:
  using Def = GameDefineBrindle;
  using Digits = std::array<CSPR_OBJECT*, Def::MAX_NUMBER_LENGTH>;

  static constexpr int kStartLives = 3;
  static constexpr int kStageTime = 70;

  void InitGame() override;
  void ForceStageClear(const std::string& param) override;
  void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res) override;

  // Screens and the ranking.
  void ReturnToTitle();
  void ProcessGameOver();
  void RankingViewOnly();
  void RankingNameInputComplete(const std::string& name);
  void RequestRankingTop30();
  void RequestMyRanking();
  void RequestSetRanking(int total, const std::string& memo, int s1, int s2, int s3, int s4, int s5);
  // What leaves the cabinet's focus (B or SELECT on the menu, SELECT in
  // play); nothing without a cabinet.
  std::function<void()> onLeaveFocus;

  // A new game from the first stage: score, stage and lives take their start
  // values, the best score stays.
  void StartNewGame();

  // Stages.
  bool LoadStage(int stageNumber);
  std::shared_ptr<ArcadeSprite> MakeMap();
  void objectUnload();
  void ClearScreen();

  // Play.
  void keyMapPlayGame(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  void MoveLeft();
  void MoveRight();
  void MoveUp();
  void MoveDown();
  void Jump();
  bool CheckDie_Mot(int x, int y) const;
  bool CheckDie_Hole(int x, int y) const;
  static void ZeroTemp(CSPR_OBJECT_BASE* obj) { obj->m_iTemp.fill(0); }
  void tmrLeftTime(void* pData);
  // Shows a number with digit objects; the number of digits shown, 0 when
  // the objects are missing or too few.
  int MakeNumberToSprObj(int number, std::span<CSPR_OBJECT* const> digits, int x, int y, int view, int alignment);
  void UpdateScore();
  void UpdateEatCount();
  void UpdateLifeStage();
  void UpdateLeftTimeBar();
  void HideGameScreen();
  void RestoreGameScreen();
  void EatComplete();

  // Whether an object's slot holds a step of this game.
  bool PlayerIsDying() const;
  bool PlayerIsFree() const { return !pSPlayer->m_Func; }

  Def::GAME_INFO gameInfo;
  Def::GAME_OPTION gameOption;
  Def::STAGE_DATA stageData;
  std::string lastStageError;

  Digits pSNowScoreNumber{};
  Digits pSTopScoreNumber{};
  Digits pSEatScoreNumber{};
  Digits pSExtraScorePerfectEat{};
  Digits pSExtraScoreTimeBonus{};
  Digits pSExtraScoreJumpBonus{};
  Digits pSExtraScoreTotal{};
  std::array<CSPR_OBJECT*, 2> pSStageNumber{};
  std::array<CSPR_OBJECT*, Def::MAX_EAT_COUNT> pSEATNow{};
  CSPR_OBJECT* pSTimeLeft = nullptr;
  CSPR_OBJECT* pSLifeGage = nullptr;
  CSPR_OBJECT* pSBack = nullptr;
  CSPR_OBJECT* pSPlayer = nullptr;
  CSPR_OBJECT* pSClearOver = nullptr;
  CSPR_OBJECT* pSGameClearText = nullptr;
  CSPR_OBJECT* pSGameClearExtraBonus = nullptr;
  CSPR_OBJECT* pSClearPoint = nullptr;
  std::array<CSPR_OBJECT*, Def::MAX_STAGE_EAT> pSEat{};
  std::array<CSPR_OBJECT*, Def::MAX_STAGE_ENEMY> pSEnemy{};
  CSPR_OBJECT* pSTitle = nullptr;
  CSPR_OBJECT* pSGameinfo = nullptr;
  CSPR_OBJECT* pSGameOption = nullptr;
  CSPR_OBJECT* pSSong = nullptr;
  std::array<CSPR_OBJECT*, 6> pSOpenC{};
  CSPR_OBJECT* pSAllClear = nullptr;
  CSPR_OBJECT* pSAllClearText = nullptr;
  CSPR_OBJECT* pSMenu = nullptr;
  CSPR_OBJECT* pSMenuBG = nullptr;
  CSPR_OBJECT* pSSelect = nullptr;
  CSPR_OBJECT* pSMenuBG_PC = nullptr;
  CSPR_OBJECT* pSRankingBoard = nullptr;
  CSPR_OBJECT* pSRankingBoardMemo = nullptr;
  CSPR_OBJECT* pSInputAlpha = nullptr;
  CSPR_OBJECT* pSRankingMsg = nullptr;
  bool _requestRankingOnce = false;
  std::shared_ptr<ArcadeSprite> mapPicture;
  // The game is over (every life lost) or every stage is cleared.
  bool gameOver = false;
  bool allClear = false;

 protected:
  // Sends a ranking request on the field agent.
  virtual void SendRanking(const google::protobuf::Message& record);

 private:
  template <auto M>
  struct Step;
  template <auto M>
  TFUNC_KEY KeyFunc();
  template <auto M>
  TFUNC_CALLBACK MakeStep();
  template <auto M>
  static bool Holds(const TFUNC_CALLBACK& slot);

  CSPR_OBJECT* Add(int id, bool animated, const std::vector<int>& actions);
  void MakeDigits(Digits& digits, int firstId);
  void Play(int sid);
  int Cell(int r, int c) const;
  void StartStage();
  void SetGameScreenHidden(bool hidden);
  // One hide flag, or one view, for every object of an array.
  static void SetHideArray(std::span<CSPR_OBJECT* const> objects, bool flag);
  static void SetViewArray(std::span<CSPR_OBJECT* const> objects, int view);
  void Die();
  void TimerOn();
  void TimerOff();

  // Steps of the stage sequence and the player.
  void _sf_NextSetDrawMap(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_NextSetDrawMapETC(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_DrawMap(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void playerJumpCenter(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void playerJumpLeft(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void playerJumpRight(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void playerJumpSide(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f, int sign);
  void JumpLanded(TFUNC_CALLBACK& f, int walkAction);
  void playerDie(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void GameOver();
  void _sf_DelaySetView0(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_UpdateEatScore(int points, int x, int y);

  // Items, enemies, the door and the clear.
  bool TakesItem(const CSPR_OBJECT& item, int itemTop) const;
  void ScoreItem(CSPR_OBJECT& item);
  void GoalReached();
  void aiFood01A(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void aiFood02A(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void aiEnemy01A(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void aiEnemy01B(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void EnemyTurn(CSPR_OBJECT_BASE* s);
  void EnemyContact(CSPR_OBJECT_BASE* s);
  void EnemyBlink(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void EnemyDie(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void aiClearPoint(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_ClearStage(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_NextStage(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);

  // Screens.
  void MakeScreenObjects();
  void ShowTitle();
  void StartOpening();
  static bool RunnerArrived(CSPR_OBJECT_BASE* s);
  void _sf_AutoDelayPressKey(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_OpenMove(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_OpenMoveNext(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_GameOver(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_AllClearStage(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f);
  void _sf_GotoMenu();
  // The information and option pictures over the hidden menu.
  void _sf_GotoGameInfo();
  void _sf_GotoGameOption();
  void HideMenu();
  void HideClearPanel();
  void ShowPicture(CSPR_OBJECT* picture, TFUNC_KEY keys);
  void InitBoard();
  void LeaveFocus();
  std::string UserId() const;
  void keyMapTitle(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  void keyMapOpening(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  void keyMapMenu(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  void keyMapGameInfo(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  void keyMapGameOption(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  void keyMapAllClearGame(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  void keyMapRanking(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);

  LadderStage stage_;
};

template <auto M>
struct Main_brindle::Step {
  Main_brindle* game;
  void operator()(CMainCore* /*pCM*/, CSPR_OBJECT_BASE* pSpr, TFUNC_CALLBACK& NowFunc) const {
    (game->*M)(pSpr, NowFunc);
  }
};

template <auto M>
TFUNC_CALLBACK Main_brindle::MakeStep() {
  return TFUNC_CALLBACK(Step<M>{this});
}

template <auto M>
bool Main_brindle::Holds(const TFUNC_CALLBACK& slot) {
  return slot.fn.template target<Step<M>>() != nullptr;
}

template <auto M>
TFUNC_KEY Main_brindle::KeyFunc() {
  return [this](CMainCore* m, int e, BitKeyFlag k, TFUNC_KEY& f, float& t) { (this->*M)(m, e, k, f, t); };
}
