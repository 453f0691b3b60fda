/*
 * Shows a popup about one monster: portrait, race, level, grade, weapon type and the items it can
 * drop. The public Show fills the texts at once from the actor row and asks the field server for
 * the drops. The answer arrives through the network method table, is matched to its request by a
 * context id, and ends in OnDropInfoRes, which stores the items and rebuilds the grid. Clicking a
 * drop opens the shared item tooltip. Hide, reached by the close button or a press outside, runs
 * the caller's close callback once.
 */
#include "features/tooltips/monster/UIMonsterTooltipPanel.h"

#include <fmt/format.h>

#include <utility>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/tooltips/controls/ToolTipShortCut.h"
#include "features/tooltips/detail/TooltipTouch.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"
#include "ui/framework/ElementOutsideClick.h"

namespace {

// Sent as the kind of request and expected back as the answer's action; a different action is
// treated as no drops.
constexpr int kByMonster = 2;
// Name of the cell template; the grid is built and later filled under this same name, so both uses
// must agree.
constexpr const char* kDropCell = "acInvenItem";
constexpr float kCell = 88.0f;
constexpr float kCellSpacing = 8.0f;

}  // namespace

const MirelNetworkMethodTable<UIMonsterTooltipPanel>& UIMonsterTooltipPanel::NetworkMethods() {
  // Shared by all panels and built on first use. It lists the server message that AssignMethod
  // connects to an instance.
  static const MirelNetworkMethodTable<UIMonsterTooltipPanel> table = {
      MIREL_NETWORK_METHOD(UIMonsterTooltipPanel, On_sc_drop_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UIMonsterTooltipPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Kept inactive while the children are made, because Awake reads TextTitle and ButtonClose and
  // must not run before they are set. The former state is restored at the end.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1920, 1080});
  auto* panel = root.AddComponent<UIMonsterTooltipPanel>();
  engine::SceneObject* popup = UiParts::Rect(root.transform(), "PanelPopup", {620, 640});
  popup->AddComponent<engine::Image>()->SetColor({0.09f, 0.1f, 0.13f, 0.96f});
  panel->PanelPopup = engine::RectTransform::Of(popup);
  engine::Transform* t = popup->transform();
  panel->TextTitle = UiParts::MarkupLabel(t, "TextTitle", {500, 44}, {0, 290});
  panel->ButtonClose = UiParts::ShadedButton(t, "ButtonClose", {44, 44}, {280, 290});
  panel->UIServantItem = UiParts::Rect(t, "UIServantItem", {120, 120}, {-220, 190});
  panel->TextName = UiParts::MarkupLabel(t, "TextName", {360, 40}, {60, 230});
  panel->TextLevel = UiParts::MarkupLabel(t, "TextLevel", {180, 34}, {-30, 190});
  panel->GradeTag = UiParts::Image(t, "GradeTag", {40, 34}, {80, 190});
  panel->TextGrade = UiParts::MarkupLabel(t, "TextGrade", {120, 34}, {160, 190});
  panel->acMonsterText = UiParts::MarkupLabel(t, "acMonsterText", {180, 34}, {-30, 150});
  panel->MonsterTypeIcon = UiParts::Image(t, "MonsterTypeIcon", {40, 40}, {80, 150});
  panel->StoryItemText = UiParts::MarkupLabel(t, "StoryItemText", {560, 34}, {0, 95});
  panel->TextDesc = UiParts::MarkupLabel(t, "TextDesc", {560, 110}, {0, 25});
  panel->DropItemText = UiParts::MarkupLabel(t, "DropItemText", {560, 34}, {0, -60});
  engine::SceneObject* drops = UiParts::Rect(t, "dropItemScrollView", {580, 200}, {0, -180});
  panel->dropItemScrollView = drops;
  panel->_dropGrid = RecyclingRows::Grid(
      *drops, kDropCell, [](engine::Transform* parent) { return UiParts::Rect(parent, kDropCell, {kCell, kCell}); },
      {kCell, kCell}, {kCellSpacing, kCellSpacing});
  // An empty marker outside the popup; its position is where the tooltip of a clicked drop opens.
  panel->itemToolTipRect = engine::RectTransform::Of(UiParts::Rect(root.transform(), "itemToolTipRect", {10, 10},
                                                                   {-500, 0}));
  root.SetActive(wasActive);
}

void UIMonsterTooltipPanel::Awake() {
  if (engine::Text* title = TextTitle.Get()) title->SetText(StringsFace::Text("invenUI_detailsInfo"));
  if (engine::Button* close = ButtonClose.Get()) {
    EngineEventExtensions::AddListener(close->onClick, [this] { Hide(); }, UISoundType::PopupClose);
  }
  // Paired with RemoveMethod in OnDestroy, so messages stop reaching a panel that is gone.
  MirelNetwork::AssignMethod(this);
  // Made hidden: Show opens it.
  sceneObject()->SetActive(false);
}

void UIMonsterTooltipPanel::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  MirelNetwork::RemoveMethod(this);
}

void UIMonsterTooltipPanel::Show(int actorKey, const std::string& monsterSuid, const std::string& levelRangeStr,
                                 bool /*isAttributeIcon*/, std::function<void()> onCloseEvent) {
  const GameActorData::Ptr actor = GameActorData::Find(actorKey);
  // An unknown actor changes nothing: a panel already open keeps its content and its close
  // callback.
  if (!actor) return;
  _onCloseEvent = std::move(onCloseEvent);
  // Opened before the drops are requested, since an answer is drawn only while the panel is shown.
  Show();
  DrawPortrait(actorKey);
  SendDropItemInfo(actorKey, monsterSuid);
  SetWeaponTypeIcon(actor->klass.str());
  UiParts::SetText(DropItemText, StringsFace::Text("pictorialUI_config_13"));
  UiParts::SetText(StoryItemText, StringsFace::Text("pictorialUI_config_14"));
  const std::string race = ServantsFace::Get().EthnicKey(actor->ethnic.str());
  // An actor without a known race blanks the label, so the race of the previous monster does not
  // stay.
  UiParts::SetText(acMonsterText, race.empty() ? std::string() : StringsFace::Text(race));
  UiParts::SetText(TextLevel, levelRangeStr);
  SetGradeTag(actor->grade);
  UiParts::SetText(TextGrade, MirelHelper::GetMonsterGradeStr(actor->grade));
  UiParts::SetText(TextName, StringsFace::Text(actor->NameKey()));
  if (!actor->actor_desc.str().empty()) UiParts::SetText(TextDesc, StringsFace::Text(actor->actor_desc.str()));
}

void UIMonsterTooltipPanel::DrawPortrait(int actorKey) {
  engine::SceneObject* slot = UIServantItem.Get();
  if (!slot) return;
  // The slot's widgets are built on the first portrait only; later calls just change the look.
  if (!portraitBuilt_) {
    portraitBuilt_ = true;
    ServantsFace::Get().BuildServantSlot(*slot);
  }
  ServantsFace::ServantSlotLook look;
  look.actorKey = actorKey;
  look.useAttribute = false;
  look.useOutLine = true;
  look.useRarityBackImage = false;
  look.labelShown = false;
  ServantsFace::Get().ShowServantSlotLook(*slot, look);
}

void UIMonsterTooltipPanel::SetGradeTag(int grade) {
  engine::Image* tag = GradeTag.Get();
  if (!tag) return;
  engine::Sprite* sprite = MirelIconCache::GetMonsterGradeSprite(grade);
  tag->SetSprite(sprite);
  // No bare image for a grade without a picture.
  tag->SetEnabled(sprite != nullptr);
}

// Moves the panel in front of its siblings and places only the popup, not the full-size root, at
// the target position.
void UIMonsterTooltipPanel::Show() {
  sceneObject()->SetActive(true);
  transform()->SetAsLastSibling();
  if (engine::RectTransform* popup = PanelPopup.Get()) popup->SetPosition(_targetPosition);
}

void UIMonsterTooltipPanel::Hide() {
  // The callback is taken out before it runs, so a second Hide, even one made from inside it,
  // cannot call it again. The panel is still active at that moment and is switched off afterwards,
  // whatever the callback did.
  if (auto callback = std::exchange(_onCloseEvent, nullptr)) callback();
  sceneObject()->SetActive(false);
}

// Looks at the panel's own flag only, so it stays true while a parent is hidden.
bool UIMonsterTooltipPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIMonsterTooltipPanel::SendDropItemInfo(int actorKey, const std::string& monsterSuid) {
  // Each answer must end this indicator: OnDropInfoRes does so for a living panel, and the
  // callback below does it when the panel is gone.
  UIFrameworkFace::Get().StartIndicator(true, true, true, 30.0f);
  const engine::Ref<UIMonsterTooltipPanel> self(this);
  // The returned id travels with the request, and the server's answer carries it back to find this
  // callback.
  const std::int64_t context = MirelNetowrkEventReceiver::Create<KVNF::sc_drop_info_res>(
      [self](const KVNF::sc_drop_info_res& res) {
        if (UIMonsterTooltipPanel* panel = self.Get()) {
          panel->OnDropInfoRes(res);
        } else {
          UIFrameworkFace::Get().StopIndicator();
        }
      },
      0);
  MirelNetworkFieldServer::SendDropInfo(kByMonster, actorKey, monsterSuid, 0, context);
}

void UIMonsterTooltipPanel::On_sc_drop_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                const KVNF::sc_drop_info_res& message) {
  // The id inside the message picks the waiting callback; the separate context argument is not
  // used.
  MirelNetowrkEventReceiver::ApplyEvent(message.context(), message);
}

void UIMonsterTooltipPanel::OnDropInfoRes(const KVNF::sc_drop_info_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  // Cleared before the action is checked, so drops of an earlier monster never remain under a new
  // one.
  _lstDropItem.clear();
  if (res.action() == kByMonster) {
    for (const KVNF::InvenItem& record : res.items()) {
      // Each record is copied into an object of its own, because the message belongs to the caller
      // while cells and tooltips keep using the items later.
      auto item = std::make_shared<KVNFCopyClass::InvenItem>();
      item->CopyEx(record);
      _lstDropItem.push_back(std::move(item));
    }
  }
  // Also after a refused answer: no cell stays over the emptied list.
  if (IsShow()) RebuildDropList();
}

// Drops the old picture at once, then loads one for each weapon row of the class. A class with no
// rows therefore ends with an empty icon.
void UIMonsterTooltipPanel::SetWeaponTypeIcon(const std::string& klass) {
  engine::Image* image = MonsterTypeIcon.Get();
  if (!image) return;
  // The loaded pictures are held until they are replaced.
  const auto replace = [](engine::Image& icon, engine::Sprite* sprite) {
    engine::Sprite* previous = icon.sprite();
    icon.SetSprite(sprite);
    // Comparing with the new sprite keeps the picture that was just set from being released.
    if (previous && previous != sprite) MirelAddressables::ReleaseAsset(previous);
  };
  replace(*image, nullptr);
  const engine::Ref<engine::Image> target(image);
  for (const auto& row : GameSkillWeaponType::FindAll(NullableString(klass))) {
    if (!row) continue;
    // The load may finish after the image is gone, so the callback holds a reference and gives the
    // sprite back if there is nowhere to put it.
    MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(), row->GetIconPath(),
                                                      [target, replace](engine::Sprite* sprite) {
                                                        if (engine::Image* icon = target.Get(); icon && sprite) {
                                                          replace(*icon, sprite);
                                                        } else if (sprite) {
                                                          MirelAddressables::ReleaseAsset(sprite);
                                                        }
                                                      });
  }
}

void UIMonsterTooltipPanel::RebuildDropList() {
  const engine::Ref<UIMonsterTooltipPanel> self(this);
  // Cells are recycled, so the callback runs again whenever a cell takes on another index; with 3
  // drops the valid indices are 0 to 2.
  RecyclingRows::Show(_dropGrid.Get(), kDropCell, static_cast<int>(_lstDropItem.size()),
                      [self](engine::RecyclingListItem* cell, int index) {
                        UIMonsterTooltipPanel* panel = self.Get();
                        if (!panel || !cell) return;
                        panel->OnUpdateDropListItem(index, *UIInvenItem::GetOrBuild(*cell->sceneObject()));
                      });
}

void UIMonsterTooltipPanel::OnUpdateDropListItem(int index, UIInvenItem& icon) {
  // A cell may still ask for an index from a longer, earlier list; such a request is ignored.
  if (index < 0 || index >= static_cast<int>(_lstDropItem.size())) return;
  const auto& item = _lstDropItem[static_cast<std::size_t>(index)];
  icon.SetData(item, InvenItemIconPreset::None, false, false);
  icon.SetData(item->tier(), item->rarity(), 0, 0);
  icon.Index = index;
  // The handler shares ownership of the item, so a click still works after the list has been
  // replaced. The icon is held by a reference instead, as its cell can be destroyed while the
  // tooltip is open.
  icon.onClickedInvenItemListener = [item, iconRef = engine::Ref<UIInvenItem>(&icon),
                                     at = itemToolTipRect](UIInvenItem*, int, bool) {
    ToolTipShortCut* holder = ToolTipShortCut::Instance();
    if (!holder) return false;
    const engine::RectTransform* rect = at.Get();
    // The holder's single tooltip is shared, so settings left by its previous user are cleared
    // before new ones are chained on.
    holder->ItemSingleTooltip.ClearContext(true)
        .SetInvenItem(item)
        .SetPosition(rect ? rect->position() : engine::Vector3{}, false)
        .SetAutoClose(true)
        .SetCloseCallback([iconRef] {
          // Takes the selection mark off the icon once the tooltip closes.
          if (UIInvenItem* widget = iconRef.Get()) widget->SetisOn(false);
        })
        .Show();
    return false;
  };
}

// Returns icons only for cells the grid shows at present; a drop that is scrolled out of view has
// no cell and is skipped, so positions here need not equal item indices.
std::vector<UIInvenItem*> UIMonsterTooltipPanel::DropIcons() const {
  std::vector<UIInvenItem*> icons;
  engine::RecyclingGridView* grid = _dropGrid.Get();
  if (!grid) return icons;
  for (int i = 0; i < grid->itemCount(); ++i) {
    if (engine::RecyclingListItem* cell = grid->GetShownItemByItemIndex(i))
      if (UIInvenItem* icon = cell->sceneObject()->GetComponent<UIInvenItem>()) icons.push_back(icon);
  }
  return icons;
}

void UIMonsterTooltipPanel::Update() {
  engine::Vector2 point;
  // The point is meaningful only when PressBegan returns true, and it is not even asked while the
  // panel is hidden.
  if (!IsShow() || !Core::UI::View::Element::ElementOutsideClick::PressBegan(point)) return;
  // A press on the popup keeps the panel open. The test uses the popup and not the root, which
  // spans the full layout and would count nearly any press as inside.
  if (TooltipTouch::IsOutside(PanelPopup ? PanelPopup->sceneObject() : nullptr, point, true, false)) Hide();
}
