#include "features/dungeons/boss/UIBossBattleListItem.h"

#include <memory>
#include <optional>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {

void Shown(engine::Image* image, bool shown) {
  if (image) image->sceneObject()->SetActive(shown);
}

}  // namespace

UIBossBattleListItem* UIBossBattleListItem::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {300, 40}, {0, 0});
  auto* row = object->AddComponent<UIBossBattleListItem>();
  engine::Transform* t = object->transform();
  row->button = UiParts::Button(t, "button", {300, 40}, {0, 0}, UITheme::kNavyPanel);
  row->selectedFrame = UiParts::Rect(t, "selectedFrame", {300, 40}, {0, 0});
  row->orderText = UiParts::RichLabel(t, "orderText", {30, 30}, {-132, 0}, 16);
  row->bossImage = UiParts::Panel(t, "bossImage", {24, 24}, {-132, 0}, UITheme::kNavyPanel);
  row->nameText = UiParts::RichLabel(t, "nameText", {180, 20}, {-10, 9}, 14);
  engine::SceneObject* hp = UiParts::Rect(t, "hpPanel", {180, 8}, {-10, -10});
  row->hpPanel = hp;
  row->hpBgImage = UiParts::Panel(hp->transform(), "hpBgImage", {180, 8}, {0, 0}, UITheme::kNavyPanel);
  row->hpFillImage = UiParts::Panel(hp->transform(), "hpFillImage", {180, 8}, {0, 0}, UITheme::kNavyPanel);
  row->hpFillImage->SetType(engine::Image::Type::Filled);
  row->hpFillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
  row->attributeImage = UiParts::Panel(t, "attributeImage", {24, 24}, {104, 0}, UITheme::kNavyPanel);
  row->weaponImage = UiParts::Panel(t, "weaponImage", {24, 24}, {132, 0}, UITheme::kNavyPanel);
  return row;
}

void UIBossBattleListItem::Awake() {
  if (engine::Button* b = button.Get()) {
    engine::Ref<UIBossBattleListItem> self(this);
    b->onClick.Add([self] {
      UIBossBattleListItem* row = self.Get();
      if (row && row->_onClickListener) row->_onClickListener(row);
    });
  }
  SetSelectedFrame(false);
}

// A weapon icon still on its way is not waited for by a row that has gone.
void UIBossBattleListItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

void UIBossBattleListItem::SetData(int index, std::int64_t actorId) {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> info = actors.GetActor(actorId);
  const std::optional<MirelActorVitals> vitals = actors.ActorVitals(actorId);
  const GameActorData::Ptr row = info ? GameActorData::Find(info->gameActorDataKey) : nullptr;
  if (!row || !vitals) return;
  const std::string type = row->type.str();
  if (engine::SceneObject* hp = hpPanel.Get()) hp->SetActive(type != "npc" && type != "waypoint");
  _Index = index;
  if (orderText) orderText->SetText(std::to_string(index));
  SetHp(vitals->curHp, vitals->maxHp);
  _instanceId = actorId;

  const bool player = info->actorTypeValue == kPlayerActorType;
  if (player) {
    SetName(MirelHelper::GetDimensionName(vitals->dimension), vitals->level, vitals->displayName);
  } else {
    const std::string key = row->NameKey();
    SetName("", vitals->level, StringsFace::Text(key));
  }
  // The name takes the colour the actor's head plate gives a target (friend, party, foe).
  if (engine::RichTextLabel* label = nameText.Get()) {
    if (!_ownNameColor) _ownNameColor = label->color();
    label->SetColor(ActorPresentationFace::Get().TargetNickNameColor(actorId).value_or(*_ownNameColor));
  }
  if (player) {
    Shown(bossImage.Get(), false);
    SetWeaponType(vitals->weaponItemKey);
    if (engine::Image* attr = attributeImage.Get()) {
      attr->SetSprite(MirelIconCache::GetAttributePartySlotSprite(vitals->attackerOpposition));
      Shown(attr, true);
    }
  } else if (vitals->npcSearchListTab == "mob") {
    Shown(bossImage.Get(), vitals->npcBossOn);
    if (vitals->npcBossOn && orderText) orderText->SetText("");
    SetWeaponType(vitals->weaponItemKey);
    if (engine::Image* attr = attributeImage.Get()) {
      const std::string attribute = row->Attribute.str();
      attr->SetSprite(MirelIconCache::GetAttributePartySlotSprite(&attribute));
      Shown(attr, true);
    }
  } else {
    Shown(weaponImage.Get(), false);
    Shown(attributeImage.Get(), false);
    Shown(bossImage.Get(), false);
  }
}

// Names come from players: they are shown as plain text inside the markup.
void UIBossBattleListItem::SetName(const std::string& prefix, int level, const std::string& name) {
  engine::RichTextLabel* label = nameText.Get();
  if (!label) return;
  const std::string shown = UIRichText::Escape(name);
  label->SetText(prefix.empty() ? UiParts::Format("[Lv.{0}]{1}", {level, shown})
                                : UiParts::Format("{0} [Lv.{1}]{2}", {UIRichText::Escape(prefix), level, shown}));
}

void UIBossBattleListItem::SetHp(std::int64_t curHp, std::int64_t maxHp) {
  if (engine::Image* fill = hpFillImage.Get()) {
    fill->SetFillAmount(maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.0f);
  }
}

void UIBossBattleListItem::SetSelectedFrame(bool show) {
  if (engine::SceneObject* frame = selectedFrame.Get()) frame->SetActive(show);
}

void UIBossBattleListItem::SetWeaponType(int weaponItemKey) {
  const std::shared_ptr<const GameItemData> weapon = weaponItemKey != 0 ? GameItemData::Find(weaponItemKey) : nullptr;
  _weaponIcon = weapon && !weapon->itemTypeIcon.str().empty() ? weapon->itemTypeIcon.str() : std::string(kFistIcon);
  if (engine::Image* image = weaponImage.Get()) image->SetSprite(nullptr);
  engine::Ref<engine::Image> target = weaponImage;
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), _weaponIcon, [target](engine::Sprite* sprite) {
    engine::Image* image = target.Get();
    if (!image) return;
    image->SetSprite(sprite);
    image->sceneObject()->SetActive(true);
  });
}
