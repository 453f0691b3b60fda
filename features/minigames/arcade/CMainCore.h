#pragma once

#include <memory>
#include <string>

#include "features/minigames/arcade/CACTIONMGR.h"
#include "features/minigames/arcade/CGAME.h"
#include "features/minigames/arcade/CIMAGEMGR.h"
#include "features/minigames/arcade/CINPUT.h"
#include "features/minigames/arcade/CRankingBoard.h"
#include "features/minigames/arcade/CSOUND.h"
#include "features/minigames/arcade/CTIMER.h"
#include "features/minigames/arcade/GamePackMainRom.h"
#include "features/minigames/arcade/TFUNC_KEY.h"

class ArcadeResources;

// The base of a game pack's main program: it owns the engine's services,
// links the game core and runs them in fixed steps of 1/30 second from the
// per-frame update. A game derives from it and overrides InitGame.
class CMainCore : public GamePackMainRom {
 public:
  static constexpr float threshold = 0.3f;
  static constexpr float _PROCESS_INTERVAL = 1.0f / 30.0f;

  CMainCore();
  virtual ~CMainCore();
  CMainCore(const CMainCore&) = delete;
  CMainCore& operator=(const CMainCore&) = delete;

  // The pack to run: where its files come from, its id, and the object its
  // sounds are placed on. Set before OnTurnON.
  void SetGamePack(ArcadeResources* resources, std::string packId, const void* soundPosition = nullptr);
  // The clock of the sound channels (seconds); a running clock by default.
  void SetSoundClock(CSOUND::Clock clock) { soundClock_ = std::move(clock); }
  // Links a game core made elsewhere; else Init makes one of its own.
  void LinkGame(CGAME* game) { m_pGame = game; }

  void OnTurnON() override;
  void OnTurnOFF() override {}
  void ForceStageClear(const std::string& /*param*/) override {}
  void UseDefaultInput(bool flag) override;
  void PauseDefaultInput(bool flag) override;
  void SendAnalogStickState(float x, float y, bool pressed) override;
  void SendKeyState(QvHostKey key, bool pressed) override;
  void SendTouchClickState(QvHostKey key, bool pressed, int x, int y) override;
  // A game without a ranking leaves the replies alone.
  void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) override {}
  void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) override {}
  virtual bool OnMessage(const MESSAGE& msg);
  virtual void InitGame();

  int OnAppStart();
  void Init();
  void SetKey(TFUNC_KEY keyFunc, float interval);
  bool CallKey(BitKeyFlag key);
  const TFUNC_KEY& GetKeyFunc() const { return _currentKeyFunc; }
  float GetRepeatKeyInterval() const { return _autoRepeatKeyInterval; }

  // The per-frame update: runs as many steps as the elapsed time allows.
  void Update(float deltaTime);
  // Releases the textures of the picture manager and of the game core.
  void DestroyTextures();

  std::unique_ptr<CTIMER> m_pTimer;
  std::unique_ptr<CINPUT> m_pInput;
  std::unique_ptr<CSOUND> m_pSound;
  std::unique_ptr<CIMAGEMGR> m_imageMgr;
  std::unique_ptr<CACTIONMGR> m_actionMgr;
  CGAME* m_pGame = nullptr;
  std::unique_ptr<CRankingBoard> _rankingBoard;
  std::shared_ptr<ArcadeSprite> clearScreen;
  std::shared_ptr<ArcadeTexture> screenTexture;
  int iDrawBack = 0;
  bool bAppStart = false;
  BitKeyFlag lastKey = BitKeyFlag::None;
  int _externalInputCount = 0;
  bool lastPressedLeft = false;
  bool lastPressedRight = false;
  bool lastPressedUp = false;
  bool lastPressedDown = false;
  float _mainProcessTickTime = 0.0f;
  TFUNC_KEY _currentKeyFunc;
  float _autoRepeatKeyInterval = 0.0f;

 protected:
  ArcadeResources* resources() const { return resources_; }
  const std::string& packId() const { return packId_; }

 private:
  void MainProcess(float deltaTime);
  void ProcessKeys();
  void KeyRepeat(void* data);
  void StickHold(BitKeyFlag bit, bool& held);
  void StickRelease(BitKeyFlag bit, bool& held);

  ArcadeResources* resources_ = nullptr;
  std::string packId_;
  const void* soundPosition_ = nullptr;
  CSOUND::Clock soundClock_;
  std::unique_ptr<CGAME> ownGame_;
};
