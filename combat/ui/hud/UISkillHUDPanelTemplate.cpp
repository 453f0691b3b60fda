/*
 * Builds the skill HUD's object tree in code and hands each object to the component field that
 * uses it. Build lays out the skill row, weapon slot and servant slots itself, then calls one
 * helper per remaining group. The helpers share no state but the UISkillHUDPanel on the root,
 * which they fetch again with GetComponent and use without a null check, so the panel has to be
 * added first. Slot icons get their cool time and particles from BuildSlotEffect. Parts that
 * depend on game state start inactive and wait for their component to switch them on.
 */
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
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextStyle.h"
#include "ui/framework/ElementLongPressButton.h"
#include "ui/framework/UIOnOffButton.h"
#include "ui/framework/UiParts.h"
#include "services/ServantsFace.h"

namespace {

using engine::Vector2;

// A hidden particle object with one particle child.
engine::SceneObject* Particle(const std::string& name, engine::Transform* parent) {
  // The holder, not the particle child, is what gets switched off and returned, so one SetActive
  // on the returned object starts or stops showing the whole effect.
  constexpr float kSize = UISkillHUDPanelTemplate::kSlotSize;
  engine::SceneObject* o = UiParts::Rect(parent, name, {kSize, kSize}, {0, 0});
  engine::SceneObject::CreateWith<engine::RectTransform>("fx", o->transform())->AddComponent<engine::ParticleSystem>();
  o->SetActive(false);
  return o;
}

// Returns its argument so that a part can be built, hidden and assigned in one expression. Callers
// that need an Image have to fetch it back from the returned object.
engine::SceneObject* Hidden(engine::SceneObject* o) {
  o->SetActive(false);
  return o;
}

}  // namespace

// Adds the effect layer as a child of the icon and links it to the slot through _uiSlotEffect. It
// takes the base type UISkillIcon, so the skill, weapon and servant slots can share it.
void UISkillHUDPanelTemplate::BuildSlotEffect(engine::SceneObject& icon, UISkillIcon& slot) {
  engine::SceneObject* layer = UiParts::Rect(icon.transform(), "SlotEffect", {kSlotSize, kSlotSize}, {0, 0});
  auto* effect = layer->AddComponent<UISkillSlotEffect>();
  effect->activation_effect = Particle("activation_effect", layer->transform());
  effect->reserve_green_effect = Particle("reserve_green_effect", layer->transform());
  effect->reserve_yellow_effect = Particle("reserve_yellow_effect", layer->transform());
  effect->use_effect = Particle("use_effect", layer->transform());
  engine::Image* cool = UiParts::Image(layer->transform(), "coolTimeImg", {kSlotSize, kSlotSize}, {0, 0});
  // Filled lets the fill amount decide how much of the image is drawn. It starts at 0, so nothing
  // would be covered even if the image were shown before a cool time sets an amount.
  cool->SetType(engine::Image::Type::Filled);
  cool->SetFillAmount(0.0f);
  // The image is as large as the slot, so as a raycast target it would take the taps meant for the
  // skill button beneath it.
  cool->SetRaycastTarget(false);
  Hidden(cool->sceneObject());
  // The count sits on the fill, so that the fill's hide at the end of a
  // cool time takes it along.
  engine::RichTextLabel* count =
      engine::TextStyle{22}.Apply(UiParts::RichLabel(cool->transform(), "coolTimeText", {80, 30}, {0, 0}));
  // The label is inactive in its own right as well as through its parent, so showing the count
  // takes two activations: the fill's and the label's.
  Hidden(count->sceneObject());
  effect->coolTimeImg = cool;
  effect->coolTimeText = count;
  effect->eff_ui_unlockskillslot = Particle("eff_ui_unlockskillslot", layer->transform());
  slot._uiSlotEffect = effect;
}

// The button's own object carries the icon component, and the other parts are its children, so
// hiding or moving that object takes the whole slot along. T needs the fields assigned here and
// has to convert to UISkillIcon for BuildSlotEffect.
template <class T>
T* UISkillHUDPanelTemplate::BuildSlotIcon(engine::Transform* parent, const std::string& name, Vector2 centre) {
  engine::Button* button = UiParts::Button(parent, name, {kSlotSize, kSlotSize}, centre);
  engine::SceneObject* o = button->sceneObject();
  T* icon = o->AddComponent<T>();
  icon->skillButton = button;
  engine::Image* thumb = UiParts::Image(o->transform(), "Thumbnail", {kSlotSize, kSlotSize}, {0, 0});
  // The thumbnail covers the full 100 by 100 button, so it must let taps through to it. The notice
  // mark in the corner does the same for its 20 by 20 patch.
  thumb->SetRaycastTarget(false);
  icon->skilThumnailImg = thumb;
  engine::Image* notice = UiParts::Image(o->transform(), "Notice", {20, 20}, {40, 40});
  notice->SetRaycastTarget(false);
  icon->noticeImage = notice;
  icon->onSlot = UiParts::Rect(o->transform(), "OnSlot", {kSlotSize, kSlotSize}, {0, 0});
  // The lock label is a child of the lock object, so the level text appears and disappears with
  // the lock and needs no switch of its own. OnSlot stays active while the lock and disable layers
  // start hidden.
  engine::SceneObject* lock = Hidden(UiParts::Rect(o->transform(), "LockSlot", {kSlotSize, kSlotSize}, {0, 0}));
  icon->lockSlot = lock;
  icon->lockLevelText =
      engine::TextStyle{22}.Apply(UiParts::RichLabel(lock->transform(), "LockLevel", {80, 30}, {0, 0}));
  icon->disableSlot = Hidden(UiParts::Rect(o->transform(), "DisableSlot", {kSlotSize, kSlotSize}, {0, 0}));
  // Comes last, so the effect layer is added after the thumbnail and the state layers, and the
  // icon component it is linked to already exists.
  BuildSlotEffect(*o, *icon);
  return icon;
}

// The template's body is in this source file, so other source files can link only against the
// kinds instantiated here. A new kind of slot icon that is built from elsewhere needs its own
// line.
template UISkillSlotIcon* UISkillHUDPanelTemplate::BuildSlotIcon<UISkillSlotIcon>(engine::Transform*,
                                                                                    const std::string&, Vector2);
template UIWeaponSkillSlotIcon* UISkillHUDPanelTemplate::BuildSlotIcon<UIWeaponSkillSlotIcon>(engine::Transform*,
                                                                                                const std::string&,
                                                                                                Vector2);

// Expects a root without a UISkillHUDPanel, since it adds one. The order matters in two places:
// the panel must exist before the helpers run, and _servantSkillRoot must be set before
// BuildServantControls reads it.
void UISkillHUDPanelTemplate::Build(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetStretch();
  auto* panel = root.AddComponent<UISkillHUDPanel>();
  panel->_hitTesters.emplace_back(root.AddComponent<engine::GraphicRaycaster>());
  // The skill root (moved by the chat offset) holds the slot area and row.
  engine::RectTransform* skillRoot =
      engine::RectTransform::Of(UiParts::Rect(root.transform(), "SkillRoot", {560, 220}, {400, -220}));
  // The slot area, the marks, the skill row and the servant root are all built under this
  // transform, so moving it shifts them together. ChatOffsetTarget is a child of the HUD root
  // instead and stays put when the skill root moves.
  panel->_skillRootArray.emplace_back(skillRoot);
  panel->_chatOffsetTarget =
      engine::RectTransform::Of(UiParts::Rect(root.transform(), "ChatOffsetTarget", {1, 1}, {400, -120}));
  panel->_slotArea = engine::RectTransform::Of(UiParts::Rect(skillRoot, "SlotArea", {600, 240}, {0, 0}));
  panel->_slotTargetMark = engine::RectTransform::Of(UiParts::Rect(skillRoot, "SlotTargetMark", {1, 1}, {0, 0}));
  panel->_slotStartMark = engine::RectTransform::Of(UiParts::Rect(skillRoot, "SlotStartMark", {1, 1}, {0, -200}));
  engine::RectTransform* slotRoot =
      engine::RectTransform::Of(UiParts::Rect(skillRoot, "SkillSlotRoot", {560, 220}, {0, 0}));
  panel->_skillSlotRoot = slotRoot;
  // The slots stand in a row: 5 in from the left, 10 apart, their tops 110
  // down (the middle of the root), which is where they are built.
  auto* row = slotRoot->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // The order is left, right, top, bottom.
  row->SetPadding({5, 0, 110, 0});
  row->SetSpacing(10.0f);
  row->SetChildAlignment(engine::TextAnchor::UpperLeft);
  // With control and forced expansion off on both axes, the row places the slots but leaves their
  // 100 by 100 size alone. Turning either on would let it resize or spread them.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  panel->_skillSlotRowLayout = row;
  for (int i = 0; i < UISkillHUDPanel::_skillSlotCount; ++i) {
    // The formula gives the same places as the layout group. The root is 560 wide, so its left
    // edge is at -280; adding 5 of padding and half a slot gives -225 for the first centre, and a
    // slot plus the spacing gives the step of 110, so the second is at -115. A centre at -50 puts
    // the slot's top at 0. A change to the padding, spacing or slot size has to be made in both.
    const Vector2 centre{-225.0f + 110.0f * static_cast<float>(i), -50.0f};
    // Object names count from 1 while the array counts from 0, so SkillSlot1 is entry 0.
    panel->_uiSkillSlotIconArray.emplace_back(
        BuildSlotIcon<UISkillSlotIcon>(slotRoot, "SkillSlot" + std::to_string(i + 1), centre));
  }
  // Fills the right end of the row: four slots with their gaps end at -280 + 5 + 400 + 30 = 155,
  // and this root, 120 wide around 220, spans 160 to 280.
  engine::SceneObject* weaponRoot = UiParts::Rect(slotRoot, "WeaponRoot", {120, 120}, {220, 0});
  panel->_weaponRoot = weaponRoot;
  // The weapon root is a child of the row's object, so without this the layout group would place
  // it as one more slot and override its position.
  weaponRoot->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  // The empty centre is (0, 0), the middle of the weapon root, so the slot follows wherever that
  // root is moved.
  auto* weapon = BuildSlotIcon<UIWeaponSkillSlotIcon>(weaponRoot->transform(), "WeaponSkillSlot", {});
  // Hidden returns the scene object, so the Image is looked up on it again for the field. The
  // attribute marks and the weapon icon below all follow this pattern.
  weapon->skillAttributeColor =
      Hidden(UiParts::Image(weapon->transform(), "SkillAttribute", {20, 20}, {-40, 40})->sceneObject())
          ->GetComponent<engine::Image>();
  weapon->weaponAttributeColor =
      Hidden(UiParts::Image(weapon->transform(), "WeaponAttribute", {20, 20}, {40, 40})->sceneObject())
          ->GetComponent<engine::Image>();
  // The frame stays active and its icon starts hidden, so the icon can be switched without
  // touching the frame.
  weapon->weapon = UiParts::Rect(weapon->transform(), "Weapon", {30, 30}, {0, -40});
  weapon->weaponIconImg =
      Hidden(UiParts::Image(weapon->weapon.Get()->transform(), "WeaponIcon", {30, 30}, {0, 0})->sceneObject())
          ->GetComponent<engine::Image>();
  // Hides the slot but leaves _weaponRoot active, so showing the weapon slot later means
  // activating the slot's own object.
  Hidden(weapon->sceneObject());
  panel->_uiWeaponSkillSlotIcon = weapon;
  // Servant slots above the row, in their root (moved in the instant maze).
  engine::RectTransform* servantRoot =
      engine::RectTransform::Of(UiParts::Rect(skillRoot, "ServantSkillRoot", {560, 220}, {0, 0}));
  panel->_servantSkillRoot = servantRoot;
  panel->_servantMazeMark = engine::RectTransform::Of(UiParts::Rect(skillRoot, "ServantMazeMark", {1, 1}, {0, 120}));
  // Both lists get one entry per pass, so the same index means the same servant in each.
  // BuildServantSlotIcon may return null; the entry is still added, which keeps the indices
  // aligned, and readers have to check it.
  for (int i = 0; i < 2; ++i) {
    // The centres are -170 and -60, at a height of 70. The frames' bottoms are therefore at 20,
    // which leaves a gap of 20 above the skill row, whose tops are at 0.
    engine::RectTransform* frame = engine::RectTransform::Of(
        UiParts::Rect(servantRoot, "SummonSlot" + std::to_string(i + 1), {kSlotSize, kSlotSize},
                      {-170.0f + 110.0f * static_cast<float>(i), 70.0f}));
    // The summon component sits on the frame, while the skill icon goes on a child of it, so the
    // two are separate objects.
    frame->sceneObject()->AddComponent<UISummonSkillSlotIcon>();
    panel->_summonSlillSlots.emplace_back(frame->sceneObject());
    panel->_uiServantSkillSlotIcon.emplace_back(BuildServantSlotIcon(frame));
  }
  // Stands to the left of the revive slot: this one ends at 470 + 30 = 500 and the slot begins at
  // 560 - 45 = 515.
  panel->_autoReviveObject = UiParts::Rect(root.transform(), "AutoRevive", {60, 60}, {470, 120});
  BuildInteraction(root);
  BuildTargetButtons(root);
  BuildReviveSlot(root);
  BuildRemainTime(root);
  BuildRewardsAndDownload(root);
  panel->_useItemSlot = MirelUseItemSlotTemplate::Build(root.transform(), -380.0f, -300.0f);
  BuildAutoAndPK(root);
  BuildServantControls(root);
  panel->_potionButton._potionButton = UiParts::Button(root.transform(), "PotionButton", {80, 80}, {-140, -300});
}

// Fills the auto and PK button structs held by the panel. Both are taken by reference, so the
// assignments land in the panel itself.
void UISkillHUDPanelTemplate::BuildAutoAndPK(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  UISkillHUDAutoButton& autoButton = panel->_autoButton;
  engine::Button* button = UiParts::Button(root.transform(), "AutoButton", {90, 90}, {560, -250});
  autoButton._buttonAuto = button;
  autoButton._elementLongPressButtonAuto =
      button->sceneObject()->AddComponent<Core::UI::View::Element::ElementLongPressButton>();
  // Off is the face shown at the start. On, the lock and both skill marks are hidden, so whatever
  // drives the button has to switch the faces as a set to avoid showing two at once.
  autoButton._autoOn = Hidden(UiParts::Rect(button->transform(), "AutoOn", {90, 90}, {0, 0}));
  autoButton._autoOff = UiParts::Rect(button->transform(), "AutoOff", {90, 90}, {0, 0});
  autoButton._autoLock = Hidden(UiParts::Rect(button->transform(), "AutoLock", {90, 90}, {0, 0}));
  autoButton._skillOn = Hidden(UiParts::Rect(button->transform(), "SkillOn", {40, 20}, {0, -30}));
  autoButton._skillOff = Hidden(UiParts::Rect(button->transform(), "SkillOff", {40, 20}, {0, -30}));
  engine::Image* ring = UiParts::Image(button->transform(), "PressRing", {100, 100}, {0, 0});
  ring->SetType(engine::Image::Type::Filled);
  // At 100 by 100 the ring is larger than the 90 by 90 button it surrounds, so as a raycast target
  // it would cover the button and take its presses.
  ring->SetRaycastTarget(false);
  autoButton._pressRing = ring;
  UISkillHUDPKButton& pk = panel->_pkButton;
  engine::Button* pkButton = UiParts::Button(root.transform(), "PKButton", {80, 80}, {460, -250});
  pk._pkSettingBtn = pkButton;
  // This is the image on the button's own object, not a child, so a sprite set through
  // _pkButtonImage changes the button's face.
  pk._pkButtonImage = pkButton->sceneObject()->GetComponent<engine::Image>();
  pk._pkUnlockImage = UiParts::Rect(pkButton->transform(), "Unlocked", {80, 80}, {0, 0});
  pk._pkLockImage = Hidden(UiParts::Rect(pkButton->transform(), "Locked", {80, 80}, {0, 0}));
  pk._pkLockEffect = Particle("PKLockEffect", pkButton->transform());
  pk._pkActiveEffect = Particle("PKActiveEffect", pkButton->transform());
  // One-pixel sprites: the button reads red with PK on, grey with it off.
  pk._pk_on_sprite = std::make_shared<engine::Sprite>("pk_on", 1, 1);
  // One pixel needs four values: red, green, blue and alpha. The 255 at the end makes it opaque,
  // and the single pixel colours the whole image when stretched.
  pk._pk_on_sprite->SetPixels({200, 48, 40, 255});
  pk._pk_off_sprite = std::make_shared<engine::Sprite>("pk_off", 1, 1);
  pk._pk_off_sprite->SetPixels({96, 104, 116, 255});
}

// The servants' skill button on the generic skill button, with the cool
// time and particles of a slot effect; none when the servants build none.
UISkillIcon* UISkillHUDPanelTemplate::BuildServantSlotIcon(engine::Transform* frame) {
  // The child rect is made first because the servants' service builds onto it. It stays in the
  // tree even when no icon results.
  engine::SceneObject* slot = UiParts::Rect(frame, "ServantSkillSlot", {kSlotSize, kSlotSize}, {0, 0});
  ServantsFace::Get().BuildServantSkillSlotIcon(*slot);
  // The lookup must follow the service call, which is what may put the icon there. It asks for the
  // base UISkillIcon, so the concrete type need not be known here.
  UISkillIcon* icon = slot->GetComponent<UISkillIcon>();
  if (icon) BuildSlotEffect(*slot, *icon);
  return icon;
}

// Has to run after Build has set _servantSkillRoot. With no root the summon slot is left null
// rather than dereferenced.
void UISkillHUDPanelTemplate::BuildServantControls(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  UISkillHUDSummonCommand& command = panel->_summonCommand;
  engine::Button* button = UiParts::Button(root.transform(), "SummonCommandButton", {80, 80}, {180, -120});
  command._summonCommandBtn = button;
  // The list follows this order, so entry 0 is attack and entry 1 is defend. Both start hidden,
  // and reordering the names would swap the images for code that indexes them.
  for (const char* mode : {"ModeAttack", "ModeDefend"}) {
    command._summonCommandImages.emplace_back(Hidden(UiParts::Rect(button->transform(), mode, {80, 80}, {0, 0})));
  }
  command._summonCommandEffect = Particle("SummonCommandEffect", button->transform());
  Hidden(button->sceneObject());
  // The switch hangs from the HUD root, not from the command button, so hiding that button leaves
  // the switch in place beside it.
  engine::SceneObject* onOff = UiParts::Rect(root.transform(), "SummonSwitch", {60, 60}, {100, -120});
  auto* toggle = onOff->AddComponent<UIOnOffButton>();
  // On and Off share one spot and are both left active here, so the toggle component has to show
  // one at a time. _startType tells it to begin with On.
  toggle->_onBtn = UiParts::Button(onOff->transform(), "On", {60, 60}, {0, 0});
  toggle->_offBtn = UiParts::Button(onOff->transform(), "Off", {60, 60}, {0, 0});
  toggle->_startType = UIOnOffButton::Type::On;
  command._summonSkillOnOffBtn = toggle;
  // This is the root above both servant frames, so switching it shows or hides the two slots
  // together.
  command._summonSlot = panel->_servantSkillRoot.Get() ? panel->_servantSkillRoot->sceneObject() : nullptr;
}

// The tower reward panel starts visible, while the boss gauge and the download group start hidden.
// The download parts stay active under their hidden parent, so activating _downloadObject is
// enough to show them.
void UISkillHUDPanelTemplate::BuildRewardsAndDownload(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  panel->_uiTowerRewardPanel = UiParts::Rect(root.transform(), "TowerRewardPanel", {160, 60}, {-520, 200});
  panel->_uiBossAppearTimeGage = Hidden(UiParts::Rect(root.transform(), "BossAppearTimeGage", {300, 40}, {0, 240}));
  panel->_trailEffect = UISkillHUDRewardTrails::BuildTrail(root.transform());
  engine::SceneObject* download = Hidden(UiParts::Rect(root.transform(), "Download", {200, 50}, {-520, 120}));
  UISkillHUDDownloadGauge& gauge = panel->_downloadGauge;
  gauge._downloadObject = download;
  // The button is the gauge's tap area behind it; the gauge and its
  // percent draw over the button and let the taps through to it.
  gauge._downloadButton = UiParts::Button(download->transform(), "DownloadButton", {200, 50}, {0, 0});
  engine::Image* fill = UiParts::Image(download->transform(), "Gauge", {200, 20}, {0, 0});
  // Starts the gauge empty, so no stale progress shows before the first update.
  fill->SetFillAmount(0.0f);
  fill->SetRaycastTarget(false);
  gauge._downloadGauge = fill;
  gauge._downloadPercentText =
      engine::TextStyle{22}.Apply(UiParts::RichLabel(download->transform(), "Percent", {80, 30}, {0, 0}));
  gauge._downloadPercentText->SetRaycastTarget(false);
}

// The clock's button, time and label are children of the hidden clock, so they cannot be seen or
// tapped until _remainTimeObject is activated.
void UISkillHUDPanelTemplate::BuildRemainTime(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  engine::SceneObject* clock = Hidden(UiParts::Rect(root.transform(), "RemainTime", {200, 60}, {0, 300}));
  panel->_remainTimeObject = clock;
  // The button is the clock's tap area behind the time; the label that a
  // tap shows sits above the clock.
  panel->_remainTimeButton = UiParts::Button(clock->transform(), "RemainTimeButton", {200, 60}, {0, 0});
  panel->_remainTimeText =
      engine::TextStyle{22}.Apply(UiParts::RichLabel(clock->transform(), "Time", {80, 30}, {0, 0}));
  panel->_remainTimeText->SetRaycastTarget(false);
  // Hangs from the HUD root rather than the clock, so it needs its own hide here and does not
  // appear along with the clock.
  panel->_quickCheatBtn = UiParts::Button(root.transform(), "QuickCheatButton", {100, 60}, {-560, 300});
  Hidden(panel->_quickCheatBtn->sceneObject());
  // The clock is 60 high, so its top is at 30; the label, 30 high around 45, spans 30 to 60 and
  // sits right on that edge. It is hidden separately, so showing the clock does not show it.
  engine::RichTextLabel* label =
      engine::TextStyle{22}.Apply(UiParts::RichLabel(clock->transform(), "Label", {200, 30}, {0, 45}));
  label->SetRaycastTarget(false);
  Hidden(label->sceneObject());
  panel->_remainTimeLabel = label;
}

// The icons and effects are children of the button, which starts hidden, so neither can be seen
// until the button itself is active, even if they are switched on earlier.
void UISkillHUDPanelTemplate::BuildInteraction(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  engine::Button* button = UiParts::Button(root.transform(), "InteractionButton", {110, 110}, {520, 0});
  panel->_interactionBtn = button;
  panel->_interactionDimImages.emplace_back(button->sceneObject()->GetComponent<engine::Image>());
  // The names' order fixes the indices in _interactionIcons: 0 is Gather, 1 is Talk and 2 is
  // Cabinet. The icons lie on top of each other, so one should be active at a time, and they let
  // taps through to the button.
  for (const char* name : {"Gather", "Talk", "Cabinet"}) {
    engine::Image* icon = UiParts::Image(button->transform(), name, {80, 80}, {0, 0});
    icon->SetRaycastTarget(false);
    Hidden(icon->sceneObject());
    panel->_interactionIcons.emplace_back(icon);
  }
  panel->_interactionAppearEffect = Particle("AppearEffect", button->transform());
  panel->_interactionUseEffect = Particle("UseEffect", button->transform());
  Hidden(button->sceneObject());
}

// UITargetBtnHUD sits on the group and holds the lock-on and cancel buttons, while the target
// change button goes straight to the panel. The two 80 wide buttons at -50 and 50 leave a gap of
// 20 in the 200 wide group.
void UISkillHUDPanelTemplate::BuildTargetButtons(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  engine::RectTransform* group =
      engine::RectTransform::Of(UiParts::Rect(root.transform(), "TargetButtons", {200, 100}, {560, -120}));
  auto* target = group->sceneObject()->AddComponent<UITargetBtnHUD>();
  engine::Button* lockOn = UiParts::Button(group, "LockOnButton", {80, 80}, {-50, 0});
  target->_button = lockOn;
  target->_targetLockOnImgArray.emplace_back(lockOn->sceneObject()->GetComponent<engine::Image>());
  // Hangs from the group, not from a button, so hiding the lock-on or cancel button does not cut
  // the effect off.
  target->_effUIPKTarget = Particle("PKTargetEffect", group);
  engine::Button* cancel = UiParts::Button(group, "TargetCancelButton", {80, 80}, {50, 0});
  Hidden(cancel->sceneObject());
  target->_targetCancelBtn = cancel;
  engine::Image* portrait = UiParts::Image(cancel->transform(), "TargetPortrait", {60, 60}, {0, 0});
  portrait->SetRaycastTarget(false);
  // The portrait is hidden apart from the cancel button around it, so showing the button alone
  // leaves the portrait off.
  Hidden(portrait->sceneObject());
  target->_targetPortrait = portrait;
  panel->_uiTargetBtnHUD = target;
  panel->_targetChangeBtn = UiParts::Button(group, "TargetChangeButton", {60, 40}, {0, 70});
}

// The revive component sits on the frame and the gauge, count and tooltip are its children. The
// gauge covers the whole 90 by 90 frame and so must not catch taps, or the count button could lose
// them.
void UISkillHUDPanelTemplate::BuildReviveSlot(engine::SceneObject& root) {
  auto* panel = root.GetComponent<UISkillHUDPanel>();
  engine::RectTransform* frame =
      engine::RectTransform::Of(UiParts::Rect(root.transform(), "ReviveSlot", {90, 90}, {560, 120}));
  auto* revive = frame->sceneObject()->AddComponent<UIReviveSlot>();
  engine::Image* gauge = UiParts::Image(frame, "CoolTimeGauge", {90, 90}, {0, 0});
  gauge->SetType(engine::Image::Type::Filled);
  gauge->SetRaycastTarget(false);
  revive->_coolTimeGauge = gauge;
  revive->_unlimitedImage = Hidden(UiParts::Image(frame, "Unlimited", {40, 40}, {0, 0})->sceneObject());
  revive->_countText = engine::TextStyle{22}.Apply(UiParts::RichLabel(frame, "Count", {80, 30}, {0, 0}));
  revive->_countButton = UiParts::Button(frame, "CountButton", {60, 30}, {0, -30});
  // The text and close button are children of the tooltip, so the one switch covers them. The
  // tooltip spans 60 to 120 in height, clear of the frame's top at 45, and the close button at
  // (90, 20) lies flush with its upper right corner.
  engine::SceneObject* tooltip = Hidden(UiParts::Rect(frame, "Tooltip", {200, 60}, {0, 90}));
  revive->_tooltip = tooltip;
  revive->_tooltipText =
      engine::TextStyle{22}.Apply(UiParts::RichLabel(tooltip->transform(), "TooltipText", {80, 30}, {0, 0}));
  revive->_tooltipCloseButton = UiParts::Button(tooltip->transform(), "TooltipClose", {20, 20}, {90, 20});
  panel->_uiReviveSlot = revive;
}
