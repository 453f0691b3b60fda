/*
 * Fills and resets the description of a model to preview. The SetItemKeys forms and Clear keep the
 * key list and the colour list at the same length, so that an index means the same item in both.
 * SetActor takes everything but the finish callback from an actor's look.
 */
#include "ui/widgets/modelview/UIActorModelViewContext.h"

#include "data/rows/GameActorData.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"

UIActorModelViewContext& UIActorModelViewContext::SetItemKeys(const std::vector<int>& itemKeys) {
  return SetItemKeys(itemKeys, {});
}

UIActorModelViewContext& UIActorModelViewContext::SetItemKeys(const std::vector<int>& itemKeys,
                                                              const std::vector<ItemColors>& colors) {
  _itemKeys = itemKeys;
  // Sized by the keys: three keys with one colour entry give that entry and two empty ones, and
  // surplus colours are dropped.
  _itemColors.assign(itemKeys.size(), ItemColors{});
  for (std::size_t i = 0; i < itemKeys.size() && i < colors.size(); ++i) _itemColors[i] = colors[i];
  return *this;
}

UIActorModelViewContext& UIActorModelViewContext::SetItemKeys(
    const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& invenItems) {
  _itemKeys.clear();
  _itemColors.clear();
  for (const std::shared_ptr<KVNFCopyClass::InvenItem>& item : invenItems) {
    // An empty item is left out of both lists, which keeps the later entries paired.
    if (!item) continue;
    _itemKeys.push_back(item->Key());
    const auto& colors = item->record().item().color();
    _itemColors.emplace_back(colors.begin(), colors.end());
  }
  return *this;
}

bool UIActorModelViewContext::SetActor(std::int64_t actorId) {
  std::optional<MirelDummyActor> look = ActorsFace::Get().ActorLook(actorId);
  if (!look) return false;
  SetItemKeys(look->itemKeys, look->equipColors);
  ActorData = GameActorData::Find(look->actorDataKey);
  // The row's model comes first; the look's own path is used only when no row is found.
  ModelTemplate = ActorData ? ActorData->GetModel() : look->modelPath;
  HairColor = look->hair;
  SkinColor = look->skin;
  EyeColor = look->eye;
  WeaponEnchantLv = look->enchantLevel;
  return true;
}

void UIActorModelViewContext::Clear() {
  _itemKeys.clear();
  _itemColors.clear();
  ActorData = nullptr;
  ModelTemplate.clear();
  OnFinishLoad = nullptr;
  HairColor = SkinColor = EyeColor = engine::Color(1, 1, 1, 1);
  WeaponEnchantLv = 0;
}
