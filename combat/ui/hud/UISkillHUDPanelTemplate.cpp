#include "combat/ui/hud/UISkillHUDPanelTemplate.h"

#include "combat/ui/hud/UIReviveSlot.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/UISkillSlotEffect.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "combat/ui/hud/UISummonSkillSlotIcon.h"
#include "combat/ui/hud/UITargetBtnHUD.h"
#include "combat/ui/hud/UIWeaponSkillSlotIcon.h"
#include "combat/ui/potion/MirelUseItemSlot.h"
#include "combat/ui/potion/MirelUseItemSlotTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextStyle.h"
#include "engine/assets/Sprite.h"
#include "ui/framework/ElementLongPressButton.h"
#include "ui/framework/UIOnOffButton.h"

namespace {

using engine::Vector2;

engine::RectTransform* Frame(const std::string& name, engine::Transform* parent, Vector2 centre, Vector2 size) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rt = engine::RectTransform::Of(o);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return rt;
}

engine::Image* ImageAt(const std::string& name, engine::Transform* parent, Vector2 centre, Vector2 size) {
  return Frame(name, parent, centre, size)->sceneObject()->AddComponent<engine::Image>();
}

engine::RichTextLabel* Label(const std::string& name, engine::Transform* parent) {
  return engine::TextStyle{22}.Apply(Frame(name, parent, {}, {80, 30})->sceneObject()->AddComponent<engine::RichTextLabel>());
}

engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, Vector2 centre, Vector2 size) {
  return ImageAt(name, parent, centre, size)->sceneObject()->AddComponent<engine::Button>();
}

// A hidden particle object with one particle child.
engine::SceneObject* Particle(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* o = Frame(name, parent, {}, {UISkillHUDPanelTemplate::kSlotSize, UISkillHUDPanelTemplate::kSlotSize})
                               ->sceneObject();
  engine::SceneObject::CreateWith<engine::RectTransform>("fx", o->transform())->AddComponent<engine::ParticleSystem>();
  o->SetActive(false);
  return o;
}

engine::SceneObject* Hidden(engine::SceneObject* o) {
  o->SetActive(false);
  return o;
}

}  // namespace

void UISkillHUDPanelTemplate::BuildSlotEffect(engine::SceneObject& icon, UISkillSlotIcon& slot) {
  engine::SceneObject* layer = Frame("SlotEffect", icon.transform(), {}, {kSlotSize, kSlotSize})->sceneObject();
  auto* effect = layer->AddComponent<UISkillSlotEffect>();
  effect->activation_effect = Particle("activation_effect", layer->transform());
  effect->reserve_green_effect = Particle("reserve_green_effect", layer->transform());
  effect->reserve_yellow_effect = Particle("reserve_yellow_effect", layer->transform());
  effect->use_effect = Particle("use_effect", layer->transform());
  engine::Image* cool = ImageAt("coolTimeImg", layer->transform(), {}, {kSlotSize, kSlotSize});
  cool->SetType(engine::Image::Type::Filled);
  cool->SetFillAmount(0.0f);
  cool->SetRaycastTarget(false);
  Hidden(cool->sceneObject());
  // The count sits on the fill, so that the fill's hide at the end of a
  // cool time takes it along.
  engine::RichTextLabel* count = Label("coolTimeText", cool->transform());
  Hidden(count->sceneObject());
  effect->coolTimeImg = cool;
  effect->coolTimeText = count;
  effect->eff_ui_unlockskillslot = Particle("eff_ui_unlockskillslot", layer->transform());
  slot._uiSlotEffect = effect;
}

template <class T>
T* UISkillHUDPanelTemplate::BuildSlotIcon(engine::Transform* parent, const std::string& name, Vector2 centre) {
  engine::Button* button = ButtonAt(name, parent, centre, {kSlotSize, kSlotSize});
  engine::SceneObject* o = button->sceneObject();
  T* icon = o->AddComponent<T>();
  icon->skillButton = button;
  engine::Image* thumb = ImageAt("Thumbnail", o->transform(), {}, {kSlotSize, kSlotSize});
  thumb->SetRaycastTarget(false);
  icon->skilThumnailImg = thumb;
  engine::Image* notice = ImageAt("Notice", o->transform(), {40, 40}, {20, 20});
  notice->SetRaycastTarget(false);
  icon->noticeImage = notice;
  icon->onSlot = Frame("OnSlot", o->transform(), {}, {kSlotSize, kSlotSize})->sceneObject();
  engine::SceneObject* lock = Hidden(Frame("LockSlot", o->transform(), {}, {kSlotSize, kSlotSize})->sceneObject());
  icon->lockSlot = lock;
  icon->lockLevelText = Label("LockLevel", lock->transform());
  icon->disableSlot = Hidden(Frame("DisableSlot", o->transform(), {}, {kSlotSize, kSlotSize})->sceneObject());
  BuildSlotEffect(*o, *icon);
  return icon;
}

template UISkillSlotIcon* UISkillHUDPanelTemplate::BuildSlotIcon<UISkillSlotIcon>(engine::Transform*,
                                                                                    const std::string&, Vector2);
template UIWeaponSkillSlotIcon* UISkillHUDPanelTemplate::BuildSlotIcon<UIWeaponSkillSlotIcon>(engine::Transform*,
                                                                                                const std::string&,
                                                                                                Vector2);

void UISkillHUDPanelTemplate::Build(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetStretch();
  auto* panel = root.AddComponent<UISkillHUDPanel>();
  panel->_hitTesters.emplace_back(root.AddComponent<engine::GraphicRaycaster>());
  // The skill root (moved by the chat offset) holds the slot area and row.
  engine::RectTransform* skillRoot = Frame("SkillRoot", root.transform(), {400, -220}, {560, 220});
  panel->_skillRootArray.emplace_back(skillRoot);
  panel->_chatOffsetTarget = Frame("ChatOffsetTarget", root.transform(), {400, -120}, {1, 1});
  panel->_slotArea = Frame("SlotArea", skillRoot, {}, {600, 240});
  panel->_slotTargetMark = Frame("SlotTargetMark", skillRoot, {0, 0}, {1, 1});
  panel->_slotStartMark = Frame("SlotStartMark", skillRoot, {0, -200}, {1, 1});
  engine::RectTransform* slotRoot = Frame("SkillSlotRoot", skillRoot, {}, {560, 220});
  panel->_skillSlotRoot = slotRoot;
  for (int i = 0; i < UISkillHUDPanel::_skillSlotCount; ++i) {
    const Vector2 centre{-225.0f + 110.0f * static_cast<float>(i), -50.0f};
    panel->_uiSkillSlotIconArray.emplace_back(
        BuildSlotIcon<UISkillSlotIcon>(slotRoot, "SkillSlot" + std::to_string(i + 1), centre));
  }
  engine::SceneObject* weaponRoot = Frame("WeaponRoot", slotRoot, {220, 0}, {120, 120})->sceneObject();
  panel->_weaponRoot = weaponRoot;
  auto* weapon = BuildSlotIcon<UIWeaponSkillSlotIcon>(weaponRoot->transform(), "WeaponSkillSlot", {});
  weapon->skillAttributeColor = Hidden(ImageAt("SkillAttribute", weapon->transform(), {-40, 40}, {20, 20})->sceneObject())
                                    ->GetComponent<engine::Image>();
  weapon->weaponAttributeColor =
      Hidden(ImageAt("WeaponAttribute", weapon->transform(), {40, 40}, {20, 20})->sceneObject())
          ->GetComponent<engine::Image>();
  weapon->weapon = Frame("Weapon", weapon->transform(), {0, -40}, {30, 30})->sceneObject();
  weapon->weaponIconImg =
      Hidden(ImageAt("WeaponIcon", weapon->weapon.Get()->transform(), {}, {30, 30})->sceneObject())
          ->GetComponent<engine::Image>();
  Hidden(weapon->sceneObject());
  panel->_uiWeaponSkillSlotIcon = weapon;
  // Servant slots above the row, in their root (moved in the instant maze).
  engine::RectTransform* servantRoot = Frame("ServantSkillRoot", skillRoot, {0, 0}, {560, 220});
  panel->_servantSkillRoot = servantRoot;
  panel->_servantMazeMark = Frame("ServantMazeMark", skillRoot, {0, 120}, {1, 1});
  for (int i = 0; i < 2; ++i) {
    engine::RectTransform* frame = Frame("SummonSlot" + std::to_string(i + 1), servantRoot,
                                         {-170.0f + 110.0f * static_cast<float>(i), 70.0f}, {kSlotSize, kSlotSize});
    frame->sceneObject()->AddComponent<UISummonSkillSlotIcon>();
    panel->_summonSlillSlots.emplace_back(frame->sceneObject());
    panel->_uiServantSkillSlotIcon.emplace_back(BuildSlotIcon<UISkillSlotIcon>(frame, "ServantSkillSlot", {}));
  }
  panel->_autoReviveObject = Frame("AutoRevive", root.transform(), {470, 120}, {60, 60})->sceneObject();
  BuildInteraction(root);
  BuildTargetButtons(root);
  BuildReviveSlot(root);
  BuildRemainTime(root);
  BuildRewardsAndDownload(root);
  panel->_useItemSlot = MirelUseItemSlotTemplate::Build(root.transform(), -380.0f, -300.0f);
  BuildAutoAndPK(root);
  BuildServantControls(root);
  panel->_potionButton._potionButton = ButtonAt("PotionButton", root.transform(), {-140, -300}, {80, 80});
}

void UISkillHUDPanelTemplate::BuildAutoAndPK(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  UISkillHUDAutoButton& autoButton = panel->_autoButton;
  engine::Button* button = ButtonAt("AutoButton", root.transform(), {560, -250}, {90, 90});
  autoButton._buttonAuto = button;
  autoButton._elementLongPressButtonAuto =
      button->sceneObject()->AddComponent<Core::UI::View::Element::ElementLongPressButton>();
  autoButton._autoOn = Hidden(Frame("AutoOn", button->transform(), {}, {90, 90})->sceneObject());
  autoButton._autoOff = Frame("AutoOff", button->transform(), {}, {90, 90})->sceneObject();
  autoButton._autoLock = Hidden(Frame("AutoLock", button->transform(), {}, {90, 90})->sceneObject());
  autoButton._skillOn = Hidden(Frame("SkillOn", button->transform(), {0, -30}, {40, 20})->sceneObject());
  autoButton._skillOff = Hidden(Frame("SkillOff", button->transform(), {0, -30}, {40, 20})->sceneObject());
  engine::Image* ring = ImageAt("PressRing", button->transform(), {}, {100, 100});
  ring->SetType(engine::Image::Type::Filled);
  ring->SetRaycastTarget(false);
  autoButton._pressRing = ring;
  UISkillHUDPKButton& pk = panel->_pkButton;
  engine::Button* pkButton = ButtonAt("PKButton", root.transform(), {460, -250}, {80, 80});
  pk._pkSettingBtn = pkButton;
  pk._pkButtonImage = pkButton->sceneObject()->GetComponent<engine::Image>();
  pk._pkUnlockImage = Frame("Unlocked", pkButton->transform(), {}, {80, 80})->sceneObject();
  pk._pkLockImage = Hidden(Frame("Locked", pkButton->transform(), {}, {80, 80})->sceneObject());
  pk._pkLockEffect = Particle("PKLockEffect", pkButton->transform());
  pk._pkActiveEffect = Particle("PKActiveEffect", pkButton->transform());
  // One-pixel sprites: the button reads red with PK on, grey with it off.
  pk._pk_on_sprite = std::make_shared<engine::Sprite>("pk_on", 1, 1);
  pk._pk_on_sprite->SetPixels({200, 48, 40, 255});
  pk._pk_off_sprite = std::make_shared<engine::Sprite>("pk_off", 1, 1);
  pk._pk_off_sprite->SetPixels({96, 104, 116, 255});
}

void UISkillHUDPanelTemplate::BuildServantControls(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  UISkillHUDSummonCommand& command = panel->_summonCommand;
  engine::Button* button = ButtonAt("SummonCommandButton", root.transform(), {180, -120}, {80, 80});
  command._summonCommandBtn = button;
  for (const char* mode : {"ModeAttack", "ModeDefend"}) {
    command._summonCommandImages.emplace_back(Hidden(Frame(mode, button->transform(), {}, {80, 80})->sceneObject()));
  }
  command._summonCommandEffect = Particle("SummonCommandEffect", button->transform());
  Hidden(button->sceneObject());
  engine::SceneObject* onOff = Frame("SummonSwitch", root.transform(), {100, -120}, {60, 60})->sceneObject();
  auto* toggle = onOff->AddComponent<UIOnOffButton>();
  toggle->_onBtn = ButtonAt("On", onOff->transform(), {}, {60, 60});
  toggle->_offBtn = ButtonAt("Off", onOff->transform(), {}, {60, 60});
  toggle->_startType = UIOnOffButton::Type::On;
  command._summonSkillOnOffBtn = toggle;
  command._summonSlot = panel->_servantSkillRoot.Get() ? panel->_servantSkillRoot->sceneObject() : nullptr;
}

void UISkillHUDPanelTemplate::BuildRewardsAndDownload(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  panel->_uiTowerRewardPanel = Frame("TowerRewardPanel", root.transform(), {-520, 200}, {160, 60})->sceneObject();
  panel->_uiBossAppearTimeGage = Hidden(Frame("BossAppearTimeGage", root.transform(), {0, 240}, {300, 40})->sceneObject());
  panel->_trailEffect = UISkillHUDRewardTrails::BuildTrail(root.transform());
  engine::SceneObject* download = Hidden(Frame("Download", root.transform(), {-520, 120}, {200, 50})->sceneObject());
  UISkillHUDDownloadGauge& gauge = panel->_downloadGauge;
  gauge._downloadObject = download;
  engine::Image* fill = ImageAt("Gauge", download->transform(), {}, {200, 20});
  fill->SetFillAmount(0.0f);
  gauge._downloadGauge = fill;
  gauge._downloadPercentText = Label("Percent", download->transform());
  gauge._downloadButton = ButtonAt("DownloadButton", download->transform(), {}, {200, 50});
}

void UISkillHUDPanelTemplate::BuildRemainTime(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  engine::SceneObject* clock = Hidden(Frame("RemainTime", root.transform(), {0, 300}, {200, 60})->sceneObject());
  panel->_remainTimeObject = clock;
  panel->_remainTimeText = Label("Time", clock->transform());
  panel->_remainTimeButton = ButtonAt("RemainTimeButton", clock->transform(), {}, {200, 60});
  panel->_quickCheatBtn = ButtonAt("QuickCheatButton", root.transform(), {-560, 300}, {100, 60});
  Hidden(panel->_quickCheatBtn->sceneObject());
  engine::RichTextLabel* label = Label("Label", clock->transform());
  Hidden(label->sceneObject());
  panel->_remainTimeLabel = label;
}

void UISkillHUDPanelTemplate::BuildInteraction(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  engine::Button* button = ButtonAt("InteractionButton", root.transform(), {520, 0}, {110, 110});
  panel->_interactionBtn = button;
  panel->_interactionDimImages.emplace_back(button->sceneObject()->GetComponent<engine::Image>());
  for (const char* name : {"Gather", "Talk", "Cabinet"}) {
    engine::Image* icon = ImageAt(name, button->transform(), {}, {80, 80});
    icon->SetRaycastTarget(false);
    Hidden(icon->sceneObject());
    panel->_interactionIcons.emplace_back(icon);
  }
  panel->_interactionAppearEffect = Particle("AppearEffect", button->transform());
  panel->_interactionUseEffect = Particle("UseEffect", button->transform());
  Hidden(button->sceneObject());
}

void UISkillHUDPanelTemplate::BuildTargetButtons(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  engine::RectTransform* group = Frame("TargetButtons", root.transform(), {560, -120}, {200, 100});
  auto* target = group->sceneObject()->AddComponent<UITargetBtnHUD>();
  engine::Button* lockOn = ButtonAt("LockOnButton", group, {-50, 0}, {80, 80});
  target->_button = lockOn;
  target->_targetLockOnImgArray.emplace_back(lockOn->sceneObject()->GetComponent<engine::Image>());
  target->_effUIPKTarget = Particle("PKTargetEffect", group);
  engine::Button* cancel = ButtonAt("TargetCancelButton", group, {50, 0}, {80, 80});
  Hidden(cancel->sceneObject());
  target->_targetCancelBtn = cancel;
  engine::Image* portrait = ImageAt("TargetPortrait", cancel->transform(), {}, {60, 60});
  portrait->SetRaycastTarget(false);
  Hidden(portrait->sceneObject());
  target->_targetPortrait = portrait;
  panel->_uiTargetBtnHUD = target;
  panel->_targetChangeBtn = ButtonAt("TargetChangeButton", group, {0, 70}, {60, 40});
}

void UISkillHUDPanelTemplate::BuildReviveSlot(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  engine::RectTransform* frame = Frame("ReviveSlot", root.transform(), {560, 120}, {90, 90});
  auto* revive = frame->sceneObject()->AddComponent<UIReviveSlot>();
  engine::Image* gauge = ImageAt("CoolTimeGauge", frame, {}, {90, 90});
  gauge->SetType(engine::Image::Type::Filled);
  gauge->SetRaycastTarget(false);
  revive->_coolTimeGauge = gauge;
  revive->_unlimitedImage = Hidden(ImageAt("Unlimited", frame, {}, {40, 40})->sceneObject());
  revive->_countText = Label("Count", frame);
  revive->_countButton = ButtonAt("CountButton", frame, {0, -30}, {60, 30});
  engine::SceneObject* tooltip = Hidden(Frame("Tooltip", frame, {0, 90}, {200, 60})->sceneObject());
  revive->_tooltip = tooltip;
  revive->_tooltipText = Label("TooltipText", tooltip->transform());
  revive->_tooltipCloseButton = ButtonAt("TooltipClose", tooltip->transform(), {90, 20}, {20, 20});
  panel->_uiReviveSlot = revive;
}
