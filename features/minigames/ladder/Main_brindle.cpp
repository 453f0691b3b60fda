/*
 * Sets up the ladder game's objects, starts a new game and turns a stage record into a playable
 * screen. InitGame has to run first, because the other methods use the objects it creates.
 * StartNewGame sets the start values and puts a step on the background object; steps and key
 * handlers are member functions bound to this game and stored in slots. LoadStage clears away the
 * previous stage, reads the new one through LadderStageFile, fills stageData and gameInfo, has the
 * map painted and creates the items and enemies. Cell and MakeMap work from stageData, so it has
 * to be set before they are used.
 */
#include "features/minigames/ladder/Main_brindle.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "features/minigames/arcade/ArcadeResources.h"
#include "features/minigames/ladder/LadderStageFile.h"

namespace {
constexpr const char* kTag = "ladder";
}

void Main_brindle::InitGame() {
  CMainCore::InitGame();
  gameOption = Def::GAME_OPTION{};
  // The first ids lie 10 apart and MakeDigits numbers upwards from each, so the groups stay
  // separate only while MAX_NUMBER_LENGTH is at most 10.
  MakeDigits(pSNowScoreNumber, 5010);
  MakeDigits(pSTopScoreNumber, 5020);
  MakeDigits(pSEatScoreNumber, 5030);
  MakeDigits(pSExtraScorePerfectEat, 5040);
  MakeDigits(pSExtraScoreTimeBonus, 5050);
  MakeDigits(pSExtraScoreJumpBonus, 5060);
  MakeDigits(pSExtraScoreTotal, 5070);
  for (int i = 0; i < 2; ++i) pSStageNumber[i] = Add(6040 + i, false, {Def::_AN_NUMBER});
  for (int i = 0; i < Def::MAX_EAT_COUNT; ++i) pSEATNow[i] = Add(6100 + i, false, {Def::_AN_FOODS});
  pSTimeLeft = Add(4000, false, {Def::_AN_TIMEGAGE});
  pSLifeGage = Add(4001, false, {Def::_AN_LIFEGAGE});
  pSBack = Add(1, false, {Def::_AN_BACKGROUND_DUMMY});
  pSPlayer = Add(3, false,
                 {Def::_AN_FRONTVIEW, Def::_AN_WALKLEFT, Def::_AN_WALKRIGHT, Def::_AN_JUMPLEFT, Def::_AN_JUMPRIGHT,
                  Def::_AN_ON_SADARI, Def::_AN_DIE});
  pSClearOver = Add(11, true, {Def::_AN_STAGECLEAR, Def::_AN_GAMEOVER});
  pSGameClearText = Add(21, true, {Def::_AN_STAGECLEARTEXT});
  pSGameClearExtraBonus = Add(22, false, {Def::_AN_EXTRABONUS});
  pSClearPoint = Add(12, true, {Def::_AN_EXITDOOR});
  pSLifeGage->SetXY(Def::LIFE_DISPLAY_START_POS_X, Def::LIFE_DISPLAY_START_POS_Y);
  MakeScreenObjects();
  ShowTitle();
  _rankingBoard->GenerateTestData();
}

// Takes the action count from the list itself, so the two cannot disagree. The 0 stands where
// LoadStage passes 2 for items and 3 for visible enemies.
CSPR_OBJECT* Main_brindle::Add(int id, bool animated, const std::vector<int>& actions) {
  return m_pGame->AddObj<CSPR_OBJECT>(id, 0, animated, actions, static_cast<int>(actions.size()));
}

void Main_brindle::MakeDigits(Digits& digits, int firstId) {
  for (int i = 0; i < Def::MAX_NUMBER_LENGTH; ++i) digits[i] = Add(firstId + i, false, {Def::_AN_NUMBER});
}

void Main_brindle::Play(int sid) {
  if (m_pSound) m_pSound->SndPlay(sid, false, -1);
}

// Takes the row first, then the column. A place outside the map reads as 0, the same as a stored
// 0, so callers may ask beyond the edges.
int Main_brindle::Cell(int r, int c) const {
  if (r < 0 || r >= Def::GAME_AREA_BLOCK_HEIGHT_COUNT || c < 0 || c >= Def::GAME_AREA_BLOCK_WIDTH_COUNT) return 0;
  return stageData.bMap[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void Main_brindle::StartNewGame() {
  gameInfo.ResetScore();
  gameInfo.wNowStage = 1;
  gameInfo.iLeftLife = kStartLives;
  gameOver = false;
  allClear = false;
  Play(Def::SOUND_START);
  RestoreGameScreen();
  // This only installs a step; the stage is not loaded within this call. Stage number and lives
  // are therefore set before it.
  StartStage();
  SetKey(KeyFunc<&Main_brindle::keyMapPlayGame>(), _PROCESS_INTERVAL);
  ReportGameStart();
}


void Main_brindle::StartStage() {
  pSBack->m_iTemp[0] = 0;
  pSBack->m_FuncSec = MakeStep<&Main_brindle::_sf_NextSetDrawMap>();
}

// Takes the text as a stage number only if all of it is one: "5" is used, while "5a" stops after
// one character and is ignored. Empty text, other words and numbers too large for int make stoi
// throw. In each of these cases EatComplete still runs, with the stage number unchanged.
void Main_brindle::ForceStageClear(const std::string& param) {
  try {
    std::size_t used = 0;
    const int stage = std::stoi(param, &used);
    if (used == param.size() && stage > 0) gameInfo.wNowStage = stage;
  } catch (const std::exception&) {
  }
  EatComplete();
}

void Main_brindle::ClearScreen() {
  if (!clearScreen || !clearScreen->texture) {
    m_pGame->backScreen.sprite = nullptr;
    return;
  }
  // The back screen gets its own copy, so drawing on it leaves the picture in clearScreen as it
  // was.
  auto copy = std::make_shared<ArcadeTexture>(*clearScreen->texture);
  copy->Apply();
  m_pGame->backScreen.sprite = ArcadeSprite::WholeTopLeft(copy);
}

// The old screen and objects are removed before the new stage is read, so a refused stage leaves
// them gone, while stage_, stageData and gameInfo keep their earlier values. The reason is then in
// lastStageError.
bool Main_brindle::LoadStage(int stageNumber) {
  const auto bytes = resources() ? resources()->LoadBytes(packId() + "/game/stage_bin") : std::nullopt;
  ClearScreen();
  objectUnload();
  auto stage = bytes ? LadderStageFile::Read(*bytes, stageNumber, &lastStageError) : std::nullopt;
  // Read does not run without bytes, so the reason has to be set here.
  if (!bytes) lastStageError = "no stage file";
  if (!stage) {
    engine::Log::Error(kTag, "stage {0} cannot be played: {1}", stageNumber, lastStageError);
    return false;
  }
  stage_ = std::move(*stage);
  stageData = stage_.data;
  // The count can be taken without a test, because Read has already succeeded on the same bytes.
  gameInfo.wTotalStage = *LadderStageFile::StageCount(*bytes);
  gameInfo.wTotalEat = 0;
  gameInfo.wEatCount = 0;
  gameInfo.bClearPoint = stageData.clearpoint;
  gameInfo.bClearPointX = stageData.clearpointx;
  gameInfo.bClearPointY = stageData.clearpointy;
  gameInfo.jumpCount = 0;
  gameInfo.wLeftTime = kStageTime;
  // MakeMap reads the cells through stageData, so this has to follow the assignment above.
  mapPicture = MakeMap();
  for (std::size_t i = 0; i < stage_.eats.size(); ++i) {
    const auto& e = stage_.eats[i];
    CSPR_OBJECT* o = m_pGame->AddObj<CSPR_OBJECT>(50 + static_cast<int>(i), 2, false,
                                                  {Def::_AN_SNAKELEFT, Def::_AN_SNAKERIGHT, Def::_AN_FOODS}, 3);
    // Action 2 is the third in the list above, _AN_FOODS, and the item's kind selects the frame,
    // counted from ATT_EAT_00.
    o->SetAction(2, e.eat_number - Def::ATT_EAT_00);
    o->score = e.score;
    o->isfood = e.isfood;
    o->iseffect = e.iseffect;
    o->addenemy = e.addenemy;
    o->killenemy = e.killenemy;
    o->SetXY(Def::BLOCK_WIDTH * e.posx, Def::BLOCK_HEIGHT * e.posy + Def::GAME_AREA_START_Y);
    // The step depends on the frame, so it is chosen after SetAction: kind ATT_EAT_00 has frame 0
    // and gets aiFood02A, the others aiFood01A.
    o->m_Func = o->GetFrame() == 0 ? MakeStep<&Main_brindle::aiFood02A>() : MakeStep<&Main_brindle::aiFood01A>();
    // The index fits because Read refuses a stage with more than MAX_STAGE_EAT items;
    // MAX_STAGE_ENEMY guards pSEnemy in the same way.
    pSEat[i] = o;
  }
  for (std::size_t i = 0; i < stage_.enemies.size(); ++i) {
    const auto& m = stage_.enemies[i];
    // Enemy ids start at 100 and item ids at 50, so they stay apart only while a stage has at most
    // 50 items.
    CSPR_OBJECT* o = m_pGame->AddObj<CSPR_OBJECT>(100 + static_cast<int>(i), m.unvisible ? 0 : 3, true,
                                                  {m.enemy_number + 9, m.enemy_number + 10}, 2);
    o->m_bDontRunFunc = m.unvisible != 0;
    o->enemy_id = m.enemy_id;
    o->m_iTemp[0] = m.isleft;
    o->m_iTemp[1] = m.speed;
    // isleft selects one of the two actions given above: enemy_number 15 has actions 24 and 25,
    // and isleft 1 takes 25. CheckStage lets only 0 and 1 through.
    o->SetAction(m.isleft, 0);
    o->SetXY(Def::BLOCK_WIDTH * m.posx, Def::BLOCK_HEIGHT * m.posy + Def::GAME_AREA_START_Y);
    // Only pattern 0 gets a step here. If either area bound is set, both are stored in pixels for
    // aiEnemy01B; if both are 0 the enemy gets aiEnemy01A.
    if (m.pattern == 0) {
      if (m.areax1 || m.areax2) {
        o->m_iTemp[2] = Def::BLOCK_WIDTH * m.areax1;
        o->m_iTemp[3] = Def::BLOCK_WIDTH * m.areax2;
        o->m_Func = MakeStep<&Main_brindle::aiEnemy01B>();
      } else {
        o->m_Func = MakeStep<&Main_brindle::aiEnemy01A>();
      }
    }
    pSEnemy[i] = o;
  }
  pSPlayer->SetXY(Def::PLAYER_START_POS_X, Def::PLAYER_START_POS_Y);
  return true;
}

// Returns null when the image manager or the background is missing; LoadStage stores that in
// mapPicture and carries on.
std::shared_ptr<ArcadeSprite> Main_brindle::MakeMap() {
  // The map is the stage's own copy of the background (the pictures stay
  // loaded for the pack's life), so the previous stage's map goes with its
  // picture instead of piling up among the manager's copies.
  const auto background = m_imageMgr ? m_imageMgr->GetBitmap(Def::_IM_FULLSPECBG) : nullptr;
  if (!background || !background->texture) return nullptr;
  auto texture = std::make_shared<ArcadeTexture>(*background->texture);
  struct Piece {
    int cell, picture, alignY;
  };
  // Pairs a cell value with its picture and a vertical shift in pixels. A value that is not listed
  // draws nothing.
  static constexpr Piece kPieces[] = {{Def::ATT_HOLE, Def::_IM_HOLE, Def::HOLE_ALIGN_Y},
                                      {Def::ATT_MOT, Def::_IM_MOT, Def::MOT_ALIGN_Y},
                                      {Def::ATT_SADARI, Def::_IM_LADDER0, Def::SADARI_ALIGN_Y},
                                      {Def::ATT_SADARI_END, Def::_IM_LADDER1, Def::SADARIEND_ALIGN_Y}};
  // Cells are drawn row by row, each row from column 0: where pieces of
  // neighbouring cells overlap, the later cell's pixels win.
  for (int r = 0; r < Def::GAME_AREA_BLOCK_HEIGHT_COUNT; ++r) {
    for (int c = 0; c < Def::GAME_AREA_BLOCK_WIDTH_COUNT; ++c) {
      const int cell = Cell(r, c);
      const Piece* piece = std::find_if(std::begin(kPieces), std::end(kPieces), [cell](const Piece& p) { return p.cell == cell; });
      if (piece == std::end(kPieces)) continue;
      const auto picture = m_imageMgr->GetBitmap(piece->picture);
      if (!picture || !picture->texture) continue;
      // Cell (r, c) goes to x = BLOCK_WIDTH * c and y = BLOCK_HEIGHT * r plus the piece's shift.
      // GAME_AREA_START_Y is not added here, unlike for the objects in LoadStage.
      QvGlobalDefine::DrawBitmapDestBitmapPart256c_Texture(*texture, Def::BLOCK_WIDTH * c,
                                                               Def::BLOCK_HEIGHT * r + piece->alignY, *picture->texture,
                                                               false);
    }
  }
  texture->Apply();
  return ArcadeSprite::WholeTopLeft(texture);
}

// Empties each slot after removing its object, so a second call, or one before the first stage,
// finds nothing to remove. The door object is made once in InitGame and is therefore only hidden.
void Main_brindle::objectUnload() {
  for (auto& slot : pSEat) {
    if (slot) m_pGame->RemoveObj(slot);
    slot = nullptr;
  }
  for (auto& slot : pSEnemy) {
    if (slot) m_pGame->RemoveObj(slot);
    slot = nullptr;
  }
  if (pSClearPoint) pSClearPoint->SetView(0);
}
