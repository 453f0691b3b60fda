/*
 * Builds the filter window in code and connects its controls to the photo mode's choices.
 * BuildTemplate makes the parts and writes them into the view's fields, which Awake then reads to
 * set the texts, the lists and the toggles, in that order. A player's change runs through a
 * listener that stores the choice in DataPhotoShootMain and then applies it to the actors. The
 * effect toggle differs: its state is the game camera's layer itself, and nothing is stored for it
 * here.
 */
#include "features/minigames/photo/UIHudPhotoShootSettingFilter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/photo/DataPhotoShootMain.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"

namespace UI::HUD::PhotoShoot {
namespace {

using Core::UI::View::Element::ElementToggle;
using Data::PhotoShoot::DataPhotoShootMain;

// The view's frame, the window in its middle, and one row's parts.
constexpr engine::Vector2 kScreenSize{1920, 1080};
// Offsets are from the window's centre, so it reaches from 320 down to -320. The title at 270 ends
// at 300, and the lowest row at -190 ends at -218.
constexpr engine::Vector2 kWindowSize{720, 640};
constexpr engine::Vector2 kLabelSize{260, 56};
constexpr engine::Vector2 kListSize{300, 56};
constexpr engine::Vector2 kToggleSize{160, 56};
// With these offsets a label covers x from -330 to -70, a list from 0 to 300 and a toggle from 70
// to 230. All stay within the window's half width of 360 and none meets its neighbour.
constexpr float kLabelX = -200.0f;
constexpr float kControlX = 150.0f;

// The caption is 20 units narrower than the list, which leaves 10 free at each end. The options
// are not set here: SetLists fills them once the texts are known.
engine::Ref<engine::RichTextDropdown> ListPart(engine::SceneObject& parent, const char* name, float y) {
  engine::SceneObject* o = UiParts::Image(parent.transform(), name, kListSize, {kControlX, y})->sceneObject();
  auto* list = o->AddComponent<engine::RichTextDropdown>();
  list->SetCaptionText(UiParts::RichLabel(o->transform(), "Label", {kListSize.x - 20, kListSize.y}, {0, 0}));
  return engine::Ref<engine::RichTextDropdown>(list);
}

// A toggle with its on and off labels, which the view's label lists take.
engine::Ref<ElementToggle> TogglePart(UIHudPhotoShootSettingFilter& view, engine::SceneObject& parent, const char* name,
                                      float y) {
  engine::SceneObject* o = UiParts::Image(parent.transform(), name, kToggleSize, {kControlX, y})->sceneObject();
  auto* toggle = o->AddComponent<ElementToggle>();
  toggle->on = UiParts::Rect(o->transform(), "On", kToggleSize);
  toggle->off = UiParts::Rect(o->transform(), "Off", kToggleSize);
  // Each toggle adds one label to both lists, so SetTexts can write the on and off words in one
  // loop each without knowing the toggles.
  view._richTextLabelOn.emplace_back(UiParts::RichLabel(toggle->on->transform(), "Label", kToggleSize, {0, 0}));
  view._richTextLabelOff.emplace_back(UiParts::RichLabel(toggle->off->transform(), "Label", kToggleSize, {0, 0}));
  return engine::Ref<ElementToggle>(toggle);
}

// Keeps the order of the texts, because a row's position in the dropdown is the index that the
// listeners store as the choice.
std::vector<engine::Dropdown::OptionData> Options(const std::vector<std::string>& texts) {
  std::vector<engine::Dropdown::OptionData> options;
  for (const auto& t : texts) options.push_back({t, {}});
  return options;
}

// A camera counts as present when it has a position to give. It is asked at each use, since a
// listener may run long after the view was set up.
bool HasGameCamera() { return InputCameraFace::Get().GameCameraPosition().has_value(); }

}  // namespace

// A window in the middle of the screen, one row per filter (its label on
// the left, its list or toggle on the right); a press anywhere around the
// window closes the view.
void UIHudPhotoShootSettingFilter::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta(kScreenSize);
  auto* view = root.AddComponent<UIHudPhotoShootSettingFilter>();
  // Made before the window, so that the window, a later sibling, lies over it and takes the
  // presses inside its own area. In the reverse order this full-screen button would cover every
  // control.
  view->_elementOutsideClick = UiParts::Button(root.transform(), "OutsideClick", kScreenSize, {0, 0});
  engine::SceneObject* window = UiParts::Image(root.transform(), "Window", kWindowSize, {0, 0})->sceneObject();
  view->_richTextLabelTitle = UiParts::RichLabel(window->transform(), "Title", {560, 60}, {0, 270});
  view->_buttonClose = UiParts::Button(window->transform(), "ButtonClose", {72, 72}, {310, 270});
  // A label and its control are given the same y to form a row. Rows lie 90 apart (170, 80, -10,
  // -100, -190), which leaves 34 between parts that are 56 high.
  const auto label = [&](const char* name, float y) {
    return UiParts::RichLabel(window->transform(), name, kLabelSize, {kLabelX, y});
  };
  view->_richTextLabelCharacter = label("LabelCharacter", 170);
  view->_richTextDropDownCharacter = ListPart(*window, "DropDownCharacter", 170);
  view->_richTextLabelServant = label("LabelServant", 80);
  view->_richTextDropDownServant = ListPart(*window, "DropDownServant", 80);
  view->_richTextLabelMonster = label("LabelMonster", -10);
  view->_elementToggleMonster = TogglePart(*view, *window, "ToggleMonster", -10);
  view->_richTextLabelNpc = label("LabelNpc", -100);
  view->_elementToggleNpc = TogglePart(*view, *window, "ToggleNpc", -100);
  view->_richTextLabelEffect = label("LabelEffect", -190);
  view->_elementToggleEffect = TogglePart(*view, *window, "ToggleEffect", -190);
}

// The two text lists must be filled before SetLists turns them into options.
void UIHudPhotoShootSettingFilter::Awake() {
  // The order carries the meaning: the position of a text is the value stored by SetPcView. Index
  // 1 shows only the player's own character and index 2 shows none, so a reordering here would
  // make the words disagree with the effect.
  _pcFilters = {StringsFace::Text("photo_filter_option_actor_all"), StringsFace::Text("photo_filter_option_actor_me"),
                StringsFace::Text("photo_filter_option_actor_null")};
  _servantFilters = {StringsFace::Text("photo_filter_option_actor_all"),
                     StringsFace::Text("photo_filter_option_actor_my_guardian"),
                     StringsFace::Text("photo_filter_option_actor_null")};
  SetTexts();
  // The listeners hold a reference that they test before use, so a press that comes after the view
  // is gone does nothing.
  engine::Ref<UIHudPhotoShootSettingFilter> self(this);
  Core::UI::ExtensionButton::AddOnClick(_buttonClose.Get(), [self] { if (self) self->Close(); });
  Core::UI::ExtensionButton::AddOnClick(_elementOutsideClick.Get(), [self] { if (self) self->Close(); });
  SetLists();
  SetToggles();
}

void UIHudPhotoShootSettingFilter::SetTexts() {
  UiParts::Write(_richTextLabelTitle.Get(), "photo_filter");
  UiParts::Write(_richTextLabelCharacter.Get(), "photo_filter_option_character");
  UiParts::Write(_richTextLabelServant.Get(), "photo_filter_option_guardian");
  UiParts::Write(_richTextLabelMonster.Get(), "photo_filter_option_monster");
  UiParts::Write(_richTextLabelNpc.Get(), "photo_filter_option_NPC");
  UiParts::Write(_richTextLabelEffect.Get(), "photo_filter_option_effect");
  for (const auto& label : _richTextLabelOn) UiParts::Write(label.Get(), "option_config_23");
  for (const auto& label : _richTextLabelOff) UiParts::Write(label.Get(), "option_config_24");
}

// Each list is handled in the same order: options first, so that the stored index has a row to
// select, then the listener, then the stored value.
void UIHudPhotoShootSettingFilter::SetLists() {
  if (auto* list = _richTextDropDownCharacter.Get()) {
    list->SetOptions(Options(_pcFilters));
    // Captures nothing and works on DataPhotoShootMain alone, so it does not depend on the view's
    // lifetime. The choice is stored first and then applied with the same index.
    list->onValueChanged.Add([](int index) {
      DataPhotoShootMain::SetPcView(index);
      DataPhotoShootMain::ApplyView(DataPhotoShootMain::PC, index);
    });
    // Selecting the stored row is not a change by the player, so the listener is not run. The call
    // after this block applies the choice instead.
    list->SetValueWithoutNotify(DataPhotoShootMain::PcView());
  }
  // Stands outside the block so that the stored choice reaches the actors even when the view has
  // no such dropdown.
  DataPhotoShootMain::ApplyView(DataPhotoShootMain::PC, DataPhotoShootMain::PcView());
  if (auto* list = _richTextDropDownServant.Get()) {
    list->SetOptions(Options(_servantFilters));
    list->onValueChanged.Add([](int index) {
      DataPhotoShootMain::SetServantView(index);
      DataPhotoShootMain::ApplyView(DataPhotoShootMain::STONE_MONSTER, index);
    });
    list->SetValueWithoutNotify(DataPhotoShootMain::ServantView());
  }
  // The servant choice goes to the STONE_MONSTER category, the same one its listener uses.
  DataPhotoShootMain::ApplyView(DataPhotoShootMain::STONE_MONSTER, DataPhotoShootMain::ServantView());
}

// The monster and NPC toggles follow the pattern of SetLists, with a bool in place of an index.
void UIHudPhotoShootSettingFilter::SetToggles() {
  if (auto* toggle = _elementToggleMonster.Get()) {
    toggle->OnToggleChange.Add([](bool on) {
      DataPhotoShootMain::SetMonsterView(on);
      DataPhotoShootMain::ApplyToggle(DataPhotoShootMain::MONSTER, on);
    });
    toggle->SetToggle(DataPhotoShootMain::MonsterView(), false);
  }
  // Applies the stored state directly, so the actors' visibility does not hang on the toggle or
  // its listener.
  DataPhotoShootMain::ApplyToggle(DataPhotoShootMain::MONSTER, DataPhotoShootMain::MonsterView());
  if (auto* toggle = _elementToggleNpc.Get()) {
    toggle->OnToggleChange.Add([](bool on) {
      DataPhotoShootMain::SetNpcView(on);
      DataPhotoShootMain::ApplyToggle(DataPhotoShootMain::NPC, on);
    });
    toggle->SetToggle(DataPhotoShootMain::NpcView(), false);
  }
  DataPhotoShootMain::ApplyToggle(DataPhotoShootMain::NPC, DataPhotoShootMain::NpcView());
  // There is no apply step here: the toggle is read from the camera, which already has that state.
  // Effects switched off therefore stay off when the view is closed and opened again.
  if (auto* toggle = _elementToggleEffect.Get()) {
    toggle->OnToggleChange.Add([](bool on) {
      if (HasGameCamera()) InputCameraFace::Get().SetCameraLayerEnable(on, {kEffectLayer});
    });
    // Without a game camera there is no state to read, and the toggle keeps the one it was built
    // with.
    if (HasGameCamera()) toggle->SetToggle(InputCameraFace::Get().IsCameraLayerEnable(kEffectLayer), false);
  }
}

}  // namespace UI::HUD::PhotoShoot
