/*
 * Fills one recycled list row with either a servant to revive or a servant to make, and sends the
 * matching request when the confirm button is clicked. Both SetData overloads raise _fill, store
 * the servant's key, write the texts, start the icon loads and pass SetConfirm the click action
 * that fits what the player holds. A click leads to Revive or Make, which send through Main and
 * handle the reply in a callback. Loads and clicks can arrive after the row was refilled or
 * destroyed, so they go through engine::Ref, and icon loads also compare _fill.
 */
#include "features/servants/ui/summon/UISummonStoneListItem.h"

#include <array>
#include <memory>
#include <utility>

#include "assets/MirelAddressables.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSmQuestContents.h"
#include "data/rows/GameSmReviveData.h"
#include "data/rows/GameSmStoneData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/slots/UIServantItem.h"
#include "net/connector/records/servant.pb.h"
#include "services/CollectionsFace.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIRichText.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

using Data::Servant::DataInformation;
using Data::Servant::Main;

namespace {

constexpr const char* kQuestContents = "smstone_get";
constexpr int kCompareKeyInt = 1;
constexpr int kReviveFromStoneList = 0;

// Element icon, no grade frames, the rarity back.
void FillSlot(UIServantItem* slot, const GameActorData* row) {
  if (!slot) return;
  // A row reused for a servant without actor data has to hide the slot, or the servant shown
  // before would stay in it.
  slot->sceneObject()->SetActive(row != nullptr);
  if (row) slot->SetByActorData(row, true, false, true);
}

}  // namespace

UISummonStoneListItem* UISummonStoneListItem::BuildTemplate(engine::SceneObject& root) {
  // Laid out here, so that the rows the list makes share the template's look.
  using engine::RectLayout;
  RectLayout::At({0.5f, 1}, {0, 0}, {760, 110}).Place(&root);
  UITheme::Paint(root, UITheme::kCard);
  auto* row = root.AddComponent<UISummonStoneListItem>();
  row->_servantItem = UIServantItem::BuildTemplate(
      *RectLayout::At({0, 0.5f}, {10, 0}, {90, 90}).Place(UiParts::Rect(root.transform(), "UIServantItem")));
  // The shift of 110 and the width change of -110 cancel out at the right edge: the name starts
  // clear of the slot, which spans 10 to 100, and still ends at 62 percent of the row's width.
  row->_nameText = RectLayout{{0, 0.5f}, {0.62f, 1}, {0, 0.5f}, {110, 0}, {-110, 0}, std::nullopt}.Place(
      UITheme::Typed(UiParts::MarkupLabel(root.transform(), "NameText")));
  row->_stoneIcon = RectLayout::At({0, 0}, {110, 12}, {32, 32})
                        .Place(UiParts::Rect(root.transform(), "StoneIcon")->AddComponent<engine::Image>());
  row->_stoneValueText = RectLayout{{0, 0}, {0.62f, 0.5f}, {0, 0.5f}, {150, 0}, {-150, 0}, std::nullopt}.Place(
      UITheme::Typed(UiParts::MarkupLabel(root.transform(), "StoneValueText")));
  row->_infoButton = RectLayout::At({0.62f, 0.5f}, {0, 0}, {44, 44}).Place(
      UITheme::Captioned(UiParts::Button(root.transform(), "InfoButton", UITheme::kButton)));
  RectLayout::Fill(0).Place(UiParts::CaptionOf(row->_infoButton.Get()));
  UiParts::SetText(UiParts::CaptionOf(row->_infoButton.Get()), "?");
  engine::SceneObject* price =
      RectLayout::At({1, 0.5f}, {-10, 0}, {170, 80}).Place(UiParts::Rect(root.transform(), "PriceObject"));
  row->_priceObject = price;
  row->_confirmButton = RectLayout::Fill(0).Place(UITheme::Captioned(UiParts::Button(price->transform(), "ConfirmButton", UITheme::kButton)));
  engine::SceneObject* confirm = row->_confirmButton->sceneObject();
  RectLayout::Fill(0).Place(UiParts::CaptionOf(row->_confirmButton.Get()));
  row->_priceIcon = RectLayout::At({0, 0.5f}, {12, 0}, {32, 32})
                        .Place(UiParts::Rect(confirm->transform(), "PriceIcon")->AddComponent<engine::Image>());
  // Around a centred pivot, 50 narrower and 20 to the right gives an inset of 45 on the left and 5
  // on the right, so the text starts just past the icon, which ends at 12 + 32 = 44. Changing the
  // icon's size or offset means changing these two numbers as well.
  row->_priceText = RectLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {20, 0}, {-50, 0}, std::nullopt}.Place(
      UITheme::Typed(UiParts::MarkupLabel(confirm->transform(), "PriceText")));
  engine::Ref<UISummonStoneListItem> self(row);
  // Added once for the row's lifetime, unlike the confirm listener, which SetConfirm replaces.
  // This works because OnClickBookButton reads _actorKey at the click and so follows whatever
  // servant the row holds by then.
  EngineEventExtensions::AddListener(row->_infoButton.Get(), [self] {
    if (UISummonStoneListItem* r = self.Get()) r->OnClickBookButton();
  }, UISoundType::ButtonClick);
  return row;
}

// Icon and portrait loads are filed under this object's instance ID; the loader is told here that
// the object is going away.
void UISummonStoneListItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

void UISummonStoneListItem::LoadIcon(engine::Image* image, const std::string& path) {
  if (!image) return;
  // Hiding comes before the path check, so that an empty path also clears away the picture of an
  // earlier fill.
  image->sceneObject()->SetActive(false);
  if (path.empty()) return;
  // The number is copied at the request. SetData must therefore raise _fill before it calls
  // LoadIcon, or the new request would carry the old number.
  const int fill = _fill;
  engine::Ref<UISummonStoneListItem> self(this);
  engine::Ref<engine::Image> target(image);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(), path,
                                                    [self, target, fill](engine::Sprite* sprite) {
                                                      // Drops late pictures. If fill 3 asks for an icon
                                                      // and the row is reused as fill 4 before it loads, 4
                                                      // differs from 3 and the sprite is ignored,
                                                      // whichever of the two loads finishes first. A
                                                      // failed load gives no sprite and leaves the image
                                                      // hidden.
                                                      if (!self || self->_fill != fill || !target || !sprite) return;
                                                      target->SetSprite(sprite);
                                                      target->sceneObject()->SetActive(true);
                                                    });
}

void UISummonStoneListItem::OnClickBookButton() {
  // Zero is the key of a row that has not been filled yet, which has no servant to open a page
  // for.
  if (_actorKey == 0) return;
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = Shortcut::Popup::UIPopupOpen::Get();
  CollectionsFace::Get().AddPictorialServantSection(node.get(), _actorKey, -1, -1);
  node->Execute();
}

// Answers with the actor key for compare type 1 and with -1 for other types; the tag plays no part
// in the result.
TutorialDynamicValue UISummonStoneListItem::GetTutorialDynamicItemValue(int compareType, const std::string& /*tag*/) {
  return compareType == kCompareKeyInt ? _actorKey : -1;
}

int UISummonStoneListItem::GetStonePieceKey() const {
  const auto stone = GameSmStoneData::FindByActorKey(_actorKey);
  // Zero stands for a servant without a stone row, so callers must not take it for an item key.
  return stone ? stone->stonePieceKey : 0;
}

// Works from the key passed in, not from the row's own servant, and does not compare _fill: a
// refill does not cancel the request, so a caller that reuses rows has to check for itself that
// the sprite is still wanted. When the data rows are missing, onLoad is not called at all.
void UISummonStoneListItem::GetSmStonePortraitAsync(int actorKey, std::function<void(engine::Sprite*)> onLoad) {
  const auto stone = GameSmStoneData::FindByActorKey(actorKey);
  const auto item = stone ? GameItemData::Find(stone->key) : nullptr;
  if (!item || !onLoad) return;
  engine::Ref<UISummonStoneListItem> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(),
                                                    ResourcePathExtensions::GetItemIconPath(*item),
                                                    [self, onLoad = std::move(onLoad)](engine::Sprite* sprite) {
                                                      // The sprite is passed on unchecked, so onLoad has
                                                      // to cope with null.
                                                      if (self) onLoad(sprite);
                                                    });
}

std::shared_ptr<GameSmQuestContents> UISummonStoneListItem::GetQuestContents(const std::string& contentsType) {
  for (const std::string& quest : QuestsFace::Get().GetAcceptedQuestIds()) {
    // The search stops at the first match. If two accepted quests have a row of this type, the
    // later one stays hidden until the first is no longer accepted.
    if (auto row = GameSmQuestContents::Find(NullableString(quest), NullableString(contentsType))) return row;
  }
  return nullptr;
}

void UISummonStoneListItem::SetConfirm(bool interactable, std::function<void()> action) {
  engine::Button* confirm = _confirmButton.Get();
  if (!confirm) return;
  confirm->SetInteractable(interactable);
  // Listeners add up, so the one from the previous fill has to go first; otherwise one click on a
  // reused row would also act for the servant it showed before. With a null action the button ends
  // up with no listener.
  confirm->onClick.Clear();
  if (action) EngineEventExtensions::AddListener(confirm, std::move(action), UISoundType::ButtonClick);
}

// ---- revive rows ----

void UISummonStoneListItem::SetData(const std::shared_ptr<DataInformation>& servant) {
  if (!servant) return;
  // The row's own copy: another row's binding cannot change it.
  const auto revive = GameSmReviveData::Find(servant->Level);
  if (!revive) return;
  ++_fill;
  _monster = servant;
  _actorKey = servant->ActorKey;
  // Registered again on each fill, after _actorKey is set, so that a value asked for during the
  // call already belongs to the new servant.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _confirmButton ? _confirmButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  UiParts::SetText(UiParts::WithoutMarkup(_nameText.Get()), servant->ViewName());
  FillSlot(_servantItem.Get(), servant->ActorData());
  UiParts::Show(_infoButton.Get(), false);
  if (engine::SceneObject* price = _priceObject.Get()) price->SetActive(false);
  const int priceItem = revive->itemkey;
  // The price is found in two steps: the servant's level picked the revive row, and its rank now
  // picks the amount within that row.
  const std::int64_t price = GameSmReviveData::GetValueByRank(*revive, servant->Rank);
  // Held amounts are compared whole: large holdings do not wrap.
  const bool covered = MirelPlayer::GetHaveCommonItem(priceItem) >= price;
  // Holding exactly the price counts as covered. With a price of 800, a player holding 800 sees
  // plain text and a usable button, while one holding 799 sees the price in red and a disabled
  // button.
  UiParts::SetText(_priceText.Get(), CompositeFormat::Format(covered ? "{0}" : "<color=#BE4545>{0}</color>", {price}));
  engine::Ref<UISummonStoneListItem> self(this);
  const std::string name = servant->ViewName();
  SetConfirm(covered, [self, priceItem, price, name] {
    if (UISummonStoneListItem* row = self.Get()) row->Revive(priceItem, price, name);
  });
  const auto priceRow = GameItemData::Find(priceItem);
  LoadIcon(_priceIcon.Get(), priceRow ? ResourcePathExtensions::GetItemIconPath(*priceRow) : std::string());
}

void UISummonStoneListItem::Revive(int priceItem, std::int64_t price, const std::string& name) {
  // The button was enabled from the holdings at fill time, and these may have been spent since,
  // for instance on another row; the check is therefore repeated before anything is sent.
  if (MirelPlayer::GetHaveCommonItem(priceItem) < price) {
    UIFrameworkFace::Get().OpenTextPopupWindow("pocket_UI_smstone_nogold");
    return;
  }
  // _actorKey still names the servant that was clicked, because a fill that changes it also
  // replaces the confirm listener in the same call.
  const std::array<std::int32_t, 1> keys{_actorKey};
  // The name may be the player's nickname: never markup.
  const std::string shown = UIRichText::Escape(name);
  // The callback holds only the escaped name and nothing of the row, so the message appears
  // correctly even if the row has been reused or destroyed when the reply comes.
  Main::SendRevive(kReviveFromStoneList, [shown](const KVNF::sc_status_change_summoned_monster_res& reply) {
    const char* key = reply.result() == 0 ? "smUI_revive_msg01" : "smUI_revive_msg02";
    HudFace::Get().ShowLeftMessage(CompositeFormat::Format(StringsFace::Text(key), {shown}), 0, 0);
  }, keys);
}

// ---- make rows ----

void UISummonStoneListItem::SetData(const std::shared_ptr<DataInformation>& servant, MadeCallback made) {
  if (!servant) return;
  ++_fill;
  _actorKey = servant->ActorKey;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _confirmButton ? _confirmButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  const auto stone = GameSmStoneData::FindByActorKey(_actorKey);
  const GameActorData* actor = servant->ActorData();
  // Reset to null when there is no stone row, so that ItemData does not keep the item of an
  // earlier servant.
  ItemData = stone ? GameItemData::Find(stone->stonePieceKey) : nullptr;
  UiParts::SetText(_nameText.Get(), actor ? StringsFace::Text(actor->NameKey()) : std::string());
  UiParts::Show(_infoButton.Get(), true);
  if (engine::SceneObject* price = _priceObject.Get()) price->SetActive(true);
  FillSlot(_servantItem.Get(), actor);
  LoadIcon(_stoneIcon.Get(), ItemData ? ResourcePathExtensions::GetItemTypeIconPath(*ItemData) : std::string());
  const auto priceRow = stone ? GameItemData::Find(stone->smSummonItem) : nullptr;
  LoadIcon(_priceIcon.Get(), priceRow ? ResourcePathExtensions::GetItemIconPath(*priceRow) : std::string());
  if (!stone) {
    // Without its stone row the servant cannot be made here.
    UiParts::SetText(_stoneValueText.Get(), "");
    UiParts::SetText(_priceText.Get(), "");
    SetConfirm(false, nullptr);
    return;
  }
  // What a click sends is copied now, not read from the shared rows later.
  const int madeKey = stone->actorKey;
  const int priceItem = stone->smSummonItem;
  const std::int64_t held = MirelPlayer::GetHaveCommonItem(priceItem);
  const auto quest = GetQuestContents(kQuestContents);
  // Only the first matching quest is looked at. If it asks for a different servant, this row falls
  // through to the ordinary price.
  if (quest && quest->actorKey == _actorKey) {
    const std::int64_t questPrice = quest->smRequireValue;
    UiParts::SetText(_stoneValueText.Get(), CompositeFormat::Format(StringsFace::Text("smUI_create_stone_text03"),
                                                                    {servant->OwndSommonStone, 0}));
    // A quest price of 0 shows the free label, and at the click no holding of zero or more is
    // below it, so the request goes out.
    UiParts::SetText(_priceText.Get(), questPrice == 0 ? StringsFace::Text("popUp_btn_free")
                                                       : CompositeFormat::Format("{0}", {questPrice}));
    engine::Ref<UISummonStoneListItem> self(this);
    // Enabled whatever the player holds: a shortage of the price item is reported at the click,
    // through the message key given here. The pieces are not compared on this path, and the text
    // shows 0 as the number needed.
    SetConfirm(true, [self, madeKey, priceItem, questPrice, made] {
      if (UISummonStoneListItem* row = self.Get()) row->Make(madeKey, priceItem, questPrice, made, "smUI_create_msg01");
    });
    return;
  }
  const std::int64_t price = stone->smSummonItemValue;
  const std::vector<CompositeFormat::Arg> pieces{servant->OwndSommonStone, servant->SummonableStoneAmount};
  // Both conditions must hold, and equal amounts are enough. With 50 of 50 pieces but 900 held
  // against a price of 1000, the row is refused just as it is with 30 of 50 pieces and plenty
  // held.
  if (servant->OwndSommonStone < servant->SummonableStoneAmount || held < price) {
    UiParts::SetText(_stoneValueText.Get(),
                     CompositeFormat::Format(StringsFace::Text("smUI_create_stone_text02"), pieces));
    UiParts::SetText(_priceText.Get(), CompositeFormat::Format("<color=#e9877a>{0}</color>", {price}));
    SetConfirm(false, nullptr);
    return;
  }
  UiParts::SetText(_stoneValueText.Get(),
                   CompositeFormat::Format(StringsFace::Text("smUI_create_stone_text01"), pieces));
  UiParts::SetText(_priceText.Get(), CompositeFormat::Format("{0}", {price}));
  engine::Ref<UISummonStoneListItem> self(this);
  SetConfirm(true, [self, madeKey, priceItem, price, made] {
    // The empty key tells Make to skip its price check.
    if (UISummonStoneListItem* row = self.Get()) row->Make(madeKey, priceItem, price, made, "");
  });
}

void UISummonStoneListItem::Make(int actorKey, int priceItem, std::int64_t price, const MadeCallback& made,
                                 const std::string& failKey) {
  // A quest price is checked again at the click; the ordinary price was
  // checked when the button became usable.
  if (!failKey.empty() && MirelPlayer::GetHaveCommonItem(priceItem) < price) {
    UIFrameworkFace::Get().OpenTextPopupWindow(failKey);
    return;
  }
  // The callback keeps its own copy of made, since the reply comes after this call has returned.
  // Only result 0 runs it; other results end here without a message.
  Main::SendPurchase(actorKey, [actorKey, made](const KVNF::sc_purchase_summoned_monster_res& reply) {
    if (reply.result() == 0 && made) made(actorKey);
  });
}
