/*
 * Holds the fixed numbers and plain records that the ladder game works with, and the little logic
 * that keeps its score. The constants give positions and sizes, the enums give the codes used in
 * the map and in the pack, and the structs hold a stage, its items and enemies, the running game
 * and the options. Several parts depend on each other: the block counts size the stage map, ATT
 * supplies codes for its cells, and MAX_EAT_COUNT sizes the list in GAME_INFO.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The ladder game's definitions: screen geometry, map cell codes, the
// action, picture and sound numbers of its pack, and its records.
class GameDefineBrindle {
 public:
  static constexpr int GAME_AREA_BLOCK_WIDTH_COUNT = 31;
  static constexpr int GAME_AREA_BLOCK_HEIGHT_COUNT = 11;
  // 31 blocks of 8 by 11 blocks of 16 make a map of 248 by 176, which from a start of (0, 54) ends
  // at x 248 and y 230.
  static constexpr int BLOCK_WIDTH = 8;
  static constexpr int BLOCK_HEIGHT = 16;
  static constexpr int GAME_AREA_START_X = 0;
  static constexpr int GAME_AREA_START_Y = 54;
  // Adding PLAYER_WIDTH gives 232 + 16 = 248, the right edge of the map; the y is the same as
  // MOVE_AREA_Y2.
  static constexpr int PLAYER_START_POS_X = 232;
  static constexpr int PLAYER_START_POS_Y = 198;
  static constexpr int MOVE_AREA_X1 = 6;
  static constexpr int MOVE_AREA_X2 = 216;
  static constexpr int MOVE_AREA_Y1 = 58;
  static constexpr int MOVE_AREA_Y2 = 198;
  static constexpr int ENEMY_MOVE_X1 = 0;
  static constexpr int ENEMY_MOVE_X2 = 208;
  static constexpr int PLAYER_WIDTH = 16;
  static constexpr int PLAYER_HEIGHT = 16;
  // At 2 per move, a block's width of 8 takes four moves, and its height of 16 takes eight at the
  // equal falling speed.
  static constexpr int PLAYER_MOVE_SPEED = 2;
  static constexpr int PLAYER_FALLDOWN_SPEED = 2;
  static constexpr int HOLE_ALIGN_Y = 70;
  static constexpr int MOT_ALIGN_Y = 64;
  static constexpr int SADARI_ALIGN_Y = 53;
  static constexpr int SADARIEND_ALIGN_Y = 53;
  static constexpr int CLEARPOINT_ALIGN_X = 4;
  // The size of GAME_INFO::bEatList, whose valid indexes are therefore 0 to 19; the item slots
  // have their own limit, MAX_STAGE_EAT.
  static constexpr int MAX_EAT_COUNT = 20;
  static constexpr int MAX_NUMBER_LENGTH = 7;
  static constexpr int PERFECT_EAT_BONUS_SCORE = 1000;
  static constexpr int EXTRA_TIME_BONUS_SCORE = 1;
  static constexpr int NUMBER_MARGIN_X = 10;
  static constexpr int NUMBER_SCORE_NOW_POS_X = 108;
  static constexpr int NUMBER_SCORE_NOW_POS_Y = 4;
  static constexpr int NUMBER_SCORE_TOP_POS_X = 228;
  static constexpr int NUMBER_SCORE_TOP_POS_Y = 4;
  static constexpr int NUMBER_STAGE_POS_X = 228;
  static constexpr int NUMBER_STAGE_POS_Y = 222;
  static constexpr int LEFTTIME_POS_X = -204;
  static constexpr int LEFTTIME_POS_Y = 20;
  static constexpr int EATBOARD_START_POS_X = 204;
  static constexpr int EATBOARD_START_POS_Y = 30;
  static constexpr int EAT_DISPLAY_MARGIN_X = 18;
  static constexpr int LIFE_DISPLAY_START_POS_X = 0;
  static constexpr int LIFE_DISPLAY_START_POS_Y = 0;
  static constexpr int LIFE_DISPLAY_MARGIN_X = 18;
  // The four bonus lines sit 18 apart in y (160, 178, 196, 214); the time bonus has an x of its
  // own.
  static constexpr int EXTRABONUS_PERFECT_EAT_X = 113;
  static constexpr int EXTRABONUS_PERFECT_EAT_Y = 160;
  static constexpr int EXTRABONUS_TIMEBONUS_X = 145;
  static constexpr int EXTRABONUS_TIMEBONUS_Y = 178;
  static constexpr int EXTRABONUS_JUMPSCORE_X = 113;
  static constexpr int EXTRABONUS_JUMPSCORE_Y = 196;
  static constexpr int EXTRABONUS_TOTALSCORE_X = 113;
  static constexpr int EXTRABONUS_TOTALSCORE_Y = 214;

  // The game's item and enemy slots.
  static constexpr int MAX_STAGE_EAT = 50;
  static constexpr int MAX_STAGE_ENEMY = 50;

  enum PLAYER_ACTION { ACT_NORMAL = 0, ACT_LEFT, ACT_RIGHT, ACT_LEFT_JUMP, ACT_RIGHT_JUMP, ACT_SADARI, ACT_DIE };

  // One byte wide, like the cells of STAGE_DATA::bMap. Since ATT_CANT_MOVE is 0, a map that has
  // not been filled consists entirely of such cells.
  enum ATT : std::uint8_t {
    ATT_CANT_MOVE = 0,
    ATT_HOLE = 12,
    ATT_MOT = 13,
    ATT_SADARI = 16,
    ATT_SADARI_END = 17,
    // The two ends enclose sixteen codes, 50 to 65.
    ATT_EAT_00 = 50,
    ATT_EAT_15 = 65,
  };

  // The values are written out because they have gaps (2 and 26, for example) and must agree with
  // the pack's action numbers; a new name needs its own number, not just a place in the list.
  enum ANILIST {
    _AN_BACKGROUND_DUMMY = 0,
    _AN_FOODS = 1,
    _AN_FRONTVIEW = 3,
    _AN_WALKLEFT = 4,
    _AN_WALKRIGHT = 5,
    _AN_JUMPLEFT = 6,
    _AN_JUMPRIGHT = 7,
    _AN_ON_SADARI = 8,
    _AN_DIE = 9,
    // Left and right alternate, two numbers to an enemy: enemy 6 has its left action at 10 + 2 * 6
    // = 22 and its right one at 23.
    _AN_ENEMY0LEFT = 10,
    _AN_ENEMY0RIGHT = 11,
    _AN_ENEMY6LEFT = 22,
    _AN_ENEMY6RIGHT = 23,
    _AN_SNAKELEFT = 24,
    _AN_SNAKERIGHT = 25,
    _AN_EXITDOOR = 27,
    _AN_MENU = 28,
    _AN_MENUBG = 29,
    _AN_MENUBG_PC = 30,
    _AN_DEMO_FRONT = 34,
    _AN_DEMO_LEFT = 35,
    _AN_DEMO_RIGHT = 36,
    _AN_DEMO_SNAKEL = 37,
    _AN_DEMO_SNAMER = 38,
    _AN_GAMEOVER = 39,
    _AN_STAGECLEAR = 40,
    _AN_GAMEBG = 41,
    _AN_TIMEGAGE = 42,
    _AN_LIFEGAGE = 43,
    _AN_NUMBER = 44,
    _AN_STAGECLEARTEXT = 45,
    _AN_ALLCLEARTEXT = 46,
    _AN_ALLCLEAR = 47,
    _AN_EXTRABONUS = 48,
    _AN_TITLE = 49,
    _AN_OPENING = 50,
    _AN_GAMEINFO = 51,
    _AN_GAMEOPTION = 52,
    _AN_RANKINGBOARD = 53,
    _AN_RANKINGBOARD_MEMO = 54,
    _AN_ALPHA_INPUT = 55,
    _AN_RANKINGBOARD_MSG1 = 56,
    _AN_RANKINGBOARD_MSG2 = 57,
  };

  // The pack's picture numbers in order; the game's code draws the hole,
  // the mot, the ladders and the full background itself, the pack's
  // actions refer to the others.
  enum IMAGELIST {
    // Numbered by position, so a name added or removed in the middle shifts every later picture
    // away from its number in the pack.
    _IM_EAT00 = 0, _IM_EAT01, _IM_EAT02, _IM_EAT03, _IM_EAT04, _IM_EAT05,
    _IM_EAT06, _IM_EAT07, _IM_EAT08, _IM_EAT09, _IM_EAT10, _IM_EAT11,
    _IM_EAT12, _IM_EAT13, _IM_EAT14, _IM_EAT15, _IM_EAT16, _IM_EAT17,
    _IM_EAT18, _IM_EAT19, _IM_EAT20, _IM_HOLE, _IM_MOT, _IM_PLAYER00,
    _IM_PLAYER01, _IM_PLAYER02, _IM_PLAYER03, _IM_PLAYER04, _IM_PLAYER05, _IM_PLAYER06,
    _IM_PLAYER07, _IM_PLAYER08, _IM_PLAYER09, _IM_PLAYER10, _IM_PLAYER11, _IM_PLAYER12,
    // From _IM_ENEMY00L0 (37) each enemy takes four numbers, two left and then two right, so
    // _IM_ENEMY06L0 is 37 + 4 * 6 = 61.
    _IM_PLAYER13, _IM_ENEMY00L0, _IM_ENEMY00L1, _IM_ENEMY00R0, _IM_ENEMY00R1, _IM_ENEMY01L0,
    _IM_ENEMY01L1, _IM_ENEMY01R0, _IM_ENEMY01R1, _IM_ENEMY02L0, _IM_ENEMY02L1, _IM_ENEMY02R0,
    _IM_ENEMY02R1, _IM_ENEMY03L0, _IM_ENEMY03L1, _IM_ENEMY03R0, _IM_ENEMY03R1, _IM_ENEMY04L0,
    _IM_ENEMY04L1, _IM_ENEMY04R0, _IM_ENEMY04R1, _IM_ENEMY05L0, _IM_ENEMY05L1, _IM_ENEMY05R0,
    _IM_ENEMY05R1, _IM_ENEMY06L0, _IM_ENEMY06L1, _IM_ENEMY06R0, _IM_ENEMY06R1, _IM_BOTEL0,
    _IM_BOTEL1, _IM_BOTER0, _IM_BOTER1, _IM_LADDER0, _IM_LADDER1, _IM_PLAYERDIE00,
    _IM_PLAYERDIE01, _IM_PLAYERDIE02, _IM_PLAYERDIE03, _IM_PLAYERDIE04, _IM_PLAYERDIE05, _IM_PLAYERDIE06,
    _IM_PLAYERDIE07, _IM_LIFE, _IM_BIGPLAYER00, _IM_BIGPLAYER01, _IM_BIGPLAYER02, _IM_BIGPLAYER03,
    _IM_BIGPLAYER04, _IM_BIGPLAYER05, _IM_BIGENEMY00, _IM_BIGENEMY01, _IM_BIGENEMY02, _IM_BIGENEMY03,
    // The digits are consecutive from _IM_NUM0 (91), so the picture of digit 7 is 91 + 7 = 98.
    _IM_TIMEBAR1, _IM_NUM0, _IM_NUM1, _IM_NUM2, _IM_NUM3, _IM_NUM4,
    _IM_NUM5, _IM_NUM6, _IM_NUM7, _IM_NUM8, _IM_NUM9, _IM_EXITDOOR00,
    _IM_EXITDOOR01, _IM_EXITDOOR02, _IM_EXITDOOR03, _IM_GAMEOVER_BACK, _IM_CLEAR_BACK, _IM_FULLSPECBG,
    _IM_BRINDLENEI, _IM_CHIPMUNK_TITLE, _IM_CHIPMUNK_POSTER, _IM_CHIPMUNK_SPOUT, _IM_IMG112, _IM_IMG113,
    _IM_IMG114, _IM_IMG115,
    _IM_MAX,
  };
  // Stops the build when an insertion or removal shifts one of these numbers. Two names swapped
  // between the checked ones would still pass, so the order needs care all the same.
  static_assert(_IM_HOLE == 21 && _IM_MOT == 22 && _IM_LADDER0 == 69 && _IM_LADDER1 == 70 && _IM_FULLSPECBG == 107 &&
                _IM_MAX == 116);

  enum SOUNDLIST {
    SOUND_COIN = 0,
    SOUND_JUMP,
    SOUND_FALL,
    SOUND_DIE,
    SOUND_SNAKE,
    SOUND_EAT,
    SOUND_CLEAR,
    SOUND_OPENNING,
    SOUND_START,
    SOUND_GAMEOVER,
    SOUND_WALK,
    SOUND_SELECT,
    // The last real sound, number 12, which makes SOUND_MAX 13, the count of sounds.
    SOUND_ALLCLEAR,
    SOUND_MAX,
  };

  // The stage being played.
  struct STAGE_DATA {
    std::int32_t nextstagepos = 0;
    std::uint16_t StageNumber = 0;
    std::uint16_t eat_count = 0;
    std::uint16_t clear_eat_count = 0;
    std::uint16_t enemy_count = 0;
    std::uint8_t clearpoint = 0;
    std::uint8_t clearpointx = 0;
    std::uint8_t clearpointy = 0;
    // The row comes first: bMap[y][x], with y from 0 to 10 and x from 0 to 30.
    std::array<std::array<std::uint8_t, GAME_AREA_BLOCK_WIDTH_COUNT>, GAME_AREA_BLOCK_HEIGHT_COUNT> bMap{};
  };

  // One item as read.
  struct EAT {
    std::uint8_t eat_number = 0;
    std::uint8_t posx = 0;
    std::uint8_t posy = 0;
    std::uint8_t iseffect = 0;
    std::int16_t isfood = 0;
    std::int16_t score = 0;
    std::uint8_t addenemy = 0;
    std::uint8_t killenemy = 0;
    // Brings the fields to 24 bytes: four single bytes, two 16-bit numbers, two single bytes and
    // these 14.
    std::array<std::uint8_t, 14> reserved{};
  };

  // One enemy as read.
  struct ENEMY {
    std::uint8_t enemy_number = 0;
    std::uint8_t isleft = 0;
    std::uint8_t speed = 0;
    std::uint8_t pattern = 0;
    std::uint8_t posx = 0;
    std::uint8_t posy = 0;
    std::uint8_t isdanger = 0;
    std::uint8_t iseffect = 0;
    std::uint8_t areax1 = 0;
    std::uint8_t areax2 = 0;
    std::uint8_t enemy_id = 0;
    std::uint8_t unvisible = 0;
    // Twelve single bytes and these 12 make 24, the same total as EAT.
    std::array<std::uint8_t, 12> reserved{};
  };

  // The running game.
  struct GAME_INFO {
    int wTotalStage = 0;
    int wNowStage = 0;
    int wTotalEat = 0;
    int wEatCount = 0;
    int wLeftEat = 0;
    int wLeftTime = 0;
    int iLeftLife = 0;
    int bClearPoint = 0;
    int bClearPointX = 0;
    int bClearPointY = 0;
    int iScore = 0;
    int iStageScore = 0;
    int iTopScore = 0;
    bool bNewRecord = false;
    // Holds MAX_EAT_COUNT entries, all 0 at the start; an index must be checked against that
    // limit, not against MAX_STAGE_EAT.
    std::array<int, MAX_EAT_COUNT> bEatList{};
    int jumpCount = 0;
    int lastExtraPerfectEat = 0;
    int lastExtraTimeBonus = 0;
    int lastExtraJumpBonus = 0;

    // Leaves iScore alone, so the total carries on from stage to stage.
    void ResetStageScore() { iStageScore = 0; }
    // The top score is kept, and only the mark that this game has beaten it is cleared.
    void ResetScore() {
      iScore = 0;
      iStageScore = 0;
      bNewRecord = false;
    }
    // Adds to both the total and the stage score, and raises the top score with the total once it
    // is passed. With a top of 500 and a score of 480, adding 20 only equals it and sets no
    // record; adding 30 makes both 510 and sets bNewRecord, which then stays set until ResetScore.
    void AddScore(int n) {
      iScore += n;
      iStageScore += n;
      if (iTopScore < iScore) {
        bNewRecord = true;
        iTopScore = iScore;
      }
    }
  };

  struct GAME_OPTION {
    bool bSoundON = true;
    bool bVibrateON = true;
    // With one-byte bools, these two bytes put dwBestScore at offset 4.
    std::array<std::uint8_t, 2> reserved{};
    std::uint32_t dwBestScore = 0;
    std::string szStageFile = "hedgerow.nst";
    std::string szActionFile = "hedgerow.fac";
    std::string szSkinFile = "hedgerow.fc1";
    std::string szSoundFile = "hedgerow.fsd";
  };
};
