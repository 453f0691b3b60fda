// The ladder game's items, enemies, exit door and stage clear.
#include "features/minigames/ladder/Main_brindle.h"

namespace {

bool Overlap(int left1, int right1, int top1, int bottom1, int left2, int right2, int top2, int bottom2) {
  return left1 <= right2 && left2 <= right1 && top1 <= bottom2 && top2 <= bottom1;
}

}  // namespace

// The player counts as a strip three pixels wide around its x. An item at x 40 spans 44..51, so a
// player x of 43 to 52 takes it.
bool Main_brindle::TakesItem(const CSPR_OBJECT& item, int itemTop) const {
  const int px = pSPlayer->GetX(), py = pSPlayer->GetY();
  const int ix = item.GetX(), iy = item.GetY();
  return Overlap(px - 1, px + 1, py + 2, py + 13, ix + 4, ix + 11, iy + itemTop, iy + 15);
}

// wTotalEat rises for each item taken, wEatCount only for food and only up to MAX_EAT_COUNT, which
// keeps the write into bEatList in range. The callers' clear tests read these counts, so they call
// this first.
void Main_brindle::ScoreItem(CSPR_OBJECT& item) {
  gameInfo.AddScore(item.score);
  UpdateScore();
  _sf_UpdateEatScore(item.score, item.GetX() + 10, item.GetY());
  ++gameInfo.wTotalEat;
  if (item.isfood != 0 && gameInfo.wEatCount < Def::MAX_EAT_COUNT) {
    gameInfo.bEatList[static_cast<std::size_t>(gameInfo.wEatCount)] = item.GetFrame();
    ++gameInfo.wEatCount;
    UpdateEatCount();
  }
}

void Main_brindle::aiFood01A(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  auto* item = static_cast<CSPR_OBJECT*>(s);
  // An item taken off the stage in this very step no longer counts.
  if (item->m_bIsDie || PlayerIsDying() || !TakesItem(*item, 5)) return;
  ScoreItem(*item);
  Play(Def::SOUND_EAT);
  item->SetView(0);
  for (CSPR_OBJECT* e : pSEnemy) {
    if (!e || e->m_bIsDie) continue;
    // Only a hidden enemy is woken and, below, only a shown one is killed. An id of 0 on the item
    // means it has no such effect.
    if (item->addenemy != 0 && e->enemy_id == item->addenemy && e->GetView() == 0) {
      e->SetView(3);
      // The enemy's own step is saved before EnemyBlink takes its place in m_Func; the other order
      // would lose it.
      e->m_FuncNext = e->m_Func;
      e->m_bDontRunFunc = false;
      e->m_iTemp[5] = 0;
      e->m_iTemp[6] = 26;
      e->m_Func = MakeStep<&Main_brindle::EnemyBlink>();
    } else if (item->killenemy != 0 && e->enemy_id == item->killenemy && e->GetView() > 0) {
      e->m_FuncNext = MakeStep<&Main_brindle::EnemyDie>();
      e->m_iTemp[5] = 0;
      e->m_iTemp[6] = 25;
      e->m_Func = MakeStep<&Main_brindle::EnemyBlink>();
    }
  }
  f.Clear();
  // GoalReached() can lead to objectUnload(), so it comes last, after the final use of the item
  // and f.
  if (gameInfo.wEatCount == stageData.clear_eat_count) GoalReached();
}

void Main_brindle::aiFood02A(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  auto* item = static_cast<CSPR_OBJECT*>(s);
  if (item->m_bIsDie || PlayerIsDying() || !TakesItem(*item, 8)) return;
  ScoreItem(*item);
  if (item->iseffect == 1) {
    Play(Def::SOUND_SNAKE);
    // Seeds the slots aiEnemy01A reads: direction 1 is right, at 1 pixel a step. Slots 5 and 6
    // belong to EnemyBlink; the walk waits in m_FuncNext.
    item->m_iTemp[0] = 1;
    item->m_iTemp[1] = 1;
    item->m_iTemp[5] = 0;
    item->m_iTemp[6] = 30;
    item->SetAction(1, 0);
    item->SetAnimation(true);
    f = MakeStep<&Main_brindle::EnemyBlink>();
    item->m_FuncNext = MakeStep<&Main_brindle::aiEnemy01A>();
  } else {
    Play(Def::SOUND_EAT);
    item->SetView(0);
    f.Clear();
  }
  if (gameInfo.wTotalEat == gameInfo.wEatCount) GoalReached();
}

// Without a clear point the stage ends at once. With one, the door's cell becomes a ladder end in
// the map, so MoveUp() can climb into it, and aiClearPoint waits for the player.
void Main_brindle::GoalReached() {
  if (gameInfo.bClearPoint != 1) return EatComplete();
  const int cx = gameInfo.bClearPointX, cy = gameInfo.bClearPointY;
  // The reader keeps the door inside the map.
  stageData.bMap[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] = Def::ATT_SADARI_END;
  pSClearPoint->SetXY(Def::BLOCK_WIDTH * cx - Def::CLEARPOINT_ALIGN_X,
                      Def::BLOCK_HEIGHT * cy + Def::GAME_AREA_START_Y);
  pSClearPoint->SetView(1);
  pSClearPoint->m_Func = MakeStep<&Main_brindle::aiClearPoint>();
}

// m_iTemp[0] is the direction (1 right, otherwise left) and m_iTemp[1] the pixels per step. x is
// set back to the end before the turn, so an overshoot never carries past it.
void Main_brindle::aiEnemy01A(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& /*f*/) {
  if (s->m_bIsDie) return;
  int x = s->GetX();
  const int speed = s->m_iTemp[1];
  if (s->m_iTemp[0] == 1) {
    x += speed;
    if (x >= Def::ENEMY_MOVE_X2) {
      x = Def::ENEMY_MOVE_X2;
      EnemyTurn(s);
    }
  } else {
    x -= speed;
    if (x <= Def::ENEMY_MOVE_X1) {
      x = Def::ENEMY_MOVE_X1;
      EnemyTurn(s);
    }
  }
  s->Setm_X(x);
  EnemyContact(s);
}

// The ends come from the enemy's own m_iTemp[2] and m_iTemp[3]. EnemyBlink uses slots 5 to 7, so
// this patrol state outlives a blink.
void Main_brindle::aiEnemy01B(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& /*f*/) {
  if (s->m_bIsDie) return;
  int x = s->GetX();
  const int speed = s->m_iTemp[1];
  if (s->m_iTemp[0] == 0) {
    x -= speed;
    if (x <= s->m_iTemp[2]) {
      x = s->m_iTemp[2];
      EnemyTurn(s);
    }
  } else {
    x += speed;
    if (x >= s->m_iTemp[3]) {
      x = s->m_iTemp[3];
      EnemyTurn(s);
    }
  }
  s->Setm_X(x);
  EnemyContact(s);
}

void Main_brindle::EnemyTurn(CSPR_OBJECT_BASE* s) {
  s->m_iTemp[0] = s->m_iTemp[0] == 0 ? 1 : 0;
  s->SetAction(s->m_iTemp[0]);
}

// Here the player is seven pixels wide. An enemy at x 100 spans 102..113 and catches a player x of
// 99 to 116.
void Main_brindle::EnemyContact(CSPR_OBJECT_BASE* s) {
  const int x = s->GetX(), y = s->GetY();
  const int px = pSPlayer->GetX(), py = pSPlayer->GetY();
  if (Overlap(x + 2, x + 13, y + 2, y + 13, px - 3, px + 3, py + 2, py + 13)) Die();
}

// The counter may reach the limit itself: from 0 with a limit of 26 there are 27 switches, and the
// 28th call clears the step. With m_iTemp[7] starting at 0, an odd number of switches ends on view
// 2.
void Main_brindle::EnemyBlink(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  if (s->m_iTemp[6] < s->m_iTemp[5]) {
    f.Clear();
    return;
  }
  if (s->m_iTemp[7] == 0) {
    s->SetView(2);
    s->m_iTemp[7] = 1;
  } else {
    s->SetView(0);
    s->m_iTemp[7] = 0;
  }
  ++s->m_iTemp[5];
}

void Main_brindle::EnemyDie(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  s->SetView(0);
  s->m_bDontRunFunc = true;
  f.Clear();
}

void Main_brindle::aiClearPoint(CSPR_OBJECT_BASE* /*s*/, TFUNC_CALLBACK& f) {
  const int cx = gameInfo.bClearPointX, cy = gameInfo.bClearPointY;
  const int x = pSPlayer->GetX(), y = pSPlayer->GetY();
  const int floorY = Def::BLOCK_HEIGHT * cy + Def::GAME_AREA_START_Y;
  if (y + 15 >= floorY && y <= floorY + 8 && x >= 8 * cx + 1 && x <= 8 * cx + 5) {
    f.Clear();
    EatComplete();
  }
}

// The timer and the keys go first, so neither time nor input acts while the stage is taken down.
// _sf_ClearStage then runs from pSBack with its wait counter at 0.
void Main_brindle::EatComplete() {
  TimerOff();
  SetKey(nullptr, 0.0f);
  HideGameScreen();
  pSClearPoint->SetView(0);
  pSPlayer->SetView(0);
  pSPlayer->m_Func.Clear();
  TFUNC_CALLBACK once;
  _sf_DrawMap(pSBack, once);
  if (m_pGame->backScreen.sprite == mapPicture) m_pGame->backScreen.sprite = nullptr;
  mapPicture.reset();
  objectUnload();
  pSBack->m_iTemp[0] = 0;
  pSBack->m_Func = MakeStep<&Main_brindle::_sf_ClearStage>();
}

void Main_brindle::_sf_ClearStage(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  if (s->m_iTemp[0] <= 8) {
    ++s->m_iTemp[0];
    return;
  }
  Play(Def::SOUND_CLEAR);
  pSPlayer->Setm_X(-20);
  pSPlayer->SetAction(Def::ACT_NORMAL, 0);
  pSPlayer->SetView(0);
  pSClearOver->SetView(4);
  pSGameClearText->SetView(5);
  pSGameClearExtraBonus->SetView(5);
  const int perfect = gameInfo.wTotalEat == stageData.eat_count ? Def::PERFECT_EAT_BONUS_SCORE : 0;
  // iLeftLife may be 0 on the last life, which makes this bonus 0. With 20 left and 2 lives it is
  // 40 times EXTRA_TIME_BONUS_SCORE.
  const int time = gameInfo.wLeftTime * gameInfo.iLeftLife * Def::EXTRA_TIME_BONUS_SCORE;
  const int jumps = gameInfo.jumpCount;
  gameInfo.AddScore(perfect + time + jumps);
  gameInfo.lastExtraPerfectEat = perfect;
  gameInfo.lastExtraTimeBonus = time;
  gameInfo.lastExtraJumpBonus = jumps;
  MakeNumberToSprObj(perfect, pSExtraScorePerfectEat, Def::EXTRABONUS_PERFECT_EAT_X, Def::EXTRABONUS_PERFECT_EAT_Y, 5,
                     1);
  // This row shows the time left itself, while the total holds the multiplied bonus, so the rows
  // need not add up to it.
  MakeNumberToSprObj(gameInfo.wLeftTime, pSExtraScoreTimeBonus, Def::EXTRABONUS_TIMEBONUS_X,
                     Def::EXTRABONUS_TIMEBONUS_Y, 5, 1);
  MakeNumberToSprObj(jumps, pSExtraScoreJumpBonus, Def::EXTRABONUS_JUMPSCORE_X, Def::EXTRABONUS_JUMPSCORE_Y, 5, 1);
  MakeNumberToSprObj(perfect + time + jumps, pSExtraScoreTotal, Def::EXTRABONUS_TOTALSCORE_X,
                     Def::EXTRABONUS_TOTALSCORE_Y, 5, 1);
  pSClearOver->SetAction(0, 0);
  pSClearOver->SetAnimation(true);
  pSClearOver->m_FuncLastFrame = MakeStep<&Main_brindle::_sf_NextStage>();
  ReportGameClearStage(gameInfo.wNowStage, gameInfo.iStageScore, 0, 0, 0);
  gameInfo.ResetStageScore();
  f.Clear();
}

void Main_brindle::_sf_NextStage(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  f.Clear();
  ++gameInfo.wNowStage;
  // Stage numbers run up to and including wTotalStage. Past it the panel stays on its last frame
  // while _sf_AllClearStage counts to the 60 set here.
  if (gameInfo.wNowStage > gameInfo.wTotalStage) {
    s->SetAnimation(false);
    s->SetLastFrame();
    allClear = true;
    s->m_iTemp[0] = 0;
    s->m_iTemp[1] = 60;
    s->m_Func = MakeStep<&Main_brindle::_sf_AllClearStage>();
    return;
  }
  SetKey(KeyFunc<&Main_brindle::keyMapPlayGame>(), _PROCESS_INTERVAL);
  pSPlayer->SetView(4);
  HideClearPanel();
  StartStage();
  RestoreGameScreen();
}
