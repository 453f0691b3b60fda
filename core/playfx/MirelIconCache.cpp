/*
 * Loads the UI's icons and hands them out by grade, status, element, rank or name. The Init
 * methods fill fixed tables by asking AssetsFace for each address in the background, so a getter
 * returns null until the table is made and the slot's load has arrived; the Clean methods release
 * the tables again. The two dungeon tables load synchronously inside their getters, and the keyed
 * caches load on demand and answer through a callback. A generation count per table tells late
 * results from current ones.
 */
#include "core/playfx/MirelIconCache.h"

#include <utility>

#include <fmt/format.h>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "services/AssetsFace.h"
#include "util/MirelUtil.h"

namespace {

using Addresses = std::vector<std::string>;

// The index is shared with ChestIconsStr and ChestFXModelStr, so the three lists must keep the
// same order: index 2 stands for i_box_pack03 in all of them.
const Addresses& ChestAddresses() {
  static const Addresses a = {"UI/Mirel/Item_Icon/i_box_pack01.png", "UI/Mirel/Item_Icon/i_box_pack02.png",
                              "UI/Mirel/Item_Icon/i_box_pack03.png", "UI/Mirel/Item_Icon/i_box_pack04.png",
                              "UI/Mirel/Item_Icon/i_box_pack05.png"};
  return a;
}

const Addresses& QuestSmallAddresses() {
  static const Addresses a = {"UI/Mirel2/RuntimeLoad/qb_common_2022_icon_mark03.png",
                              "UI/Mirel2/RuntimeLoad/qb_common_2022_icon_mark04.png",
                              "UI/Mirel2/RuntimeLoad/qb_common_2022_icon_mark01.png",
                              "UI/Mirel2/RuntimeLoad/qb_common_2022_icon_mark01.png",
                              "UI/Mirel2/RuntimeLoad/qb_common_2022_icon_mark01.png"};
  return a;
}

// The file numbers do not follow the slots: slot 2 holds Quest_icon_04 and slot 8 holds
// Quest_icon_03. GetQuestStatusSprite has the slot numbers written in, so moving an entry here
// changes what it shows.
const Addresses& QuestStatusAddresses() {
  static const Addresses a = {
      "UI/Mirel2/RuntimeLoad/Quest_icon_01.png", "UI/Mirel2/RuntimeLoad/Quest_icon_02.png",
      "UI/Mirel2/RuntimeLoad/Quest_icon_04.png", "UI/Mirel2/RuntimeLoad/Quest_icon_05.png",
      "UI/Mirel2/RuntimeLoad/Quest_icon_08.png", "UI/Mirel2/RuntimeLoad/Quest_icon_07.png",
      "UI/Mirel2/RuntimeLoad/Quest_icon_09.png", "UI/Mirel2/RuntimeLoad/Quest_icon_06.png",
      "UI/Mirel2/RuntimeLoad/Quest_icon_03.png", "UI/Mirel2/RuntimeLoad/qb_common_2022_icon_mark01.png"};
  return a;
}

// The six elements in slot order, as written into the icon addresses.
Addresses ElementAddresses(const std::string& prefix, const char* const (&names)[6], const std::string& suffix) {
  Addresses a;
  for (const char* n : names) a.push_back(prefix + n + suffix);
  return a;
}

// The names are pieces of file names, which is why slot 0 is "none" here and "nothing" in the two
// lists below. The order must match ElementSlot, which turns an element name into the slot.
const Addresses& SkillAttributeAddresses() {
  static const char* const names[6] = {"none", "fire", "water", "wind", "light", "dark"};
  static const Addresses a = ElementAddresses("UI/Mirel/Skill_Icon/ingame_skill_", names, "_bg.png");
  return a;
}

const Addresses& AttributeAddresses() {
  static const char* const names[6] = {"nothing", "fire", "water", "wind", "light", "dark"};
  static const Addresses a = ElementAddresses("UI/Mirel2/RuntimeLoad/ingame_attribute_", names, "_icon.png");
  return a;
}

const Addresses& PartySlotAddresses() {
  static const char* const names[6] = {"nothing", "fire", "water", "wind", "light", "dark"};
  static const Addresses a = ElementAddresses("UI/Mirel2/RuntimeLoad/UI_ingame_party_Properties_", names, ".png");
  return a;
}

const Addresses& MonsterDecoAddresses() {
  static const Addresses a = {"UI/Mirel2/RuntimeLoad/qb_ingame_monster_nomal_slot_deco_line.png",
                              "UI/Mirel2/RuntimeLoad/qb_ingame_monster_epic_slot_deco_line.png",
                              "UI/Mirel2/RuntimeLoad/qb_ingame_monster_boss_slot_deco_line.png"};
  return a;
}

const Addresses& MonsterSlotAddresses() {
  static const Addresses a = {"UI/Mirel2/RuntimeLoad/qb_ingame_monster_nomal_slot.png",
                              "UI/Mirel2/RuntimeLoad/qb_ingame_monster_epic_slot.png",
                              "UI/Mirel2/RuntimeLoad/qb_ingame_monster_boss_slot.png"};
  return a;
}

const Addresses& MonsterShapeAddresses() {
  static const Addresses a = {"UI/Mirel2/RuntimeLoad/qb_common_pop_w_slot_grade_bg_01.png",
                              "UI/Mirel2/RuntimeLoad/qb_common_pop_w_slot_grade_bg_02.png",
                              "UI/Mirel2/RuntimeLoad/qb_common_pop_w_slot_grade_bg_03.png"};
  return a;
}

const char* const kRankTiers[5] = {"master", "diamond", "gold", "silver", "bronze"};
const char* const kRankPrefix = "UI/Mirel/Pvp/qb_i_rank_";
const char* const kUnrankedPath = "UI/Mirel/Pvp/qb_i_rank_unrank";

// Rank r in 1..15: tier (r-1)/3, step (r-1)%3 + 1 in two digits.
std::string RankPath(int rank) {
  // The rank must be 1 to 15, since slot / 3 indexes the five tiers unchecked; both callers see to
  // that. Rank 8 gives slot 7, tier 2 and step 2, so the path ends in gold_02.
  const int slot = rank - 1;
  return fmt::format("{}{}_{:02}", kRankPrefix, kRankTiers[slot / 3], slot % 3 + 1);
}

const Addresses& RankAddresses() {
  static const Addresses a = [] {
    Addresses list;
    for (int r = 1; r <= 15; ++r) list.push_back(RankPath(r) + ".png");
    // The unranked image comes last, in slot 15, where GetRankSprite looks for rank 0; ranks 1 to
    // 15 fill slots 0 to 14.
    list.push_back(std::string(kUnrankedPath) + ".png");
    return list;
  }();
  return a;
}

// File numbers start at 1 while slots start at 0: a count of 6 yields 01 to 06 in slots 0 to 5,
// which is why the rarity getters subtract one.
Addresses Numbered(const std::string& prefix, int count) {
  Addresses a;
  for (int i = 1; i <= count; ++i) a.push_back(fmt::format("{}{:02}.png", prefix, i));
  return a;
}

const Addresses& ItemRarityAddresses() {
  static const Addresses a = Numbered("UI/Mirel2/Inventory/inventory_slot_grade_", 6);
  return a;
}
const Addresses& SMStoneRarityAddresses() {
  static const Addresses a = Numbered("UI/Mirel2/Inventory/servant_slot_grade_", 6);
  return a;
}
const Addresses& SMStoneCoverAddresses() {
  static const Addresses a = Numbered("UI/Mirel2/Inventory/servant_slot_glow_", 6);
  return a;
}

// The slots run against the file numbers: level 1 reads slot 0, which is icon_03, and level 3
// reads slot 2, which is icon_01.
const Addresses& DifficultyAddresses() {
  static const Addresses a = {"UI/Mirel/InstanceDungeon/qb_indungeon_Difficulty_icon_03.png",
                              "UI/Mirel/InstanceDungeon/qb_indungeon_Difficulty_icon_02.png",
                              "UI/Mirel/InstanceDungeon/qb_indungeon_Difficulty_icon_01.png"};
  return a;
}

const Addresses& DailyAddresses() {
  static const Addresses a = {"UI/Mirel/InstanceDungeon/qb_indungeon_symbol_02.png",
                              "UI/Mirel/InstanceDungeon/qb_indungeon_symbol_01.png",
                              "UI/Mirel/InstanceDungeon/qb_indungeon_symbol_05.png",
                              "UI/Mirel/InstanceDungeon/qb_indungeon_symbol_03.png",
                              "UI/Mirel/InstanceDungeon/qb_indungeon_symbol_06.png"};
  return a;
}

const std::vector<std::string>& ChestIconsStr() {
  static const std::vector<std::string> s = {"i_box_pack01", "i_box_pack02", "i_box_pack03", "i_box_pack04",
                                             "i_box_pack05"};
  return s;
}

// Built on the first call from ChestIconsStr, so a chest added there gets its model path too.
// Waiting for the first call also keeps the list independent of the order in which other files'
// static objects are initialised.
const std::vector<std::string>& ChestFXModelStr() {
  static const std::vector<std::string> s = [] {
    std::vector<std::string> list;
    for (const std::string& icon : ChestIconsStr()) {
      list.push_back("FX/ui00/ui_rewardbox/" + icon + AssetsFace::TemplateExtension);
    }
    return list;
  }();
  return s;
}

const char* const kGrayScaleMaterial = "gui/uigrayscale.mat";
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Null covers several cases alike: no table, an index outside it, a load that has not arrived or
// failed, and a sprite that has since gone. The negative test must come before the cast to size_t,
// where -1 would become a huge index.
engine::Sprite* Slot(const MirelIconCache::SpriteTable& table, int index) {
  if (!table || index < 0 || index >= static_cast<int>(table->size())) return nullptr;
  return (*table)[static_cast<std::size_t>(index)].Get();
}

// Slot `index` when it lies within the table, else slot 0.
engine::Sprite* SlotOrFirst(const MirelIconCache::SpriteTable& table, int index) {
  if (!table) return nullptr;
  if (index < 0 || index >= static_cast<int>(table->size())) index = 0;
  return Slot(table, index);
}

// Grades 4 and 7 share the frames of grades 2 and 3; slot grade-1, or -1.
int MonsterGradeSlot(int grade) {
  if (grade == 4) grade = 2;
  if (grade == 7) grade = 3;
  return grade >= 1 && grade <= 3 ? grade - 1 : -1;
}

// The file name of an address without folder and extension.
std::string_view Stem(std::string_view path) {
  // The folder goes first so that a dot in a folder name is not taken for the extension. The
  // result is a view into the caller's text and is valid only as long as that text lives.
  std::size_t slash = path.find_last_of('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  std::size_t dot = path.find_last_of('.');
  if (dot != std::string_view::npos) path = path.substr(0, dot);
  return path;
}

// A hit needs a live sprite, not just an entry. A dead entry is removed, so callers see one kind
// of miss and start a load either way.
engine::Sprite* Cached(std::map<std::string, engine::Ref<engine::Sprite>>& cache, const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return nullptr;
  if (engine::Sprite* s = it->second.Get()) return s;
  cache.erase(it);  // its bundle went away: load it again
  return nullptr;
}

// These caches keep no record of loads under way, so two loads of one key can finish one after the
// other. The first live sprite stays; a later one fills the entry only if the kept one has gone.
void CacheUnlessThere(std::map<std::string, engine::Ref<engine::Sprite>>& cache, const std::string& key,
                      engine::Sprite* sprite) {
  auto it = cache.find(key);
  if (it == cache.end()) {
    cache.emplace(key, engine::Ref<engine::Sprite>(sprite));
  } else if (!it->second.Get()) {
    it->second = sprite;
  }
}

}  // namespace

// ---- fixed tables ----

void MirelIconCache::LoadTableAsync(SpriteTable& table, const std::vector<std::string>& addresses) {
  // The table gets its full size with empty slots before the first request goes out. Results may
  // then arrive in any order, or at once inside LoadSpriteAsync, and each finds its slot by index.
  table.emplace(addresses.size());
  // The request remembers the count that ReleaseTable raises. A table released and made again
  // while a load is out has, say, count 1 against the request's 0, so the old result cannot land
  // in the new table.
  const int generation = generation_[&table];
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    AssetsFace::Get().LoadSpriteAsync(0, addresses[i], [&table, generation, i](engine::Sprite* sprite) {
      // A table dropped (and perhaps made again) since the request keeps
      // nothing of it.
      if (generation_[&table] != generation || !table || i >= table->size()) return;
      (*table)[i] = sprite;
    });
  }
}

void MirelIconCache::ReleaseTable(SpriteTable& table) {
  ++generation_[&table];
  if (!table) return;
  for (auto& slot : *table) {
    if (engine::Sprite* s = slot.Get()) AssetsFace::Get().ReleaseAsset(s);
    slot = nullptr;
  }
  table.reset();
}

void MirelIconCache::InitChestSprite() {
  if (!chestIcons) LoadTableAsync(chestIcons, ChestAddresses());
}
// Like the other tables, loaded only when the table is made: a second call
// while it exists loads nothing again.
void MirelIconCache::InitQuestStatusSmallSprite() {
  if (!QuesteSprites) LoadTableAsync(QuesteSprites, QuestSmallAddresses());
}
void MirelIconCache::InitQuestStatusSprite() {
  if (!questStatusSprites) LoadTableAsync(questStatusSprites, QuestStatusAddresses());
}
void MirelIconCache::InitSkillAttributeSprite() {
  if (!skillAttributeSprite) LoadTableAsync(skillAttributeSprite, SkillAttributeAddresses());
}
void MirelIconCache::InitAttributeSprite() {
  if (!attributeSprite) LoadTableAsync(attributeSprite, AttributeAddresses());
}
// Asks for the same six addresses as InitAttributeSprite, taken one by one from
// GetAttributeSpritePath for the values 0 to 5. Both guard on attributeSprite, so whichever runs
// first fills the table and the other does nothing.
void MirelIconCache::InitAttributeSpritePath() {
  if (attributeSprite) return;
  std::vector<std::string> addresses;
  for (int n = 0; n <= 5; ++n) addresses.push_back(GetAttributeSpritePath(static_cast<MirelPlayerOpposition>(n)));
  LoadTableAsync(attributeSprite, addresses);
}
void MirelIconCache::InitAttributePartySlotSprite() {
  if (!attributePartySlotSprite) LoadTableAsync(attributePartySlotSprite, PartySlotAddresses());
}
// The deco table stands for all three, here and in ClearMonsterGradeSprite. The three must
// therefore be made and released together; releasing the deco table alone would make the next call
// load the other two again over their old contents.
void MirelIconCache::InitMonsterGradeSprite() {
  if (monsterGradeSlotDecoSpriteArray) return;
  LoadTableAsync(monsterGradeSlotDecoSpriteArray, MonsterDecoAddresses());
  LoadTableAsync(monsterGradeSlotSpriteArray, MonsterSlotAddresses());
  LoadTableAsync(monsterGradeSlotShapeSpriteArray, MonsterShapeAddresses());
}
void MirelIconCache::InitRankSprite() {
  if (!rankSprite) LoadTableAsync(rankSprite, RankAddresses());
}
void MirelIconCache::InitItemRarityImage() {
  if (!ItemRaritySprites) LoadTableAsync(ItemRaritySprites, ItemRarityAddresses());
}
void MirelIconCache::InitSMStoneRarityImage() {
  if (!SMStoneRaritySprites) LoadTableAsync(SMStoneRaritySprites, SMStoneRarityAddresses());
}
void MirelIconCache::InitSMStoneRarityCoverImage() {
  if (!SMStoneRarityCoverSprites) LoadTableAsync(SMStoneRarityCoverSprites, SMStoneCoverAddresses());
}

void MirelIconCache::CleanChestSprite() { ReleaseTable(chestIcons); }
void MirelIconCache::CleanQuestStatusSmallSprite() { ReleaseTable(QuesteSprites); }
void MirelIconCache::CleanQuestStatusSprte() { ReleaseTable(questStatusSprites); }
void MirelIconCache::CleanQuestDecoSprte() { ReleaseTable(QuesteDecoSprites); }
void MirelIconCache::CleanQuestBgSprte() { ReleaseTable(QuesteBgSprites); }
void MirelIconCache::CleanSkillAttributeSprite() { ReleaseTable(skillAttributeSprite); }
void MirelIconCache::CleanAttributeSprite() { ReleaseTable(attributeSprite); }
void MirelIconCache::CleanAttributeSpritePath() { ReleaseTable(attributeSprite); }
void MirelIconCache::CleanAttributePartySlotSprite() { ReleaseTable(attributePartySlotSprite); }
void MirelIconCache::ClearMonsterGradeSprite() {
  if (!monsterGradeSlotDecoSpriteArray) return;
  ReleaseTable(monsterGradeSlotDecoSpriteArray);
  ReleaseTable(monsterGradeSlotSpriteArray);
  ReleaseTable(monsterGradeSlotShapeSpriteArray);
}
void MirelIconCache::CleanRankSprite() { ReleaseTable(rankSprite); }
void MirelIconCache::CleanItemRarityImage() { ReleaseTable(ItemRaritySprites); }
void MirelIconCache::CleanSMStoneRarityImage() { ReleaseTable(SMStoneRaritySprites); }
void MirelIconCache::CleanSMStoneRarityCoverImage() { ReleaseTable(SMStoneRarityCoverSprites); }

// Each step is skipped when its table exists, so a repeated call starts no second load. The
// dungeon tables and the keyed caches are not part of this; they load when asked for.
void MirelIconCache::InitPlaySceneSprites() {
  InitQuestStatusSmallSprite();
  InitQuestStatusSprite();
  InitSkillAttributeSprite();
  InitAttributeSprite();
  InitAttributePartySlotSprite();
  InitMonsterGradeSprite();
  InitAttributeSpritePath();
  InitRankSprite();
  InitItemRarityImage();
  InitSMStoneRarityImage();
  InitSMStoneRarityCoverImage();
  InitChestSprite();
}

// ReleaseTable accepts a table that is not there, so this can be called without a matching Init,
// and the second release of attributeSprite does nothing but raise its count. Buff icons stay
// until ClearCachedBuffIcon.
void MirelIconCache::CleanPlaySceneSprites() {
  CleanQuestStatusSmallSprite();
  CleanQuestDecoSprte();
  CleanQuestBgSprte();
  CleanQuestStatusSprte();
  CleanSkillAttributeSprite();
  CleanAttributeSprite();
  CleanAttributePartySlotSprite();
  ClearMonsterGradeSprite();
  CleanAttributeSpritePath();
  CleanRankSprite();
  CleanItemRarityImage();
  CleanSMStoneRarityImage();
  CleanSMStoneRarityCoverImage();
  CleanChestSprite();
}

// ---- getters ----

engine::Sprite* MirelIconCache::GetChestSprite(int grade) {
  if (grade < 0) grade = 0;
  return Slot(chestIcons, grade);  // above the table: none
}

int MirelIconCache::GetChestSpriteIndex(std::string_view iconName) {
  const auto& names = ChestIconsStr();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == iconName) return static_cast<int>(i);
  }
  return -1;
}

// An index outside the list falls back to the first model, including the -1 that
// GetChestSpriteIndex returns for an unknown name, so the returned reference is always valid.
const std::string& MirelIconCache::GetChestModelPathByIndex(int index) {
  const auto& models = ChestFXModelStr();
  if (index < 0 || index >= static_cast<int>(models.size())) index = 0;
  return models[static_cast<std::size_t>(index)];
}

// The name is looked for anywhere in the path, so part of a name matches too: "pack03" finds the
// third model. No match, or an empty name, gives the first.
const std::string& MirelIconCache::GetChestModelPathByIconName(std::string_view iconName) {
  for (const std::string& model : ChestFXModelStr()) {
    if (model.find(iconName) != std::string::npos) return model;
  }
  return ChestFXModelStr().front();
}

engine::Sprite* MirelIconCache::GetQuestStatusSmallSprite(int quest_status) { return Slot(QuesteSprites, quest_status); }

// The mission type matters for status 2 alone: a KILL mission there gives slot 2, Quest_icon_04,
// and a type not listed gives slot 6, Quest_icon_09. Status 3 has no case of its own and ends in
// slot 0 with the unknown ones.
engine::Sprite* MirelIconCache::GetQuestStatusSprite(int status, int missionType) {
  int slot = 0;
  switch (status) {
    case 0:
    case 1:
      slot = 9;
      break;
    case 2:
      switch (missionType) {
        case TALK: slot = 3; break;
        case GETITEM: slot = 7; break;
        case KILL:
        case GETITEMKILL:
        case SMSTONE_EQUIPKILL: slot = 2; break;
        case ITEMUPLEVEL:
        case ITEMUPTRY:
        case ITEMDISASSEMBLETRY:
        case ENCHANTSUCCESSION: slot = 5; break;
        case SMSTONE_GET:
        case GATHER: slot = 4; break;
        default: slot = 6; break;
      }
      break;
    case 4:
      slot = 8;
      break;
    case 5:
      slot = 1;
      break;
    default:
      slot = 0;
      break;
  }
  return Slot(questStatusSprites, slot);
}

engine::Sprite* MirelIconCache::GetQuestDecoSprite(std::string_view questTab) {
  if (!QuesteDecoSprites) return nullptr;
  if (questTab == "main") return Slot(QuesteDecoSprites, 0);
  if (questTab == "sub") return Slot(QuesteDecoSprites, 1);
  if (questTab == "repeat") return Slot(QuesteDecoSprites, 2);
  return nullptr;
}

engine::Sprite* MirelIconCache::GetQuestBgSprite(int index) { return Slot(QuesteBgSprites, index); }

// Sprites and colours both turn element names into slots here. "ice" shares the slot of water and
// "nature" that of wind. The match is exact and case-sensitive; "nothing", used in some file
// names, is not an element name here and gives -1.
int MirelIconCache::ElementSlot(std::string_view name) {
  if (name == "none") return 0;
  if (name == "fire") return 1;
  if (name == "water" || name == "ice") return 2;
  if (name == "wind" || name == "nature") return 3;
  if (name == "light") return 4;
  if (name == "dark") return 5;
  return -1;
}

// An unknown name gives slot 0 here, where the getters built on ElementSprite return null for it.
engine::Sprite* MirelIconCache::GetSkillAttributeSprite(const std::string* attribute) {
  const int slot = attribute ? ElementSlot(*attribute) : 0;
  return Slot(skillAttributeSprite, slot < 0 ? 0 : slot);
}

namespace {
// Null or "none" give slot 0, the element names their slot, anything else none.
engine::Sprite* ElementSprite(const MirelIconCache::SpriteTable& table, const std::string* elementType) {
  const int slot = elementType ? MirelIconCache::ElementSlot(*elementType) : 0;
  return slot < 0 ? nullptr : Slot(table, slot);
}
}  // namespace

engine::Sprite* MirelIconCache::GetAttributeSprite(const std::string* elementType) {
  return ElementSprite(attributeSprite, elementType);
}

engine::Sprite* MirelIconCache::GetAttributeSprite(MirelPlayerOpposition opposition) {
  const int n = static_cast<int>(opposition);
  return Slot(attributeSprite, n >= 1 && n <= 5 ? n : 0);
}

engine::Sprite* MirelIconCache::GetAttributeNearTargetSlotSprite(const std::string* elementType) {
  return ElementSprite(attributeSprite, elementType);
}

std::string MirelIconCache::GetAttributeSpritePath(MirelPlayerOpposition opposition) {
  const int n = static_cast<int>(opposition);
  return AttributeAddresses()[static_cast<std::size_t>(n >= 1 && n <= 5 ? n : 0)];
}

engine::Sprite* MirelIconCache::GetAttributePartySlotSprite(const std::string* elementType) {
  return ElementSprite(attributePartySlotSprite, elementType);
}

// Goes through the names so that both overloads agree on the slots. Entry 0 must be "none", since
// ElementSlot knows that word and not the "nothing" of the file names, and would otherwise give
// null.
engine::Sprite* MirelIconCache::GetAttributePartySlotSprite(int opposition) {
  static const std::string names[6] = {"none", "fire", "water", "wind", "light", "dark"};
  return GetAttributePartySlotSprite(&names[opposition >= 1 && opposition <= 5 ? opposition : 0]);
}

engine::Sprite* MirelIconCache::GetMonsterGradeDecoSprite(int monsterGrade) {
  return Slot(monsterGradeSlotDecoSpriteArray, MonsterGradeSlot(monsterGrade));
}
engine::Sprite* MirelIconCache::GetMonsterGradeSprite(int monsterGrade) {
  return Slot(monsterGradeSlotSpriteArray, MonsterGradeSlot(monsterGrade));
}
engine::Sprite* MirelIconCache::GetMonsterGradeLabelShapeSprite(int monsterGrade) {
  return Slot(monsterGradeSlotShapeSpriteArray, MonsterGradeSlot(monsterGrade));
}

engine::Sprite* MirelIconCache::GetRankSprite(int rank) {
  if (rank == 0) return Slot(rankSprite, 15);
  if (rank >= 1 && rank <= 15) return Slot(rankSprite, rank - 1);
  return nullptr;
}

std::optional<std::string> MirelIconCache::GetRankSpriteStr(int rank) {
  if (rank == 0) return std::string(kUnrankedPath);
  if (rank >= 1 && rank <= 15) return RankPath(rank);
  return std::nullopt;
}

// Rarity counts from 1, so rarity 1 is slot 0 and rarity 6 is slot 5. Rarity 0 or 7 falls outside
// and shows slot 0. The ArrayIndex getters below take the slot itself, with the same fallback.
engine::Sprite* MirelIconCache::GetItemRarityImage(int rarity) { return SlotOrFirst(ItemRaritySprites, rarity - 1); }
engine::Sprite* MirelIconCache::GetSMStoneRarityImage(int rarity) {
  return SlotOrFirst(SMStoneRaritySprites, rarity - 1);
}
engine::Sprite* MirelIconCache::GetSMStoneRarityCoverImage(int rarity) {
  return SlotOrFirst(SMStoneRarityCoverSprites, rarity - 1);
}
engine::Sprite* MirelIconCache::GetItemRarityImageArrayIndex(int rarityArrayIndex) {
  return SlotOrFirst(ItemRaritySprites, rarityArrayIndex);
}
engine::Sprite* MirelIconCache::GetSMStoneRarityImageArrayIndex(int rarityArrayIndex) {
  return SlotOrFirst(SMStoneRaritySprites, rarityArrayIndex);
}
engine::Sprite* MirelIconCache::GetSMStoneRarityCoverImageArrayIndex(int rarityArrayIndex) {
  return SlotOrFirst(SMStoneRarityCoverSprites, rarityArrayIndex);
}

// ---- dungeon tables ----

void MirelIconCache::LoadTableSync(SpriteTable& table, const std::vector<std::string>& addresses) {
  // Runs on each valid lookup, so a complete table returns at once. One empty slot, from a failed
  // load or a sprite that has gone, makes the whole table load again.
  if (table && !table->empty()) {
    bool complete = true;
    for (const auto& slot : *table) complete = complete && slot.Get() != nullptr;
    if (complete) return;
  }
  table.emplace();
  table->reserve(addresses.size());
  // A failed load is stored as an empty slot too; skipping it would shift the later sprites to the
  // wrong level or day.
  for (const std::string& address : addresses) table->emplace_back(AssetsFace::Get().LoadSprite(address));
}

void MirelIconCache::LoadDifficultySprite() { LoadTableSync(dungeonDifficultySprite, DifficultyAddresses()); }
void MirelIconCache::LoadDailySprite() { LoadTableSync(dungeonDailySprite, DailyAddresses()); }

engine::Sprite* MirelIconCache::GetDungeonDifficultyIcon(int level) {
  if (level < 1 || level > 3) return nullptr;
  LoadDifficultySprite();
  return Slot(dungeonDifficultySprite, level - 1);
}

engine::Sprite* MirelIconCache::GetDungeonDifficultyIcon(const std::string* name) {
  if (!name || name->empty()) return nullptr;
  // This must run first: it makes the table that the loop dereferences unchecked.
  LoadDifficultySprite();
  for (const auto& slot : *dungeonDifficultySprite) {
    engine::Sprite* s = slot.Get();
    // Sprites are named by their address; the object name is its file name.
    if (s && (Stem(s->name()) == *name || s->name() == *name)) return s;
  }
  return nullptr;
}

engine::Sprite* MirelIconCache::GetDungeonDailyIcon(int day) {
  if (day < 1 || day > 5) return nullptr;
  LoadDailySprite();
  return Slot(dungeonDailySprite, day - 1);
}

// ---- keyed caches ----

void MirelIconCache::GetRegionSprite(const std::string& path, SpriteCallback onResult) {
  if (engine::Sprite* s = Cached(dicDimensionSprite, path)) {
    if (onResult) onResult(s);
    return;
  }
  AssetsFace::Get().LoadSpriteAsync(0, path, [path, onResult = std::move(onResult)](engine::Sprite* sprite) {
    // The callback runs even for a failed load, with null. Only a loaded sprite is cached, so the
    // next request for the path tries again.
    if (onResult) onResult(sprite);
    if (sprite) CacheUnlessThere(dicDimensionSprite, path, sprite);
  });
}

void MirelIconCache::GetWeaponTypeSprite(engine::SceneObject* checkObject, const std::string& itemTypeIcon,
                                         SpriteCallback onResult) {
  // A missing icon name returns without a callback, as does a failed load below, so a caller must
  // not count on being answered.
  if (itemTypeIcon.empty() || itemTypeIcon == "null") return;
  if (engine::Sprite* s = Cached(_dicItemTypeIcon, itemTypeIcon)) {
    if (onResult) onResult(s);
    return;
  }
  const int requester = checkObject ? checkObject->GetInstanceID() : 0;
  engine::Ref<engine::SceneObject> check(checkObject);
  // Recorded apart from the Ref because an empty Ref has two meanings when the load ends: no
  // object was given, or the object has gone since. Only the second drops the result.
  const bool checked = checkObject != nullptr;
  AssetsFace::Get().LoadSpriteAsync(
      requester, fmt::format("UI/Mirel2/RuntimeLoad/{}.png", itemTypeIcon),
      [check, checked, itemTypeIcon, onResult = std::move(onResult)](engine::Sprite* sprite) {
        if (!sprite) return;
        if (checked && (!check || check.IsDestroying())) {
          AssetsFace::Get().ReleaseAsset(sprite);
          return;
        }
        CacheUnlessThere(_dicItemTypeIcon, itemTypeIcon, sprite);
        if (onResult) onResult(sprite);
      });
}

// The cache key is the bare icon name, while the address adds ".png". A failed load neither caches
// nor calls back, so the next request loads again. instanceID goes only with the load; a cached
// sprite is shared whatever the id.
void MirelIconCache::LoadCachedBuffIcon(int instanceID, const std::string& iconName, SpriteCallback onFinishLoad) {
  if (engine::Sprite* s = Cached(_dicCachedBuffIcon, iconName)) {
    if (onFinishLoad) onFinishLoad(s);
    return;
  }
  AssetsFace::Get().LoadSpriteAsync(instanceID, iconName + ".png",
                                         [iconName, onFinishLoad = std::move(onFinishLoad)](engine::Sprite* sprite) {
                                           if (!sprite) return;
                                           CacheUnlessThere(_dicCachedBuffIcon, iconName, sprite);
                                           if (onFinishLoad) onFinishLoad(sprite);
                                         });
}

void MirelIconCache::ClearCachedBuffIcon() {
  for (auto& [name, sprite] : _dicCachedBuffIcon) {
    if (engine::Sprite* s = sprite.Get()) AssetsFace::Get().ReleaseAsset(s);
  }
  _dicCachedBuffIcon.clear();
}

void MirelIconCache::GetPostionSprite(const std::string& spritePath, SpriteCallback onResult) {
  // Here an entry counts even when its sprite is null, unlike in Cached: a path whose load failed
  // answers null at once until the cache is cleared.
  auto cached = potionSprite.find(spritePath);
  if (cached != potionSprite.end()) {
    if (onResult) onResult(cached->second.Get());
    return;
  }
  auto pending = PositionSpritePath.find(spritePath);
  if (pending != PositionSpritePath.end()) {
    // The load is under way: this caller gets the sprite when it completes.
    pending->second.push_back(std::move(onResult));
    return;
  }
  // The waiting list must exist before the load starts. Were the load to finish inside the call,
  // the completion would find no list and answer nobody.
  PositionSpritePath[spritePath].push_back(std::move(onResult));
  AssetsFace::Get().LoadSpriteAsync(0, spritePath + ".png", [spritePath](engine::Sprite* sprite) {
    // One kept sprite per path. After a reset a second load of the path can
    // be out beside the first: the first to complete is kept and answers the
    // waiting callers, the later one releases its own copy instead of
    // replacing the kept one (which would then be held by nobody).
    if (potionSprite.count(spritePath)) {
      if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    potionSprite[spritePath] = sprite;
    auto it = PositionSpritePath.find(spritePath);
    // Emptied by a reset with no new request: the callers' screens went with
    // the play scene, so none is answered; the sprite waits for the next
    // request of its path.
    if (it == PositionSpritePath.end()) return;
    // Taken out of the map before any callback runs, because a callback may ask for another sprite
    // or clear the caches and so change the map. The sprite is already in potionSprite, so a new
    // request for the same path is answered directly.
    std::vector<SpriteCallback> waiting = std::move(it->second);
    PositionSpritePath.erase(it);
    for (auto& callback : waiting) {
      if (callback) callback(sprite);
    }
  });
}

// ---- material ----

void MirelIconCache::InitUICommonMaterial() {
  if (_uiGrayScaleMaterial) return;
  AssetsFace::Get().LoadAssetAsync(0, kGrayScaleMaterial, [](engine::Object* loaded) {
    if (auto* material = dynamic_cast<engine::Asset*>(loaded)) _uiGrayScaleMaterial = material;
  });
}

// ---- colours ----

engine::Color MirelIconCache::GetQuestTypeColor(std::string_view questTab, int option) {
  // Rows are the option and columns the tab, in the order main, sub, then board and repeat
  // together. Option 1 with "sub" gives 0x21CDCFFF. The array is converted once, on the first
  // call.
  static const engine::Color questTypeColors[4][3] = {
      {MirelUtil::ToColor(0xBC4815CCu), MirelUtil::ToColor(0x066765CCu), MirelUtil::ToColor(0x157A10CCu)},
      {MirelUtil::ToColor(0xFF9354FFu), MirelUtil::ToColor(0x21CDCFFFu), MirelUtil::ToColor(0x4DC218FFu)},
      {MirelUtil::ToColor(0xFFB221FFu), MirelUtil::ToColor(0x35C5FBFFu), MirelUtil::ToColor(0x37E52AFFu)},
      {MirelUtil::ToColor(0x370000FFu), MirelUtil::ToColor(0x041033FFu), MirelUtil::ToColor(0x0A3909FFu)},
  };
  int column = -1;
  if (questTab == "main") column = 0;
  else if (questTab == "sub") column = 1;
  else if (questTab == "board" || questTab == "repeat") column = 2;
  // An option outside the four rows gives white like an unknown tab.
  if (column < 0 || option < 0 || option > 3) return kWhite;
  return questTypeColors[option][column];
}

engine::Color MirelIconCache::GetQuestColor(std::string_view questTab) {
  if (questTab == "main") return engine::Color(235 / 255.0f, 200 / 255.0f, 57 / 255.0f, 1.0f);
  if (questTab == "sub") return engine::Color(42 / 255.0f, 118 / 255.0f, 223 / 255.0f, 1.0f);
  return engine::Color(56 / 255.0f, 241 / 255.0f, 42 / 255.0f, 1.0f);
}

// Null and "none" differ here, unlike in the sprite getters: null gives white, while "none" is
// slot 0 with a colour of its own. An unknown name gives white as well.
engine::Color MirelIconCache::GetAttributeColor(const std::string* elementType) {
  if (!elementType) return kWhite;
  switch (ElementSlot(*elementType)) {
    case 0: return MirelUtil::ToColor(0xAFC765FFu);
    case 1: return MirelUtil::ToColor(0xCC2929FFu);
    case 2: return MirelUtil::ToColor(0x0D90FDFFu);
    case 3: return MirelUtil::ToColor(0xFFBF1EFFu);
    case 4: return MirelUtil::ToColor(0xFFFFFFFFu);
    case 5: return MirelUtil::ToColor(0xAA2BB8FFu);
    default: return kWhite;
  }
}

// ---- lifecycle ----

void MirelIconCache::ClearVariables() {
  // Raised by hand since reset() bypasses ReleaseTable. Without it a load still out could write
  // its sprite into one of these tables made again later.
  ++generation_[&attributeSprite];
  ++generation_[&rankSprite];
  ++generation_[&chestIcons];
  attributeSprite.reset();
  rankSprite.reset();
  chestIcons.reset();
  potionSprite.clear();
  PositionSpritePath.clear();
}

// The flag keeps the hook from being added twice, however often this is called.
void MirelIconCache::RegisterClearVariablesHook() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  MirelHelper::AddClearVariablesHook([] { ClearVariables(); });
}

// The counts go up rather than back to zero, so a load started by one test cannot fill a table
// made by the next. The flag in RegisterClearVariablesHook is not touched, so the hook stays in
// place once added.
void MirelIconCache::ResetForTests() {
  for (SpriteTable* t : {&chestIcons, &QuesteSprites, &questStatusSprites, &QuesteDecoSprites, &QuesteBgSprites,
                         &skillAttributeSprite, &attributeSprite, &attributePartySlotSprite,
                         &monsterGradeSlotDecoSpriteArray, &monsterGradeSlotSpriteArray,
                         &monsterGradeSlotShapeSpriteArray, &rankSprite, &ItemRaritySprites, &SMStoneRaritySprites,
                         &SMStoneRarityCoverSprites, &dungeonDifficultySprite, &dungeonDailySprite}) {
    ++generation_[t];
    t->reset();
  }
  dicDimensionSprite.clear();
  _dicItemTypeIcon.clear();
  _dicCachedBuffIcon.clear();
  potionSprite.clear();
  PositionSpritePath.clear();
  _uiGrayScaleMaterial = nullptr;
}
