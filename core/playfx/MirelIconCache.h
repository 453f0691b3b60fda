#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

// The shared small pictures of the panels (element icons, quest marks,
// reward chests, PvP rank emblems, rarity and monster grade frames, dungeon
// symbols, region flags, item-type and buff icons), the fixed colour tables
// of quests and elements and the grey-scale material of disabled icons.
// Each picture is loaded once through the asset facade (AssetsFace)
// and shared; a getter answers none (null) while its slot is not loaded.
//
// Three kinds of table: fixed tables filled asynchronously by an Init
// operation while the play scene lives and dropped by the matching Clean
// operation; the dungeon tables, filled synchronously on first use and kept;
// keyed caches filled on demand and kept. All static, main thread only.
class MirelIconCache {
 public:
  using SpriteCallback = std::function<void(engine::Sprite*)>;
  // One fixed table: a slot per picture; none until its table exists.
  using SpriteTable = std::optional<std::vector<engine::Ref<engine::Sprite>>>;

  // MirelPlayerOpposition.
  enum class MirelPlayerOpposition : int { None = 0, Fire = 1, Water = 2, Wind = 3, Light = 4, Darkness = 5 };
  // Quest mission types that pick their own in-progress mark.
  enum MissionType : int {
    TALK = 1,
    GETITEM = 2,
    KILL = 4,
    GETITEMKILL = 5,
    ITEMUPLEVEL = 6,
    ITEMUPTRY = 7,
    ITEMDISASSEMBLETRY = 9,
    SMSTONE_GET = 11,
    SMSTONE_EQUIPKILL = 13,
    GATHER = 25,
    ENCHANTSUCCESSION = 26,
  };

  // ---- fixed tables: fill (asynchronous) ----
  static void InitChestSprite();
  static void InitQuestStatusSmallSprite();
  static void InitQuestStatusSprite();
  static void InitSkillAttributeSprite();
  static void InitAttributeSprite();
  static void InitAttributeSpritePath();
  static void InitAttributePartySlotSprite();
  static void InitMonsterGradeSprite();
  static void InitRankSprite();
  static void InitItemRarityImage();
  static void InitSMStoneRarityImage();
  static void InitSMStoneRarityCoverImage();

  // ---- fixed tables: drop ----
  static void CleanChestSprite();
  static void CleanQuestStatusSmallSprite();
  static void CleanQuestStatusSprte();
  static void CleanQuestDecoSprte();
  static void CleanQuestBgSprte();
  static void CleanSkillAttributeSprite();
  static void CleanAttributeSprite();
  static void CleanAttributeSpritePath();
  static void CleanAttributePartySlotSprite();
  static void ClearMonsterGradeSprite();
  static void CleanRankSprite();
  static void CleanItemRarityImage();
  static void CleanSMStoneRarityImage();
  static void CleanSMStoneRarityCoverImage();

  // The play scene's wake-up and destruction sequences.
  static void InitPlaySceneSprites();
  static void CleanPlaySceneSprites();

  // ---- getters ----
  static engine::Sprite* GetChestSprite(int grade);
  static int GetChestSpriteIndex(std::string_view iconName);
  static const std::string& GetChestModelPathByIndex(int index);
  static const std::string& GetChestModelPathByIconName(std::string_view iconName);
  static engine::Sprite* GetQuestStatusSmallSprite(int quest_status);
  static engine::Sprite* GetQuestStatusSprite(int status, int missionType);
  static engine::Sprite* GetQuestDecoSprite(std::string_view questTab);
  static engine::Sprite* GetQuestBgSprite(int index);
  static engine::Sprite* GetSkillAttributeSprite(const std::string* attribute);
  static engine::Sprite* GetAttributeSprite(const std::string* elementType);
  static engine::Sprite* GetAttributeSprite(MirelPlayerOpposition opposition);
  static engine::Sprite* GetAttributeNearTargetSlotSprite(const std::string* elementType);
  static std::string GetAttributeSpritePath(MirelPlayerOpposition opposition);
  static engine::Sprite* GetAttributePartySlotSprite(const std::string* elementType);
  static engine::Sprite* GetAttributePartySlotSprite(int opposition);
  static engine::Sprite* GetMonsterGradeDecoSprite(int monsterGrade);
  static engine::Sprite* GetMonsterGradeSprite(int monsterGrade);
  static engine::Sprite* GetMonsterGradeLabelShapeSprite(int monsterGrade);
  static engine::Sprite* GetRankSprite(int rank);
  // None (nullopt) outside ranks 0..15.
  static std::optional<std::string> GetRankSpriteStr(int rank);
  static engine::Sprite* GetItemRarityImage(int rarity);
  static engine::Sprite* GetSMStoneRarityImage(int rarity);
  static engine::Sprite* GetSMStoneRarityCoverImage(int rarity);
  static engine::Sprite* GetItemRarityImageArrayIndex(int rarityArrayIndex);
  static engine::Sprite* GetSMStoneRarityImageArrayIndex(int rarityArrayIndex);
  static engine::Sprite* GetSMStoneRarityCoverImageArrayIndex(int rarityArrayIndex);

  // ---- dungeon tables (synchronous, kept) ----
  static void LoadDifficultySprite();
  static void LoadDailySprite();
  static engine::Sprite* GetDungeonDifficultyIcon(int level);
  static engine::Sprite* GetDungeonDifficultyIcon(const std::string* name);
  static engine::Sprite* GetDungeonDailyIcon(int day);

  // ---- keyed caches ----
  static void GetRegionSprite(const std::string& path, SpriteCallback onResult);
  static void GetWeaponTypeSprite(engine::SceneObject* checkObject, const std::string& itemTypeIcon,
                                  SpriteCallback onResult);
  static void LoadCachedBuffIcon(int instanceID, const std::string& iconName, SpriteCallback onFinishLoad);
  static void ClearCachedBuffIcon();
  static void GetPostionSprite(const std::string& spritePath, SpriteCallback onResult);

  // ---- material ----
  static void InitUICommonMaterial();
  static engine::Asset* UIGrayScaleMaterial() { return _uiGrayScaleMaterial; }

  // ---- colours ----
  static engine::Color GetQuestTypeColor(std::string_view questTab, int option);
  static engine::Color GetQuestColor(std::string_view questTab);
  static engine::Color GetAttributeColor(const std::string* elementType);

  // Element slot of a name: 0 none .. 5 dark; -1 for a name that is none of them.
  static int ElementSlot(std::string_view name);

  // What ClearVariables drops: attributeSprite, rankSprite and chestIcons
  // (without releasing) and the potion cache. Registered with
  // MirelHelper::AddClearVariablesHook by RegisterClearVariablesHook.
  static void ClearVariables();
  static void RegisterClearVariablesHook();

  // Everything back to the start of the process (tests).
  static void ResetForTests();

  // ---- the tables ----
  static inline SpriteTable chestIcons;
  static inline SpriteTable QuesteSprites;
  static inline SpriteTable questStatusSprites;
  static inline SpriteTable QuesteDecoSprites;
  static inline SpriteTable QuesteBgSprites;
  static inline SpriteTable skillAttributeSprite;
  static inline SpriteTable attributeSprite;
  static inline SpriteTable attributePartySlotSprite;
  static inline SpriteTable monsterGradeSlotDecoSpriteArray;
  static inline SpriteTable monsterGradeSlotSpriteArray;
  static inline SpriteTable monsterGradeSlotShapeSpriteArray;
  static inline SpriteTable rankSprite;
  static inline SpriteTable ItemRaritySprites;
  static inline SpriteTable SMStoneRaritySprites;
  static inline SpriteTable SMStoneRarityCoverSprites;
  static inline SpriteTable dungeonDifficultySprite;
  static inline SpriteTable dungeonDailySprite;

  static inline std::map<std::string, engine::Ref<engine::Sprite>> dicDimensionSprite;
  static inline std::map<std::string, engine::Ref<engine::Sprite>> _dicItemTypeIcon;
  static inline std::map<std::string, engine::Ref<engine::Sprite>> _dicCachedBuffIcon;
  static inline std::map<std::string, engine::Ref<engine::Sprite>> potionSprite;
  // Potion paths whose load has started, with the callbacks that wait for it.
  static inline std::map<std::string, std::vector<SpriteCallback>> PositionSpritePath;

  static inline engine::Ref<engine::Asset> _uiGrayScaleMaterial;

 private:
  static void LoadTableAsync(SpriteTable& table, const std::vector<std::string>& addresses);
  static void ReleaseTable(SpriteTable& table);
  static void LoadTableSync(SpriteTable& table, const std::vector<std::string>& addresses);
  // Raised by every Clean so that late completions for a dropped table are
  // discarded even when a new table was made meanwhile.
  static inline std::map<const SpriteTable*, int> generation_;
};
