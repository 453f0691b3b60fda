/*
 * Chooses the costumes of a batch fusion in two steps. Eligible() filters the inventory list and
 * keeps its order; Plan() groups what is left by rarity and type, cuts the groups into triples and
 * adds up their cost against the player's balance. Plan() does not repeat the filter, so it
 * expects a list without null items.
 */
#include "features/enchant/fusion/FusionCostumeBatch.h"

#include <map>
#include <string>

#include "data/rows/GameFusionData.h"
#include "data/rows/GameItemData.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "services/ItemsFace.h"

namespace {

std::string TypeOf(const KVNF::InvenItem& item) {
  std::shared_ptr<const GameItemData> row = GameItemData::Find(item.item().key());
  return row ? row->itemtype.str() : std::string();
}

}  // namespace

std::vector<FusionCostumeBatch::Item> FusionCostumeBatch::Eligible(const std::vector<Item>& costumes) {
  std::vector<Item> out;
  for (const Item& item : costumes) {
    if (!item || item->owner_actorkey() != 0) continue;
    // A worn costume is never given up, whatever its slot.
    if (item->equipped()) continue;
    // A rarity below kNormal would pass here, but Plan() matches kNormal and kMagic exactly and
    // leaves it out.
    if (KVNFCopyImplement::GetRarity(*item) > kMagic) continue;
    if (DEZExtensions::GetLockState(*item) != 0) continue;
    out.push_back(item);
  }
  return out;
}

FusionCostumeBatch FusionCostumeBatch::Plan(const std::vector<Item>& eligible) {
  FusionCostumeBatch batch;
  std::int64_t total = 0;
  for (int rarity : {kNormal, kMagic}) {
    std::map<std::string, std::vector<Item>> groups;  // ascending by type text
    for (const Item& item : eligible) {
      if (KVNFCopyImplement::GetRarity(*item) == rarity) groups[TypeOf(*item)].push_back(item);
    }
    int& counter = rarity == kNormal ? batch.normalCount : batch.magicCount;
    for (const auto& [type, items] : groups) {
      // Only full triples are taken: of 7 items, those at 0 to 5 are tried and the last one stays.
      for (std::size_t i = 0; i + 3 <= items.size(); i += 3) {
        std::shared_ptr<GameFusionData> row;
        if (!GameFusionData::TryGet(NullableString(std::to_string(items[i]->item().key())), row)) continue;
        // A refused triple's cost stays in the running total.
        total += row->itemCount;
        // With a balance of 150 and a cost of 100, the first triple passes and the second, at 200,
        // ends this type's group; the next group still gets its turn.
        if (ItemsFace::Get().GetHaveInvenItemCount(row->requiredItemkey) < total) {
          batch.leak = true;
          break;
        }
        for (std::size_t k = i; k < i + 3; ++k) batch.ids.push_back(items[k]->item().id());
        counter += 3;
      }
    }
  }
  return batch;
}
