// The ladder game's screens around the play: title, opening, menu,
// information and options, the endings and the ranking board, and the
// ranking requests and replies.
#include "features/minigames/arcade/GamePackCore.h"
#include "features/minigames/ladder/Main_brindle.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/MirelNetwork.h"

namespace {

bool IsFaceKey(BitKeyFlag k) {
  return k == BitKeyFlag::A || k == BitKeyFlag::B || k == BitKeyFlag::X || k == BitKeyFlag::Y;
}

}  // namespace

void Main_brindle::MakeScreenObjects() {
  pSTitle = Add(302, true, {Def::_AN_TITLE});
  pSGameinfo = Add(303, true, {Def::_AN_GAMEINFO});
  pSGameOption = Add(304, true, {Def::_AN_GAMEOPTION});
  pSSong = Add(2, true, {Def::_AN_OPENING});
  // The order of the two animations matters: the opening uses action 1 for the run and action 0
  // for standing.
  for (int i = 0; i < 6; ++i) pSOpenC[static_cast<std::size_t>(i)] = Add(4 + i, true, {Def::_AN_DEMO_FRONT, Def::_AN_DEMO_LEFT});
  pSAllClear = Add(41, true, {Def::_AN_ALLCLEAR});
  pSAllClearText = Add(42, true, {Def::_AN_ALLCLEARTEXT});
  pSMenu = Add(13, false, {Def::_AN_MENU});
  pSMenuBG = Add(14, true, {Def::_AN_MENUBG});
  pSSelect = Add(15, true, {Def::_AN_DEMO_FRONT});
  pSMenuBG_PC = Add(16, true, {Def::_AN_MENUBG_PC});
  pSRankingBoard = Add(51, false, {Def::_AN_RANKINGBOARD});
  pSRankingBoardMemo = Add(52, false, {Def::_AN_RANKINGBOARD_MEMO});
  pSInputAlpha = Add(53, true, {Def::_AN_ALPHA_INPUT});
  pSRankingMsg = Add(54, true, {Def::_AN_RANKINGBOARD_MSG1, Def::_AN_RANKINGBOARD_MSG2});
}

// If nobody presses a key, _sf_AutoDelayPressKey sends A itself after 60 counted calls, so the
// title moves on by the same path as a real key press.
void Main_brindle::ShowTitle() {
  SetKey(KeyFunc<&Main_brindle::keyMapTitle>(), 1.0f);
  pSTitle->SetView(1);
  pSTitle->m_iTemp[0] = 0;
  pSTitle->m_iTemp[1] = 60;
  pSTitle->m_Func = MakeStep<&Main_brindle::_sf_AutoDelayPressKey>();
  ClearScreen();
}

void Main_brindle::_sf_AutoDelayPressKey(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  if (s->m_iTemp[0] >= s->m_iTemp[1]) {
    // Cleared before the key is sent, because keyMapTitle clears this object's step too and starts
    // the opening.
    f.Clear();
    CallKey(BitKeyFlag::A);
    return;
  }
  ++s->m_iTemp[0];
}

void Main_brindle::keyMapTitle(CMainCore*, int, BitKeyFlag k, TFUNC_KEY&, float&) {
  if (!IsFaceKey(k)) return;
  pSTitle->SetView(0);
  // Stops the automatic key press. Left running after an early press, it would later send A into
  // the opening and skip to the menu.
  pSTitle->m_Func.Clear();
  SetKey(KeyFunc<&Main_brindle::keyMapOpening>(), 1.0f);
  StartOpening();
}

// The runners start at the same spot and stop 40 pixels apart, from x 20 to 220, each leaving 8
// calls after the one before. Runner 0 has the longest way and arrives last, on its 67th call
// against the 57th for runner 5, so it alone carries the step that ends the scene.
void Main_brindle::StartOpening() {
  for (int i = 0; i < 6; ++i) {
    CSPR_OBJECT* r = pSOpenC[static_cast<std::size_t>(i)];
    r->SetView(2);
    r->SetAction(1, 0);
    r->SetXY(235, 130);
    r->m_iTemp[0] = 40 * i + 20;
    r->m_iTemp[1] = 8 * i + 12;
    r->m_iTemp[2] = 0;
    r->m_iTemp[3] = 0;
    r->m_Func = i == 0 ? MakeStep<&Main_brindle::_sf_OpenMoveNext>() : MakeStep<&Main_brindle::_sf_OpenMove>();
  }
}

// Waits first, then moves 4 pixels left per call. m_iTemp[1] is the wait, m_iTemp[2] its counter
// and m_iTemp[0] the target x. It may stop past the target: from 235 towards 20, 54 moves end at
// 19.
bool Main_brindle::RunnerArrived(CSPR_OBJECT_BASE* s) {
  if (s->m_iTemp[2] <= s->m_iTemp[1]) {
    ++s->m_iTemp[2];
    return false;
  }
  s->Setm_X(s->GetX() - 4);
  return s->GetX() <= s->m_iTemp[0];
}

void Main_brindle::_sf_OpenMove(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  if (!RunnerArrived(s)) return;
  s->SetAction(0, 0);
  s->SetAnimation(false);
  f.Clear();
}

void Main_brindle::_sf_OpenMoveNext(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  // The finish takes two calls. On arrival the runners are all turned to action 0; on the next
  // call they start to animate, with m_bDelayTick zeroed so they begin in time with each other and
  // the song.
  if (s->m_iTemp[3] == 1) {
    for (CSPR_OBJECT* r : pSOpenC) {
      r->SetAnimation(true);
      r->m_bDelayTick = 0;
    }
    Play(Def::SOUND_OPENNING);
    pSSong->SetView(1);
    f.Clear();
    return;
  }
  if (!RunnerArrived(s)) return;
  // Takes back the overshoot of the 4 pixel steps.
  s->Setm_X(20);
  for (CSPR_OBJECT* r : pSOpenC) r->SetAction(0, 0);
  s->m_iTemp[3] = 1;
}

void Main_brindle::keyMapOpening(CMainCore*, int, BitKeyFlag k, TFUNC_KEY&, float&) {
  if (IsFaceKey(k) || k == BitKeyFlag::SELECT) _sf_GotoMenu();
}

void Main_brindle::_sf_GotoMenu() {
  // The ranking is asked for on the first visit to the menu only; later visits use what the
  // replies brought.
  if (!_requestRankingOnce) {
    _requestRankingOnce = true;
    RequestRankingTop30();
    RequestMyRanking();
  }
  // The opening can be left while it is still running. Without clearing the steps, runner 0 would
  // go on and start the song over the menu.
  for (CSPR_OBJECT* r : pSOpenC) {
    r->SetView(0);
    r->m_Func.Clear();
  }
  for (CSPR_OBJECT* o : {pSSong, pSGameinfo, pSGameOption}) o->SetView(0);
  pSMenu->SetView(2);
  pSMenu->SetAction(0, 0);
  pSMenu->SetXY(0, 0);
  pSMenuBG->SetView(1);
  pSMenuBG->SetAnimation(true);
  pSMenuBG->SetAction(0, 0);
  pSMenuBG->SetXY(0, 0);
  // Matches entry 0, which SetAction(0, 0) has just selected; keyMapMenu moves both together.
  pSSelect->SetView(2);
  pSSelect->SetXY(8, 75);
  SetKey(KeyFunc<&Main_brindle::keyMapMenu>(), 0.5f);
}

void Main_brindle::HideMenu() {
  for (CSPR_OBJECT* o : {pSSelect, pSMenu, pSMenuBG, pSMenuBG_PC}) o->SetView(0);
}

void Main_brindle::keyMapMenu(CMainCore*, int, BitKeyFlag k, TFUNC_KEY&, float&) {
  // The menu picture's frame is the selected entry, so no other variable holds it. Entry 0 starts
  // the game, 1 opens the options, 3 the information, and 2 falls through to the ranking.
  const int entry = pSMenu->GetFrame();
  if (k == BitKeyFlag::A) {
    if (entry == 0) {
      if (m_pSound) m_pSound->SndStop(Def::SOUND_OPENNING);
      HideMenu();
      StartNewGame();
    } else if (entry == 1) {
      _sf_GotoGameOption();
      Play(Def::SOUND_COIN);
    } else if (entry == 3) {
      _sf_GotoGameInfo();
      Play(Def::SOUND_COIN);
    } else {
      RankingViewOnly();
    }
  } else if (k == BitKeyFlag::B || k == BitKeyFlag::SELECT) {
    LeaveFocus();
  } else if (k == BitKeyFlag::UP || k == BitKeyFlag::DOWN) {
    // Adding 3 modulo 4 steps back by one without going negative: up from 0 gives 3, down from 3
    // gives 0. The marker then stands at 75, 100, 125 or 150.
    const int next = (entry + (k == BitKeyFlag::UP ? 3 : 1)) % 4;
    pSMenu->SetFrame(next);
    pSSelect->SetXY(8, 75 + 25 * next);
    Play(Def::SOUND_SELECT);
  }
}

void Main_brindle::_sf_GotoGameInfo() { ShowPicture(pSGameinfo, KeyFunc<&Main_brindle::keyMapGameInfo>()); }

void Main_brindle::_sf_GotoGameOption() { ShowPicture(pSGameOption, KeyFunc<&Main_brindle::keyMapGameOption>()); }

// Nothing here hides the picture again: the way back runs through _sf_GotoMenu(), which does so. A
// further picture must be added to its list.
void Main_brindle::ShowPicture(CSPR_OBJECT* picture, TFUNC_KEY keys) {
  HideMenu();
  picture->SetView(1);
  SetKey(std::move(keys), 0.5f);
}

void Main_brindle::keyMapGameInfo(CMainCore*, int, BitKeyFlag k, TFUNC_KEY&, float&) {
  if (k == BitKeyFlag::B || k == BitKeyFlag::SELECT) _sf_GotoMenu();
}

void Main_brindle::keyMapGameOption(CMainCore*, int, BitKeyFlag k, TFUNC_KEY&, float&) {
  if (k == BitKeyFlag::B || k == BitKeyFlag::SELECT) _sf_GotoMenu();
}

void Main_brindle::_sf_GameOver(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  f.Clear();
  s->SetView(0);
  ProcessGameOver();
}

void Main_brindle::_sf_AllClearStage(CSPR_OBJECT_BASE* s, TFUNC_CALLBACK& f) {
  // The counter rises before the test, so with a limit of 60 the 60th call goes on.
  if (++s->m_iTemp[0] < s->m_iTemp[1]) return;
  f.Clear();
  if (m_pSound) m_pSound->SndPlay(Def::SOUND_ALLCLEAR, true, -1);
  HideClearPanel();
  pSAllClear->SetView(3);
  pSAllClearText->SetView(4);
  SetKey(KeyFunc<&Main_brindle::keyMapAllClearGame>(), 1.0f);
  // _sf_NextStage has already counted up, so the stage reported here lies past wTotalStage.
  ReportGameEnd(gameInfo.wNowStage, gameInfo.iScore, 0, 0, 0);
}

void Main_brindle::keyMapAllClearGame(CMainCore*, int, BitKeyFlag, TFUNC_KEY&, float&) {
  if (!m_pInput || !m_pInput->IsCurrentPressed(BitKeyFlag::A)) return;
  pSAllClear->SetView(0);
  pSAllClearText->SetView(0);
  if (m_pSound) m_pSound->SndStop(Def::SOUND_ALLCLEAR);
  ProcessGameOver();
}

// pSRankingBoard holds ten rank texts at 0 to 9 and their scores at 10 to 19; the names sit on the
// memo picture. The callback keeps this object's pointer, so the board must not call it once this
// object is gone.
void Main_brindle::InitBoard() {
  std::vector<DAT_TEXT*> ranks, scores, names;
  for (int i = 0; i < 10; ++i) {
    ranks.push_back(pSRankingBoard->GetDataText(0, 0, i));
    scores.push_back(pSRankingBoard->GetDataText(0, 0, 10 + i));
    names.push_back(pSRankingBoardMemo->GetDataText(0, 0, i));
  }
  _rankingBoard->Init({pSRankingBoard, pSRankingBoardMemo}, ranks, scores, names,
                      [this](const std::string& name) { RankingNameInputComplete(name); });
}

// Puts the score into the board first, because the rank that comes back picks the page to show and
// whether a name may be entered.
void Main_brindle::ProcessGameOver() {
  pSClearPoint->SetView(0);
  ClearScreen();
  HideGameScreen();
  InitBoard();
  const int myRank = _rankingBoard->InsertMyRank(UserId(), gameInfo.iScore);
  _rankingBoard->SetDisplay2MyRankPage(myRank);
  _rankingBoard->SetView(3);
  // A rank of -1 means no place on the board, and InitCursor is then not called. If it returns
  // false, the board is also shown for reading only, with the other message.
  if (myRank != -1 && _rankingBoard->InitCursor(KeyFunc<&Main_brindle::keyMapRanking>(), 1.0f, pSRankingMsg,
                                                pSInputAlpha, 5)) {
    SetKey(_rankingBoard->KeyInputAlphabetFunc(), 0.3f);
    pSRankingMsg->SetAction(0, 0);
  } else {
    _rankingBoard->InitNoCursor(KeyFunc<&Main_brindle::keyMapRanking>(), 1.0f, pSRankingMsg);
    SetKey(_rankingBoard->KeyRankPageFunc(), 1.0f);
    pSRankingMsg->SetAction(1, 0);
  }
  _rankingBoard->RefreshDisplay();
  pSRankingMsg->SetView(3);
}

// The same board without a new entry: no rank is inserted, no name is asked for, and it opens on
// page 0.
void Main_brindle::RankingViewOnly() {
  pSClearPoint->SetView(0);
  HideMenu();
  ClearScreen();
  HideGameScreen();
  InitBoard();
  _rankingBoard->SetView(3);
  _rankingBoard->InitNoCursor(KeyFunc<&Main_brindle::keyMapRanking>(), 1.0f, pSRankingMsg);
  SetKey(_rankingBoard->KeyRankPageFunc(), 1.0f);
  pSRankingMsg->SetAction(1, 0);
  _rankingBoard->ChangeRankPage(0);
  pSRankingMsg->SetView(3);
}

void Main_brindle::keyMapRanking(CMainCore*, int, BitKeyFlag k, TFUNC_KEY&, float&) {
  if (IsFaceKey(k) || k == BitKeyFlag::SELECT) ReturnToTitle();
}

// Goes back to the opening run, not to pSTitle, so the title's automatic key press is not
// involved.
void Main_brindle::ReturnToTitle() {
  for (CSPR_OBJECT* o : {pSClearPoint, pSRankingBoard, pSRankingBoardMemo, pSRankingMsg}) o->SetView(0);
  ClearScreen();
  HideGameScreen();
  SetKey(KeyFunc<&Main_brindle::keyMapOpening>(), 1.0f);
  StartOpening();
}

// The stage reached travels as the first extra score; the other four are 0.
void Main_brindle::RankingNameInputComplete(const std::string& name) {
  RequestSetRanking(gameInfo.iScore, name, gameInfo.wNowStage, 0, 0, 0, 0);
}

std::string Main_brindle::UserId() const { return _gamePack ? _gamePack->_userID : std::string(); }

// Ranks count from 0 and the end is included, so 0 to 29 asks for 30 rows. No user id is set, and
// OnResRankingList tells the two kinds of reply apart by that field.
void Main_brindle::RequestRankingTop30() {
  KVNF::cs_gamecenter_ranking_list_req req;
  req.set_game_id(_gamePack ? _gamePack->_gamePackID : packId());
  req.set_device_id(_gamePack ? _gamePack->_gameDeviceID : std::string());
  req.set_start_rank(0);
  req.set_end_rank(29);
  SendRanking(req);
}

void Main_brindle::RequestMyRanking() {
  KVNF::cs_gamecenter_ranking_list_req req;
  req.set_game_id(_gamePack ? _gamePack->_gamePackID : packId());
  req.set_device_id(_gamePack ? _gamePack->_gameDeviceID : std::string());
  req.set_user_id(UserId());
  req.set_start_rank(0);
  req.set_end_rank(0);
  SendRanking(req);
}

void Main_brindle::RequestSetRanking(int total, const std::string& memo, int s1, int s2, int s3, int s4, int s5) {
  KVNF::cs_gamecenter_ranking_set_req req;
  req.set_game_id(_gamePack ? _gamePack->_gamePackID : packId());
  req.set_device_id(_gamePack ? _gamePack->_gameDeviceID : std::string());
  req.set_total_score(total);
  req.set_memo(memo);
  req.set_score1(s1);
  req.set_score2(s2);
  req.set_score3(s3);
  req.set_score4(s4);
  req.set_score5(s5);
  SendRanking(req);
}

void Main_brindle::SendRanking(const google::protobuf::Message& record) { MirelNetwork::Send(AGENTTYPE::FIELD, record); }

void Main_brindle::OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res) {
  // An empty reply, or one that comes before the board exists, changes nothing, so rows received
  // earlier stay.
  if (!res.has_list() || res.list().range_info_size() == 0 || !_rankingBoard) return;
  std::vector<CRankingBoard::RankingItem> rows;
  for (const auto& info : res.list().range_info())
    rows.push_back({info.user_guid(), info.regist_time(), info.rank(), info.total_score(), info.memo()});
  // A reply without a user id is the general list. One with an id goes to UpdateRankInfos, and if
  // the id is this player's, the matching row also sets the top score.
  if (res.user_id().empty()) return _rankingBoard->InitRankInfos(std::move(rows));
  if (res.user_id() == UserId()) {
    for (const auto& row : rows)
      if (row.uid == res.user_id()) gameInfo.iTopScore = row.score;
  }
  _rankingBoard->UpdateRankInfos(rows);
}

void Main_brindle::LeaveFocus() {
  // The handler is optional; without one the key does nothing.
  if (onLeaveFocus) onLeaveFocus();
}

void Main_brindle::HideClearPanel() {
  SetViewArray(std::array{pSClearOver, pSGameClearText, pSGameClearExtraBonus}, 0);
  for (auto* digits : {&pSExtraScorePerfectEat, &pSExtraScoreTimeBonus, &pSExtraScoreJumpBonus, &pSExtraScoreTotal})
    SetViewArray(*digits, 0);
}
