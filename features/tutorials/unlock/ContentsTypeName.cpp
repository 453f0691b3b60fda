/*
 * Translates a content type between its number and its text name. Both directions scan one
 * constant table from the front and report a miss as an empty optional.
 */
#include "features/tutorials/unlock/ContentsTypeName.h"

#include <array>
#include <utility>

namespace {

// The size is written out and has to grow with a new row. Too small a size does not compile; too
// large a size adds rows of 0 with an empty name, which Parse would then match for an empty text.
// Names are matched exactly, so spellings such as "houseing_edit" have to stay as they are.
constexpr std::array<std::pair<int, std::string_view>, 63> kTypes{{
    {0, "None"},
    {1, "PvP"},
    {2, "goldDungeon"},
    {3, "manaDungeon"},
    {4, "preSet"},
    {7, "constellation"},
    {11, "PrivateStore"},
    {15, "stampOpen"},
    {16, "waypoint"},
    {17, "worldmap"},
    {20, "charSkillSlot"},
    {22, "skillLvup_char"},
    {23, "AbilLvup_char"},
    {31, "costume"},
    {32, "houseing_edit"},
    {33, "houseing_rndmove"},
    {34, "houseing_unveil"},
    {35, "housing_garden"},
    {40, "instant_three"},
    {41, "instant_one"},
    {46, "skillLvup_summon"},
    {50, "instant_day"},
    {60, "housing"},
    {61, "pictorial"},
    {62, "create_equip"},
    {63, "create_material"},
    {64, "create_house"},
    {65, "create_food"},
    {66, "guardian"},
    {67, "guild"},
    {68, "chat_freecnt_dimension"},
    {69, "chat_freecnt_world"},
    {70, "postbox"},
    {71, "friend"},
    {72, "store"},
    {73, "guardian_equip"},
    {76, "infinite"},
    {101, "orbSlot"},
    {110, "orbPage"},
    {120, "quest_repeat"},
    {121, "mission"},
    {122, "autopopup"},
    {123, "ordeal_tower"},
    {124, "web_event"},
    {125, "item_enchant"},
    {126, "item_dismantle"},
    {127, "optionSuccession"},
    {128, "collection"},
    {129, "dimension"},
    {130, "dungeonOpen"},
    {131, "integratedAlarm"},
    {132, "alert_tutorial"},
    {134, "beauty"},
    {136, "battle_pass"},
    {137, "chat_dimensionTab"},
    {141, "harmony_tower"},
    {142, "photo_mode"},
    {143, "album"},
    {144, "enchantSuccession"},
    {145, "offline_reward"},
    {147, "exchange"},
    {148, "fusion"},
    {149, "exchange_sell"},
}};

}  // namespace

// The numbers have gaps: 4 gives "preSet", 5 gives none. The returned view points at a string
// literal and stays valid.
std::optional<std::string_view> ContentsTypeName::Of(int contentsType) {
  for (const auto& [value, name] : kTypes) {
    if (value == contentsType) return name;
  }
  return std::nullopt;
}

// "PvP" gives 1 but "pvp" gives none. "None" is a hit with value 0, so callers must test the
// optional and not the number.
std::optional<int> ContentsTypeName::Parse(std::string_view name) {
  for (const auto& [value, typeName] : kTypes) {
    if (typeName == name) return value;
  }
  return std::nullopt;
}
