/*
 * Draws the book page of one actor: its name, rating and weapon, a model per skin, its skills, and
 * two strips of evolution and skin rewards that can be claimed. OnSetContext stores the entry and
 * actor, then fills the lists, whose callbacks lead back to ShowSkinModel and SetSkillInformation.
 * RefreshCollection makes the strips call SetEvolutionIcon and SetSkinIcon, and runs again on
 * notices from the book while the page is enabled. A tap sends a claim and changes nothing here;
 * the page learns the result when a redraw finds a ready reward no longer ready, and plays the
 * effect.
 */
#include "features/collections/book/UIViewPictorialServant.h"

#include <algorithm>
#include <string>

#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GamePMSControlData.h"
#include "data/rows/GameSkillWeaponType.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/IDataPictorial.h"
#include "features/collections/book/PictorialBookMain.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/PictorialPlayerModel.h"
#include "features/collections/book/ReturnPictorialBookAction.h"
#include "features/collections/book/TargetPictorialServant.h"
#include "features/collections/book/UIViewServantCollectionEvolution.h"
#include "features/collections/book/UIViewServantCollectionSkin.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ExtensionsElementToggle.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

namespace UI::Common::PopupWindow {

namespace {
using Data::PictorialBook::TargetPictorialServant;
// Reward states as the book's Registered() gives them. Any other value, such as 0, draws neither
// the mark nor the check and takes no tap.
constexpr int kClaimed = 1;
constexpr int kReady = 2;
constexpr const char* kWeaponIconFolder = "UI/Mirel2/RuntimeLoad/";
constexpr const char* kPassive = "P";
// The tab numbers are also the positions in _tabToggles and _tabLabels, which BuildSkillSide fills
// in this order.
constexpr int kSkillTab = 0;
constexpr int kDescriptionTab = 1;
// The rating background's colours by soul-stone rarity number (0 to 5).
const engine::Color kRatingColors[] = {{0.55f, 0.55f, 0.55f, 1}, {0.25f, 0.6f, 0.95f, 1}, {0.65f, 0.35f, 0.9f, 1},
                                       {0.95f, 0.55f, 0.15f, 1}, {0.95f, 0.8f, 0.2f, 1},  {0.9f, 0.2f, 0.3f, 1}};

template <class Strip>
Strip* AddStrip(engine::Transform* parent, const char* name, float y) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {760, 96}, {-340, y});
  return root->AddComponent<Strip>();
}
}  // namespace

void UIViewPictorialServant::BuildTemplate(engine::SceneObject& root) {
  // The root is off while the parts are made, so the view's Awake, which writes the titles and
  // listens to the toggles and buttons, runs with the fields filled. The state it had comes back
  // at the end, so a template that was off stays off.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIViewPictorialServant>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", {820, 560}, {0, 0}, UITheme::BlueGreyPanel(0.1f));
  view->_elementIcon = UiParts::Panel(t, "ElementIcon", {40, 40}, {-370, 240}, UITheme::BlueGreyPanel(0.5f));
  view->_nameText = UiParts::RichLabel(t, "NameText", {500, 44}, {-80, 240}, 28);
  view->_collectionTitle = UiParts::RichLabel(t, "CollectionTitle", {760, 36}, {0, 60}, 24);
  view->_evolutionTitle = UiParts::RichLabel(t, "EvolutionTitle", {760, 30}, {0, 20}, 20);
  view->_evolution = AddStrip<UIViewServantCollectionEvolution>(t, "UIViewServantCollectionEvolution", -40);
  view->_skinTitle = UiParts::RichLabel(t, "SkinTitle", {760, 30}, {0, -110}, 20);
  view->_skin = AddStrip<UIViewServantCollectionSkin>(t, "UIViewServantCollectionSkin", -170);
  view->_effect = UiParts::Panel(t, "Effect", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.9f))->sceneObject();
  view->_effect->SetActive(false);
  view->_weaponIcon = UiParts::Panel(t, "WeaponIcon", {40, 40}, {220, 240}, UITheme::BlueGreyPanel(0.5f));
  view->_servantTypeText = UiParts::RichLabel(t, "ServantTypeText", {150, 36}, {320, 240}, 20);
  view->_ratingBackground = UiParts::Panel(t, "RatingBackground", {200, 36}, {-270, 190}, UITheme::BlueGreyPanel(0.5f));
  view->_ratingText = UiParts::RichLabel(view->_ratingBackground->transform(), "RatingText", {200, 36}, {0, 0}, 20);
  BuildModelSide(*view, t);
  BuildSkillSide(*view, t);
  root.SetActive(wasActive);
}

void UIViewPictorialServant::BuildModelSide(UIViewPictorialServant& view, engine::Transform* t) {
  UiParts::Panel(t, "ModelBackground", {300, 560}, {-570, 0}, UITheme::BlueGreyPanel(0.12f));
  view._uiViewModel = PictorialPlayerModel::BuildView(t, {280, 400}, {-570, 60});
  // Left empty here; OnSetContext hands it to ShowSkinList as the place for the skin list.
  view._skinListRoot = UiParts::Rect(t, "SkinList", {280, 110}, {-570, -215})->transform();
}

void UIViewPictorialServant::BuildSkillSide(UIViewPictorialServant& view, engine::Transform* t) {
  engine::Transform* side =
      UiParts::Panel(t, "SkillSide", {400, 560}, {620, 0}, UITheme::BlueGreyPanel(0.12f))->transform();
  for (int i = 0; i < 2; ++i) {
    auto* toggle = PictorialPlayerModel::BuildToggle(side, i == kSkillTab ? "TabSkill" : "TabDescription",
                                                     {-150.0f + 200.0f * static_cast<float>(i), 240});
    view._tabToggles.emplace_back(toggle);
    view._tabLabels.emplace_back(
        UiParts::RichLabel(side, "TabLabel", {140, 36}, {-70.0f + 200.0f * static_cast<float>(i), 240}, 20));
  }
  engine::SceneObject* page = UiParts::Rect(side, "SkillPage", {380, 460}, {0, -30});
  view._skillPage = page;
  engine::Transform* p = page->transform();
  view._skillListRoot = UiParts::Rect(p, "SkillList", {380, 70}, {0, 190})->transform();
  view._skillElementIcon = UiParts::Panel(p, "SkillElementIcon", {36, 36}, {-160, 120}, UITheme::BlueGreyPanel(0.5f));
  view._skillNameText = UiParts::RichLabel(p, "SkillNameText", {300, 36}, {20, 120}, 22);
  engine::RichTextLabel* unused = nullptr;
  view._minusButton = UiParts::CaptionButton(p, "MinusButton", {48, 48}, {-150, 70},
                                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                             UITheme::kFontBody, &unused);
  view._skillLevelText = UiParts::RichLabel(p, "SkillLevelText", {220, 36}, {0, 70}, 20);
  view._plusButton =
      UiParts::CaptionButton(p, "PlusButton", {48, 48}, {150, 70}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody, &unused);
  view._coolTimeIcon =
      UiParts::Panel(p, "CoolTimeIcon", {30, 30}, {-160, 25}, UITheme::BlueGreyPanel(0.5f))->sceneObject();
  view._coolTimeText = UiParts::RichLabel(p, "CoolTimeText", {120, 30}, {-70, 25}, 20);
  view._skillTypeText = UiParts::RichLabel(p, "SkillTypeText", {120, 30}, {110, 25}, 20);
  view._starIcon = UiParts::Panel(p, "StarIcon", {30, 30}, {-160, -15}, UITheme::BlueGreyPanel(0.8f))->sceneObject();
  view._acquireText = UiParts::RichLabel(p, "AcquireText", {300, 30}, {20, -15}, 20);
  view._skillDescriptionText = UiParts::RichLabel(p, "SkillDescriptionText", {360, 180}, {0, -130}, 18);
  // Lies in the same place as the skill page; SetSkillOrDescription keeps one of the two shown.
  view._descriptionPage = UiParts::Rect(side, "DescriptionPage", {380, 460}, {0, -30});
  view._descriptionText =
      UiParts::RichLabel(view._descriptionPage->transform(), "DescriptionText", {360, 420}, {0, 0}, 20);
  view._descriptionPage->SetActive(false);
}

void UIViewPictorialServant::Awake() {
  UiParts::Write(_collectionTitle.Get(), "pictorialUI_info_01");
  UiParts::Write(_evolutionTitle.Get(), "smUI_revolution_text01");
  UiParts::Write(_skinTitle.Get(), "guardian_skin");
  for (std::size_t i = 0; i < _tabLabels.size(); ++i) {
    UiParts::Write(_tabLabels[i].Get(), i == kSkillTab ? "pictorialUI_info_03" : "smUI_title_info");
  }
  engine::Ref<UIViewPictorialServant> self(this);
  for (std::size_t i = 0; i < _tabToggles.size(); ++i) {
    const int index = static_cast<int>(i);
    // With tab 0 shown, toggle 0 going off still ends in SetSkillOrDescription(0), which sets it
    // on again, while toggle 1 going off is passed over.
    Core::UI::ExtensionsElementToggle::AddOnChange(
        _tabToggles[i].Get(),
        [self, index](bool isOn) {
          // A touch on the tab shown keeps it shown.
          if (UIViewPictorialServant* view = self.Get(); view && (isOn || index == view->_selectedTab))
            view->SetSkillOrDescription(index);
        },
        {EngineEventExtensions::PlainSoundPath(UISoundType::SelectTab)});
  }
  EngineEventExtensions::AddListener(_plusButton.Get(), [self] {
    if (UIViewPictorialServant* view = self.Get()) view->StepLevel(1);
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_minusButton.Get(), [self] {
    if (UIViewPictorialServant* view = self.Get()) view->StepLevel(-1);
  }, UISoundType::ButtonClick);
}

void UIViewPictorialServant::OnEnable() {
  // A second enable without a disable between would overwrite servantToken_ and leave the first
  // subscription with no token to end it.
  if (subscribed_) return;
  subscribed_ = true;
  engine::Ref<UIViewPictorialServant> self(this);
  servantToken_ = TargetPictorialServant::Subscribe(
      [self](TargetPictorialServant&) {
        if (UIViewPictorialServant* view = self.Get()) view->RefreshCollection();
      },
      true);
}

void UIViewPictorialServant::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  TargetPictorialServant::Unsubscribe(servantToken_);
}

void UIViewPictorialServant::OnSetContext(const std::shared_ptr<ContextPopupPictorialServant>& context) {
  if (!context) return;
  _group = context->Group;
  _collectionNumber = context->CollectionNumber;
  _actorKey = context->ActorKey;
  // Must come before RefreshCollection. A rank kept from the entry shown earlier, drawn here as
  // not ready, would count as just claimed and play the effect.
  _readyRanks.clear();
  _readySkins.clear();
  const GameActorData::Ptr actor = GameActorData::Find(_actorKey);
  if (!actor) return;
  engine::Ref<UIViewPictorialServant> self(this);
  ServantsFace::Get().ShowSkinList(_skinListRoot.Get(), _actorKey, [self](int index) {
    if (UIViewPictorialServant* view = self.Get()) view->ShowSkinModel(index);
  });
  SetServantInformation(*actor);
  // A picked skill keeps the level of the one before it, within its own limits: at level 5,
  // picking a skill with a maximum of 3 shows level 3.
  ServantsFace::Get().ShowSkillList(_skillListRoot.Get(), _actorKey, [self](const ServantsFace::SkillInfo& skill) {
    if (UIViewPictorialServant* view = self.Get()) view->SetSkillInformation(skill, view->_level);
  });
  if (!actor->actor_desc.str().empty()) UiParts::Write(_descriptionText.Get(), actor->actor_desc.str());
  // Keeps the tab chosen before, so going to another actor does not switch pages.
  SetSkillOrDescription(_selectedTab);
  RefreshCollection();
}

void UIViewPictorialServant::SetServantInformation(const GameActorData& actor) {
  const std::string attribute = actor.Attribute.str();
  if (engine::Image* icon = _elementIcon.Get()) icon->SetSprite(MirelIconCache::GetAttributeSprite(&attribute));
  UiParts::SetText(_nameText.Get(), actor.Name());
  const std::string weapon = GameSkillWeaponType::GetIconResName(actor.klass);
  // A weapon type with no icon name gives an empty path, not the folder with a bare .png; a name
  // such as sword would give UI/Mirel2/RuntimeLoad/sword.png.
  PictorialBookParts::LoadSpriteInto(GetInstanceID(), weapon.empty() ? std::string() : kWeaponIconFolder + weapon + ".png",
                                     _weaponIcon);
  const std::string ethnic = ServantsFace::Get().EthnicKey(actor.ethnic.str());
  // With no text key the label is emptied, so the type of the actor shown before does not remain.
  if (ethnic.empty()) {
    UiParts::SetText(_servantTypeText.Get(), std::string());
  } else {
    UiParts::Write(_servantTypeText.Get(), ethnic);
  }
  const std::string rarity = actor.rarity.str();
  // Clamped because it indexes the six colours: -1 becomes 0 and 7 becomes 5. The words on the
  // rating use a different number, from GetRarityNumByRarityStr, so the two must not be swapped.
  _ratingColorNumber = std::clamp(MirelHelper::GetSMStoneRarityNum(&rarity), 0, 5);
  if (engine::Image* rating = _ratingBackground.Get()) rating->SetColor(kRatingColors[_ratingColorNumber]);
  UiParts::SetText(_ratingText.Get(), MirelHelper::ItemRarityToString(MirelHelper::GetRarityNumByRarityStr(&rarity)));
}

void UIViewPictorialServant::ShowSkinModel(int index) {
  const std::vector<std::string> models = ServantsFace::Get().SkinModels(_actorKey);
  UIActorModelViewPanel* view = _uiViewModel.Get();
  const GameActorData::Ptr actor = GameActorData::Find(_actorKey);
  // The checks come before the unload, so an index out of range (3 with three models) leaves the
  // model on show. The negative test also matters for the cast to size_t below, which would turn
  // -1 into a huge index.
  if (!view || !actor || index < 0 || index >= static_cast<int>(models.size())) return;
  view->UnloadActorModel();
  UIActorModelViewContext context;
  context.SetItemKeys({actor->GetFixedWeaponToItemKey()});
  context.ActorData = actor;
  context.ModelTemplate = models[static_cast<std::size_t>(index)];
  view->ApplyModel(context);
}

void UIViewPictorialServant::SetSkillOrDescription(int index) {
  // Any number other than 1 falls to the skill tab, so after this _selectedTab is one of the two.
  _selectedTab = index == kDescriptionTab ? kDescriptionTab : kSkillTab;
  for (std::size_t i = 0; i < _tabToggles.size(); ++i) {
    if (auto* toggle = _tabToggles[i].Get()) toggle->SetToggle(static_cast<int>(i) == _selectedTab, false);
  }
  if (engine::SceneObject* page = _skillPage.Get()) page->SetActive(_selectedTab == kSkillTab);
  if (engine::SceneObject* page = _descriptionPage.Get()) page->SetActive(_selectedTab == kDescriptionTab);
}

void UIViewPictorialServant::StepLevel(int delta) {
  // Nothing happens until a skill was picked. The kept skill is passed back in, so it is assigned
  // to itself and just the level changes; going past an end is caught by the clamp in
  // SetSkillInformation.
  if (_skill) SetSkillInformation(*_skill, _level + delta);
}

void UIViewPictorialServant::SetSkillInformation(const ServantsFace::SkillInfo& skill, int level) {
  _skill = skill;
  // At least 1, since std::clamp needs its lower bound not above its upper one. A maximum of 0
  // thus gives level 1 of 1, with both step buttons off.
  const int maxLevel = std::max(skill.maxLevel, 1);
  _level = std::clamp(level, 1, maxLevel);
  if (engine::Button* plus = _plusButton.Get()) plus->SetInteractable(_level < maxLevel);
  if (engine::Button* minus = _minusButton.Get()) minus->SetInteractable(_level > 1);
  if (engine::Image* icon = _skillElementIcon.Get()) icon->SetSprite(MirelIconCache::GetAttributeSprite(&skill.attribute));
  UiParts::SetText(_skillNameText.Get(), skill.name);
  UiParts::SetText(_skillLevelText.Get(),
                   CompositeFormat::Format(StringsFace::Text("pictorialUI_info_skillLv"), {_level, maxLevel}));
  const bool passive = skill.usingType == kPassive;
  // A passive skill has no cooldown to show, so its icon and its text both go.
  if (engine::SceneObject* cool = _coolTimeIcon.Get()) cool->SetActive(!passive);
  UiParts::SetText(_coolTimeText.Get(),
                   passive ? std::string() : CountdownText::Format(skill.coolTime, CountdownText::kTenthsOfSeconds));
  UiParts::SetText(_skillTypeText.Get(), skill.usingType);
  if (engine::SceneObject* star = _starIcon.Get()) star->SetActive(_level == 1);
  // Level 1 is where the skill is gained, so the text gives the rank needed for it; from level 2
  // on it gives the required level held in that level's own row, or 0 when there is no row.
  if (_level == 1) {
    UiParts::SetText(_acquireText.Get(),
                     CompositeFormat::Format("{0} {1}", {GamePMSControlData::GetNeedRank(skill.skillKey),
                                                         StringsFace::Text("smUI_skillGetRank")}));
  } else {
    const GamePMSControlData::Ptr row = GamePMSControlData::GetByBaseKeyAndLevel(skill.skillKey, _level);
    UiParts::SetText(_acquireText.Get(),
                     CompositeFormat::Format(StringsFace::Text("skill_RequireLevel"), {row ? row->skillRequireLv : 0}));
  }
  UiParts::SetText(_skillDescriptionText.Get(),
                   GameStringData::GetSkillTooltipText(skill.skillKey, _level, nullptr,
                                                       NullableString(skill.toolTipKey.c_str()), true));
}

void UIViewPictorialServant::RefreshCollection() {
  // A notice from the book can come before any actor is set; there is nothing to draw then.
  if (_actorKey == 0) return;
  engine::Ref<UIViewPictorialServant> self(this);
  if (UIViewServantCollectionEvolution* strip = _evolution.Get()) {
    strip->Set(_actorKey, [self](engine::SceneObject& icon, int rank) {
      if (UIViewPictorialServant* view = self.Get()) view->SetEvolutionIcon(icon, rank);
    });
  }
  if (UIViewServantCollectionSkin* strip = _skin.Get()) {
    strip->Set(_actorKey, [self](UIInvenItem& icon, int itemKey) {
      if (UIViewPictorialServant* view = self.Get()) view->SetSkinIcon(icon, itemKey);
    });
  }
}

// A ready icon claims on a tap; any other takes no tap, so a claimed reward
// is not claimed again and a card the list reuses for another rank does not
// claim the rank it showed before. Whether the rank was ready before is
// kept by rank, not read from the card's red dot: a reused card's dot was
// another rank's.
void UIViewPictorialServant::SetEvolutionIcon(engine::SceneObject& icon, int rank) {
  ServantsFace& servants = ServantsFace::Get();
  TargetPictorialServant* book = Data::PictorialBook::Main::Servant();
  // The icon may be a reused one, so its marks and tap are taken off rather than left from before.
  if (!InBook() || !book) {
    servants.SetServantIconMarks(icon, false, false);
    servants.SetServantIconClick(icon, nullptr);
    return;
  }
  // erase tells whether the rank was kept and drops it in one step. Ready, ready, claimed runs as:
  // kept; dropped and kept again; dropped with wasReady true, so the effect plays. A further
  // redraw as claimed finds nothing kept and plays none.
  const bool wasReady = _readyRanks.erase(rank) > 0;
  const int state = book->GetServant(_group, _collectionNumber, _actorKey, rank).Registered();
  servants.SetServantIconMarks(icon, state == kReady, state == kClaimed);
  if (state == kReady) {
    _readyRanks.insert(rank);
    // Holds the rank by value and the page by Ref, so a tap claims the rank drawn here, or does
    // nothing once the page is gone. The 0 stands for no skin.
    servants.SetServantIconClick(icon, [self = engine::Ref<UIViewPictorialServant>(this), rank] {
      if (const UIViewPictorialServant* view = self.Get()) view->SendClaim(rank, 0);
    });
    return;
  }
  servants.SetServantIconClick(icon, nullptr);
  if (wasReady) {
    PlayEffectAt(icon);
    EngineEventExtensions::Play(UISoundType::PetSkillUp);
  }
}

// As for the ranks: only a ready skin's toggle claims, and its readiness
// before is kept by item key.
void UIViewPictorialServant::SetSkinIcon(UIInvenItem& icon, int itemKey) {
  TargetPictorialServant* book = Data::PictorialBook::Main::Servant();
  if (!InBook() || !book) {
    icon.SetReddot(false);
    icon.AddToggleListener(nullptr);
    return;
  }
  // Works as _readyRanks does, but kept apart: a rank and an item key are both plain ints and
  // could be equal.
  const bool wasReady = _readySkins.erase(itemKey) > 0;
  const int state = book->GetSkine(_group, _collectionNumber, itemKey).Registered();
  icon.SetReddot(state == kReady);
  icon.SetViewCheck(state == kClaimed);
  if (state == kReady) {
    _readySkins.insert(itemKey);
    icon.AddToggleListener([self = engine::Ref<UIViewPictorialServant>(this), itemKey](UIInvenItem*, bool) {
      if (const UIViewPictorialServant* view = self.Get()) view->SendClaim(0, itemKey);
    });
    return;
  }
  icon.AddToggleListener(nullptr);
  // Skins play the effect without the sound that ranks add.
  if (wasReady) PlayEffectAt(*icon.sceneObject());
}

void UIViewPictorialServant::PlayEffectAt(const engine::SceneObject& icon) {
  engine::SceneObject* effect = _effect.Get();
  if (!effect) return;
  // One effect object serves both strips. Its parent is the page and not the icon, so it does not
  // move or vanish with a card that is reused; the icon's position is then copied to lay it over
  // the icon.
  effect->transform()->SetParent(transform());
  effect->transform()->SetPosition(icon.transform()->position());
  // Off and on again, so the effect starts afresh when it is still showing from an earlier claim.
  effect->SetActive(false);
  effect->SetActive(true);
  StartRoutine(HideEffectAfter(kEffectLifeTime));
}

engine::Routine UIViewPictorialServant::HideEffectAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // Fetched after the wait and not before it, since the object can be gone by then.
  if (engine::SceneObject* effect = _effect.Get()) effect->SetActive(false);
}

void UIViewPictorialServant::SendClaim(int rank, int itemKey) const {
  KVNF::cs_collection_book_action_req req;
  req.set_action(PictorialManager::kActionRegist);
  req.set_group_key(_group);
  req.set_slot_num(_collectionNumber);
  req.set_mon_key(_actorKey);
  // A claim names either a rank or a skin, and the 0 of the other leaves its field unset:
  // SendClaim(3, 0) sends rank 3 with no item key.
  if (rank > 0) req.set_rank_value(rank);
  if (itemKey > 0) req.set_itemkey(itemKey);
  Network::Pictorial::ReturnPictorialBookAction::Send(&req, nullptr);
}

void UIViewPictorialServant::OnDestroy() {
  // Gives back the sprite that SetServantInformation loaded for the weapon icon, before the base
  // class ends the view.
  PictorialBookParts::ReleaseSprite(_weaponIcon);
  BaseUIView<UIViewPictorialServant>::OnDestroy();
}

}  // namespace UI::Common::PopupWindow
