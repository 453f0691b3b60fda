/*
 * Runs the panel where a player chooses between peace and attack, within what the area allows.
 * Start calls SetStatus, which takes the PK type from the entry capsule; ApplyStatus turns it into
 * a rule, binds the buttons and fills the texts. A press goes through Choose, which asks
 * CanChoose, sends a toggle request if the player's flag differs, and moves the selection. The
 * current choice is kept nowhere but in the active state of the selection images, while
 * _selectModeType decides whether presses count.
 */
#include "ui/hud/menu/UIHudSettingPk.h"

#include <cstdint>

#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/HudMenuParts.h"
#include "ui/hud/menu/TopOpen.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "world/capsule/MirelEntryCapsule.h"

namespace UI::HUD::Setting {

namespace {

// Tab indices, in the order in which Awake names the tabs; changing one order means changing the
// other.
constexpr int kSettingTab = 0, kDescriptionTab = 1;

void ShowPart(const engine::Ref<engine::SceneObject>& part, bool value) {
  if (engine::SceneObject* object = part.Get()) object->SetActive(value);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

// Replaces only the alpha and keeps each graphic's own colour, so dimming can be undone by setting
// 1 again. Empty refs are skipped.
void SetAlpha(const std::vector<engine::Ref<engine::Graphic>>& graphics, float alpha) {
  for (const engine::Ref<engine::Graphic>& ref : graphics) {
    engine::Graphic* graphic = ref.Get();
    if (!graphic) continue;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
  }
}

// One choice of the setting: its button, selection image, disabled look,
// status and description labels; its graphics dim together.
struct OptionParts {
  engine::Button* button;
  engine::SceneObject* selected;
  engine::SceneObject* disabled;
  engine::Text* status;
  engine::Text* description;
};

// The choice stands in the upper part of the setting panel, its status
// line over its description.
OptionParts BuildOption(const std::string& name, engine::Transform* parent, float x) {
  engine::Button* button = UiParts::Button(parent, name + "Btn", {240, 180}, {x, 45});
  OptionParts parts{button, UiParts::Rect(button->transform(), "Selected", {240, 180}),
                    UiParts::Rect(button->transform(), "Disabled", {240, 180}),
                    UiParts::Label(button->transform(), "Status", {220, 40}, {0, 60}),
                    UiParts::Label(button->transform(), "Desc", {220, 100}, {0, -20})};
  parts.selected->AddComponent<engine::Image>();
  parts.disabled->AddComponent<engine::Image>();
  // Both marks start hidden; ApplyStatus later shows those that fit the area and the player.
  parts.selected->SetActive(false);
  parts.disabled->SetActive(false);
  return parts;
}

}  // namespace

// The PK type is used directly as the row index, so the rows have to stay in the order of the
// type's numbers. Type 2, for example, gives battle_mode_config_10 with a free choice; -1 and 10
// lie outside the ten rows and get row 0, peace only.
UIHudSettingPk::AreaRule UIHudSettingPk::RuleOf(int pkType) {
  static const AreaRule rules[] = {
      {"battle_mode_config_09", SelectModeType::ONLY_SELECT_PEACE},   // Peace
      {"battle_mode_config_10", SelectModeType::ONLY_SELECT_ATTACK},  // FreePK
      {"battle_mode_config_10", SelectModeType::SELECT_ALL},          // TogglePK
      {"battle_mode_config_10", SelectModeType::ONLY_SELECT_ATTACK},  // GuildPK
      {"battle_mode_config_09", SelectModeType::ONLY_SELECT_PEACE},   // WaitingRoom
      {"battle_mode_config_11", SelectModeType::ONLY_SELECT_ATTACK},  // DementionFreePK
      {"battle_mode_config_11", SelectModeType::SELECT_ALL},          // DementionTogglePK
      {"battle_mode_config_15", SelectModeType::ONLY_SELECT_ATTACK},  // AllianceFreePK
      {"battle_mode_config_15", SelectModeType::SELECT_ALL},          // AllianceTogglePK
      {"battle_mode_config_09", SelectModeType::ONLY_SELECT_PEACE},   // onlyBattlegroup
  };
  // An area type the client does not know allows no attack.
  if (pkType < 0 || pkType >= static_cast<int>(std::size(rules))) return rules[0];
  return rules[pkType];
}

void UIHudSettingPk::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({640, 480});
  root.AddComponent<engine::Image>();
  auto* view = root.AddComponent<UIHudSettingPk>();
  // Title and close on the top line, the tabs under them, the panels in
  // the middle and confirm at the bottom.
  view->_titleText = UiParts::Label(root.transform(), "Title", {400, 50}, {0, 205});
  view->_closeButton = UiParts::Button(root.transform(), "CloseBtn", {40, 40}, {290, 210});
  view->_confirmButton = UiParts::Button(root.transform(), "ConfirmBtn", {200, 60}, {0, -200});
  view->_confirmText = UiParts::Label(view->_confirmButton->transform(), "ConfirmText", {200, 60});
  view->_tabs = HudMenuParts::Tabs("Tabs", root.transform(), 2, 160);
  if (engine::RectTransform* tabs = engine::RectTransform::Of(view->_tabs->sceneObject()))
    tabs->SetAnchoredPosition({0, 155});
  // Both panels take the same spot, so OnChangeCatagoryTab has to show one and hide the other.
  engine::SceneObject* setting = UiParts::Rect(root.transform(), "SettingPanel", {600, 290}, {0, -15});
  engine::SceneObject* description = UiParts::Rect(root.transform(), "DescriptionPanel", {600, 290}, {0, -15});
  view->_settingPanel = setting;
  view->_descriptionPanel = description;
  view->_descriptionText = UiParts::Label(description->transform(), "DescriptionText", {580, 270});
  // At -140 and 140 the choices, each 240 wide, reach from -260 to -20 and from 20 to 260, which
  // leaves 40 between them.
  const OptionParts peace = BuildOption("Peace", setting->transform(), -140);
  const OptionParts attack = BuildOption("Attack", setting->transform(), 140);
  view->_peaceButton = peace.button;
  view->_peaceSelected = peace.selected;
  view->_peaceDisabled = peace.disabled;
  view->_peaceStatusText = peace.status;
  view->_peaceDescText = peace.description;
  // The graphics that dim together when the area rules this choice out. The selection and disabled
  // images are left out and keep their own alpha.
  view->_peaceGraphics = {peace.button->sceneObject()->GetComponent<engine::Image>(), peace.status, peace.description};
  view->_attackButton = attack.button;
  view->_attackSelected = attack.selected;
  view->_attackDisabled = attack.disabled;
  view->_attackStatusText = attack.status;
  view->_attackDescText = attack.description;
  view->_attackGraphics = {attack.button->sceneObject()->GetComponent<engine::Image>(), attack.status,
                           attack.description};
  // The area and tendency lines under the choices.
  view->_areaDescText = UiParts::Label(setting->transform(), "AreaDesc", {580, 30}, {0, -70});
  view->_tendencyDescText = UiParts::Label(setting->transform(), "TendencyDesc", {580, 30}, {0, -100});
  view->_tendencyValueText = UiParts::Label(setting->transform(), "TendencyValue", {580, 30}, {0, -130});
  // The value line carries its own colour tag.
  view->_tendencyValueText->SetSupportRichText(true);
}

void UIHudSettingPk::Awake() {
  SetText(_titleText, StringsFace::Text("battle_mode_config_01"));
  SetText(_peaceStatusText, StringsFace::Text("battle_mode_config_04"));
  SetText(_peaceDescText, StringsFace::Text("battle_mode_config_05"));
  SetText(_attackStatusText, StringsFace::Text("battle_mode_config_06"));
  SetText(_attackDescText, StringsFace::Text("battle_mode_config_07"));
  SetText(_confirmText, StringsFace::Text("popUp_btn_confirm"));
  engine::Ref<UIHudSettingPk> self(this);
  if (UICatagoryTab* tabs = _tabs.Get()) {
    tabs->SetTabNamesKey({"battle_mode_config_02", "battle_mode_config_03"})
        ->SetValueChangedEvent([self](int type) {
          if (self) self->OnChangeCatagoryTab(type);
        })
        ->Apply();
  }
  // Confirm does the same as close: a choice is sent when it is pressed, so nothing is left to
  // send here.
  for (engine::Button* button : {_closeButton.Get(), _confirmButton.Get()})
    EngineEventExtensions::AddListener(button, [self] {
      if (self) self->Hide();
    }, UISoundType::ButtonClick);
  // OnChangeCatagoryTab fills this text only while it is empty; any other text set here would keep
  // the description from appearing.
  SetText(_descriptionText, "");
}

void UIHudSettingPk::Start() { SetStatus(); }

void UIHudSettingPk::SetStatus() {
  // Outside an instance the type counts as Peace, so the player can only stay on peace there.
  const PKType pkType =
      MirelEntryCapsule::IsCheckInstance() ? MirelEntryCapsule::Instance()->CapsulePKType() : PKType::Peace;
  ApplyStatus(static_cast<int>(pkType));
}

void UIHudSettingPk::ApplyStatus(int pkType) {
  // Without a control actor nothing is bound or filled, and the labels set in Awake are all that
  // shows.
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  const AreaRule rule = RuleOf(pkType);
  // Has to be set before ApplySelectable and the check below, which both read it.
  _selectModeType = rule.mode;
  // Bound again on every status: each press plays the common click, as
  // every other button of the view does.
  engine::Ref<UIHudSettingPk> view(this);
  // Replaces the listener instead of adding one; otherwise a second status would make a single
  // press run the handler twice.
  EngineEventExtensions::ReplaceListener(_peaceButton.Get(), [view] {
    if (view) view->OnClickPeaceBtn();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::ReplaceListener(_attackButton.Get(), [view] {
    if (view) view->OnChangeAttackToggle();
  }, UISoundType::ButtonClick);
  ApplySelectable();
  const MirelPlayerData& data = self->PlayerData();
  // The player's flag picks the choice only where both are allowed. In the other areas
  // ApplySelectable has already set it, and the flag must not override the rule.
  if (_selectModeType == SelectModeType::SELECT_ALL) SetPeaceMode(!data.Pk());
  ApplyTexts(data.TendencyLevel(), data.TendencyExp(), rule.areaTextKey);
}

// A forced choice is selected, and the other one gets its disabled image and dimmed graphics: with
// ONLY_SELECT_ATTACK, peace is dimmed and attack selected. With SELECT_ALL both are bright and the
// selection stays as it was, for the caller to set.
void UIHudSettingPk::ApplySelectable() {
  const bool onlyAttack = _selectModeType == SelectModeType::ONLY_SELECT_ATTACK;
  const bool onlyPeace = _selectModeType == SelectModeType::ONLY_SELECT_PEACE;
  ShowPart(_peaceDisabled, onlyAttack);
  ShowPart(_attackDisabled, onlyPeace);
  if (onlyAttack) SetPeaceMode(false);
  if (onlyPeace) SetPeaceMode(true);
  SetAlpha(_peaceGraphics, onlyAttack ? kDimmedAlpha : 1.0f);
  SetAlpha(_attackGraphics, onlyPeace ? kDimmedAlpha : 1.0f);
}

void UIHudSettingPk::ApplyTexts(int tendencyLevel, std::int64_t tendencyExp, const char* areaTextKey) {
  // The area name is itself a string key, so it is looked up first and then put into the sentence.
  SetText(_areaDescText,
          CompositeFormat::Format(StringsFace::Text("battle_mode_config_08"), {StringsFace::Text(areaTextKey)}));
  SetText(_tendencyDescText, CompositeFormat::Format(StringsFace::Text("battle_mode_config_12"),
                                                     {MirelUtil::GetNatureStr(tendencyLevel)}));
  // Built in two steps: the number is wrapped in a colour tag here, and the tagged text then goes
  // into the sentence. It shows as colour only because this label has rich text switched on.
  const std::string value =
      CompositeFormat::Format("<color={0}>{1}</color>", {MirelUtil::GetNatureColorStr(tendencyLevel), tendencyExp});
  SetText(_tendencyValueText, CompositeFormat::Format(StringsFace::Text("battle_mode_config_13"), {value}));
}

// Shows one selection image and hides the other, so the two can't both be on after a call.
void UIHudSettingPk::SetPeaceMode(bool value) {
  ShowPart(_peaceSelected, value);
  ShowPart(_attackSelected, !value);
}

// Reads the choice back from the peace image; if that image is missing, the answer is false.
bool UIHudSettingPk::IsPeaceSelected() const {
  const engine::SceneObject* selected = _peaceSelected.Get();
  return selected && selected->activeSelf();
}

// More than a test: when the actor's target is a PC it also shows a message at the top. The result
// is true even if the message node can't be had, so the choice is refused either way.
bool UIHudSettingPk::CheckAttackPC() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self || !self->IsTargetPC()) return false;
  if (auto node = ::Shortcut::Message::TopOpen::Get()) node->SetByKey("battle_mode_config_14").Execute();
  return true;
}

// The order matters, because CheckAttackPC can show a message: a press that would change nothing
// anyway, in a fixed area or on the current choice, has to end before it. The last test guarantees
// the actor that Choose then uses without a check.
bool UIHudSettingPk::CanChoose(bool peace) {
  if (_selectModeType != SelectModeType::SELECT_ALL) return false;
  if (IsPeaceSelected() == peace) return false;
  if (CheckAttackPC()) return false;
  return MirelControlActor::Get() != nullptr;
}

// Pk() is true for attack, so a flag equal to peace is the opposite of what was chosen. Choosing
// attack with the flag at false compares false with false and sends true; with the flag already
// true nothing is sent and only the selection moves.
void UIHudSettingPk::Choose(bool peace) {
  if (!CanChoose(peace)) return;
  // The flag changes when the server answers; the choice shows at once.
  if (MirelControlActor::Get()->PlayerData().Pk() == peace) MirelNetworkFieldServer::SendTogglePKReq(!peace);
  SetPeaceMode(peace);
}

void UIHudSettingPk::OnClickPeaceBtn() { Choose(true); }

void UIHudSettingPk::OnChangeAttackToggle() { Choose(false); }

void UIHudSettingPk::OnChangeCatagoryTab(int type) {
  UICatagoryTab* tabs = _tabs.Get();
  // Brings the tab bar in line when the change did not come from it; a tab that is already on is
  // left alone.
  if (tabs && !tabs->IsToggleOn(type)) tabs->SetToggleOn(type, false);
  // A type other than the two known tabs leaves both panels as they are.
  if (type == kSettingTab) {
    ShowPart(_settingPanel, true);
    ShowPart(_descriptionPanel, false);
  } else if (type == kDescriptionTab) {
    ShowPart(_settingPanel, false);
    ShowPart(_descriptionPanel, true);
    engine::Text* text = _descriptionText.Get();
    // The text is looked up when the tab is first shown and kept from then on.
    if (text && text->text().empty()) text->SetText(StringsFace::Text("battle_mode_config_00"));
  }
}

void UIHudSettingPk::Hide() { Close(); }

}  // namespace UI::HUD::Setting
