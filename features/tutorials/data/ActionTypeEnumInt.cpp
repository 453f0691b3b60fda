/*
 * Turns the action text of a tutorial step into its number by a linear search of a fixed table.
 * Two texts may share a number: "open_cutscene" and "play_cutscene" both give 10.
 */
#include "features/tutorials/data/ActionTypeEnumInt.h"

#include <array>
#include <utility>

namespace Data::Tutorial {

int ActionTypeEnumInt::FromText(std::string_view text) {
  // The size must match the number of entries. Too many do not compile, but too few leave
  // value-initialised pairs at the end, and their empty name would make an empty text return 0,
  // which is CLICK_TAG_ID, instead of -1.
  static constexpr std::array<std::pair<std::string_view, int>, 26> kTexts{{
      {"click_tagid", CLICK_TAG_ID},
      {"click_dynamic_tagid", CLICK_DYNAMIC_TAG_ID},
      {"swipe_tagid", SWIPE_TAG_ID},
      {"click_actor", CLICK_ACTOR},
      {"drag_house_item", DRAG_HOUSE_ITEM},
      {"move_house_item", MOVE_HOUSE_ITEM},
      {"reset_house_camera", RESET_HOUSE_CAMERA},
      {"reset_tutorial", RESET_TUTORIAL},
      {"excute_action_menu", EXCUTE_ACTION_MENU},
      {"open_webView", OPEN_WEBVIEW},
      {"open_cutscene", PLAY_CUTSCENE},
      {"play_cutscene", PLAY_CUTSCENE},
      {"clear", CLEAR},
      {"quickslot_page", QUICKSLOT_PAGE},
      {"quickslot_equip_item", QUICKSLOT_EQUIP_ITEM},
      {"check_tagid", CHECK_TAG_ID},
      {"check_dynamic_tagid", CHECK_DYNAMIC_TAG_ID},
      {"click_reset_tagid", CLICK_TAG_ID_RESET_CLICK_CHECK},
      {"click_3d_object", CLICK_3D_OBJECT},
      {"click_dynamic_3d_object", CLICK_DYNAMIC_3D_OBJECT},
      {"play_video", PLAY_VIDEO},
      {"stop_video", STOP_VIDEO},
      {"move_scrollview", MOVE_SCROLL_VIEW},
      {"check_equipped", CHECK_EQUIPPED_ITEM},
      {"UIMessageTop", MESSAGE_TOP},
      {"quit_tutorial", TUTORIAL_QUIT},
  }};
  for (const auto& [name, type] : kTexts) {
    if (name == text) return type;
  }
  return -1;
}

}  // namespace Data::Tutorial
