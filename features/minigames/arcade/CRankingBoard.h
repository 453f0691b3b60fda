/*
 * Pairs a ranked list with the row texts that show one page of it. Row r takes its rank, score and
 * name text from the same index of three vectors, and the page index picks the first entry shown.
 * Name entry works on the name, the cursor position and the letter index. Init comes first, then
 * the player's page is displayed, then InitCursor starts the entry. The sprite and text pointers
 * are raw and the class declares no destructor, so their owner must keep them alive while the
 * board uses them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/minigames/arcade/TFUNC_KEY.h"

class CGAME;
class CSPR_OBJECT_BASE;
class DAT_TEXT;

// The high-score table of a game pack: up to 30 entries by score, shown a
// page at a time in the text items of the pack's sprite objects, with the
// player's own entry marked and a letter-by-letter name entry on the pad.
// The board sends nothing; the game does.
class CRankingBoard {
 public:
  // Callers fill this by position, as in {"a", 7, 99, 30, "AA"}, so changing the order of the
  // fields changes what such lists mean.
  struct RankingItem {
    std::string uid;
    std::int64_t time = 0;
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::string note;
  };
  using TFUNC_MEMO_COMPLETE_CALLBACK = std::function<void(const std::string& name)>;

  static constexpr int _maxRank = 30;
  static constexpr int nameLenghLimit = 15;

  explicit CRankingBoard(CGAME* game);

  void Init(std::vector<CSPR_OBJECT_BASE*> displayObjects, std::vector<DAT_TEXT*> rankItems,
            std::vector<DAT_TEXT*> scoreItems, std::vector<DAT_TEXT*> nameItems, TFUNC_MEMO_COMPLETE_CALLBACK callback);
  void SetInputCharSet(const std::string& letters) { _defaultAlphabet = letters; }
  void InitRankInfos(std::vector<RankingItem> entries);
  void UpdateRankInfos(const std::vector<RankingItem>& entries);
  void RefreshRank();
  int InsertMyRank(const std::string& playerUid, std::int32_t score);
  void SetMyRank(int rank) { _myRank = rank; }
  int GetMyRankPageIndex() const;
  void ChangeRankPage(int page);
  void SetDisplay2MyRankPage(int rank);
  void SetView(int view);
  void RefreshDisplay();
  void RefreshInputCursor();
  bool InitCursor(TFUNC_KEY afterKey, float afterKeyInterval, CSPR_OBJECT_BASE* hint, CSPR_OBJECT_BASE* cursor,
                  int cursorView);
  bool InitNoCursor(TFUNC_KEY afterKey, float afterKeyInterval, CSPR_OBJECT_BASE* hint);
  // The current key function and its interval come by reference, so a handler can put its
  // successor in place while it is still running.
  void KeyInputAlphabet(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  void KeyRankPage(CMainCore* pMain, int eCode, BitKeyFlag wKey, TFUNC_KEY& curKeyFunc, float& curKeyTick);
  // The two key functions bound to this board, for SetKey.
  TFUNC_KEY KeyInputAlphabetFunc();
  TFUNC_KEY KeyRankPageFunc();

  void KeyUp();
  void KeyDown();
  void KeyLeft();
  void KeyRight();
  void KeyA() { KeyRight(); }
  void KeyB();
  void UpdateCurrentLetter();
  void ClearInputCursor();
  void SetCursorAlphabetIndex(char letter);
  char GetCurrentAlphabet() const;
  char GetCurrentPositionAlphabet() const;
  int GetCurrentPosition() const { return currentCursorPosition; }

  // Stays 0 while no row texts are held, so code that divides by the page size has to allow for
  // that.
  int _onePageItemCount() const { return static_cast<int>(_datTextRank.size()); }
  int _lastPageItemCount() const;
  int _pageMax() const;
  // With ten rows, page 2 starts at entry index 20, which is rank 21.
  int _currentPageStartIndex() const { return _onePageItemCount() * _currentPageIndex; }
  void GenerateTestData();

  const std::vector<RankingItem>& ranks() const { return ranks_; }
  int currentPage() const { return _currentPageIndex; }
  int myRank() const { return _myRank; }
  const std::string& name() const { return currentName; }
  DAT_TEXT* myMemo() const { return _myMemo; }

 private:
  void ShowCursorLetter(char letter);
  void ShowName();
  void MoveCursorToLetter();

  std::vector<RankingItem> ranks_;
  CGAME* _ge;
  std::vector<CSPR_OBJECT_BASE*> _refreshTargetSprObject;
  std::vector<DAT_TEXT*> _datTextRank;
  std::vector<DAT_TEXT*> _datTextScore;
  std::vector<DAT_TEXT*> _datTextMemo;
  CSPR_OBJECT_BASE* _inputCursor = nullptr;
  DAT_TEXT* _inputCursorText = nullptr;
  CSPR_OBJECT_BASE* _inputInfoMessage = nullptr;
  TFUNC_KEY _fnInputAfterKey;
  float _inputAfterKeyTick = 0.0f;
  TFUNC_MEMO_COMPLETE_CALLBACK _memoCompleteCallBack;
  DAT_TEXT* _myMemo = nullptr;
  // Ranks count from 1 and 0 stands for no rank, while pages and entry indexes count from 0. On
  // ten-row pages rank 11 is index 10, the first row of page 1.
  int _myRank = 0;
  int _currentPageIndex = 0;
  int currentLetterIndex = 0;
  int currentCursorPosition = 0;
  std::string currentName;
  std::string _defaultAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};
