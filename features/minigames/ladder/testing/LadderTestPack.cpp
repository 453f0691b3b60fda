/*
 * Builds a complete ladder pack in memory and drives the real game on it. The pack's constructor
 * writes the action file and one plain picture for each number, and the stage file is added
 * separately before the game is turned on. LadderTestGame then advances only through Steps, on
 * which the holding and waiting helpers are built, so a test decides exactly how many steps pass.
 * Ranking requests end up in a list as text.
 */
#include "features/minigames/ladder/testing/LadderTestPack.h"

#include <google/protobuf/message.h>

#include "features/minigames/ladder/LadderStageFile.h"

namespace {

using Def = GameDefineBrindle;

// Action id, frame count, picture of its frames.
struct ActionSpec {
  int id, frames, picture;
};

constexpr ActionSpec kActions[] = {
    {Def::_AN_BACKGROUND_DUMMY, 1, 0}, {Def::_AN_FOODS, 16, 0},       {Def::_AN_FRONTVIEW, 2, 23},
    {Def::_AN_WALKLEFT, 2, 24},         {Def::_AN_WALKRIGHT, 2, 24},   {Def::_AN_JUMPLEFT, 3, 25},
    {Def::_AN_JUMPRIGHT, 3, 25},        {Def::_AN_ON_SADARI, 2, 26},   {Def::_AN_DIE, 8, 71},
    {Def::_AN_ENEMY0LEFT, 2, 37},       {Def::_AN_ENEMY0RIGHT, 2, 37}, {Def::_AN_SNAKELEFT, 2, 65},
    {Def::_AN_SNAKERIGHT, 2, 65},       {Def::_AN_EXITDOOR, 2, 101},   {Def::_AN_GAMEOVER, 3, 105},
    {Def::_AN_STAGECLEAR, 3, 106},      {Def::_AN_TIMEGAGE, 1, 90},    {Def::_AN_LIFEGAGE, 4, 79},
    {Def::_AN_NUMBER, 10, 91},          {Def::_AN_STAGECLEARTEXT, 1, 106}, {Def::_AN_EXTRABONUS, 1, 106},
    {Def::_AN_TITLE, 1, 109},           {Def::_AN_OPENING, 1, 110},    {Def::_AN_GAMEINFO, 1, 111},
    {Def::_AN_GAMEOPTION, 1, 111},      {Def::_AN_MENU, 4, 108},       {Def::_AN_MENUBG, 1, 107},
    {Def::_AN_MENUBG_PC, 1, 107},       {Def::_AN_DEMO_FRONT, 2, 80},  {Def::_AN_DEMO_LEFT, 2, 81},
    {Def::_AN_ALLCLEAR, 1, 106},        {Def::_AN_ALLCLEARTEXT, 1, 106}, {Def::_AN_ALPHA_INPUT, 1, 112},
    {Def::_AN_RANKINGBOARD_MSG1, 1, 113}, {Def::_AN_RANKINGBOARD_MSG2, 1, 114},
};

// The ranking board's two text actions: rank and score texts, name texts.
void AddBoardActions(ArcadeActionFileBytes& file) {
  file.Action(Def::_AN_RANKINGBOARD, 1).Frame(0, 0, 20);
  // Texts 0 to 9 form the left column at x 8 and 10 to 19 the right one at x 120, so text 13 lies
  // at x 120, y 60 + 12 * 3 = 96.
  for (int i = 0; i < 20; ++i) file.Text(i, i < 10 ? 8 : 120, 60 + 12 * (i % 10), 7, "-");
  file.Action(Def::_AN_RANKINGBOARD_MEMO, 1).Frame(0, 0, 10);
  for (int i = 0; i < 10; ++i) file.Text(i, 40, 60 + 12 * i, 7, "-");
}

}  // namespace

// Pixels can be traced back to their picture because each number gives its own colour: 23 becomes
// red 46 and green 232. Red fits its byte up to picture 127.
ArcadeColor32 LadderTestPack::Colour(int picture) {
  return {static_cast<std::uint8_t>(picture * 2), static_cast<std::uint8_t>(255 - picture), 90, 255};
}

LadderTestPack::LadderTestPack() {
  // The two extra actions are the ranking board's, which AddBoardActions appends after the table.
  ArcadeActionFileBytes file(3, static_cast<int>(std::size(kActions)) + 2);
  for (const ActionSpec& a : kActions) {
    file.Action(a.id, a.frames);
    for (int f = 0; f < a.frames; ++f) file.Frame(f, 0, 1).Image(0, 0, 0, a.picture);
  }
  AddBoardActions(file);
  pack.SetActions(file);
  // The pack's pictures are numbered without gaps.
  for (int n = 0; n < Def::_IM_MAX; ++n) {
    // The map pictures need their own sizes, since the map test measures where each one begins.
    switch (n) {
      case Def::_IM_HOLE: pack.AddPicture(n, 8, 4, Colour(n)); break;
      case Def::_IM_MOT: pack.AddPicture(n, 8, 6, Colour(n)); break;
      case Def::_IM_LADDER0:
      case Def::_IM_LADDER1: pack.AddPicture(n, 8, 16, Colour(n)); break;
      case Def::_IM_FULLSPECBG: pack.AddPicture(n, 256, 240, {10, 10, 40, 255}); break;
      default: pack.AddPicture(n, 16, 16, Colour(n));
    }
  }
  pack.AddFontSheet();
}

void LadderTestPack::SetStageFile(std::vector<std::uint8_t> bytes) {
  pack.resources.AddBytes(std::string(ArcadeTestPack::kPackId) + "/game/stage_bin", std::move(bytes));
}

void LadderTestPack::SetStages(const std::vector<LadderStage>& stages) { SetStageFile(LadderStageFile::Write(stages)); }

LadderStage LadderTestPack::EmptyStage() { return LadderStage{}; }

LadderTestGame::LadderTestGame(LadderTestPack& pack) {
  // The game gets a pointer to the pack's resources, so the pack must outlive it.
  SetGamePack(&pack.pack.resources, ArcadeTestPack::kPackId);
  SetSoundClock([] { return 0.0; });
}

void LadderTestGame::TurnOnAndPlay() {
  OnTurnON();
  // Title, opening, then the menu's first entry.
  for (int i = 0; i < 3; ++i) CallKey(BitKeyFlag::A);
  // Objects made at the start run from the second step: the stage is
  // loaded at the third and its map shown at the fourth.
  Steps(4);
}

// Overrides the sending, so the request is only recorded, type name first.
void LadderTestGame::SendRanking(const google::protobuf::Message& record) {
  sent.push_back(record.GetTypeName() + " " + record.ShortDebugString());
}

void LadderTestGame::Steps(int n) {
  // Each update passes exactly one process interval, which makes one call one step.
  for (int i = 0; i < n; ++i) Update(_PROCESS_INTERVAL);
}

void LadderTestGame::Hold(QvHostKey key) { SendKeyState(key, true); }
void LadderTestGame::Release(QvHostKey key) { SendKeyState(key, false); }

void LadderTestGame::HoldFor(QvHostKey key, int n) {
  Hold(key);
  Steps(n);
  Release(key);
}

// The x must be met exactly; a walk that skips over it runs on to the limit and fails.
bool LadderTestGame::WalkTo(QvHostKey key, int x, int limit) {
  return HoldUntil(key, [&] { return pSPlayer->GetX() == x; }, limit);
}

bool LadderTestGame::HoldUntil(QvHostKey key, const std::function<bool()>& done, int limit) {
  Hold(key);
  const bool reached = StepUntil(done, limit);
  // The key is let go even when the limit ran out, so it cannot leak into the next move.
  Release(key);
  return reached;
}

// The condition is tested before the first step and once more at the end, so it may already hold
// with no step taken and should have no side effects.
bool LadderTestGame::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit && !done(); ++i) Steps(1);
  return done();
}

bool LadderTestGame::PlaySampleStageToClear() {
  if (!WalkTo(QvHostKey::LeftArrow, 160)) return false;
  Hold(QvHostKey::LeftArrow);
  Hold(QvHostKey::Space);
  // These steps get the jump under way; otherwise PlayerIsFree would hold at once and the wait
  // would end on the floor.
  Steps(2);
  Release(QvHostKey::Space);
  const bool landed = StepUntil([&] { return PlayerIsFree(); }, 40);
  // Released before the landing is judged, so a failed jump leaves no key held.
  Release(QvHostKey::LeftArrow);
  if (!landed || !WalkTo(QvHostKey::LeftArrow, 52)) return false;
  if (!HoldUntil(QvHostKey::UpArrow, [&] { return pSPlayer->GetY() == 166; })) return false;
  Steps(2);
  return HoldUntil(QvHostKey::RightArrow, [&] { return allClear; });
}
