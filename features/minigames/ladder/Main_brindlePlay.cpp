// The ladder game's play of the player: the stage's start, the map step,
// walking, ladders, jumps, the time limit, losing a life and the numbers.
#include <string>

#include "engine/core/Log.h"
#include "features/minigames/arcade/EVIBRATE.h"
#include "features/minigames/ladder/Main_brindle.h"

namespace {

constexpr const char* kMainbrindlePlayTag = "ladder";
// The start height doubles as the lowest floor: playerDie falls to it, and MoveRight() uses it to
// pick the right-hand limit.
constexpr int kBottom = GameDefineBrindle::PLAYER_START_POS_Y;

int Toggled(int frame) { return frame == 0 ? 1 : 0; }
// Rows count down from the top of the game area. y == FloorY(RowOf(y)) is the test for standing
// exactly on a row's floor, used by the ladder and death checks.
int RowOf(int y) { return (y - GameDefineBrindle::GAME_AREA_START_Y) / GameDefineBrindle::BLOCK_HEIGHT; }
int FloorY(int r) { return GameDefineBrindle::BLOCK_HEIGHT * r + GameDefineBrindle::GAME_AREA_START_Y; }

// One move of a side jump: the jump step, the move to the right, the move
// down, the frame shown (-1 keeps it).
struct JumpMove {
  int step, dx, dy, frame;
};
// Steps without a row hold the position for that call. The dy column must add up to 0 so that the
// player lands on the height it left, since the floor tests need an exact y. This jump rises 10
// pixels and carries 28 across; the short one rises 6 and carries 16.
constexpr JumpMove kLongJump[] = {{0, 2, -2, 0},  {1, 4, -2, 0},  {2, 2, -2, 0},  {4, 4, -2, 0},
                                  {6, 2, -2, 0},  {9, 2, 0, 0},   {11, 2, 2, 1},  {13, 2, 2, 2},
                                  {15, 6, 4, 2},  {16, 2, 2, -1}};
// Must equal the step of the table's last row: the jump ends on this step, so a later row would
// never be played.
constexpr int kLongJumpLast = 16;
constexpr JumpMove kShortJump[] = {{0, 4, -2, 0}, {1, 2, -2, 0}, {3, 2, -2, 0},
                                   {6, 2, 2, 0},  {8, 2, 2, 1},  {9, 4, 2, -1}};
constexpr int kShortJumpLast = 9;
// The centre jump: the step, the move down, whether the frame toggles.
struct CentreMove {
  int step, dy;
  bool toggle;
};
constexpr CentreMove kCentreJump[] = {{0, -4, true}, {1, -2, true}, {3, -2, true}, {5, 4, false}, {6, 4, true}};
constexpr int kCentreJumpLast = 6;

}  // namespace

// The first call only marks m_iTemp[0] and returns, so the loading happens one call later.
// iDrawBack = 1 asks _sf_DrawMap to put up the new picture once.
void Main_brindle::_sf_NextSetDrawMap(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  if (s->m_iTemp[0] == 0) {
    s->m_iTemp[0] = 1;
    return;
  }
  ClearScreen();
  pSPlayer->SetView(4);
  pSPlayer->SetAction(Def::ACT_NORMAL, 0);
  iDrawBack = 1;
  if (!LoadStage(gameInfo.wNowStage)) {
    // A stage the game cannot read cannot be played: the play stops here.
    SetKey(nullptr, 0.0f);
    f.Clear();
    return;
  }
  s->m_Func = MakeStep<&Main_brindle::_sf_DrawMap>();
  f = MakeStep<&Main_brindle::_sf_NextSetDrawMapETC>();
}

// Runs after a stage has loaded, both on a new stage and after a lost life. The timer starts here,
// so loading does not use up the time limit.
void Main_brindle::_sf_NextSetDrawMapETC(CSPR_OBJECT_BASE* /*s*/, TFUNC_CALLBACK& f) {
  UpdateScore();
  UpdateEatCount();
  UpdateLifeStage();
  TimerOn();
  f.Clear();
}

void Main_brindle::_sf_DrawMap(CSPR_OBJECT_BASE* /*s*/, TFUNC_CALLBACK& /*f*/) {
  if (mapPicture && iDrawBack == 1) {
    iDrawBack = 0;
    m_pGame->backScreen.sprite = mapPicture;
  }
  // Without this return a player lying on a deadly cell would go through Die() on each call, which
  // zeroes the counters that playerDie waits on.
  if (PlayerIsDying()) return;
  const int x = pSPlayer->GetX(), y = pSPlayer->GetY();
  if (CheckDie_Mot(x, y) || CheckDie_Hole(x, y)) Die();
}

// Dying is not a flag: it is the player's current step being playerDie. Putting another step into
// m_Func ends that state.
bool Main_brindle::PlayerIsDying() const { return Holds<&Main_brindle::playerDie>(pSPlayer->m_Func); }

// Jumps and playerDie share m_iTemp, so the slots are zeroed before the new step counts in them.
// The timer stops so the limit cannot run out during the fall.
void Main_brindle::Die() {
  ZeroTemp(pSPlayer);
  TimerOff();
  pSPlayer->m_Func = MakeStep<&Main_brindle::playerDie>();
}

// Only the middle of the cell kills, and only at floor height: in column 5 that is x 41 to 45.
// CheckDie_Hole takes the full width, 40 to 47. Both count on columns being 8 pixels wide.
bool Main_brindle::CheckDie_Mot(int x, int y) const {
  const int c = x / Def::BLOCK_WIDTH, r = RowOf(y);
  return Cell(r, c) == Def::ATT_MOT && x >= 8 * c + 1 && x <= 8 * c + 5 && y == FloorY(r) && x >= 0 &&
         y >= Def::GAME_AREA_START_Y;
}

bool Main_brindle::CheckDie_Hole(int x, int y) const {
  const int c = x / Def::BLOCK_WIDTH, r = RowOf(y);
  return Cell(r, c) == Def::ATT_HOLE && x >= 8 * c && x <= 8 * c + 7 && y == FloorY(r) && x >= 0 &&
         y >= Def::GAME_AREA_START_Y;
}

// Reads the held keys from m_pInput instead of the key passed in, so several can act in one call.
// Jump() goes first: once it has set a step, the moves below return at once, and the direction key
// only decides the jump's length.
void Main_brindle::keyMapPlayGame(CMainCore* /*pMain*/, int /*eCode*/, BitKeyFlag /*wKey*/, TFUNC_KEY& /*curKeyFunc*/,
                                  float& /*curKeyTick*/) {
  if (!m_pInput) return;
  if (m_pInput->IsCurrentPressed(BitKeyFlag::A)) Jump();
  if (m_pInput->IsCurrentPressed(BitKeyFlag::UP)) MoveUp();
  if (m_pInput->IsCurrentPressed(BitKeyFlag::DOWN)) MoveDown();
  if (m_pInput->IsCurrentPressed(BitKeyFlag::LEFT)) MoveLeft();
  if (m_pInput->IsCurrentPressed(BitKeyFlag::RIGHT)) MoveRight();
  if (m_pInput->IsCurrentPressed(BitKeyFlag::SELECT)) LeaveFocus();
}

void Main_brindle::MoveLeft() {
  // A set m_Func means a jump or another step owns the player. ACT_SADARI means it is on a ladder
  // between floors, where walking sideways is not allowed.
  if (pSPlayer->m_Func || pSPlayer->GetAction() == Def::ACT_SADARI) return;
  int x = pSPlayer->GetX();
  if (x > Def::MOVE_AREA_X1) {
    if (m_pSound) m_pSound->SndOneChannelPlay(Def::SOUND_WALK, false, -1);
    x -= Def::PLAYER_MOVE_SPEED;
    pSPlayer->SetAction(Def::ACT_LEFT, Toggled(pSPlayer->GetFrame()));
    if (x <= Def::MOVE_AREA_X1 - 1) x = Def::MOVE_AREA_X1;
  } else {
    x = Def::MOVE_AREA_X1;
  }
  pSPlayer->Setm_X(x);
}

// The lowest floor has its own right-hand limit, PLAYER_START_POS_X; the other floors stop at
// MOVE_AREA_X2. Both are tested before the step and again after it, so a step that overshoots is
// pulled back.
void Main_brindle::MoveRight() {
  if (pSPlayer->m_Func || pSPlayer->GetAction() == Def::ACT_SADARI) return;
  int x = pSPlayer->GetX();
  const bool bottom = pSPlayer->GetY() == kBottom;
  if (x > Def::MOVE_AREA_X2 - 1 && !bottom) return pSPlayer->Setm_X(Def::MOVE_AREA_X2);
  if (x > Def::PLAYER_START_POS_X - 1 && bottom) return pSPlayer->Setm_X(Def::PLAYER_START_POS_X);
  if (m_pSound) m_pSound->SndOneChannelPlay(Def::SOUND_WALK, false, -1);
  x += Def::PLAYER_MOVE_SPEED;
  pSPlayer->SetAction(Def::ACT_RIGHT, Toggled(pSPlayer->GetFrame()));
  if (x >= Def::MOVE_AREA_X2 + 1) {
    if (!bottom) x = Def::MOVE_AREA_X2;
    else if (x > Def::PLAYER_START_POS_X) x = Def::PLAYER_START_POS_X;
  }
  pSPlayer->Setm_X(x);
}

void Main_brindle::MoveUp() {
  if (pSPlayer->m_Func) return;
  const int c = pSPlayer->GetX() / Def::BLOCK_WIDTH;
  int y = pSPlayer->GetY();
  const int r = RowOf(y);
  const int cell = Cell(r, c);
  // A ladder's end cell can be climbed only until its floor is reached; standing on that floor,
  // there is nothing further up.
  if (!(cell == Def::ATT_SADARI || (cell == Def::ATT_SADARI_END && y != FloorY(r)))) return;
  y -= Def::PLAYER_MOVE_SPEED;
  // The climb must hit the floor exactly to count as arrived. With a floor at 100 and a speed of
  // 2, going from 102 to 100 gives ACT_NORMAL, and the player can walk and jump again.
  const bool arrived = cell == Def::ATT_SADARI_END && y == FloorY(r);
  pSPlayer->SetAction(arrived ? Def::ACT_NORMAL : Def::ACT_SADARI, Toggled(pSPlayer->GetFrame()));
  pSPlayer->Setm_Y(y);
}

void Main_brindle::MoveDown() {
  if (pSPlayer->m_Func) return;
  const int c = pSPlayer->GetX() / Def::BLOCK_WIDTH;
  int y = pSPlayer->GetY();
  // A player already climbing goes on down without a test. One who is standing needs a ladder cell
  // here, and either more ladder below or a height off the floor.
  if (pSPlayer->GetAction() != Def::ACT_SADARI) {
    const int r = RowOf(y);
    const bool onLadder = Cell(r, c) == Def::ATT_SADARI || Cell(r, c) == Def::ATT_SADARI_END;
    if (!onLadder || !(Cell(r + 1, c) == Def::ATT_SADARI || y != FloorY(r))) return;
  }
  y += Def::PLAYER_MOVE_SPEED;
  const int r2 = RowOf(y);
  // Looked up again with the new y, since the step may have entered the next row. With no ladder
  // below and y on the floor, the climb is over.
  const bool more = Cell(r2 + 1, c) == Def::ATT_SADARI || y != FloorY(r2);
  pSPlayer->SetAction(more ? Def::ACT_SADARI : Def::ACT_NORMAL, Toggled(pSPlayer->GetFrame()));
  pSPlayer->Setm_Y(y);
}

void Main_brindle::Jump() {
  if (pSPlayer->m_Func) return;
  TFUNC_CALLBACK jump;
  BitKeyFlag longKey = BitKeyFlag::None;
  // The action chooses the jump: standing goes straight up, walking goes to that side. Others,
  // such as the ladder, allow none.
  switch (pSPlayer->GetAction()) {
    case Def::ACT_NORMAL: jump = MakeStep<&Main_brindle::playerJumpCenter>(); break;
    case Def::ACT_LEFT:
      jump = MakeStep<&Main_brindle::playerJumpLeft>();
      longKey = BitKeyFlag::LEFT;
      break;
    case Def::ACT_RIGHT:
      jump = MakeStep<&Main_brindle::playerJumpRight>();
      longKey = BitKeyFlag::RIGHT;
      break;
    default: return;
  }
  Play(Def::SOUND_JUMP);
  ZeroTemp(pSPlayer);
  // Set after ZeroTemp(), which would wipe it. Holding the walking direction makes the jump long.
  // The step counter in m_iTemp[3] starts from 0.
  if (longKey != BitKeyFlag::None && m_pInput && m_pInput->IsCurrentPressed(longKey)) pSPlayer->m_iTemp[0] = 1;
  pSPlayer->m_Func = std::move(jump);
  ++gameInfo.jumpCount;
}

// Plays steps 0 to 6, one per call: up 8 pixels in three moves, then down 8 in two. Step 4 and
// step 2 have no row and hold the height.
void Main_brindle::playerJumpCenter(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  const int step = s->m_iTemp[3];
  for (const CentreMove& m : kCentreJump) {
    if (m.step != step) continue;
    s->Setm_Y(s->GetY() + m.dy);
    s->SetAction(Def::ACT_NORMAL, m.toggle ? Toggled(s->GetFrame()) : s->GetFrame());
  }
  if (step == kCentreJumpLast) {
    f.Clear();
    return;
  }
  s->m_iTemp[3] = step + 1;
}

void Main_brindle::playerJumpLeft(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) { playerJumpSide(s, f, -1); }
void Main_brindle::playerJumpRight(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) { playerJumpSide(s, f, 1); }

// One table serves both sides: sign mirrors dx, while dy stays as it is. A frame of -1 in the
// table keeps the current picture.
void Main_brindle::playerJumpSide(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f, int sign) {
  const bool longJump = s->m_iTemp[0] == 1;
  const std::span<const JumpMove> moves = longJump ? std::span<const JumpMove>(kLongJump) : kShortJump;
  const int last = longJump ? kLongJumpLast : kShortJumpLast;
  const int action = sign > 0 ? Def::ACT_RIGHT_JUMP : Def::ACT_LEFT_JUMP;
  const int step = s->m_iTemp[3];
  for (const JumpMove& m : moves) {
    if (m.step != step) continue;
    s->SetXY(s->GetX() + sign * m.dx, s->GetY() + m.dy);
    s->SetAction(action, m.frame < 0 ? s->GetFrame() : m.frame);
  }
  int x = s->GetX();
  if (sign > 0 && x > Def::MOVE_AREA_X2 - 1) {
    if (s->GetY() < 182) x = Def::MOVE_AREA_X2;
    else if (x > Def::PLAYER_START_POS_X - 1) x = Def::PLAYER_START_POS_X;
  }
  if (sign < 0 && x <= Def::MOVE_AREA_X1) x = Def::MOVE_AREA_X1;
  // The limits are applied before landing, so JumpLanded() tests the place where the player really
  // ends up.
  s->Setm_X(x);
  if (step == last) return JumpLanded(f, sign > 0 ? Def::ACT_RIGHT : Def::ACT_LEFT);
  s->m_iTemp[3] = step + 1;
}

// The finished step is cleared before the checks, so that Die() can set the next one. Otherwise
// the walking action comes back, which lets a following jump go sideways again.
void Main_brindle::JumpLanded(TFUNC_CALLBACK& f, int walkAction) {
  f.Clear();
  const int x = pSPlayer->GetX(), y = pSPlayer->GetY();
  if (CheckDie_Mot(x, y) || CheckDie_Hole(x, y)) return Die();
  pSPlayer->SetAction(walkAction, 0);
}

void Main_brindle::TimerOn() {
  m_pTimer->SetTimer(1.0f, TFUNC_TIMER::Bind<&Main_brindle::tmrLeftTime>(this), nullptr);
}

void Main_brindle::TimerOff() { m_pTimer->CancelTimer(TFUNC_TIMER::Bind<&Main_brindle::tmrLeftTime>(this)); }

// Each timer runs for one second and is armed again from here while time is left. At 0 it is not,
// and the player's step becomes playerDie. The last nine seconds vibrate.
void Main_brindle::tmrLeftTime(void* /*pData*/) {
  --gameInfo.wLeftTime;
  if (gameInfo.wLeftTime < 0) gameInfo.wLeftTime = 0;
  UpdateLeftTimeBar();
  if (gameInfo.wLeftTime > 0) {
    if (gameInfo.wLeftTime <= 9 && m_pSound) m_pSound->Vibrate(EVIBRATE::eVIBRATE_LOW);
    TimerOn();
    return;
  }
  pSPlayer->m_Func = MakeStep<&Main_brindle::playerDie>();
}

void Main_brindle::UpdateLeftTimeBar() {
  // The bar slides right as time runs out: 60 left gives x -174 (the cast drops the fraction), 0
  // left gives x 0.
  pSTimeLeft->SetXY(static_cast<int>(gameInfo.wLeftTime * -2.9142857), Def::LEFTTIME_POS_Y);
  pSTimeLeft->SetView(3);
}

// Works in phases over many calls: fall to kBottom, land once, wait, then take a life and reload
// the stage or end the game.
void Main_brindle::playerDie(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  int y = s->GetY();
  if (y < kBottom) {
    if (s->GetAction() != Def::ACT_DIE) {
      Play(Def::SOUND_FALL);
      s->SetAction(Def::ACT_DIE, 0);
      s->SetAnimation(true);
    }
    y += Def::PLAYER_FALLDOWN_SPEED;
    s->Setm_Y(y >= kBottom ? kBottom : y);
    return;
  }
  // True once only: the block sets ACT_DIE and stops the animation, so later calls skip it. It
  // also catches a player who died on the lowest floor and never fell.
  if (s->GetAction() != Def::ACT_DIE || s->m_bAnimation) {
    if (m_pSound) {
      m_pSound->Vibrate(EVIBRATE::eVIBRATE_HIGH);
      m_pSound->SndStop(Def::SOUND_FALL);
    }
    Play(Def::SOUND_DIE);
    s->Setm_Y(kBottom);
    s->SetAction(Def::ACT_DIE, 5);
    s->SetAnimation(false);
  }
  // Ten calls pass (0 to 9) before the life is taken.
  if (s->m_iTemp[0] <= 9) {
    ++s->m_iTemp[0];
    return;
  }
  --gameInfo.iLeftLife;
  f.Clear();
  // The game ends below 0, not at 0, so starting from 2 the third death is the last.
  if (gameInfo.iLeftLife < 0) return GameOver();
  ClearScreen();
  s->SetView(4);
  s->SetAction(Def::ACT_NORMAL, 0);
  iDrawBack = 1;
  if (!LoadStage(gameInfo.wNowStage)) return SetKey(nullptr, 0.0f);
  s->m_Func = MakeStep<&Main_brindle::_sf_NextSetDrawMapETC>();
}

void Main_brindle::GameOver() {
  Play(Def::SOUND_GAMEOVER);
  pSPlayer->SetXY(-50, kBottom);
  pSPlayer->SetAction(Def::ACT_NORMAL, 0);
  pSPlayer->SetView(0);
  SetKey(nullptr, 0.0f);
  objectUnload();
  pSBack->m_Func.Clear();
  pSClearOver->SetView(4);
  pSClearOver->SetAction(1, 0);
  pSClearOver->SetAnimation(true);
  pSClearOver->m_FuncLastFrame = MakeStep<&Main_brindle::_sf_GameOver>();
  gameOver = true;
  ReportGameEnd(gameInfo.wNowStage, gameInfo.iScore, 0, 0, 0);
}

// digits[0] takes the leading digit. Returns how many digits are shown, or 0 when nothing was
// drawn; a number too long for the span leaves the pictures as they were.
int Main_brindle::MakeNumberToSprObj(int number, std::span<CSPR_OBJECT* const> digits, int x, int y, int view,
                                     int alignment) {
  if (digits.empty() || !digits[0]) {
    engine::Log::Error(kMainbrindlePlayTag, "Number sprObjs is null");
    return 0;
  }
  // The digit pictures cover 0 to 9 only: a negative number shows as 0.
  const std::string text = std::to_string(number < 0 ? 0 : number);
  const int n = static_cast<int>(text.size());
  const int count = static_cast<int>(digits.size());
  if (n > count) {
    engine::Log::Error(kMainbrindlePlayTag, "Number is over length - [{0}] < [{1}]", count, n);
    return 0;
  }
  for (CSPR_OBJECT* d : digits) d->SetFrame(0);
  for (int j = n; j < count; ++j) digits[static_cast<std::size_t>(j)]->SetView(0);
  const int start = x - 5 * n;
  for (int j = 0; j < n; ++j) {
    CSPR_OBJECT* d = digits[static_cast<std::size_t>(j)];
    d->SetFrame(text[static_cast<std::size_t>(j)] - '0');
    d->SetView(view);
    // Alignment 1 starts at x, 2 starts 5 pixels further left per digit, and others end at x. For
    // 250 at x 100 the first digit stands at 100, at 85, or two margins left of 100.
    const int dx = alignment == 1   ? x + Def::NUMBER_MARGIN_X * j
                   : alignment == 2 ? start + Def::NUMBER_MARGIN_X * j
                                    : x - Def::NUMBER_MARGIN_X * (n - 1 - j);
    d->SetXY(dx, y);
  }
  return n;
}

void Main_brindle::UpdateScore() {
  MakeNumberToSprObj(gameInfo.iScore, pSNowScoreNumber, Def::NUMBER_SCORE_NOW_POS_X, Def::NUMBER_SCORE_NOW_POS_Y, 2, 0);
  MakeNumberToSprObj(gameInfo.iTopScore, pSTopScoreNumber, Def::NUMBER_SCORE_TOP_POS_X, Def::NUMBER_SCORE_TOP_POS_Y,
                     2, 0);
}

void Main_brindle::UpdateEatCount() {
  for (int i = 0; i < Def::MAX_EAT_COUNT; ++i) {
    CSPR_OBJECT* slot = pSEATNow[static_cast<std::size_t>(i)];
    const int frame = gameInfo.bEatList[static_cast<std::size_t>(i)];
    // Slots fill from right to left. Frame 0 counts as an empty slot.
    if (i < gameInfo.wEatCount && frame != 0) {
      slot->SetFrame(frame);
      slot->SetXY(Def::EATBOARD_START_POS_X - Def::EAT_DISPLAY_MARGIN_X * i, Def::EATBOARD_START_POS_Y);
      slot->SetView(2);
    } else {
      slot->SetView(0);
    }
  }
}

void Main_brindle::UpdateLifeStage() {
  pSLifeGage->SetFrame(gameInfo.iLeftLife);
  pSLifeGage->SetView(2);
  MakeNumberToSprObj(gameInfo.wNowStage, pSStageNumber, Def::NUMBER_STAGE_POS_X, Def::NUMBER_STAGE_POS_Y, 2, 0);
}

void Main_brindle::_sf_UpdateEatScore(int points, int x, int y) {
  const int n = MakeNumberToSprObj(points, pSEatScoreNumber, x, y, 2, 2);
  // Each digit hides itself: with a limit of 10 and a counter from 0, eleven calls pass and the
  // twelfth sets view 0. A new score restarts the counters of the digits it uses.
  for (int j = 0; j < n; ++j) {
    CSPR_OBJECT* d = pSEatScoreNumber[static_cast<std::size_t>(j)];
    d->m_iTemp[0] = 10;
    d->m_iTemp[1] = 0;
    d->m_Func = MakeStep<&Main_brindle::_sf_DelaySetView0>();
  }
}

void Main_brindle::_sf_DelaySetView0(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  if (s->m_iTemp[1] > s->m_iTemp[0]) {
    s->SetView(0);
    f.Clear();
    return;
  }
  ++s->m_iTemp[1];
}

void Main_brindle::HideGameScreen() { SetGameScreenHidden(true); }

void Main_brindle::RestoreGameScreen() { SetGameScreenHidden(false); }

// Works through Hide() and Show() and passes no view number, so restoring the screen needs no
// record of each object's view. Null entries are skipped.
void Main_brindle::SetHideArray(std::span<CSPR_OBJECT* const> objects, bool flag) {
  for (CSPR_OBJECT* o : objects) {
    if (!o) continue;
    if (flag) {
      o->Hide();
    } else {
      o->Show();
    }
  }
}

void Main_brindle::SetViewArray(std::span<CSPR_OBJECT* const> objects, int view) {
  for (CSPR_OBJECT* o : objects) {
    if (o) o->SetView(view);
  }
}

void Main_brindle::SetGameScreenHidden(bool hidden) {
  for (auto* digits : {&pSEatScoreNumber, &pSNowScoreNumber, &pSTopScoreNumber}) SetHideArray(*digits, hidden);
  SetHideArray(pSEATNow, hidden);
  SetHideArray(pSStageNumber, hidden);
  SetHideArray(std::array{pSLifeGage, pSTimeLeft}, hidden);
}
