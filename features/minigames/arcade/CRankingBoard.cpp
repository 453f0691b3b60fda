/*
 * Keeps a ranking list in score order, shows it page by page in text items and lets the player
 * enter a name in their own row. SetDisplay2MyRankPage marks that row and remembers its name item,
 * which InitCursor needs before typing can start. KeyInputAlphabet edits currentName, stores it in
 * the list when confirmed and hands the keys to KeyRankPage. KeyRankPage turns pages until a
 * closing key passes control to the function given to InitCursor or InitNoCursor. Paging and
 * marking rely on each entry's rank being its position plus one.
 */
#include "features/minigames/arcade/CRankingBoard.h"

#include <algorithm>
#include <chrono>

#include "features/minigames/arcade/CGAME.h"
#include "features/minigames/arcade/CSPR_OBJECT_BASE.h"
#include "features/minigames/arcade/DAT_TEXT.h"

namespace {
// A null item is skipped, so a layout may leave out some of the texts.
void Show(DAT_TEXT* item, const std::string& text) {
  if (item) item->SetszString(text);
}
std::int64_t NowUtcMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

CRankingBoard::CRankingBoard(CGAME* game) : _ge(game) {}

// The display objects and text items are kept as plain pointers and must outlive their use by the
// board.
void CRankingBoard::Init(std::vector<CSPR_OBJECT_BASE*> displayObjects, std::vector<DAT_TEXT*> rankItems,
                         std::vector<DAT_TEXT*> scoreItems, std::vector<DAT_TEXT*> nameItems,
                         TFUNC_MEMO_COMPLETE_CALLBACK callback) {
  _refreshTargetSprObject = std::move(displayObjects);
  _datTextRank = std::move(rankItems);
  _datTextScore = std::move(scoreItems);
  _datTextMemo = std::move(nameItems);
  if (_ge && _ge->_bitFont && _ge->_bitFont->loaded()) {
    std::string letters;
    // The alphabet is the font's own character range, cut off at 127: a font from 65 to 70 gives
    // ABCDEF. With no loaded font the alphabet stays as it was.
    for (int c = _ge->_bitFont->_fontStartAsc; c <= _ge->_bitFont->_fontEndAsc && c < 128; ++c) {
      letters.push_back(static_cast<char>(c));
    }
    if (!letters.empty()) SetInputCharSet(letters);
  }
  _memoCompleteCallBack = std::move(callback);
}

// Replaces the whole list; rank values that come with the entries are overwritten by their sorted
// position.
void CRankingBoard::InitRankInfos(std::vector<RankingItem> entries) {
  ranks_ = std::move(entries);
  RefreshRank();
}

// Merges by uid: a known entry takes the new time, score and note even if the score is lower, an
// unknown one is added, and entries not mentioned stay.
void CRankingBoard::UpdateRankInfos(const std::vector<RankingItem>& entries) {
  for (const RankingItem& e : entries) {
    auto it = std::find_if(ranks_.begin(), ranks_.end(), [&](const RankingItem& r) { return r.uid == e.uid; });
    if (it == ranks_.end()) {
      ranks_.push_back(e);
      continue;
    }
    it->time = e.time;
    it->score = e.score;
    it->note = e.note;
  }
  RefreshRank();
}

// The stable sort keeps equal scores in their earlier order, and they still get different ranks:
// 500, 500, 300 become 1, 2, 3.
void CRankingBoard::RefreshRank() {
  std::stable_sort(ranks_.begin(), ranks_.end(),
                   [](const RankingItem& a, const RankingItem& b) { return a.score > b.score; });
  for (std::size_t i = 0; i < ranks_.size(); ++i) ranks_[i].rank = static_cast<int>(i) + 1;
}

// Returns the player's rank after the change, or -1 when the score does not improve the list.
int CRankingBoard::InsertMyRank(const std::string& playerUid, std::int32_t score) {
  auto own = std::find_if(ranks_.begin(), ranks_.end(), [&](const RankingItem& r) { return r.uid == playerUid; });
  if (own != ranks_.end()) {
    // An equal score passes this test and renews the time.
    if (score < own->score) return -1;
    own->score = score;
    own->time = NowUtcMs();
    RefreshRank();
    // The sort may have moved the entry, so the iterator found earlier can now point at another
    // player; the uid is looked up again.
    for (const RankingItem& r : ranks_) {
      if (r.uid == playerUid) return r.rank;
    }
    return -1;
  }
  // The new entry goes ahead of equal scores: 700 put into 900, 700, 500 lands at index 1 and gets
  // rank 2. When no entry is as low, it goes to the end, provided there is room.
  auto place = std::find_if(ranks_.begin(), ranks_.end(), [&](const RankingItem& r) { return r.score <= score; });
  if (place == ranks_.end() && static_cast<int>(ranks_.size()) >= _maxRank) return -1;
  const int index = static_cast<int>(place - ranks_.begin());
  ranks_.insert(place, RankingItem{playerUid, 0, index + 1, score, ""});
  if (static_cast<int>(ranks_.size()) > _maxRank) ranks_.resize(_maxRank);
  // Only the entries behind the new one have moved, so those ahead keep their ranks.
  for (std::size_t i = static_cast<std::size_t>(index) + 1; i < ranks_.size(); ++i) ranks_[i].rank = static_cast<int>(i) + 1;
  return index + 1;
}

// The page counts from 0; -1 means that no entry has the player's rank or that a page has no rows.
int CRankingBoard::GetMyRankPageIndex() const {
  const int n = _onePageItemCount();
  if (n == 0) return -1;
  for (std::size_t i = 0; i < ranks_.size(); ++i) {
    if (ranks_[i].rank == _myRank) return static_cast<int>(i) / n;
  }
  return -1;
}

// Gives 0 for an empty list and also when the last page is exactly full: 20 entries at 10 a page
// leave no remainder.
int CRankingBoard::_lastPageItemCount() const {
  const int n = _onePageItemCount();
  return n == 0 ? 0 : static_cast<int>(ranks_.size()) % n;
}

int CRankingBoard::_pageMax() const {
  const int n = _onePageItemCount();
  // Adding n - 1 rounds up: 22 entries at 10 a page give 31 / 10, so 3 pages.
  return n == 0 ? 0 : (static_cast<int>(ranks_.size()) + n - 1) / n;
}

void CRankingBoard::ChangeRankPage(int page) {
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its bounds
  // in order. A page of -1, as from GetMyRankPageIndex, becomes the first page.
  _currentPageIndex = std::clamp(page, 0, std::max(_pageMax() - 1, 0));
  const int n = _onePageItemCount();
  for (int r = 0; r < n; ++r) {
    const std::size_t i = static_cast<std::size_t>(n) * _currentPageIndex + r;
    DAT_TEXT* score = r < static_cast<int>(_datTextScore.size()) ? _datTextScore[r] : nullptr;
    DAT_TEXT* memo = r < static_cast<int>(_datTextMemo.size()) ? _datTextMemo[r] : nullptr;
    // Rows past the end get dashes, which also wipes what the previous page left there. With 22
    // entries at 10 a page, the third page fills two rows and dashes eight.
    if (i >= ranks_.size()) {
      Show(_datTextRank[r], "-");
      Show(score, "-");
      Show(memo, "-");
      continue;
    }
    const RankingItem& e = ranks_[i];
    // Ranks start at 1, so a _myRank of 0 marks no row.
    const bool mine = e.rank == _myRank;
    std::string rank = mine ? "*" : "";
    rank += std::to_string(e.rank);
    Show(_datTextRank[r], rank);
    if (mine && memo) _myMemo = memo;
    Show(score, std::to_string(e.score));
    Show(memo, e.note);
  }
  RefreshDisplay();
}

// Call this before InitCursor, which edits the name item found here. A rank of -1 from
// InsertMyRank shows the first page with no row marked.
void CRankingBoard::SetDisplay2MyRankPage(int rank) {
  _myRank = rank;
  ChangeRankPage(GetMyRankPageIndex());
}

void CRankingBoard::SetView(int view) {
  for (CSPR_OBJECT_BASE* o : _refreshTargetSprObject) {
    if (o) o->SetView(view);
  }
}

void CRankingBoard::RefreshDisplay() {
  for (CSPR_OBJECT_BASE* o : _refreshTargetSprObject) {
    if (o) o->RefreshTextObj();
  }
}

void CRankingBoard::RefreshInputCursor() {
  if (_inputCursor) _inputCursor->RefreshTextObj();
}

bool CRankingBoard::InitCursor(TFUNC_KEY afterKey, float afterKeyInterval, CSPR_OBJECT_BASE* hint,
                               CSPR_OBJECT_BASE* cursor, int cursorView) {
  _fnInputAfterKey = std::move(afterKey);
  _inputAfterKeyTick = afterKeyInterval;
  _inputInfoMessage = hint;
  _inputCursor = cursor;
  _inputCursorText = cursor ? cursor->GetDataText(0, 0, 0) : nullptr;
  // No row of the player has been drawn yet, so there is no name to edit. The function for
  // afterwards is already stored at this point.
  if (!_myMemo) return false;
  ClearInputCursor();
  char letter = 'A';
  if (!_myMemo->szString().empty()) {
    // An earlier name is taken over for editing, cut to the length limit, and the cursor starts on
    // its first letter.
    currentName = _myMemo->szString().substr(0, nameLenghLimit);
    letter = currentName.front();
    ShowCursorLetter(letter);
  }
  // The index has to match the letter shown, or the first up or down key would continue from a
  // different one.
  SetCursorAlphabetIndex(letter);
  if (_inputCursor) {
    _inputCursor->SetView(cursorView);
    _inputCursor->SetXY(_myMemo->iX, _myMemo->iY);
  }
  return true;
}

// For showing the ranking without name entry: it keeps the function that follows and hides the
// cursor.
bool CRankingBoard::InitNoCursor(TFUNC_KEY afterKey, float afterKeyInterval, CSPR_OBJECT_BASE* hint) {
  _fnInputAfterKey = std::move(afterKey);
  _inputAfterKeyTick = afterKeyInterval;
  _inputInfoMessage = hint;
  if (_inputCursor) _inputCursor->SetView(0);
  return true;
}

void CRankingBoard::MoveCursorToLetter() {
  // Letters are 8 units apart, so position 3 puts the cursor 24 to the right of the name's start.
  if (_inputCursor && _myMemo) _inputCursor->SetXY(_myMemo->iX + 8 * currentCursorPosition, _myMemo->iY);
  RefreshDisplay();
  RefreshInputCursor();
}

void CRankingBoard::KeyInputAlphabet(CMainCore*, int, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick) {
  switch (wKey) {
    case BitKeyFlag::A:
    case BitKeyFlag::RIGHT:
      KeyRight();
      MoveCursorToLetter();
      return;
    case BitKeyFlag::LEFT:
      KeyLeft();
      MoveCursorToLetter();
      return;
    case BitKeyFlag::UP:
    case BitKeyFlag::DOWN:
      if (wKey == BitKeyFlag::UP) KeyUp();
      else KeyDown();
      if (_inputCursor) _inputCursor->SetAction(0, 0);
      RefreshDisplay();
      RefreshInputCursor();
      return;
    case BitKeyFlag::B:
    case BitKeyFlag::SELECT: {
      KeyB();
      RefreshDisplay();
      RefreshInputCursor();
      const int index = _myRank - 1;
      // The list has to hold the name too, because ChangeRankPage redraws the rows from the notes
      // and would otherwise bring back the old text.
      if (index >= 0 && index < static_cast<int>(ranks_.size())) ranks_[index].note = currentName;
      if (_inputCursor) _inputCursor->SetView(0);
      if (_inputInfoMessage) _inputInfoMessage->SetAction(1);
      if (_memoCompleteCallBack) _memoCompleteCallBack(currentName);
      // Replaces the function now running, so the next key turns pages. This comes after the
      // callback and therefore overrides a change the callback made to the same function.
      curKeyFunc = KeyRankPageFunc();
      curKeyTick = 1.0f;
      return;
    }
    default:
      return;
  }
}

void CRankingBoard::KeyRankPage(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc,
                                float& curKeyTick) {
  switch (wKey) {
    case BitKeyFlag::A:
    case BitKeyFlag::B:
    case BitKeyFlag::SELECT: {
      // Removes the mark from the player's row for later page draws.
      _myRank = 0;
      curKeyFunc = _fnInputAfterKey;
      curKeyTick = _inputAfterKeyTick;
      // The next function gets the same key at once, so the player need not press again. It can
      // replace itself through the same references.
      if (curKeyFunc) curKeyFunc.Call(pMain, eCode, wKey, curKeyFunc, curKeyTick);
      return;
    }
    // At either end ChangeRankPage limits the index, so the same page is drawn again.
    case BitKeyFlag::LEFT: ChangeRankPage(_currentPageIndex - 1); return;
    case BitKeyFlag::RIGHT: ChangeRankPage(_currentPageIndex + 1); return;
    default: return;
  }
}

TFUNC_KEY CRankingBoard::KeyInputAlphabetFunc() {
  // The function holds this board's address, so it must not be called after the board is gone.
  return [this](CMainCore* m, int e, BitKeyFlag k, TFUNC_KEY& f, float& t) { KeyInputAlphabet(m, e, k, f, t); };
}

TFUNC_KEY CRankingBoard::KeyRankPageFunc() {
  return [this](CMainCore* m, int e, BitKeyFlag k, TFUNC_KEY& f, float& t) { KeyRankPage(m, e, k, f, t); };
}

void CRankingBoard::ShowCursorLetter(char letter) { Show(_inputCursorText, std::string(1, letter)); }

void CRankingBoard::ShowName() { Show(_myMemo, currentName); }

// Overwrites the letter under the cursor, or adds one when the cursor stands just past the end of
// the name.
void CRankingBoard::UpdateCurrentLetter() {
  const char letter = GetCurrentAlphabet();
  if (currentCursorPosition < static_cast<int>(currentName.size())) currentName[currentCursorPosition] = letter;
  else currentName.push_back(letter);
  ShowName();
}

void CRankingBoard::KeyUp() {
  if (_defaultAlphabet.empty()) return;
  currentLetterIndex = (currentLetterIndex + 1) % static_cast<int>(_defaultAlphabet.size());
  UpdateCurrentLetter();
  ShowCursorLetter(GetCurrentAlphabet());
}

void CRankingBoard::KeyDown() {
  if (_defaultAlphabet.empty()) return;
  const int n = static_cast<int>(_defaultAlphabet.size());
  // Adding n avoids a negative remainder: from index 0 with 3 letters, (0 - 1 + 3) % 3 gives 2,
  // the last letter.
  currentLetterIndex = (currentLetterIndex - 1 + n) % n;
  UpdateCurrentLetter();
  ShowCursorLetter(GetCurrentAlphabet());
}

// Fixes the current letter and moves on, copying it into a new position. With the alphabet ABC and
// an empty name, up gives B and right then gives BB with the cursor on the second.
void CRankingBoard::KeyRight() {
  if (_defaultAlphabet.empty()) return;
  UpdateCurrentLetter();
  // The cursor stops on the last allowed position, which also keeps the name from growing past
  // nameLenghLimit.
  if (currentCursorPosition < nameLenghLimit - 1) ++currentCursorPosition;
  if (currentCursorPosition < static_cast<int>(currentName.size())) {
    const char letter = currentName[currentCursorPosition];
    ShowCursorLetter(letter);
    SetCursorAlphabetIndex(letter);
    return;
  }
  currentName.push_back(GetCurrentAlphabet());
  ShowName();
}

// Moving back keeps the letters to the right and picks up the letter found there, so up and down
// continue from it.
void CRankingBoard::KeyLeft() {
  if (currentCursorPosition <= 0) return;
  --currentCursorPosition;
  const char letter = GetCurrentPositionAlphabet();
  ShowCursorLetter(letter);
  SetCursorAlphabetIndex(letter);
  ShowName();
}

void CRankingBoard::KeyB() { ShowName(); }

void CRankingBoard::ClearInputCursor() {
  currentLetterIndex = 0;
  currentCursorPosition = 0;
  currentName.clear();
}

void CRankingBoard::SetCursorAlphabetIndex(char letter) {
  const auto at = _defaultAlphabet.find(letter);
  // A letter outside the alphabet selects the first letter.
  currentLetterIndex = at == std::string::npos ? 0 : static_cast<int>(at);
}

char CRankingBoard::GetCurrentAlphabet() const {
  if (currentLetterIndex < 0 || currentLetterIndex >= static_cast<int>(_defaultAlphabet.size())) return ' ';
  return _defaultAlphabet[currentLetterIndex];
}

char CRankingBoard::GetCurrentPositionAlphabet() const {
  if (currentCursorPosition < 0 || currentCursorPosition >= static_cast<int>(currentName.size())) return ' ';
  return currentName[currentCursorPosition];
}

// Fills the list with 22 entries, uids 302 to 323. The scores are already in falling order, so the
// ranks are set by position without a sort.
void CRankingBoard::GenerateTestData() {
  static constexpr int kScores[] = {15000, 12000, 10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000,
                                    1000,  900,   800,   700,  600,  500,  400,  300,  200,  100,  50};
  ranks_.clear();
  for (int i = 0; i < 22; ++i) ranks_.push_back(RankingItem{std::to_string(302 + i), 0, i + 1, kScores[i], ""});
}
