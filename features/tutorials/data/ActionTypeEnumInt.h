#pragma once

#include <string_view>

namespace Data::Tutorial {

// The action types of a tutorial step: the vocabulary every step is written
// in. The text of a step's action names one of them.
struct ActionTypeEnumInt {
  static constexpr int CLICK_TAG_ID = 0;
  static constexpr int CLICK_DYNAMIC_TAG_ID = 1;
  static constexpr int SWIPE_TAG_ID = 2;
  static constexpr int CLICK_ACTOR = 3;
  static constexpr int DRAG_HOUSE_ITEM = 4;
  static constexpr int MOVE_HOUSE_ITEM = 5;
  static constexpr int RESET_HOUSE_CAMERA = 6;
  static constexpr int RESET_TUTORIAL = 7;
  static constexpr int EXCUTE_ACTION_MENU = 8;
  static constexpr int OPEN_WEBVIEW = 9;
  static constexpr int PLAY_CUTSCENE = 10;
  static constexpr int CLEAR = 11;
  static constexpr int QUICKSLOT_PAGE = 12;
  static constexpr int QUICKSLOT_EQUIP_ITEM = 13;
  static constexpr int CHECK_TAG_ID = 14;
  static constexpr int CHECK_DYNAMIC_TAG_ID = 15;
  static constexpr int CLICK_TAG_ID_RESET_CLICK_CHECK = 16;
  static constexpr int CLICK_3D_OBJECT = 17;
  static constexpr int CLICK_DYNAMIC_3D_OBJECT = 18;
  static constexpr int PLAY_VIDEO = 19;
  static constexpr int STOP_VIDEO = 20;
  static constexpr int MOVE_SCROLL_VIEW = 21;
  static constexpr int CHECK_EQUIPPED_ITEM = 23;
  static constexpr int MESSAGE_TOP = 24;
  static constexpr int TUTORIAL_QUIT = 25;

  // The type of an action text (exact, case-sensitive); -1 for a text
  // outside the table.
  static int FromText(std::string_view text);
};

}  // namespace Data::Tutorial
