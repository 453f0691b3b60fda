/*
 * Runs the skill screen and ties its tabs, skill tree, detail parts and equip slots to one shared
 * context. OnShow requests the skill list, ShowInit applies the answer and chooses a tab, and the
 * tab change gives the tree its weapon. The tree's selection event leads to OnSelectedSkillItem,
 * which fills the detail parts and remembers the item for the level-up button. That button only
 * sends a request; levels on screen change when the answer reaches EventSkillChangeResListener.
 */
#include "combat/ui/skillsetting/UISkillSettingPanel.h"

#include "actor/MirelControlActor.h"
#include "combat/ui/skillsetting/UISkillSetLevelUpInfoPanel.h"
#include "combat/ui/skillsetting/UISkillSetLevelupBtn.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "combat/ui/skillsetting/UISkillSetResetLevel.h"
#include "combat/ui/skillsetting/UISkillSetSelectDescriptionPanel.h"
#include "combat/ui/skillsetting/UISkillSetSelectedSubCPIcon.h"
#include "combat/ui/skillsetting/UISkillSetTreeViewPanel.h"
#include "combat/ui/skillsetting/UISkillSettingPanelTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/CollectionsFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/ExtensionSceneObject.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr int kFist = 256, kNoWeapon = 4;

}  // namespace

void UISkillSettingPanel::BuildTemplate(engine::SceneObject& root) { UISkillSettingPanelTemplate::Build(root); }

void UISkillSettingPanel::Start() {
  if (acSkillLvlUpBtnText) acSkillLvlUpBtnText->SetText(StringsFace::Text("skUI_skPickUpBtnText"));
  if (levelUpTitleText) levelUpTitleText->SetText(StringsFace::Text("skUI_linkskill"));
  if (acSkillLvlUpBtn) {
    EngineEventExtensions::AddListener(acSkillLvlUpBtn->onClick, [this] { OnClickLevelUpBtn(); }, UISoundType::ButtonClick);
  }
  if (UISkillSetResetLevel* reset = _uiSkillSetResetLevel.Get()) reset->SetBaseContext(&context_);
  started_ = true;
}

// The skill change answers reach the screen through the growth requests'
// event while it is enabled, whichever part of the screen asked.
void UISkillSettingPanel::OnEnable() {
  // Without the service no token is stored, and OnDisable then has nothing to remove.
  if (!FaceSlot<CollectionsFace>::IsProvided()) return;
  skillChangeToken_ = CollectionsFace::Get().AddSkillChangeResListener(
      [this](const KVNF::sc_skill_change_res& res) { EventSkillChangeResListener(res); });
}

void UISkillSettingPanel::OnDisable() {
  if (!skillChangeToken_) return;
  if (FaceSlot<CollectionsFace>::IsProvided()) CollectionsFace::Get().RemoveSkillChangeResListener(skillChangeToken_);
  // The token is cleared even when the service has gone, so a second disable does not try to
  // remove the listener again.
  skillChangeToken_ = {};
}

bool UISkillSettingPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UISkillSettingPanel::Open() {
  UIContentsTopbar::CreateOrGetDefault();
  UIContentsTopbar::PushContents<UISkillSettingPanel>();
}

void UISkillSettingPanel::ShowToggle() {
  UISkillSettingPanel* panel = GetDefault();
  // Unlike IsShow, this also looks at the parents: a panel that is active under a hidden parent
  // counts as closed and is opened.
  if (panel && panel->sceneObject()->activeInHierarchy()) {
    UIContentsTopbar::PopContent<UISkillSettingPanel>();
  } else {
    Open();
  }
}

void UISkillSettingPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>&) {
  MirelNetworkFieldServer::UIInteractionPushFromSkill(0, 1);
  if (UISkillSetTreeViewPanel* tree = uiSkillSetTreeViewPanel.Get()) {
    engine::Event<UISkillSetListItemContext&>& selected = tree->context().SkillSelected;
    // Removed before it is added, because OnShow can run many times for the same tree and a second
    // subscription would handle each selection twice.
    selected.Remove(this, &UISkillSettingPanel::OnSelectedSkillItem);
    selected.Add(this, &UISkillSettingPanel::OnSelectedSkillItem);
  }
  sceneObject()->SetActive(true);
  if (param) param->TitleStr = StringsFace::Text("skUI_skillText");
  // The growth requests show the busy indicator until the answer, which
  // runs the one-shot receiver.
  const std::int64_t context = MirelNetowrkEventReceiver::Create<KVNF::sc_skill_list_res>(
      [ref = engine::Ref<UISkillSettingPanel>(this)](const KVNF::sc_skill_list_res& res) {
        // The answer may arrive after the panel is gone; the reference is then null and the answer
        // is dropped.
        if (UISkillSettingPanel* panel = ref.Get()) panel->ShowInit(res);
      },
      0);
  CollectionsFace::Get().SendSkillListReq(kContentCharacter, false, context);
}

void UISkillSettingPanel::OnHide(ShowUIContentsParam*) {
  // Forgetting the item leaves the level-up button without a target until the next selection.
  selected_ = nullptr;
  sceneObject()->SetActive(false);
  MirelNetworkFieldServer::UIInteractionPushFromSkill(1, 1);
  HudFace::Get().RefreshHudMenuNotices();
}

void UISkillSettingPanel::ShowInit(const KVNF::sc_skill_list_res& res) {
  UISkillSettingPanelContext::ApplySkillList(res);
  const int tab = UISkillSettingPanelContext::StartingTab();
  UICatagoryTab* tabs = skillCatagoryTab.Get();
  if (!tabs) {
    // Without a tab bar no change event will come, so the tab is loaded directly.
    OnChangedWeaponTab(tab);
    return;
  }
  if (tabsBuilt_) {
    // The bar and its callback are set up only on the first answer; later ones just switch to the
    // starting tab.
    tabs->SetToggleOn(tab, true);
    return;
  }
  tabsBuilt_ = true;
  tabs->SetTabNames({"", "", "", ""})
      ->SetValueChangedEvent([this](int index) { OnChangedWeaponTab(index); })
      ->SetToggleOnIndex(tab)
      ->SetUnCheckTextColor(engine::Color::White())
      ->Apply();
}

void UISkillSettingPanel::OnChangedWeaponTab(int index) {
  // The index is used to look up kTabWeaponTypes below, so anything outside the table is ignored.
  if (index < 0 || index >= kTabCount) return;
  UIFrameworkFace::Get().StartIndicator();
  // Must come before the tree's SetData, which reads the weapon type, the title name and the
  // skills from this context.
  context_.SetWeaponType(UISkillSettingPanelContext::kTabWeaponTypes[index]);
  if (UISkillSetTreeViewPanel* tree = uiSkillSetTreeViewPanel.Get()) tree->SetData(context_);
  SetNoticeMarks();
  SetEquipMarks();
  RefreshEquipedSlots();
  UIFrameworkFace::Get().StopIndicator();
}

void UISkillSettingPanel::SetNoticeMarks() {
  UICatagoryTab* tabs = skillCatagoryTab.Get();
  if (!tabs) return;
  // The four weapon tabs; the fifth has no notices.
  for (int i = 0; i < 4 && i < kTabCount; ++i) {
    tabs->SetNoticeIcon(i, HudFace::Get().IsSkillNotiWeaponTab(UISkillSettingPanelContext::kTabWeaponTypes[i]));
  }
}

void UISkillSettingPanel::SetEquipMarks() {
  // The weapon in hand; none (or bare fists) marks no tab.
  const MirelControlActor* self = MirelControlActor::Get();
  const int weapon = self ? static_cast<int>(self->PlayerData().PlayerEquipItem().GetWeaponItemType()) : kNoWeapon;
  // Zero has to be ruled out here: (type & 0) == 0 holds for every tab, so each one would be
  // marked.
  const bool armed = weapon != kNoWeapon && weapon != kFist && weapon != 0;
  for (int i = 0; i < kTabCount; ++i) {
    const int type = UISkillSettingPanelContext::kTabWeaponTypes[i];
    // A tab's type is tested as a set of bits and must contain all bits of the weapon: a tab type
    // of 48 matches weapon 16, a tab type of 32 does not.
    Core::ExtensionSceneObject::SetShown(skillCatagoryTabEquipIcons[static_cast<std::size_t>(i)].Get(), armed && (type & weapon) == weapon);
  }
}

void UISkillSettingPanel::RefreshEquipedSlots() {
  if (UISkillSetEquipSlot* area = uiSkillSetEquipSlot.Get()) area->Refresh(context_.WeaponType());
}

void UISkillSettingPanel::OnSelectedSkillItem(UISkillSetListItemContext& item) {
  selected_ = &item;
  if (UISkillSetSelectDescriptionPanel* description = uiSkillSetSelectDescriptionPanel.Get()) description->SetData(item);
  if (UISkillSetEquipSlot* area = uiSkillSetEquipSlot.Get()) area->SetData(item.SkillKey, item.IsHaveSkill());
  int selectedCP = -1;
  UISkillSetLevelUpInfoPanel* info = skillLevelUpInfoPanel.Get();
  if (item.GetLevelUpType() == UISkillSetListItemContext::LevelUpType::SP_LEVEL_UP) {
    const SPLevelUpInfo& sp = item.GetSPLevelUpInfo();
    MarkNoticesSeen(item);
    context_.SelectSP(sp);
    if (info) info->Show(item, sp.name, sp.curSPLevel, sp.curToolTip, sp.nextSPLevel, sp.nextToolTip);
  } else {
    // CP entries count from 1 here and from 0 in the strip below, so CP 2 is passed on as 1; -1
    // stands for the skill itself.
    const CPLevelUpInfo& cp = item.GetCPLevelUpInfo(item.CurSelectedCPIndex);
    MarkNoticesSeen(item);
    context_.SelectCP(cp);
    if (info) info->Show(item, cp.name, cp.curCPLevel, cp.curToolTip, cp.nextCPLevel, cp.nextToolTip);
    selectedCP = item.CurSelectedCPIndex - 1;
  }
  if (UISkillSetLevelupBtn* button = uiSkillSetLevelupBtn.Get()) button->SetData(context_, item);
  if (UISkillSetSelectedSubCPIcon* strip = uiSkillSetSelectedSubCPIcon.Get()) strip->SetData(item, selectedCP);
  // Comes last because it clears the item's level-up marks, which the parts above may still need
  // to read.
  item.SetFinishSelected();
}

void UISkillSettingPanel::MarkNoticesSeen(UISkillSetListItemContext& item) {
  if (!MirelControlActor::Get()) return;
  HudFace& hud = HudFace::Get();
  if (item.GetLevelUpType() == UISkillSetListItemContext::LevelUpType::SP_LEVEL_UP) {
    hud.SetSkillNoticeClientTime(UISkillSetListItemContext::kNoticeNew, item.SkillKey);
    hud.SetSkillNoticeClientTime(UISkillSetListItemContext::kNoticeLevelUp, item.SkillKey);
  } else {
    // Only the selected CP entry is marked seen; notices of the skill's other entries stay.
    hud.SetSkillNoticeClientTime(UISkillSetListItemContext::kNoticeCPLevelUp, item.GetSelectedCPUniqueKey());
  }
}

void UISkillSettingPanel::OnClickLevelUpBtn() {
  UISkillSetListItemContext* item = selected_;
  if (!item) return;
  if (item->GetLevelUpType() == UISkillSetListItemContext::LevelUpType::SP_LEVEL_UP) {
    // Asks for the level after the current one: an owned level of 2 asks for 3, and both 0 and a
    // negative level ask for 1.
    CollectionsFace::Get().SendSkillChangeReq(
        {.action = kActionSPLevelUp, .key = item->SkillKey, .value = std::max(item->SkillLevel, 0) + 1});
  } else {
    // This copy was stored by SelectCP when the entry was selected, so the request fits the entry
    // shown: current level 1 asks for level 2.
    const CPLevelUpInfo& cp = context_.SelectedCPLvUpInfo;
    CollectionsFace::Get().SendSkillChangeReq(
        {.action = kActionCPLevelUp, .key = item->SkillKey, .value = cp.curCPLevel + 1, .subKey = cp.cpIndex});
  }
  // The sound answers the press and does not wait for the server's reply.
  EngineEventExtensions::Play(UISoundType::SkillLevelUp);
}

void UISkillSettingPanel::EventSkillChangeResListener(const KVNF::sc_skill_change_res& res) {
  // The new levels are stored first, since the redraws below read them.
  const std::vector<int> changed = UISkillSettingPanelContext::ApplySkillChange(res);
  if (UISkillSetTreeViewPanel* tree = uiSkillSetTreeViewPanel.Get()) {
    // If the selected skill is among the changed ones, its redraw raises the selection event
    // again, and OnSelectedSkillItem refreshes the detail parts.
    for (int key : changed) tree->ApplyDataItem(key);
    tree->RefreshEquipIcon();
  }
  // Only a reset by weapon that is not committed opens the reset part with the answer's items; a
  // committed one just updates the screen.
  if (!res.bcommit() && res.action() == kActionResetByWeapon && _uiSkillSetResetLevel) {
    _uiSkillSetResetLevel->Show(res.items());
  }
  RefreshEquipedSlots();
}
