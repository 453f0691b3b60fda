/*
 * Builds and drives the servant management window. BuildTemplate makes the object tree and stores
 * references to its parts, and Awake fills the fixed texts and connects the buttons and child
 * views. While the window is enabled, a change of the servant information goes through Refresh to
 * Redraw one frame later, which draws the selected servant and compares it with the servant and
 * equipment of the pass before. A tab choice switches the groups in OnSelectTab. A skin choice
 * loads its model and shows its price, and a purchase runs from the question through the request
 * to the answer, all on the shared _selectSkin.
 */
#include "features/servants/ui/UIServantManagementPanel.h"

#include <algorithm>
#include <charconv>

#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/DataSkill.h"
#include "features/servants/model/DataSkillBasic.h"
#include "features/servants/model/DataSkin.h"
#include "features/servants/model/DataStatView.h"
#include "features/servants/model/ReturnServantSkinPurchase.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/SourceServantSkillSelect.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/model/TargetSkill.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/UIServantDetailPopup.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "features/servants/ui/UIViewDetailInformation.h"
#include "features/servants/ui/UIViewDetailSkill.h"
#include "features/servants/ui/UIViewServantDefaultInformation.h"
#include "features/servants/ui/UIViewServantList.h"
#include "features/servants/ui/UIViewSkillIcon.h"
#include "features/servants/ui/UIViewSkillList.h"
#include "features/servants/ui/detail/UIViewEquipItems.h"
#include "features/servants/ui/skin/UIViewSkinList.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/servant.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/IStatText.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ParticleAsync.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UIStatDetails.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/topbar/UITopBar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ExtensionBehaviour.h"

using Data::Servant::DataInformation;
using Data::Servant::DataSkin;
using Data::Servant::DataStatView;
using Data::Servant::TargetInformation;

namespace {

// DrawAbilities skips stat texts whose Id() differs from this value.
constexpr int kUIServantManagementPanelCharacterAbility = 5;
// The one string id that goes to the equipment level label in the header instead of to an ability
// label.
constexpr int kItemLevel = 2;
// The ability lines by string id, in label order.
constexpr std::array<int, UIServantManagementPanel::kAbilities> kAbilityIds{10002, 10004, 10003, 10005, 10006};
// Object names paired by index with kAbilityIds: index 1 is id 10004 and "MagicAttackText", index
// 2 is id 10003 and "DefenceText". The ids are not in rising order, so a change in one array needs
// the same change in the other.
constexpr std::array<const char*, UIServantManagementPanel::kAbilities> kAbilityNames{
    "AttackText", "MagicAttackText", "DefenceText", "MagicDefenceText", "HealthText"};
// The grounds of the rarity line, lowest rarity first.
constexpr std::array<engine::Color, 5> kRarityGrounds{
    engine::Color(0.45f, 0.45f, 0.45f, 1.0f), engine::Color(0.25f, 0.55f, 0.3f, 1.0f),
    engine::Color(0.2f, 0.4f, 0.75f, 1.0f), engine::Color(0.55f, 0.3f, 0.75f, 1.0f),
    engine::Color(0.85f, 0.6f, 0.2f, 1.0f)};
// The window's effects: food used, level up, skill level up, skin unlocked.
constexpr std::array<const char*, 4> kEffectPaths{
    "Effect/UI/Servant/fx_ui_servant_food_use", "Effect/UI/Servant/fx_ui_servant_level_up",
    "Effect/UI/Servant/fx_ui_servant_skill_up", "Effect/UI/Servant/fx_ui_servant_skin_unlock"};

// Creates a child object under the root with a particle component that has exactly one path. The
// component belongs to the new object; the caller only keeps a reference.
UI::Util::Particle::ParticleAsync* Effect(engine::SceneObject& root, const char* name, const char* path) {
  auto* effect = UiParts::Rect(root.transform(), name)->AddComponent<UI::Util::Particle::ParticleAsync>();
  effect->_paths = {path};
  return effect;
}

// An empty path or a sprite that does not load hides the image's object, so no picture of the
// servant drawn before stays behind. A later call with a good path shows the object again.
void SetSprite(engine::Image* image, const std::string& path) {
  if (!image) return;
  engine::Sprite* sprite = path.empty() ? nullptr : AssetsFace::Get().LoadSprite(path);
  image->sceneObject()->SetActive(sprite != nullptr);
  if (sprite) image->SetSprite(sprite);
}

// Copies the stat into the type the details window takes. IsViewSub() is evaluated here, so the
// item holds its result at this moment.
UI::Common::StateDetails::StatDetailsItem DetailsItem(const DataStatView& stat) {
  UI::Common::StateDetails::StatDetailsItem item;
  item.Key = stat.Key;
  item.Name = stat.Name;
  item.Description = stat.Description;
  item.Value = stat.Value;
  item.ValueFormat = stat.ValueFormat;
  item.ValueDesignType = stat.ValueDesignType;
  item.SubStatKey = stat.SubStatKey;
  item.IsViewSub = stat.IsViewSub();
  return item;
}

// Converts the whole list in the same order, reserving the space once.
std::vector<UI::Common::StateDetails::StatDetailsItem> DetailsItems(const std::vector<DataStatView>& all) {
  std::vector<UI::Common::StateDetails::StatDetailsItem> items;
  items.reserve(all.size());
  for (const DataStatView& s : all) items.push_back(DetailsItem(s));
  return items;
}

// Puts the level into the localized pattern. DrawAbilities also calls it with 0 to reset the
// label.
std::string EquipLevel(int level) { return CompositeFormat::Format(StringsFace::Text("equip_itemlv_sm"), {level}); }

}  // namespace

// Every reference the panel reads later is set here, so a new part needs its object and its
// assignment in this function. Child names and parents matter as well: what lies under the header
// is hidden with it, what lies under the root is not.
void UIServantManagementPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIServantManagementPanel>();
  UiParts::Panel(root.transform(), "Background", UITheme::kGround)->sceneObject();
  panel->_titleText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "TitleText"));
  panel->_closeButton = UITheme::Captioned(UiParts::Button(root.transform(), "CloseButton", UITheme::kButton));
  engine::SceneObject* header = UiParts::Panel(root.transform(), "Header", UITheme::kField)->sceneObject();
  panel->_header = header;
  panel->_nameText = UITheme::Typed(UiParts::MarkupLabel(header->transform(), "NameText"));
  panel->_levelText = UITheme::Typed(UiParts::MarkupLabel(header->transform(), "LevelText"));
  panel->_rarityText = UITheme::Typed(UiParts::MarkupLabel(header->transform(), "RarityText"));
  panel->_deadText = UITheme::Typed(UiParts::MarkupLabel(header->transform(), "DeadText"));
  panel->_battlePowerTitle = UITheme::Typed(UiParts::MarkupLabel(header->transform(), "BattlePowerTitle"));
  panel->_battlePowerText = UITheme::Typed(UiParts::MarkupLabel(header->transform(), "BattlePowerText"));
  panel->_attributeIcon = UiParts::Rect(header->transform(), "AttributeIcon")->AddComponent<engine::Image>();
  panel->_weaponTypeIcon = UiParts::Rect(header->transform(), "WeaponTypeIcon")->AddComponent<engine::Image>();
  panel->_ethnicText = UITheme::Typed(UiParts::MarkupLabel(header->transform(), "EthnicText"));
  panel->_rarityBackground = UiParts::Rect(header->transform(), "RarityBackground")->AddComponent<engine::Image>();
  panel->_rarityIcon = UiParts::Rect(header->transform(), "RarityIcon")->AddComponent<engine::Image>();
  panel->_soulStoneIcon = UiParts::Rect(header->transform(), "SoulStoneIcon");
  // The effects hang under the root and not under the header, so switching the header off in
  // Redraw does not switch them off. The indexes follow the order of kEffectPaths.
  panel->_foodUseEffect = Effect(root, "FoodUseEffect", kEffectPaths[0]);
  panel->_levelUpEffect = Effect(root, "LevelUpEffect", kEffectPaths[1]);
  panel->_skillUpEffect = Effect(root, "SkillUpEffect", kEffectPaths[2]);
  panel->_skinUnlockEffect = Effect(root, "SkinUnlockEffect", kEffectPaths[3]);
  panel->_uiViewServantList = UIViewServantList::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewServantList", UITheme::kField)->sceneObject());
  panel->_uiViewSummary = UIViewServantDefaultInformation::BuildTemplate(
      *UiParts::Panel(root.transform(), "UIViewServantDefaultInformation", UITheme::kField)->sceneObject());
  panel->_uiViewInformation =
      UIViewDetailInformation::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewDetailInformation", UITheme::kField)->sceneObject());
  panel->_uiViewEvolution =
      UIViewDetailEvolution::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewDetailEvolution", UITheme::kField)->sceneObject());
  panel->_uiViewSkill = UIViewDetailSkill::BuildTemplate(*UiParts::Panel(root.transform(), "UIViewDetailSkill", UITheme::kField)->sceneObject());
  engine::SceneObject* detail = UiParts::Rect(root.transform(), "UIServantDetailPopup");
  UIServantDetailPopup* host =
      UIServantDetailPopup::BuildTemplate(*detail, *UiParts::Rect(detail->transform(), "TabStrip"));
  // The three tab views are children of the root, yet the detail popup switches between them. It
  // therefore gets the same references that the panel keeps, and both must point to the same
  // objects.
  host->_uiViewDetailInformation = panel->_uiViewInformation;
  host->_uiViewEvolution = panel->_uiViewEvolution;
  host->_uiViewDetailSkill = panel->_uiViewSkill;
  panel->_uiViewDetail = host;
  // This label sits in the header rather than in the abilities group, so it stays visible on tabs
  // where OnSelectTab hides that group.
  panel->_equipLevelText = UITheme::Typed(UiParts::MarkupLabel(header->transform(), "EquipLevelText"));
  engine::SceneObject* model = UiParts::Panel(root.transform(), "UIActorModelViewPanel", UITheme::kField)->sceneObject();
  UIActorModelViewPanel::BuildTemplate(*model);
  // The component is looked up on the object that BuildTemplate has just been run on, so this line
  // must follow that call.
  panel->_modelView = model->GetComponent<UIActorModelViewPanel>();
  panel->_uiViewSkin = UI::Servant::UIViewSkinList::BuildTemplate(*UiParts::Rect(root.transform(), "UIViewSkinList"));
  panel->_uiViewSkillList = UIViewSkillList::BuildTemplate(*UiParts::Rect(root.transform(), "UIViewSkillList"));
  engine::SceneObject* purchase = UiParts::Panel(root.transform(), "SkinPurchaseGroup", UITheme::kField)->sceneObject();
  panel->_skinPurchaseGroup = purchase;
  panel->_skinPriceDescText = UITheme::Typed(UiParts::MarkupLabel(purchase->transform(), "PriceDescText"));
  panel->_skinBuyButton = UITheme::Captioned(UiParts::Button(purchase->transform(), "BuyButton", UITheme::kButton));
  panel->_skinPriceCountText = UITheme::Typed(UiParts::MarkupLabel(purchase->transform(), "PriceCountText"));
  panel->_skinPriceIcon = UiParts::Rect(purchase->transform(), "PriceIcon")->AddComponent<engine::Image>();
  engine::SceneObject* abilities = UiParts::Panel(root.transform(), "AbilitiesGroup", UITheme::kField)->sceneObject();
  panel->_abilitiesGroup = abilities;
  // Label i gets name i, and DrawAbilities later writes the value of kAbilityIds[i] into it.
  for (int i = 0; i < kAbilities; ++i) {
    panel->_abilityTexts[static_cast<std::size_t>(i)] = UITheme::Typed(UiParts::MarkupLabel(abilities->transform(), kAbilityNames[static_cast<std::size_t>(i)]));
  }
  panel->_statDetailsParent = UiParts::Rect(root.transform(), "StatDetailsParent");
  // An empty object with no content of its own, only a place in the tree for others to fill.
  panel->_filterParent = UiParts::Rect(root.transform(), "FilterParent");
  // The empty-list notice lies over the whole panel; its ground leaves the
  // close button's touches to it.
  engine::SceneObject* empty =
      UiParts::WithoutTouches(UiParts::Panel(root.transform(), "EmptyGroup", UITheme::kGround))->sceneObject();
  panel->_emptyGroup = empty;
  panel->_emptyText = UITheme::Typed(UiParts::MarkupLabel(empty->transform(), "EmptyText"));
}

const std::string& UIServantManagementPanel::Id() { return _id; }

// Fills the texts that do not depend on a servant and connects the children. The button and skin
// callbacks hold an engine reference instead of a bare pointer and check it on each call, so a
// callback that outlives the panel does nothing.
void UIServantManagementPanel::Awake() {
  UiParts::SetText(_titleText.Get(), StringsFace::Text("smUI_title"));
  UiParts::SetText(_deadText.Get(), StringsFace::Text("smUI_info_DEAD"));
  UiParts::SetText(_emptyText.Get(), StringsFace::Text("smUI_noGuardian"));
  UiParts::SetText(_battlePowerTitle.Get(), StringsFace::Text("combat_Power"));
  UiParts::SetText(UiParts::CaptionOf(_closeButton.Get()), "X");
  engine::Ref<UIServantManagementPanel> self(this);
  EngineEventExtensions::AddListener(_closeButton.Get(), [self] {
    if (UIServantManagementPanel* panel = self.Get()) panel->Close();
  }, UISoundType::ButtonClick);
  if (UIViewServantList* list = _uiViewServantList.Get()) {
    // The list reports whether it is empty, and ShowEmpty turns that into the notice.
    list->OwnedListShown.Add(this, &UIServantManagementPanel::ShowEmpty);
    // Once a summon was sent the windows are closed. The callback captures nothing, as CloseAll
    // needs no panel object.
    list->SummonSent.Add([] { CloseAll(false); });
  }
  UiParts::SetText(UiParts::CaptionOf(_skinBuyButton.Get()), StringsFace::Text("storeUI_buy"));
  EngineEventExtensions::AddListener(_skinBuyButton.Get(), [self] {
    UIServantManagementPanel* panel = self.Get();
    if (!panel) return;
    // The question is null when the chosen skin cannot be bought, and the click then has no
    // effect.
    if (const auto question = panel->SkinPurchaseQuestion()) question->Execute();
  }, UISoundType::ButtonClick);
  if (UIServantDetailPopup* detail = _uiViewDetail.Get()) {
    // The popup owns the tab strip; the panel only follows its choice to switch the groups that
    // lie outside the popup.
    detail->TabSelected.Add(this, &UIServantManagementPanel::OnSelectTab);
  }
  if (UI::Servant::UIViewSkinList* skins = _uiViewSkin.Get()) {
    // The view hands over a position in its list, which OnSkinChosen turns back into a skin.
    skins->SetIsViewUserInformation(true)->SetOnSelect([self](int index) {
      if (UIServantManagementPanel* panel = self.Get()) panel->OnSkinChosen(index);
    });
  }
  // No skin is chosen at the start, so there is no price to show. DrawSkinPurchase switches the
  // group on later.
  if (engine::SceneObject* purchase = _skinPurchaseGroup.Get()) purchase->SetActive(false);
}

void UIServantManagementPanel::ShowEmpty(bool isEmpty) {
  if (engine::SceneObject* empty = _emptyGroup.Get()) empty->SetActive(isEmpty);
}

// Called with null as well, which only clears the reference; Redraw then skips the bar. With a
// bar, the plain id is pushed first, and Redraw later refreshes it with the id of the selected
// servant.
void UIServantManagementPanel::OnAttached(UI::Common::TopBar::UITopBar* child) {
  _topBar = child;
  if (!child) return;
  child->PushParentId(Id());
  child->SetTitleByKey("smUI_title");
}

// The popup is shown before the subscription, so its views are up when the first notification
// arrives. The token is kept because OnDisable needs it to unsubscribe.
void UIServantManagementPanel::OnEnable() {
  if (UIServantDetailPopup* detail = _uiViewDetail.Get()) detail->Show();
  engine::Ref<UIServantManagementPanel> self(this);
  _token = TargetInformation::Subscribe(
      [self](TargetInformation& target) {
        if (UIServantManagementPanel* panel = self.Get()) panel->Refresh(target);
      },
      true);
}

void UIServantManagementPanel::OnDisable() {
  // Forgetting the servant makes the first Redraw after reopening treat the same servant as
  // another one and apply the tab again. This is needed because the model is unloaded on the next
  // line.
  _beforeSelectServant.reset();
  if (UIActorModelViewPanel* model = _modelView.Get()) model->UnloadActorModel();
  if (_token) TargetInformation::Unsubscribe(_token);
  // Clearing the token keeps a second disable from unsubscribing with a token already used.
  _token = {};
  SendInteraction(1);
}

// Reports a window event to the server. Only the event type varies between calls; the context and
// the tag id are fixed.
void UIServantManagementPanel::SendInteraction(int eventType) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(1);
  push.set_ui_tagid(kTagId);
  push.set_event_type(eventType);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

// The argument is not used, since Redraw reads the selection itself. The drawing waits one frame
// and so works with the state of that moment, not of the notification. The panel may be gone by
// then, hence the check on the reference.
void UIServantManagementPanel::Refresh(TargetInformation& /*target*/) {
  engine::Ref<UIServantManagementPanel> self(this);
  Core::ExtensionBehaviour::RunNextFrame(this, [self] {
    if (UIServantManagementPanel* panel = self.Get()) panel->Redraw();
  });
}

// Gives each servant its own top bar entry: with the id "abc" and actor key 12 the result is
// "abc_12". Without a selection it is the plain id.
std::string UIServantManagementPanel::TopBarParentId() const {
  const auto selected = Data::Servant::Main::SelectServant();
  return selected ? CompositeFormat::Format("{0}_{1}", {_id, selected->ActorKey}) : _id;
}

// Draws the selection and then works out what changed since the last pass. The comparisons need
// the old values of _beforeSelectServant and _equippedItemKeysBefore, so these are overwritten
// only after they were read.
void UIServantManagementPanel::Redraw() {
  const std::shared_ptr<DataInformation> selected = Data::Servant::Main::SelectServant();
  // Without a selection the header is hidden only if the pass before had none either.
  if (engine::SceneObject* header = _header.Get()) header->SetActive(selected != nullptr || _beforeSelectServant);
  if (selected) {
    DrawHeader(*selected);
    DrawHeaderIcons(*selected);
    DrawSoulStone(*selected);
    DrawAbilities(*selected);
    // Drawing a servant also sets its own notice to false; the actor key after the # keeps the
    // notices of other servants apart.
    HudFace::Get().SetNotice(CompositeFormat::Format("summon_notice_new#{0}", {selected->ActorKey}), false);
    if (UIViewServantDefaultInformation* summary = _uiViewSummary.Get()) summary->Refresh();
    if (UIServantDetailPopup* detail = _uiViewDetail.Get()) {
      if (UIViewEquipItems* slots = detail->_uiViewEquipItems.Get()) slots->Refresh();
    }
    // The tab views follow the servant information themselves; the current
    // tab is applied again only for another servant (below), so that a food,
    // a rank-up or a name change keeps the skill shown and the model loaded.
  }
  // Runs without a selection too, so that the bar falls back to the plain id.
  if (UI::Common::TopBar::UITopBar* bar = _topBar.Get()) bar->RefreshByParentId(TopBarParentId());
  std::vector<int> keys;
  if (selected) keys.assign(selected->EquippedItemKeys().begin(), selected->EquippedItemKeys().end());
  // Looks for a different count or a key that was not there before; the order does not matter.
  // From {1, 2} to {2, 1} nothing changed, from {1, 2} to {1, 3} key 3 is new. Without a selection
  // it counts as a change only if a servant was shown before.
  const bool equipmentChanged =
      selected ? keys.size() != _equippedItemKeysBefore.size() ||
                     std::any_of(keys.begin(), keys.end(), [this](int key) {
                       return std::find(_equippedItemKeysBefore.begin(), _equippedItemKeysBefore.end(), key) ==
                              _equippedItemKeysBefore.end();
                     })
               : _beforeSelectServant != nullptr;
  if (equipmentChanged) {
    _equippedItemKeysBefore = keys;
    if (selected) {
      // Other equipment sets the skin list again for the same actor, without applying the whole
      // tab.
      if (UI::Servant::UIViewSkinList* skins = _uiViewSkin.Get()) skins->Set(selected->ActorKey);
    }
  }
  // This compares pointers, not actor keys: a new object for the same servant counts as another
  // servant and applies the current tab again.
  if (selected != _beforeSelectServant) {
    _equippedItemKeysBefore = keys;
    if (UIServantDetailPopup* detail = _uiViewDetail.Get()) detail->OnSelectTab(detail->SelectedTab());
  }
  // Must stay the last step, since the header, equipment and servant tests above all read the
  // former value.
  _beforeSelectServant = selected;
}

void UIServantManagementPanel::DrawAbilities(DataInformation& servant) {
  // All labels go back to zero first. A stat this servant lacks would otherwise keep the number of
  // the servant drawn before.
  for (const auto& label : _abilityTexts) UiParts::SetText(label.Get(), "0");
  UiParts::SetText(_equipLevelText.Get(), EquipLevel(0));
  for (const auto& stat : servant.CurrentStatText()) {
    if (stat.Id() != kUIServantManagementPanelCharacterAbility) continue;
    const std::string value = std::to_string(GetAbilitiesValue(stat));
    // The equipment level has its own label and text pattern, so it leaves the loop here and never
    // reaches the ability lookup.
    if (stat.StringId() == kItemLevel) {
      UiParts::SetText(_equipLevelText.Get(), EquipLevel(GetAbilitiesValue(stat)));
      continue;
    }
    // The position of the id is the index of its label: 10003 is found at position 2 and fills
    // "DefenceText". An id outside the table is ignored.
    const auto at = std::find(kAbilityIds.begin(), kAbilityIds.end(), stat.StringId());
    if (at != kAbilityIds.end()) {
      UiParts::SetText(_abilityTexts[static_cast<std::size_t>(at - kAbilityIds.begin())].Get(), value);
    }
  }
}

// Gets the number the way the player would read it: the value is put into the stat's text pattern
// and the text is parsed back into an integer. A stat without a row gives 0.
int UIServantManagementPanel::GetAbilitiesValue(const Data::IStatText& stat) {
  const auto row = GameStateViewData::Find_Single(stat.StringId());
  if (!row) return 0;
  const std::string text = GameStringData::InsertValueAtPatternString(
      NullableString(StringsFace::Text(row->stateNumString.str())), stat.FloatValue(), true);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number counts only if the parse used the whole text. "350" gives 350, while "12%" or
  // "1,234" stops early and gives 0; so does an empty text or a number too large for int.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Switches the groups outside the detail popup. It also runs without a selected servant;
// visibility is then still set, but no list is filled.
void UIServantManagementPanel::OnSelectTab(int index) {
  const auto selected = Data::Servant::Main::SelectServant();
  if (UI::Servant::UIViewSkinList* skins = _uiViewSkin.Get()) {
    skins->sceneObject()->SetActive(index == kInformationTab);
    // The list is set for the selected servant on every tab, also while it is hidden, so it
    // already fits when the information tab comes back.
    if (selected) skins->Set(selected->ActorKey);
  }
  if (index != kInformationTab) {
    // Leaving the information tab only hides the price. Coming back does not show it by itself;
    // DrawSkinPurchase does so when a skin is chosen.
    if (engine::SceneObject* purchase = _skinPurchaseGroup.Get()) purchase->SetActive(false);
  }
  if (UIViewSkillList* row = _uiViewSkillList.Get()) {
    row->sceneObject()->SetActive(index == kSkillTab);
    if (index == kSkillTab && selected) {
      // The key is copied into the callbacks below, so they keep to the servant this row was
      // filled for, even if the selection changes.
      const std::int32_t actorKey = selected->ActorKey;
      // The handler is set before the row is filled, so a selection made during Set would already
      // find it. An empty skill is ignored.
      row->SetOnSelect([actorKey](const UIViewSkillList::Skill& skill) {
        if (skill) Data::Servant::SourceServantSkillSelect::Run(actorKey, skill->SkillKey);
      });
      // The row calls back with an icon, and the learned mark comes from the current skill data.
      // With no skill data, or without this skill in it, the icon counts as not learned.
      row->Set(actorKey, [actorKey](UIViewSkillIcon& icon) {
        const Data::Skill::TargetSkill* skills = Data::Skill::TargetSkill::Get();
        const Data::Skill::DataSkill* skill = skills ? skills->GetSkillBySkillKey(actorKey, icon.SkillKey()) : nullptr;
        icon.SetIsLearned(skill && skill->IsLearned());
      });
      // Opening the skill tab with a servant selected is what dismisses the level-up notice.
      HudFace::Get().CloseNoticeAtLastTime(kNoticeSkillLevelUp);
    }
  }
  if (engine::SceneObject* abilities = _abilitiesGroup.Get()) abilities->SetActive(index == kItemTab);
}

// Null when there is no skill row; otherwise whatever the row reports as its selected icon.
UIViewSkillIcon* UIServantManagementPanel::SelectSkillIcon() const {
  const UIViewSkillList* row = _uiViewSkillList.Get();
  return row ? row->SelectIcon() : nullptr;
}

// Uses the panel's own holder as the parent; the work is in OpenStatDetailsUnder, which takes any
// parent.
void UIServantManagementPanel::OpenStatDetails(const DataStatView& stat, const std::vector<DataStatView>& all) {
  OpenStatDetailsUnder(_statDetailsParent.Get(), stat, all);
}

void UIServantManagementPanel::OpenStatDetailsUnder(engine::SceneObject* parent, const DataStatView& stat,
                                                    const std::vector<DataStatView>& all) {
  auto* details = UI::Common::StateDetails::UIStatDetails::OpenAndGet(parent, std::string());
  if (!details) return;
  // The window gets the chosen stat and the full list as converted copies, so it does not depend
  // on the caller's vectors afterwards.
  details->Set(DetailsItem(stat), DetailsItems(all));
}

// Turns a list position into a skin and keeps it in _selectSkin, which the model, the price and
// the purchase all read from then on.
void UIServantManagementPanel::OnSkinChosen(int index) {
  const auto selected = Data::Servant::Main::SelectServant();
  if (!selected) return;
  const auto skins = Data::Servant::Main::GetSkinsByActorKey(selected->ActorKey, true);
  // The skins are fetched anew, so the position is checked against this list: with three skins
  // only 0 to 2 pass. Otherwise the former choice stays.
  if (index < 0 || index >= static_cast<int>(skins.size())) return;
  _selectSkin = skins[static_cast<std::size_t>(index)];
  // Brings the skin's data up to date before its owned and purchasable states decide what is drawn
  // below.
  if (_selectSkin) _selectSkin->UpdateData();
  ApplySkinModel(*selected);
  DrawSkinPurchase();
}

void UIServantManagementPanel::ApplySkinModel(DataInformation& servant) {
  UIActorModelViewPanel* view = _modelView.Get();
  if (!view || !_selectSkin) return;
  // The view stays out of sight (and still takes touches) until the new
  // model has loaded.
  engine::CanvasGroup* fade = view->sceneObject()->GetComponent<engine::CanvasGroup>();
  // The group is added once and used again for later skins.
  if (!fade) fade = view->sceneObject()->AddComponent<engine::CanvasGroup>();
  fade->SetAlpha(0.0f);
  fade->SetInteractable(true);
  fade->SetBlocksRaycasts(true);
  // The former model goes before the new one is requested; the view is already transparent at this
  // point, so the gap is not seen.
  view->UnloadActorModel();
  UIActorModelViewContext context;
  std::vector<int> keys;
  for (const auto& item : servant.EquippedItems()) {
    keys.push_back(item.GetKey());
    // Takes the first weapon whose level is not zero. With weapons at 0, 7 and 9 in this order the
    // result is 7, and with no such weapon it stays 0.
    if (context.WeaponEnchantLv == 0 && item.IsWeaponFilter()) context.WeaponEnchantLv = item.elv();
  }
  context.SetItemKeys(keys);
  context.ActorData = GameActorData::Find(servant.ActorKey);
  context.ModelTemplate = _selectSkin->Model();
  const engine::Ref<engine::CanvasGroup> shown(fade);
  // Only this callback makes the view visible again. It holds a reference to the group because
  // loading may end after the view is gone.
  context.OnFinishLoad = [shown] {
    if (engine::CanvasGroup* group = shown.Get()) group->SetAlpha(1.0f);
  };
  view->ApplyModel(context);
}

void UIServantManagementPanel::DrawSkinPurchase() {
  engine::SceneObject* group = _skinPurchaseGroup.Get();
  if (!group || !_selectSkin) return;
  // A default or owned skin has nothing to sell, so the whole group is hidden.
  const bool shown = !_selectSkin->IsDefault() && !_selectSkin->IsOwned();
  group->SetActive(shown);
  if (!shown) return;
  UiParts::SetText(_skinPriceDescText.Get(), StringsFace::Text(_selectSkin->PriceDesc));
  engine::Button* buy = _skinBuyButton.Get();
  const bool purchasable = _selectSkin->IsPurchasable();
  if (buy) buy->sceneObject()->SetActive(purchasable);
  // A skin that is not for sale still shows its description, for instance how else it is obtained,
  // but no button; count and icon are not updated.
  if (!purchasable) return;
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemCount(_selectSkin->PriceItemKey);
  // Having exactly the price is enough. With a price of 5, owning 3 gives a red 5 and a disabled
  // button, owning 5 a green one and an enabled button.
  const bool enough = owned >= _selectSkin->Price;
  // Two steps of formatting: the price is first wrapped in its colour tag, then the result is put
  // into the localized count pattern.
  UiParts::SetText(_skinPriceCountText.Get(),
                   CompositeFormat::Format(StringsFace::Text("comn_count"),
                                           {CompositeFormat::Format("<color={0}>{1}</color>",
                                                                    {enough ? "green" : "red", _selectSkin->Price})}));
  if (buy) buy->SetInteractable(enough);
  if (engine::Image* icon = _skinPriceIcon.Get()) {
    const auto row = GameItemData::Find(_selectSkin->PriceItemKey);
    engine::Sprite* sprite = row ? AssetsFace::Get().LoadSprite(row->icon.str() + ".png") : nullptr;
    if (sprite) icon->SetSprite(sprite);
  }
}

// Prepares the purchase popup without opening it; the caller runs Execute() on the node. It
// repeats the conditions of DrawSkinPurchase itself, so it does not rely on the button's state,
// and returns null if one fails.
std::shared_ptr<Shortcut::Popup::UIPopupOpen> UIServantManagementPanel::SkinPurchaseQuestion() {
  using ButtonType = Shortcut::Popup::UIPopupOpen::ButtonType;
  if (!_selectSkin || _selectSkin->IsDefault() || _selectSkin->IsOwned() || !_selectSkin->IsPurchasable()) return nullptr;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  // The item name is escaped because the popup text is rich text; a tag in the name would
  // otherwise be read as markup.
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(CompositeFormat::Format(
      StringsFace::Text("smUI_skin_buy_popup_desc"), {UIRichText::Escape(_selectSkin->ItemName())}));
  node->AddButton(ButtonType::Cancel);
  engine::Ref<UIServantManagementPanel> self(this);
  // The confirm button carries the price item and amount, and only its click sends the request.
  node->AddButton(ButtonType::Confirm)
      ->SetUseItem(_selectSkin->PriceItemKey, _selectSkin->Price)
      ->SetOnClick([self] {
        if (UIServantManagementPanel* panel = self.Get()) panel->SendSkinPurchase();
      });
  return node;
}

// Sends the item key of the chosen skin. The answer may come after the window was destroyed, so it
// goes through the reference and is then dropped.
void UIServantManagementPanel::SendSkinPurchase() {
  if (!_selectSkin) return;
  KVNF::cs_purchase_summoned_monster_skin_req request;
  request.set_skin_item_key(_selectSkin->ItemKey);
  engine::Ref<UIServantManagementPanel> self(this);
  Network::Servant::ReturnServantSkinPurchase::Send(
      &request, [self](const KVNF::sc_purchase_summoned_monster_skin_res& reply) {
        if (UIServantManagementPanel* panel = self.Get()) panel->OnSkinPurchaseAnswer(reply);
      });
}

void UIServantManagementPanel::OnSkinPurchaseAnswer(const KVNF::sc_purchase_summoned_monster_skin_res& reply) {
  // Only result 0 counts as success; with any other result neither the effect nor the unlock
  // callback runs.
  if (reply.result() != 0) return;
  if (UI::Util::Particle::ParticleAsync* effect = _skinUnlockEffect.Get()) effect->Play();
  // The callback is optional, and the choice may be empty by now, so both are tested.
  if (_selectSkin && _selectSkin->OnSkinUnlock) _selectSkin->OnSkinUnlock();
}

void UIServantManagementPanel::DrawHeader(DataInformation& servant) {
  UiParts::SetText(_levelText.Get(), CompositeFormat::Format("Lv{0}", {servant.Level}));
  // The nickname is the player's text: never markup.
  const std::string name =
      servant.Nickname.empty() ? servant.OriginName() : servant.Nickname + " (" + servant.OriginName() + ")";
  // Markup is turned off on the label before the text is set, so tags typed into a nickname show
  // as plain characters.
  UiParts::SetText(UiParts::WithoutMarkup(_nameText.Get()), name);
  UiParts::SetText(_rarityText.Get(), ExtensionRichTextLabel::RarityText(servant.Rarity()));
  if (engine::Text* dead = _deadText.Get()) dead->sceneObject()->SetActive(servant.IsDead());
  // The format groups the digits and drops decimals, as in 12,345.
  UiParts::SetText(_battlePowerText.Get(), CompositeFormat::Format("{0:N0}", {servant.BattlePower}));
}

void UIServantManagementPanel::DrawHeaderIcons(DataInformation& servant) {
  if (engine::Image* element = _attributeIcon.Get()) {
    // This sprite comes ready from the client core and not from a path, so SetSprite() cannot be
    // used; the rule is the same, no sprite hides the icon.
    engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(servant.Attribute());
    element->sceneObject()->SetActive(sprite != nullptr);
    if (sprite) element->SetSprite(sprite);
  }
  SetSprite(_weaponTypeIcon.Get(), servant.WeaponTypeIcon());
  UiParts::SetText(_ethnicText.Get(), StringsFace::Text(Data::Servant::Main::GetEthnicKey(servant.Ethnic())));
  if (engine::Image* ground = _rarityBackground.Get()) {
    // The index is limited to the five grounds: -1 takes the first colour and 7 the last, so the
    // array is never read outside its range.
    const std::size_t index = static_cast<std::size_t>(std::clamp(servant.RarityIndex(), 0, 4));
    ground->SetColor(kRarityGrounds[index]);
  }
  SetSprite(_rarityIcon.Get(), servant.RarityIcon());
}

void UIServantManagementPanel::DrawSoulStone(DataInformation& servant) {
  engine::SceneObject* icon = _soulStoneIcon.Get();
  const GameItemData* row = servant.ItemData();
  if (!icon) return;
  // Without an item row the icon is hidden, and the calls below, which need the row's key, are not
  // reached.
  icon->SetActive(row != nullptr);
  if (!row) return;
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemByKey(*icon, row->Key, 0, 0, 0, 0);
  // The count is written after the item was set, as the item call gets no count of its own from
  // here; it shows the stones owned.
  items.SetInvenItemCountText(*icon, CompositeFormat::Format("{0}", {servant.OwnedSoulStone.Value()}));
  // The stone is shown, never chosen.
  items.SetInvenItemToggle(*icon, false);
  items.SetInvenItemToggleInteractable(*icon, false);
}

// These accessors hand out the views without passing on ownership. The result can be null, so
// callers have to check it.
UIViewServantList* UIServantManagementPanel::ServantList() const { return _uiViewServantList.Get(); }
UIViewDetailInformation* UIServantManagementPanel::Information() const { return _uiViewInformation.Get(); }
UIViewServantDefaultInformation* UIServantManagementPanel::Summary() const { return _uiViewSummary.Get(); }
UIViewDetailEvolution* UIServantManagementPanel::Evolution() const { return _uiViewEvolution.Get(); }
UIViewDetailSkill* UIServantManagementPanel::Skill() const { return _uiViewSkill.Get(); }
UIServantDetailPopup* UIServantManagementPanel::Detail() const { return _uiViewDetail.Get(); }
