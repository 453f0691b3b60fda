/*
 * Serves sprites from two places: a fixed set held here under their paths, and the inventory icon
 * cache for paths not found here. Initialized fills the fixed set; until it has run, TryGet finds
 * nothing here and hands each request on. The map and the flag are static and take no lock, so
 * calls must not overlap across threads.
 */
#include "assets/MirelSpriteCache.h"

#include "assets/InventoryIconCache.h"
#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"

// The views point at string literals, so they stay valid for the whole run. kCount must match the
// list: one entry too many does not compile, while one too few leaves an empty view at the end
// that Initialized would try to load.
const std::array<std::string_view, MirelSpriteCache::kCount>& MirelSpriteCache::Paths() {
  static const std::array<std::string_view, kCount> paths = {
      "UI/Mirel2/Inventory/inventory_slot_star_icon.png",
      "UI/Mirel2/Inventory/qb_inventory_slot_new.png",
      "UI/Mirel2/Inventory/qb_inventory_slot_up_icon.png",
      "UI/Mirel2/Inventory/qb_inventory_slot_down_icon.png",
      "UI/Mirel2/Inventory/qb_inventory_slot_disable.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_01.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_06.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_02.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_07.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_03.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_04.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_05.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_08.png",
      "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_09.png",
      "UI/Mirel2/Inventory/qb_inventory_weapon.png",
      "UI/Mirel2/Inventory/qb_inventory_armor.png",
      "UI/Mirel2/Inventory/qb_inventory_accessory.png",
      "UI/Mirel2/Inventory/qb_inventory_orb.png",
      "UI/Mirel2/Inventory/qb_inventory_rawmaterial.png",
      "UI/Mirel2/Inventory/qb_inventory_contentsMaterial.png",
      "UI/Mirel2/Inventory/qb_inventory_land.png",
      "UI/Mirel2/Inventory/qb_inventory_house.png",
      "UI/Mirel2/Inventory/qb_inventory_furniture.png",
      "UI/Mirel2/Inventory/qb_inventory_landscape.png",
      "UI/Mirel2/Inventory/ingame_gage_icon_01.png",
      "UI/Mirel2/Inventory/ingame_weapon_sword_icon.png",
      "UI/Mirel2/Inventory/ingame_weapon_wand_icon.png",
      "UI/Mirel2/Inventory/ingame_weapon_crystalball_icon.png",
      "UI/Mirel2/Inventory/ingame_weapon_bow_icon.png",
      "UI/Mirel/Item_Icon/goods/i_iGM_exp.png",
      "UI/Mirel/Item_Icon/goods/i_iGM_go.png",
      "UI/Mirel/Item_Icon/goods/i_iGM_ma.png",
      "UI/Mirel2/Inventory/ingame_accessory_neck_icon.png",
      "UI/Mirel2/Inventory/ingame_accessory_ring_icon.png",
      "UI/Mirel2/Inventory/ingame_armor_body_icon.png",
      "UI/Mirel2/Inventory/ingame_armor_cape_icon.png",
      "UI/Mirel2/Inventory/ingame_armor_head_icon.png",
      "UI/Mirel2/Inventory/ingame_armor_leg_icon.png",
      "UI/Mirel2/Inventory/ingame_armor_shield_icon.png",
  };
  return paths;
}

void MirelSpriteCache::Initialized() {
  if (_isInitialized) return;
  for (std::string_view path : Paths()) {
    // A path that fails to load gets no entry, so TryGet passes it on to the icon cache.
    if (auto* sprite = MirelAddressables::LoadAsset<engine::Sprite>(path)) _cacheSprites[std::string(path)] = sprite;
  }
  // Set even when some loads failed, so a second call does not try them again; Reset allows
  // another pass.
  _isInitialized = true;
}

bool MirelSpriteCache::TryGet(std::string_view path, engine::Sprite*& sprite) {
  // The entry must exist and its Ref must still hold a sprite; otherwise sprite is left untouched
  // here and the icon cache decides.
  if (auto it = _cacheSprites.find(std::string(path)); it != _cacheSprites.end() && it->second) {
    sprite = it->second.Get();
    return true;
  }
  return InventoryIconCache::TryGetCache(path, sprite);
}

bool MirelSpriteCache::ReleaseCache(std::string_view path) {
  if (_cacheSprites.count(std::string(path))) return false;
  return InventoryIconCache::ReleaseCache(path);
}

void MirelSpriteCache::Reset() {
  _cacheSprites.clear();
  _isInitialized = false;
}
