/*
 * Starts a game pack and drives it in fixed steps. Start-up builds the services, links them into
 * the game core and only then lets Update run. Each step advances the timer, turns key changes
 * into messages and then runs the game core. Keys sent from outside, the stick, touches and host
 * polling all write the same incoming key state, and a shared count of external holds decides when
 * polling may resume. The installed key function is called by key-down messages and by the repeat
 * timer.
 */
#include "features/minigames/arcade/CMainCore.h"

#include "engine/core/Log.h"
#include "features/minigames/arcade/ArcadeResources.h"

CMainCore::CMainCore() = default;

// A game given to LinkGame must still exist here, because DestroyTextures calls into it.
CMainCore::~CMainCore() {
  if (m_pTimer) m_pTimer->Init();
  DestroyTextures();
}

// Both pointers are kept, not owned, so their objects must outlive the use of this core.
void CMainCore::SetGamePack(ArcadeResources* resources, std::string packId, const void* soundPosition) {
  resources_ = resources;
  packId_ = std::move(packId);
  soundPosition_ = soundPosition;
}

void CMainCore::OnTurnON() { OnAppStart(); }

// Returns 0 on the first start and 1 when already started, in which case nothing is built again.
int CMainCore::OnAppStart() {
  if (bAppStart) return 1;
  Init();
  if (m_pGame) {
    m_pGame->Init();
    InitGame();
  }
  // Set last, so an Update made from within InitGame runs no step on a half-started game.
  bAppStart = true;
  initedMainRom = true;
  return 0;
}

// Without resources only the timer, the input and the game core are made; the sound, picture and
// action managers stay null.
void CMainCore::Init() {
  if (!m_pTimer) m_pTimer = std::make_unique<CTIMER>();
  if (!m_pSound && resources_) {
    m_pSound = std::make_unique<CSOUND>(soundClock_);
    m_pSound->Init(soundPosition_, *resources_, packId_);
  }
  // Made anew on each Init, unlike the services around it, so held keys, the input flags and the
  // hostKeys reader have to be set afterwards.
  m_pInput = std::make_unique<CINPUT>();
  if (!m_imageMgr && resources_) {
    m_imageMgr = std::make_unique<CIMAGEMGR>();
    m_imageMgr->Init(*resources_, packId_);
  }
  if (!m_actionMgr && resources_) {
    m_actionMgr = std::make_unique<CACTIONMGR>();
    m_actionMgr->Init(*resources_, packId_);
  }
  if (!m_pGame) {
    if (resources_) clearScreen = resources_->LoadPicture(packId_ + "/game/clearscreen");
    ownGame_ = std::make_unique<CGAME>();
    m_pGame = ownGame_.get();
  }
  m_pGame->resources = resources_;
  m_pGame->m_pCM = this;
  m_pGame->m_timerMgr = m_pTimer.get();
  m_pGame->m_imageMgr = m_imageMgr.get();
  m_pGame->m_actionMgr = m_actionMgr.get();
  m_pGame->m_bClearScreen = false;
}

void CMainCore::InitGame() {
  if (!m_pGame) return;
  _rankingBoard = std::make_unique<CRankingBoard>(m_pGame);
  m_pGame->BeginGameEngine(_PROCESS_INTERVAL);
}

// Turning default input on also lifts a pause; turning it off leaves the pause flag alone.
void CMainCore::UseDefaultInput(bool flag) {
  if (m_pInput) m_pInput->UseDefaultInputEvent = flag;
  if (flag) PauseDefaultInput(false);
}

void CMainCore::PauseDefaultInput(bool flag) {
  if (m_pInput) m_pInput->PauseDefaultInputEvent = flag;
}

// Each press must be matched by one release. With two keys pressed the count is 2, so the first
// release leaves 1 and polling stays paused until the second.
void CMainCore::SendKeyState(QvHostKey key, bool pressed) {
  if (!m_pInput) return;
  if (pressed) {
    ++_externalInputCount;
    m_pInput->PressKey(key);
    m_pInput->PauseDefaultInputEvent = true;
    return;
  }
  // A release that was never pressed does not make the count negative, so
  // the host keys are not left paused.
  if (_externalInputCount > 0) --_externalInputCount;
  m_pInput->ReleaseKey(key);
  if (_externalInputCount == 0) m_pInput->PauseDefaultInputEvent = false;
}

// The held flag makes a direction count once, however often the stick reports the same position.
// The caller has checked m_pInput.
void CMainCore::StickHold(BitKeyFlag bit, bool& held) {
  if (held) return;
  m_pInput->PressKey(bit);
  held = true;
  ++_externalInputCount;
}

void CMainCore::StickRelease(BitKeyFlag bit, bool& held) {
  if (!held) return;
  m_pInput->ReleaseKey(bit);
  held = false;
  if (_externalInputCount > 0) --_externalInputCount;
}

// The axes are handled apart, so a diagonal holds two directions. A value of exactly 0.3 counts as
// centred, and the opposite direction is let go before the new one is held.
void CMainCore::SendAnalogStickState(float x, float y, bool /*pressed*/) {
  if (!m_pInput) return;
  if (x > threshold) {
    StickRelease(BitKeyFlag::LEFT, lastPressedLeft);
    StickHold(BitKeyFlag::RIGHT, lastPressedRight);
  } else if (x < -threshold) {
    StickRelease(BitKeyFlag::RIGHT, lastPressedRight);
    StickHold(BitKeyFlag::LEFT, lastPressedLeft);
  } else {
    StickRelease(BitKeyFlag::LEFT, lastPressedLeft);
    StickRelease(BitKeyFlag::RIGHT, lastPressedRight);
  }
  if (y > threshold) {
    StickRelease(BitKeyFlag::DOWN, lastPressedDown);
    StickHold(BitKeyFlag::UP, lastPressedUp);
  } else if (y < -threshold) {
    StickRelease(BitKeyFlag::UP, lastPressedUp);
    StickHold(BitKeyFlag::DOWN, lastPressedDown);
  } else {
    StickRelease(BitKeyFlag::UP, lastPressedUp);
    StickRelease(BitKeyFlag::DOWN, lastPressedDown);
  }
  if (_externalInputCount == 0) m_pInput->PauseDefaultInputEvent = false;
  else if (_externalInputCount == 1) m_pInput->PauseDefaultInputEvent = true;
}

// Touches leave the external count alone, so they do not pause polling. The position is stored on
// release as well.
void CMainCore::SendTouchClickState(QvHostKey key, bool pressed, int x, int y) {
  if (!m_pInput) return;
  if (pressed) m_pInput->PressKey(key);
  else m_pInput->ReleaseKey(key);
  m_pInput->SetTouchXY(static_cast<float>(x), static_cast<float>(y));
}

// A key-up clears lastKey whichever key it was, so later repeats pass None until the next
// key-down.
bool CMainCore::OnMessage(const MESSAGE& msg) {
  if (msg.wType == static_cast<std::uint32_t>(eMessageType::WM_KEYUP)) {
    lastKey = BitKeyFlag::None;
  } else if (msg.wType == static_cast<std::uint32_t>(eMessageType::WM_KEYDOWN) && _currentKeyFunc) {
    const auto key = static_cast<BitKeyFlag>(msg.wParam);
    if (key != lastKey) {
      lastKey = key;
      KeyRepeat(nullptr);
    }
  }
  return true;
}

void CMainCore::KeyRepeat(void*) {
  // SetKey does not cancel a running timer when it takes the function away, so a late call can end
  // up here.
  if (!_currentKeyFunc) return;
  // The stored function and interval go in by reference: the key function can replace itself or
  // change its pace, and the timer below uses the new interval.
  _currentKeyFunc.Call(this, 0, lastKey, _currentKeyFunc, _autoRepeatKeyInterval);
  if (m_pTimer) m_pTimer->SetTimer(_autoRepeatKeyInterval, TFUNC_TIMER::Bind<&CMainCore::KeyRepeat>(this), nullptr);
}

void CMainCore::SetKey(TFUNC_KEY keyFunc, float interval) {
  _currentKeyFunc = std::move(keyFunc);
  _autoRepeatKeyInterval = interval;
  if (_currentKeyFunc && m_pTimer) {
    m_pTimer->SetTimer(interval, TFUNC_TIMER::Bind<&CMainCore::KeyRepeat>(this), nullptr);
  }
}

// Runs the key function directly, without changing lastKey or the repeat timer.
bool CMainCore::CallKey(BitKeyFlag key) {
  if (!_currentKeyFunc) return false;
  _currentKeyFunc.Call(this, 0, key, _currentKeyFunc, _autoRepeatKeyInterval);
  return true;
}

void CMainCore::Update(float deltaTime) { MainProcess(deltaTime); }

void CMainCore::MainProcess(float deltaTime) {
  if (!resources_ || !bAppStart || !m_pGame) return;
  _mainProcessTickTime += deltaTime;
  // Time short of a full step stays for the next frame: frames of 1/60 second give one step every
  // second frame.
  while (_mainProcessTickTime >= _PROCESS_INTERVAL) {
    _mainProcessTickTime -= _PROCESS_INTERVAL;
    m_pTimer->OnTick(_PROCESS_INTERVAL);
    ProcessKeys();
    m_pGame->ProcessGameEngine();
  }
}

void CMainCore::ProcessKeys() {
  if (!m_pInput) return;
  if (m_pInput->UseDefaultInputEvent && !m_pInput->PauseDefaultInputEvent) m_pInput->ReadDefaultKeyState();
  // The list is a copy returned by value, so keys pressed inside OnMessage wait for the next step.
  for (const MESSAGE& msg : m_pInput->ProcessChangedKeyState()) OnMessage(msg);
}

void CMainCore::DestroyTextures() {
  if (m_imageMgr) m_imageMgr->DestroyTextures();
  if (m_pGame) m_pGame->DestroyTextures();
}
