#include "features/servants/ui/summon/UISummonRewardItem.h"

#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/ui/ServantUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ClientCoreFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"

namespace {

constexpr float kSwitchDelay = 1.0f;

engine::Text* ChildText(engine::SceneObject& parent, const char* name) {
  engine::Transform* child = parent.transform()->Find(name);
  return child ? child->sceneObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

UISummonRewardItem* UISummonRewardItem::Build(engine::SceneObject& cell, float width, float height) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&cell)) frame->SetSizeDelta({width, height});
  auto* item = cell.AddComponent<UISummonRewardItem>();
  item->_animator = cell.AddComponent<engine::Animator>();
  item->_invenItem = ServantUiParts::Part(cell, "UIInvenItem");
  engine::SceneObject* servant = ServantUiParts::Part(cell, "UIServantItem");
  BuildServantSlot(*servant);
  item->_servantItem = servant;
  item->_servantStoneItem = ServantUiParts::Part(cell, "UIServantStoneInvenItem");
  engine::Ref<UISummonRewardItem> self(item);
  if (engine::Button* button = servant->GetComponent<engine::Button>()) {
    button->onClick.Add([self] {
      UISummonRewardItem* cell = self.Get();
      if (cell && cell->_onClickServant && cell->_servantActorKey != 0) cell->_onClickServant(cell->_servantActorKey);
    });
  }
  return item;
}

void UISummonRewardItem::BuildServantSlot(engine::SceneObject& slot) {
  ServantUiParts::Paint(slot, ServantUiParts::Face::Card);
  slot.AddComponent<engine::Button>();
  ServantUiParts::Part(slot, "AttributeImage")->AddComponent<engine::Image>();
  ServantUiParts::Label(slot, "NameText");
  ServantUiParts::Label(slot, "RarityText");
}

void UISummonRewardItem::FillServantSlot(engine::SceneObject& slot, const GameActorData& row) {
  ServantUiParts::SetText(ChildText(slot, "NameText"), StringsFace::Text(row.stringKey.str() + "_name"));
  ServantUiParts::SetText(ChildText(slot, "RarityText"), StringsFace::Text(row.rarity.str()));
  if (engine::Transform* attribute = slot.transform()->Find("AttributeImage")) {
    engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(row.Attribute.str());
    if (auto* image = attribute->sceneObject()->GetComponent<engine::Image>(); image && sprite) image->SetSprite(sprite);
    attribute->sceneObject()->SetActive(sprite != nullptr);
  }
}

void UISummonRewardItem::SetItem(const KVNFCopyClass::InvenItem& item, ItemState state, int changedItemKey) {
  _state = state;
  _servantActorKey = 0;
  for (engine::SceneObject* part : {_invenItem.Get(), _servantItem.Get(), _servantStoneItem.Get()}) {
    if (part) part->SetActive(false);
  }
  engine::SceneObject* icon = _invenItem.Get();
  if (!icon) return;
  switch (state) {
    case ItemState::SummonPerfect:
      ShowServant(item.Key());
      break;
    case ItemState::StonePiece:
      icon->SetActive(true);
      ItemsFace::Get().SetInvenItemData(*icon, item, InvenItemIconPreset::ClearReward, false, false);
      ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
      break;
    case ItemState::ChangeStonePiece:
      // The stone slot's showing is the switch animation's.
      if (ShowServant(changedItemKey)) {
        if (engine::SceneObject* stone = _servantStoneItem.Get()) {
          ItemsFace::Get().SetInvenItemData(*stone, item, InvenItemIconPreset::ClearReward, false, false);
        }
      }
      break;
  }
}

bool UISummonRewardItem::ShowServant(int itemKey) {
  const auto itemRow = GameItemData::Find(itemKey);
  const auto actorRow = itemRow ? GameActorData::Find(itemRow->itemtypeValue01) : nullptr;
  engine::SceneObject* slot = _servantItem.Get();
  if (!actorRow || !slot) return false;
  slot->SetActive(true);
  FillServantSlot(*slot, *actorRow);
  _servantActorKey = actorRow->key;
  return true;
}

void UISummonRewardItem::PlayExchangeItem() {
  if (_switchRoutine.IsRunning()) StopRoutine(_switchRoutine);
  _switchRoutine = StartRoutine(PlaySwitch());
}

engine::Routine UISummonRewardItem::PlaySwitch() {
  co_await engine::Seconds(kSwitchDelay);
  if (_state != ItemState::ChangeStonePiece) co_return;
  if (engine::Animator* animator = _animator.Get()) {
    animator->SetEnabled(true);
    animator->Play(kSwitchState, 0, 0.0f);
  }
}

void UISummonRewardItem::OnDisable() {
  if (_switchRoutine.IsRunning()) StopRoutine(_switchRoutine);
}
