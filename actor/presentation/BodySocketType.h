#pragma once

#include <array>
#include <string_view>

// The fixed points of an actor's model: POSITION is the model object
// itself, every other value names a socket object of the model template.
struct BodySocketType {
  static constexpr int POSITION = 0, CENTER = 1, HEAD = 2, FLOOR = 3, FIRE = 4, HEAD_B = 5, WEAP_B = 6,
                       SUBWEAP_B = 7, L_HAND_B = 8, R_HAND_B = 9, L_FOOT_B = 10, R_FOOT_B = 11, CAPE_B = 12,
                       L_SHLD_B = 13, R_SHLD_B = 14, SPINE_B = 15, PELVIS_B = 16, HIT01 = 17, HIT02 = 18,
                       HIT03 = 19, HIT04 = 20, HIT05 = 21, HIT06 = 22, HIT07 = 23, HIT08 = 24, HIT09 = 25,
                       HITMI01 = 26, HITMI02 = 27, HITMI03 = 28, HITMI04 = 29, HITMI05 = 30, HITMI06 = 31,
                       HITMI07 = 32, HITMI08 = 33, HITMI09 = 34, ADD01 = 35, ADD02 = 36, ADD03 = 37, ADD04 = 38,
                       ADD05 = 39, ADD06 = 40, ADD07 = 41, ADD08 = 42, SBOOK_B = 43, SWORD_B = 44, WAND_B = 45,
                       BOW_B = 46, CBALL_B = 47, SHIELD_B = 48, L_EYE_B = 49, R_EYE_B = 50, MAX = 51;

  // The socket object name of each value below MAX.
  static const std::array<std::string_view, MAX>& SOCKET_NAMES();
  // The value whose socket object name is exactly `name`; -1 for none.
  static int Find(std::string_view name);
};
