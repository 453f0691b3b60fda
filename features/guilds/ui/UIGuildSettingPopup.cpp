/*
 * Builds a settings form, shows it with the current values and sends the edited values as one
 * request. Show runs the one-time setup, stores the callback, switches on one toggle of each pair
 * and selects the language. OnClickConfirmButton reads the controls back and sends them through
 * GameGuildManager, whose answer runs the stored callback. The language codes and names are two
 * parallel lists, and the dropdown's index points into both.
 */
#include "features/guilds/ui/UIGuildSettingPopup.h"

#include "data/strings/GameLanguageAppData.h"
#include "data/strings/GameLanguageData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionDropdown.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

// Builds one row of two toggles under a shared ToggleGroup, at x -60 and 170. The order matters to
// the callers: entry 0 stands for true and entry 1 for false when Show and OnClickConfirmButton
// use the pair.
std::vector<engine::Ref<engine::Toggle>> TogglePair(const std::string& name, engine::Transform* parent, float y,
                                                    std::vector<engine::Ref<engine::Text>>& captions) {
  engine::SceneObject* group = UiParts::Rect(parent, name, {560, 50}, {0, y});
  auto* toggles = group->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Ref<engine::Toggle>> out;
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* box =
        UiParts::Rect(group->transform(), "Toggle" + std::to_string(i), {200, 44}, {-60.0f + 230 * i, 0});
    box->AddComponent<engine::Image>();
    auto* toggle = box->AddComponent<engine::Toggle>();
    toggle->SetGroup(toggles);
    // The label has to stay the first child of its toggle, because InitControl finds the text
    // through GetChild(0).
    captions.emplace_back(UiParts::Label(box->transform(), "Label", {200, 44}));
    out.emplace_back(toggle);
  }
  return out;
}

}  // namespace

void UIGuildSettingPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({640, 460});
  root.AddComponent<engine::Image>();
  auto* p = root.AddComponent<UIGuildSettingPopup>();
  engine::Transform* t = root.transform();
  p->titleText = UiParts::Label(t, "Title", {580, 40}, {0, 190});
  p->backButton = UiParts::TextButton(t, "Back", {44, 44}, {290, 200});
  std::vector<engine::Ref<engine::Text>> captions;
  p->openTitleText = UiParts::Label(t, "OpenTitle", {200, 40}, {-200, 120});
  p->openToggles = TogglePair("OpenGroup", t, 80, captions);
  p->joinTitleText = UiParts::Label(t, "JoinTitle", {200, 40}, {-200, 30});
  p->joinToggles = TogglePair("JoinGroup", t, -10, captions);
  p->languageTitleText = UiParts::Label(t, "LanguageTitle", {200, 40}, {-200, -60});
  // Its image takes the touch that opens the list.
  p->languageDropdown = UiParts::Image(t, "Language", {300, 44}, {60, -100})->sceneObject()->AddComponent<engine::Dropdown>();
  p->confirmButton = UiParts::TextButton(t, "Confirm", {200, 56}, {110, -180});
  p->cancelButton = UiParts::TextButton(t, "Cancel", {200, 56}, {-110, -180});
}

void UIGuildSettingPopup::InitControl() {
  // Both Awake and Show call this, and whichever comes first does the work. Without the guard each
  // further call would add another click sound listener to every toggle.
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(titleText.Get(), StringsFace::Text("guild_config_28"));
  UiParts::SetText(joinTitleText.Get(), StringsFace::Text("guild_config_82"));
  UiParts::SetText(openTitleText.Get(), StringsFace::Text("guild_config_83"));
  UiParts::SetText(languageTitleText.Get(), StringsFace::Text("guild_config_100"));
  // The rows follow the order of the lists below, open before join, and the columns follow the
  // toggles of a pair. The loop stops at two toggles because there are only two keys in a row.
  const char* toggleKeys[2][2] = {{"guild_config_21", "guild_config_22"}, {"guild_config_11", "guild_config_23"}};
  std::vector<engine::Ref<engine::Toggle>>* lists[2] = {&openToggles, &joinToggles};
  for (int l = 0; l < 2; ++l) {
    for (std::size_t i = 0; i < lists[l]->size() && i < 2; ++i) {
      engine::Toggle* toggle = (*lists[l])[i].Get();
      if (!toggle) continue;
      if (auto* label = toggle->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Text>())
        label->SetText(StringsFace::Text(toggleKeys[l][i]));
      // A toggle clicks as it is turned on.
      EngineEventExtensions::AddListener<bool>(toggle->onValueChanged, {}, UISoundType::ButtonClick);
    }
  }
  UiParts::SetText(UiParts::CaptionOf(confirmButton.Get()), StringsFace::Text("popUp_btn_confirm"));
  UiParts::SetText(UiParts::CaptionOf(cancelButton.Get()), StringsFace::Text("popUp_btn_cancel"));
  engine::Ref<UIGuildSettingPopup> self(this);
  for (engine::Button* b : {cancelButton.Get(), backButton.Get()}) {
    EngineEventExtensions::ReplaceListener(
        b,
        [self] {
          if (self) self->Hide();
        }, UISoundType::PopupClose);
  }
  EngineEventExtensions::ReplaceListener(confirmButton.Get(), [self] {
    if (self) self->OnClickConfirmButton();
  }, UISoundType::ButtonClick);
}

void UIGuildSettingPopup::Show(bool isGuildOpen, bool isJoinType, const std::string& languageType,
                               std::function<void()> changeSettingEvent) {
  // Show does not rely on Awake having run before it; a second call to InitControl returns at
  // once.
  InitControl();
  sceneObject()->SetActive(true);
  _changeSettingEvent = std::move(changeSettingEvent);
  // Index 0 is the toggle for true: an open guild switches on openToggles[0], a closed one
  // openToggles[1]. The other toggle is left to the group. A pair that is not complete is passed
  // over.
  if (openToggles.size() == 2 && openToggles[isGuildOpen ? 0 : 1]) openToggles[isGuildOpen ? 0 : 1]->SetIsOn(true);
  if (joinToggles.size() == 2 && joinToggles[isJoinType ? 0 : 1]) joinToggles[isJoinType ? 0 : 1]->SetIsOn(true);
  SetLanguageOption(languageType);
}

void UIGuildSettingPopup::Hide() {
  // An answer that arrives while the popup is hidden finds no callback and does nothing. The
  // language lists are kept, so the next Show does not read the tables again.
  _changeSettingEvent = nullptr;
  sceneObject()->SetActive(false);
}

void UIGuildSettingPopup::Release() {
  _changeSettingEvent = nullptr;
  _languageCodes.clear();
  _languageNames.clear();
  ReleaseDefault();
}

void UIGuildSettingPopup::SetLanguageOption(const std::string& languageType) {
  int selected = 0;
  // The lists are filled on the first call only; later calls just look up the code among those
  // already stored. Release empties them, which makes the next call build them again.
  if (!_languageCodes.empty()) {
    selected = -1;
    for (std::size_t i = 0; i < _languageCodes.size(); ++i) {
      if (_languageCodes[i] == languageType) {
        selected = static_cast<int>(i);
        break;
      }
    }
  } else {
    for (const auto& row : GameLanguageAppData::GetLanguageAppDataList()) {
      if (!row || !row->active) continue;
      // A name without a language code would shift every later entry off
      // its code: such a language is left out.
      const auto language = GameLanguageData::GetLanguageDataByApp(row->key);
      if (!language) continue;
      // The size before the push is the index this entry is about to get: with two codes stored, a
      // match here selects 2.
      if (language->contentlanguage.str() == languageType) selected = static_cast<int>(_languageCodes.size());
      _languageCodes.push_back(language->contentlanguage.str());
      _languageNames.push_back(StringsFace::Text(row->name_option.str()));
    }
  }
  engine::Dropdown* dropdown = languageDropdown.Get();
  if (!dropdown) return;
  Core::UI::ExtensionDropdown::SetDropDownSound(dropdown);
  dropdown->onValueChanged.Clear();
  // The options are added anew on each call, so the old ones have to go first or every language
  // would be listed twice after the second Show.
  dropdown->ClearOptions();
  dropdown->AddOptions(_languageNames);
  // The value is set after the options because it is an index into them, and without notifying,
  // since this is not a choice of the user.
  dropdown->SetValueWithoutNotify(selected);
}

void UIGuildSettingPopup::OnClickConfirmButton() {
  GameGuildManager* manager = GameGuildManager::Instance();
  engine::Dropdown* dropdown = languageDropdown.Get();
  if (!manager || !dropdown) return;
  const int index = dropdown->value();
  // The index must point at a stored code before it is used below. This also covers empty lists,
  // where no index is valid, and then nothing is sent.
  if (index < 0 || index >= static_cast<int>(_languageCodes.size())) {
    engine::Log::Error("Guild", "Can't find language data : {} / {}", index,
                       index >= 0 && index < static_cast<int>(_languageNames.size()) ? _languageNames[static_cast<std::size_t>(index)] : std::string());
    return;
  }
  // Only the first toggle of each pair is read: on means true, and off or missing means false.
  const bool joinType = !joinToggles.empty() && joinToggles[0] && joinToggles[0]->isOn();
  const bool open = !openToggles.empty() && openToggles[0] && openToggles[0]->isOn();
  engine::Ref<UIGuildSettingPopup> self(this);
  // The request takes the join type before the open flag, while Show takes them the other way
  // round. Both are bool, so the compiler would not notice a swap. The popup is not hidden here;
  // it stays up until Hide or Release is called.
  manager->SendGuildSettingOpenRequest(joinType, open, _languageCodes[static_cast<std::size_t>(index)],
                                       [self](GuildActionType, int) {
                                         if (self && self->_changeSettingEvent) self->_changeSettingEvent();
                                       });
}
