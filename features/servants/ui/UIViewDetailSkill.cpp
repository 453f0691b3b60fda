/*
 * Draws the skill currently held by TargetSkill and lets the player level it up. BuildTemplate
 * makes the widgets once; OnEnable then subscribes to the skill target, the notices and the
 * content conditions, and OnDisable drops all three. Refresh stores the skill and its servant's
 * key, and the red dot, the click and the effects work from that stored pair. A click sends a
 * request, and a successful answer only plays sound and effects, while the new numbers come back
 * through the skill target. Effects are made asynchronously, so their callbacks must cope with a
 * view or window that has gone.
 */
#include "features/servants/ui/UIViewDetailSkill.h"

#include <iterator>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GamePMSControlData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/DataSkill.h"
#include "features/servants/model/DataSkillMain.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/model/TargetSkill.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "features/servants/ui/UIViewSkillIcon.h"
#include "net/session/model/ExtensionItemValue.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/DestroyOnParticlesComplete.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/ParticleAsync.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

using Data::Servant::DataInformation;
using Data::Skill::DataSkill;
using Data::Skill::TargetSkill;

namespace {
// The UI effect folder and its template folder.
constexpr const char* kEffectFolder = "FX/ui00_mirel/Template/";
// Finds the row whose opening condition the lock button tells. UpdateContentsOpenState asks about
// the same content by its number, kContentSkillLevelUp, so the two must be changed together.
constexpr const char* kContentName = "skillLvup_summon";
constexpr float kConditionSeconds = 3.0f;
constexpr int kConditionLayer = 100;
// The element colours by number: none, fire, water, wind, light, dark.
const engine::Color kElementColors[] = {{0.6f, 0.6f, 0.6f, 1}, {0.9f, 0.3f, 0.2f, 1},  {0.25f, 0.5f, 0.95f, 1},
                                        {0.3f, 0.85f, 0.4f, 1}, {0.95f, 0.9f, 0.5f, 1}, {0.55f, 0.3f, 0.75f, 1}};
}  // namespace

// The root owns the view and the widgets; the view keeps references that are checked before use.
// The fixed captions are read from StringsFace here and not again in Refresh, so the strings must
// be loaded by the time this runs.
UIViewDetailSkill* UIViewDetailSkill::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewDetailSkill>();
  view->_informationFrame = UiParts::Rect(root.transform(), "InformationFrame");
  view->_nameText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "NameText"));
  view->_elementIcon = UiParts::Rect(root.transform(), "ElementIcon", {32, 32})->AddComponent<engine::Image>();
  engine::Image* elementGround = UiParts::Panel(root.transform(), "ElementColor", UITheme::kFrame);
  view->_elementColor = elementGround->sceneObject()->AddComponent<Core::UI::View::Element::ElementSaveColor>();
  // Refresh picks a colour by the number from GetAttributeIndex, so the table's order is part of
  // its meaning. Inserting a colour in the middle would shift the elements after it.
  view->_elementColor->colors.assign(std::begin(kElementColors), std::end(kElementColors));
  view->_skillIcon = UIViewSkillIcon::BuildTemplate(*UiParts::Panel(root.transform(), "SkillIcon", UITheme::kCard)->sceneObject());
  view->_useTypeText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "UseTypeText"));
  view->_levelText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "LevelText"));
  for (int i = 0; i < kCoolTimeLabels; ++i) {
    // The labels are named CoolTimeText0 and CoolTimeText1. Refresh writes the same text to both.
    view->_coolTimeTexts[static_cast<std::size_t>(i)] = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "CoolTimeText" + std::to_string(i)));
  }
  view->_currentLevelText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "CurrentLevelText"));
  view->_descriptionText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "DescriptionText"));
  engine::SceneObject* next = UiParts::Rect(root.transform(), "NextGroup");
  view->_nextGroup = next;
  view->_nextLevelText = UITheme::Typed(UiParts::MarkupLabel(next->transform(), "NextLevelText"));
  view->_nextDescriptionText = UITheme::Typed(UiParts::MarkupLabel(next->transform(), "NextDescriptionText"));
  engine::SceneObject* costs = UiParts::Rect(root.transform(), "LevelUpGroup");
  // The cost labels and pictures are children of this group, so DrawLevels hides them all with one
  // switch. DrawCosts relies on that and doesn't hide the labels itself.
  view->_levelUpGroup = costs;
  view->_soulStoneNeedText = UITheme::Typed(UiParts::MarkupLabel(costs->transform(), "SoulStoneNeedText"));
  view->_attributeStoneNeedText = UITheme::Typed(UiParts::MarkupLabel(costs->transform(), "AttributeStoneNeedText"));
  view->_requireLevelText = UITheme::Typed(UiParts::MarkupLabel(costs->transform(), "RequireLevelText"));
  view->_portrait = UiParts::Rect(costs->transform(), "Portrait", {64, 64})->AddComponent<engine::Image>();
  view->_soulStoneIcon = UiParts::Rect(costs->transform(), "SoulStoneIcon", {40, 40})->AddComponent<engine::Image>();
  view->_attributeStoneIcon = UiParts::Rect(costs->transform(), "AttributeStoneIcon", {40, 40})->AddComponent<engine::Image>();
  engine::SceneObject* rank = UiParts::Rect(root.transform(), "RankNeedGroup");
  view->_rankNeedGroup = rank;
  view->_rankNeedText = UITheme::Typed(UiParts::MarkupLabel(rank->transform(), "RankNeedText"));
  view->_maxLevelText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "MaxLevelText"));
  view->_levelUpButton = UITheme::Captioned(UiParts::Button(root.transform(), "LevelUpButton", UITheme::kButton));
  // The dot is a child of the level-up button, so it moves and hides together with it.
  view->_reddot = UiParts::Panel(view->_levelUpButton->sceneObject()->transform(), "Reddot", UITheme::kFrame)->sceneObject();
  view->_lockButton = UITheme::Captioned(UiParts::Button(root.transform(), "LockButton", UITheme::kButton));

  UiParts::SetText(view->_maxLevelText.Get(), StringsFace::Text("skUI_cpLvBtnText_Max"));
  UiParts::SetText(UiParts::CaptionOf(view->_levelUpButton.Get()), StringsFace::Text("enchant_btn_ok"));
  // The listener holds a checked reference, not the raw pointer, so a click that arrives after the
  // view is gone does nothing.
  engine::Ref<UIViewDetailSkill> self(view);
  EngineEventExtensions::AddListener(view->_levelUpButton.Get(), [self] {
    if (UIViewDetailSkill* v = self.Get()) v->OnClickLevelUp();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(view->_lockButton.Get(), [] {
    // The row is looked up at each click instead of being kept from the time of building. Nothing
    // of the view is needed, so the lambda captures nothing.
    const auto row = GameContentsMapData::FindFirstLevel(NullableString(kContentName));
    HudFace::Get().OpenTopMessage(TutorialsFace::Get().GetOpeningConditionString(row.get()), kConditionSeconds,
                                  kConditionLayer);
  }, UISoundType::ButtonClick);
  return view;
}

std::string UIViewDetailSkill::CoolTimeText(std::int32_t milliseconds) {
  // Multiplying by 0.001 turns the whole milliseconds into a floating-point number and keeps the
  // fraction: 1500 becomes 1.5 seconds and shows as "1.5s". A whole division by 1000 would show
  // 1.0.
  return CountdownText::Format(milliseconds * 0.001, CountdownText::kTenthsOfSeconds);
}

// Each subscription made here has its counterpart in OnDisable, so showing and hiding the tab
// repeatedly doesn't pile up callbacks. The callbacks go through a checked reference because the
// services outlive the view.
void UIViewDetailSkill::OnEnable() {
  engine::Ref<UIViewDetailSkill> self(this);
  _token = TargetSkill::Subscribe(
      [self](TargetSkill& target) {
        if (UIViewDetailSkill* v = self.Get()) v->Refresh(target);
      },
      true);
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIViewDetailSkill* v = self.Get()) v->RefreshReddot();
      },
      true);
  // A content unlocked while the tab shows takes its lock away.
  _contentsToken = TutorialsFace::Get().AddContentsMapConditionListener([self] {
    if (UIViewDetailSkill* v = self.Get()) v->UpdateContentsOpenState();
  });
}

// Level-up effects that were already placed are not touched: PlaceLevelUpEffect has moved them
// under the window, so they play on when the player leaves the tab.
void UIViewDetailSkill::OnDisable() {
  // Effects still being made are never shown.
  MirelAddressables::OnDestroySceneObject(sceneObject());
  // Each token is tested before use and cleared after, so a second call, or one without a matching
  // OnEnable, does nothing.
  if (_token) TargetSkill::Unsubscribe(_token);
  _token = {};
  if (_noticeToken) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
  if (_contentsToken) TutorialsFace::Get().RemoveContentsMapConditionListener(_contentsToken);
  _contentsToken = 0;
}

// PlaceLevelUpEffect reads this flag, so an effect that arrives during the view's teardown is
// destroyed and not attached to it.
void UIViewDetailSkill::OnDestroy() { _isDestroy = true; }

namespace {

// The sprite at the path, the image hidden without one.
void ShowSprite(engine::Image* image, const std::string& path) {
  if (!image) return;
  // An empty path skips the load and counts as no sprite. The image is switched in both
  // directions, so one hidden for a missing picture comes back when a later skill has one.
  engine::Sprite* sprite = path.empty() ? nullptr : AssetsFace::Get().LoadSprite(path);
  image->sceneObject()->SetActive(sprite != nullptr);
  if (sprite) image->SetSprite(sprite);
}

}  // namespace

// Runs whenever the skill target reports a change. It first settles which skill and servant are
// meant, then redraws everything from them, so no part of the view depends on what was drawn
// before.
void UIViewDetailSkill::Refresh(TargetSkill& target) {
  const std::shared_ptr<DataSkill> skill = target.ViewSkill;
  const Data::Servant::TargetInformation* servants = Data::Servant::Main::Information();
  // The servant list itself can be null, so it is tested along with the skill before the lookup.
  // The servant is needed for its level and portrait in DrawCosts.
  DataInformation* servant = skill && servants ? servants->GetByActorKey(skill->ActorKey) : nullptr;
  // Without a skill of a known servant the view keeps what it shows.
  if (!skill || !servant) return;
  // Stored before the drawing below, because RefreshReddot at the end works from the members and
  // not from the local skill. Sharing ownership also keeps the skill alive when the target moves
  // on to another.
  _skill = skill;
  _actorKey = skill->ActorKey;
  if (UIViewSkillIcon* icon = _skillIcon.Get()) {
    icon->SetIsLearned(skill->IsLearned());
    icon->Set(skill->ActorKey, Data::Skill::DataSkillMain::GetSkillBasic(skill->SkillKey()));
  }
  UiParts::SetText(_nameText.Get(), skill->Name());
  // Kept in a local variable because GetAttributeIndex takes an address, which a temporary could
  // not give.
  const std::string attribute = skill->Attribute();
  if (auto* colour = _elementColor.Get()) colour->Set(MirelHelper::GetAttributeIndex(&attribute));
  if (engine::Image* element = _elementIcon.Get()) {
    engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(skill->Attribute());
    element->sceneObject()->SetActive(sprite != nullptr);
    if (sprite) element->SetSprite(sprite);
  }
  UiParts::SetText(_useTypeText.Get(), skill->UseType);
  // A skill at level 3 of 10 reads "Lv3/" in yellow followed by a "Lv10" in size 30. The markup
  // needs labels that understand it, which is why BuildTemplate makes them with MarkupLabel.
  UiParts::SetText(_levelText.Get(), CompositeFormat::Format("<color=#FFDA00>Lv{0}/</color><size=30>Lv{1}</size>",
                                                             {skill->Level, skill->MaxLevel()}));
  for (auto& label : _coolTimeTexts) {
    // Without a state the label is emptied, or it would keep the cool time of the skill shown
    // before.
    UiParts::SetText(label.Get(), skill->HasState ? CoolTimeText(skill->State.CoolTime) : "");
  }
  DrawLevels(*skill);
  const bool can = skill->IsCanLevelUp();
  // Whether the button reacts depends on the skill alone. The content lock is handled apart, by
  // the lock button in UpdateContentsOpenState.
  if (engine::Button* button = _levelUpButton.Get()) button->SetInteractable(can);
  if (!can) HudFace::Get().SetNotice(CompositeFormat::Format("summon_notice_skill_lvup#{0}|{1}", {_actorKey, skill->SkillKey()}), false);
  DrawCosts(*skill, *servant);
  UpdateContentsOpenState();
  RefreshReddot();
}

// Separates three cases. An unlearned skill shows the rank it needs, a learned one below its top
// level shows the next level and the costs, and one at the top shows the max label. The groups are
// set on every call, so going from one skill to another leaves nothing of the earlier case
// visible.
void UIViewDetailSkill::DrawLevels(const DataSkill& skill) {
  // An unlearned skill has level 0 but is presented as "Lv1", the level the player would get
  // first.
  UiParts::SetText(_currentLevelText.Get(), CompositeFormat::Format("Lv{0}", {skill.Level == 0 ? 1 : skill.Level}));
  UiParts::SetText(_descriptionText.Get(), skill.Description);
  const bool growing = skill.IsLearned() && !skill.IsMaxLevel();
  if (engine::SceneObject* next = _nextGroup.Get()) next->SetActive(growing);
  // When there is no next level the old texts stay in the labels, which does no harm because their
  // group was just hidden. At level 3 this writes "Lv4".
  if (growing) {
    UiParts::SetText(_nextLevelText.Get(), CompositeFormat::Format("Lv{0}", {skill.Level + 1}));
    UiParts::SetText(_nextDescriptionText.Get(), skill.DescriptionNext);
  }
  if (engine::SceneObject* costs = _levelUpGroup.Get()) costs->SetActive(growing);
  if (engine::Text* max = _maxLevelText.Get()) max->sceneObject()->SetActive(skill.IsMaxLevel());
  if (engine::SceneObject* rank = _rankNeedGroup.Get()) rank->SetActive(!skill.IsLearned());
  if (!skill.IsLearned()) {
    UiParts::SetText(_rankNeedText.Get(),
                     CompositeFormat::Format("{0} {1}", {GamePMSControlData::GetNeedRank(skill.SkillKey()),
                                                         StringsFace::Text("smUI_skillGetRank")}));
  }
}

// The texts are written in every case, but the sprites are loaded only under the condition with
// which DrawLevels shows the cost group. If one of the two conditions changes, the other must
// follow, or the group would appear with old pictures.
void UIViewDetailSkill::DrawCosts(const DataSkill& skill, DataInformation& servant) {
  if (skill.IsLearned() && !skill.IsMaxLevel()) {
    ShowSprite(_portrait.Get(), servant.Portrait());
    ShowSprite(_soulStoneIcon.Get(), Data::ExtensionItemValue::GetTypeIconPath(&skill.NeedSoulStone));
    ShowSprite(_attributeStoneIcon.Get(), skill.AttributeStoneItemIconPath);
  }
  UiParts::SetText(_requireLevelText.Get(),
                   UIViewDetailEvolution::NeedText(skill.RequireActorLevel, servant.Level < skill.RequireActorLevel));
  const std::int64_t soul = skill.NeedSoulStone.Value();
  UiParts::SetText(_soulStoneNeedText.Get(),
                   UIViewDetailEvolution::NeedText(soul, skill.OwnedSoulStone.Value() < soul));
  const std::int64_t element = skill.NeedAttributeStone.Value();
  UiParts::SetText(_attributeStoneNeedText.Get(),
                   UIViewDetailEvolution::NeedText(element, skill.OwnedAttributeStone.Value() < element));
}

void UIViewDetailSkill::UpdateContentsOpenState() {
  _isOpenContentSkillLevelUp = TutorialsFace::Get().IsOpenContents(kContentSkillLevelUp);
  // The lock is shown exactly while the content is closed. This runs on each redraw and again when
  // a content condition changes, so an unlock shows without a new skill being chosen.
  if (engine::Button* lock = _lockButton.Get()) lock->sceneObject()->SetActive(!_isOpenContentSkillLevelUp);
}

std::string UIViewDetailSkill::LevelUpNotice() const {
  return _skill ? CompositeFormat::Format("summon_notice_skill_lvup#{0}#{1}", {_actorKey, _skill->SkillKey()}) : "";
}

void UIViewDetailSkill::RefreshReddot() {
  engine::SceneObject* dot = _reddot.Get();
  // The notice callback can come before the first skill was drawn; the dot then keeps its state,
  // since there is no skill to ask about.
  if (!dot || !_skill) return;
  dot->SetActive(HudFace::Get().GetNoticeState(LevelUpNotice()));
}

// Sends the keys of the skill last drawn, which is the one the player sees. The answer may come
// after the view has gone, so the callback checks its reference first.
void UIViewDetailSkill::OnClickLevelUp() {
  if (!_skill) return;
  engine::Ref<UIViewDetailSkill> self(this);
  Data::Servant::Main::SendSkillSkillLevelUp(_actorKey, _skill->SkillKey(),
                                             [self](const KVNF::sc_skill_lvup_summoned_monster_res& reply) {
                                               if (UIViewDetailSkill* v = self.Get()) v->OnLevelUpAnswer(reply);
                                             });
}

void UIViewDetailSkill::OnLevelUpAnswer(const KVNF::sc_skill_lvup_summoned_monster_res& reply) {
  // The new level reaches the skill target through the reply module, which
  // redraws this view.
  if (reply.result() != 0) return;
  EngineEventExtensions::Play(UISoundType::PetSkillUp);
  if (_skill) PlayLevelUpEffects(_skill->Attribute());
  // The window may have been closed while the request was under way, so it is asked for only after
  // IsOpened. Its own effect can be missing too and is tested separately.
  if (!UIServantManagementPanel::IsOpened()) return;
  if (UI::Util::Particle::ParticleAsync* effect = UIServantManagementPanel::Get()->SkillUpEffect()) effect->Play();
}

// The attribute text becomes part of the file name, so each kind needs one template per attribute.
// For Information and "fire" the result is
// "FX/ui00_mirel/Template/eff_ServantManagementPanel_information_fire.template". A new kind
// without its own branch would get the glow's name.
std::string UIViewDetailSkill::LevelUpEffectAddress(LevelUpEffect kind, const std::string& attribute) {
  const char* name = kind == LevelUpEffect::Information     ? "eff_ServantManagementPanel_information_"
                     : kind == LevelUpEffect::SkillUpButton ? "eff_ServantManagementPanel_skillupbutton_"
                                                            : "eff_ServantManagementPanel_skillupglow_";
  return std::string(kEffectFolder) + name + attribute + ".template";
}

void UIViewDetailSkill::PlayLevelUpEffects(const std::string& attribute) {
  for (const LevelUpEffect kind : {LevelUpEffect::Information, LevelUpEffect::SkillUpButton, LevelUpEffect::SkillUpGlow}) {
    engine::Ref<UIViewDetailSkill> self(this);
    // The requests are made under this object's instance id, which ties them to the view:
    // OnDisable gives up the pending ones through the same object. The three effects load
    // independently and may arrive in any order, so each callback carries its own kind.
    AssetsFace::Get().InstantiateAsync(sceneObject()->GetInstanceID(), LevelUpEffectAddress(kind, attribute),
                                       [self, kind](engine::SceneObject* effect) {
                                         UIViewDetailSkill* view = self.Get();
                                         if (view) {
                                           view->PlaceLevelUpEffect(kind, effect);
                                         } else if (effect) {
                                           // The callback receives an instance that nobody else
                                           // holds. If the view is gone, it must be destroyed here
                                           // or it would stay in the scene.
                                           engine::Object::Destroy(effect);
                                         }
                                       });
  }
}

// Takes over the effect it is given: it is either destroyed here or handed to the window with a
// component that ends it. A null effect, from a load that failed, is ignored.
void UIViewDetailSkill::PlaceLevelUpEffect(LevelUpEffect kind, engine::SceneObject* effect) {
  if (!effect) return;
  UIServantManagementPanel* panel = UIServantManagementPanel::IsOpened() ? UIServantManagementPanel::Get() : nullptr;
  // Without an open window there is neither a parent to keep the effect nor an icon for the glow,
  // so the effect is dropped.
  if (_isDestroy || !panel) {
    engine::Object::Destroy(effect);
    return;
  }
  // The information frame is the starting anchor for all three kinds, with the view itself as the
  // last resort. The button and glow kinds replace it only if their target exists, so a missing
  // icon moves the glow to the frame instead of losing it.
  engine::Transform* anchor = _informationFrame ? _informationFrame->transform() : transform();
  if (kind == LevelUpEffect::SkillUpButton && _levelUpButton) anchor = _levelUpButton->transform();
  if (kind == LevelUpEffect::SkillUpGlow) {
    UIViewSkillIcon* icon = panel->SelectSkillIcon();
    if (icon) anchor = icon->transform();
  }
  // The effect is first made a child of its anchor to take on its place and size. Anchors from 0
  // to 1 with no size difference and no offset stretch it over exactly the anchor's rectangle.
  effect->transform()->SetParent(anchor, false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(effect)) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
  }
  // The second move keeps the world position, so the effect stays over its anchor although its
  // parent is now the window. Passing false here would lay it out relative to the whole window
  // instead. This must come after the stretching, which is measured against the anchor.
  effect->transform()->SetParent(panel->transform(), true);
  effect->AddComponent<DestroyOnParticlesComplete>();
}
