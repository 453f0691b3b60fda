#pragma once

#include <string>

// The option window's setting handlers that no row of its lists uses (a
// template may connect them): each getter returns what its setter writes.
// Without the settings store the setters do nothing and the getters read 0.
class UIGameOptionHandlers {
 public:
  static constexpr const char* kAutoBattleAttackFirst = "acAutoBattleAttackFirst";
  static constexpr const char* kResurrectButtonInfo = "살리기 버튼 설명입니다.";
  static constexpr const char* kResurrectDistanceInfo = "살리기 버튼 출력거리 설명입니다.";
  static constexpr const char* kPrivateShopBoardInfo = "노점 설명입니다.";

  static void OnChangeGrassRendering(int value);
  static int GetGrassRendering();
  static void OnChangeMonsterViewDistance(int value);
  static int GetMonsterViewDistance();
  static void OnChangeResurrectButton(int value);
  static int GetResurrectButton();
  static void OnChangeResurrectDistance(int value);
  static int GetResurrectDistance();
  // The actors' private-shop signs follow the new value.
  static void OnChangePrivateShopBoard(int value);
  static int GetPrivateShopBoard();
  static void OnChangeChatFilter(int value);
  static int GetChatFilter();
  // Stored as a preference; the open HUD menu refreshes its buttons.
  static void OnChangeAutoBattleAttackFirst(int value);
  static int GetAutoBattleAttackFirst();
  // The night switch by toggle index: switching a toggle on allows night
  // push for index 0 and refuses it for any other; switching off changes
  // nothing.
  static void OnChangeNightPushByIndex(int index, bool value);

  static void OnClickResurrectButtonInfo() { ShowInfoPopup(kResurrectButtonInfo); }
  static void OnClickResurrectDistanceInfo() { ShowInfoPopup(kResurrectDistanceInfo); }
  static void OnClickPrivateShopBoardInfo() { ShowInfoPopup(kPrivateShopBoardInfo); }
  // A popup that only informs: modal, with a blue confirm that does nothing.
  static void ShowInfoPopup(const std::string& text);
};
