/*
 * Builds the row descriptions for the graphic, alarm and game lists of the options, tying a title
 * and a control type to a setter and a getter. The rows keep no values of their own: a getter asks
 * the store, the HUD or the server options when it is called, and a setter writes there and, for
 * some settings, tells the running game as well. Titles, captions and dropdown entries are looked
 * up once while a list is built, so they change only when the list is built again. Toggles and
 * dropdowns pass a position counted from 0, which makes the order of captions and entries part of
 * a setting's meaning.
 */
#include "settings/options/UIGameOptionRows.h"

#include <string>
#include <utility>

#include "data/rows/GameSystemValueData.h"
#include "data/strings/GameLanguageAppData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/Log.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/WorldFace.h"
#include "settings/store/MirelSetting.h"
#include "settings/options/UIBattleOptionRows.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

using Type = UIGameOptionData::OptionDataType;

std::string UIGameOptionRowsText(const char* key) { return StringsFace::Text(key); }
// The order follows the value: the first caption goes with 0, the second with 1.
std::vector<std::string> UIGameOptionRowsOffOn() { return {UIGameOptionRowsText("option_config_24"), UIGameOptionRowsText("option_config_23")}; }
// Can be null, so callers test it before use.
MirelSetting* UIGameOptionRowsSetting() { return MirelSetting::Instance(); }

// Appends a description and returns the same shared object, so fields set on the result
// afterwards, such as slider bounds, reach the row in the list. Headings leave out the setter and
// getter.
std::shared_ptr<UIGameOptionData> Row(UIGameOptionRows::Rows& rows, Type type, std::string title,
                                      UIGameOptionData::Setter set = nullptr,
                                      UIGameOptionData::GetOptionValueDelegate get = nullptr,
                                      std::vector<std::string> names = {}, std::vector<std::string> entries = {}) {
  auto row = std::make_shared<UIGameOptionData>(type, std::move(title), std::move(set), std::move(get), nullptr, nullptr,
                                                std::move(names), std::move(entries));
  rows.push_back(row);
  return row;
}

// An int setting of the store through its getter and setter.
template <class Get, class Set>
std::pair<UIGameOptionData::Setter, UIGameOptionData::GetOptionValueDelegate> Int(Get get, Set set) {
  // The store is looked up at each call instead of being captured, so a row holds no pointer to
  // it. With no store, a write is dropped and a read gives 0. `get` and `set` are copied into the
  // lambdas because the rows outlive this call.
  return {[set](int v) {
            if (MirelSetting* s = UIGameOptionRowsSetting()) set(*s, v);
          },
          [get] {
            MirelSetting* s = UIGameOptionRowsSetting();
            return s ? get(*s) : 0;
          }};
}

// Keeps the table's order and skips null and inactive rows. A position in this list is the value
// of the language dropdown: with rows A active, B inactive and C active, A is 0 and C is 1, not 2.
std::vector<std::shared_ptr<GameLanguageAppData>> ActiveLanguages() {
  std::vector<std::shared_ptr<GameLanguageAppData>> active;
  for (const auto& row : GameLanguageAppData::GetLanguageAppDataList()) {
    if (row && row->active) active.push_back(row);
  }
  return active;
}

}  // namespace

void UIGameOptionRows::OnChangeGraphicsLevelSetting(int level) {
  engine::Log::Info("UIGameOptionSettingPanel", "OnChangeGraphicsLevelSetting - {}", level);
  if (MirelSetting* s = UIGameOptionRowsSetting()) s->SetGraphicsLevel(level);
  // Runs after the store has the new level, and also when there is no store.
  WorldFace::Get().OnCheckGraphicsLevel(level);
}

void UIGameOptionRows::OnChangeFrameLevelSetting(int level) {
  if (MirelSetting* s = UIGameOptionRowsSetting()) s->SetFrameLevel(level);
  UIContentsTopbar::ForgetOldFrameRate();
}

// Finds the current language by key among the active ones. A language that is not active gives -1,
// for which the dropdown shows its first entry as caption without any entry being chosen.
int UIGameOptionRows::CurrentLanguageChoice() {
  const auto active = ActiveLanguages();
  const NullableString& current = MirelLanguageSetting::GetLanguageApp();
  for (std::size_t i = 0; i < active.size(); ++i) {
    if (active[i]->key == current) return static_cast<int>(i);
  }
  return -1;
}

void UIGameOptionRows::OnChangeLanguage(int choice) {
  const auto active = ActiveLanguages();
  // Must come before the cast below, where a negative choice would turn into a huge index. The
  // choice is a position in a list built afresh here, so it names the language the player saw as
  // long as the active rows are the same as when the entries were built.
  if (choice < 0 || choice >= static_cast<int>(active.size())) return;
  // Passes the current translation language back in, so that choosing an app language leaves it as
  // it is.
  MirelLanguageSetting::SetLanguage(active[static_cast<std::size_t>(choice)]->key,
                                    MirelLanguageSetting::GetLanguageTrans(), false);
}

UIGameOptionRows::Rows UIGameOptionRows::BuildGraphicRows() {
  Rows rows;
  Row(rows, Type::SubTitle, UIGameOptionRowsText("setting_display_option"));
  // Turns the store's bool into toggle positions, 0 for off and 1 for on; a value other than 1
  // switches it off.
  auto [fpsSet, fpsGet] = Int([](MirelSetting& s) { return s.ViewFrameCount() ? 1 : 0; },
                              [](MirelSetting& s, int v) { s.SetViewFrameCount(v == 1); });
  Row(rows, Type::ToggleOnOff, UIGameOptionRowsText("option_config_26"), fpsSet, fpsGet);
  Row(rows, Type::SubTitle, UIGameOptionRowsText("option_config_09"));
  Row(rows, Type::ToggleQuad, UIGameOptionRowsText("option_config_27"), &OnChangeGraphicsLevelSetting,
      [] { return UIGameOptionRowsSetting() ? UIGameOptionRowsSetting()->GraphicsLevel() : 0; });
  // The captions are frame rates, but the setter receives the position: choosing "45" passes 2.
  Row(rows, Type::ToggleQuad, UIGameOptionRowsText("option_config_29"), &OnChangeFrameLevelSetting,
      [] { return UIGameOptionRowsSetting() ? UIGameOptionRowsSetting()->FrameLevel() : 0; }, {"24", "30", "45", "60"});
  Row(rows, Type::SubTitle, UIGameOptionRowsText("setting_view_distance"));
  // The level goes through static functions, so no store check is needed. The setter also hands
  // the new distance to the actors, which makes a move of the slider take effect beyond the saved
  // setting.
  auto distance = Row(
      rows, Type::Slider, UIGameOptionRowsText("option_config_30"),
      [](int v) {
        MirelSetting::SetModelViewDistanceLevel(v);
        ActorsFace::Get().SetActorCullingDistanceBand(static_cast<float>(v));
      },
      [] { return MirelSetting::ModelViewDistanceLevel(); });
  // Set after the row is already in the list, which works because `distance` shares that object.
  // Without bounds the slider would run from 0 to 100, and without a unit it would show a percent
  // sign.
  distance->sliderFloatMin = MirelSetting::_cullingMinViewDistance;
  distance->sliderFloatMax = MirelSetting::_cullingMaxViewDistance;
  distance->sliderUnit = "m";
  return rows;
}

UIGameOptionRows::Rows UIGameOptionRows::BuildAlarmRows() {
  Rows rows;
  Row(rows, Type::SubTitle, UIGameOptionRowsText("actionCenter_HUD_title"));
  for (const ActionCenterOption& option : HudFace::Get().ActionCenterOptions()) {
    // A copy for the lambdas, which are called long after the loop's `option` reference has ended.
    const std::string key = option.noticeKey;
    Row(
        rows, Type::ToggleOnOff, StringsFace::Text(option.optionStrKey),
        [key](int v) { HudFace::Get().SetActionCenterOption(key, v == 1); },
        [key] { return HudFace::Get().IsActionCenterOptionOn(key) ? 1 : 0; });
  }
  return rows;
}

UIGameOptionRows::Rows UIGameOptionRows::BuildGameRows(UIBattleOptionRows& serverOptions) {
  Rows rows;
  Row(rows, Type::SubTitle, UIGameOptionRowsText("option_config_07"));
  auto [layoutSet, layoutGet] =
      Int([](MirelSetting& s) { return s.Layout(); }, [](MirelSetting& s, int v) { s.SetLayout(v); });
  // The empty braces fill the place of the toggle captions, so that the two texts arrive as
  // dropdown entries.
  Row(rows, Type::DropDown, UIGameOptionRowsText("option_HUD_layout_title"), layoutSet, layoutGet, {},
      {UIGameOptionRowsText("option_HUD_layout_number_1"), UIGameOptionRowsText("option_HUD_layout_number_2")});
  std::vector<std::string> languages;
  // Uses the same filter and order as OnChangeLanguage and CurrentLanguageChoice. An entry skipped
  // or added here alone would shift the positions and select the wrong language.
  for (const auto& row : ActiveLanguages()) languages.push_back(StringsFace::Text(row->name_option.str()));
  Row(rows, Type::DropDown, UIGameOptionRowsText("setting_Language"), &OnChangeLanguage, &CurrentLanguageChoice, {}, std::move(languages));
  auto [nickSet, nickGet] = Int([](MirelSetting& s) { return s.IsShowNickName() ? 1 : 0; },
                                [](MirelSetting& s, int v) {
                                  // The store is written before the actors update their nicknames,
                                  // so an update that reads the setting finds the new value. Both
                                  // steps are skipped when there is no store.
                                  s.SetIsShowNickName(v != 0);
                                  ActorsFace::Get().UpdateNicknameOnOff();
                                });
  Row(rows, Type::ToggleOnOff, UIGameOptionRowsText("option_config_03"), nickSet, nickGet, UIGameOptionRowsOffOn());
  // Despite its name this points at the caller's object, so `serverOptions` must outlive the rows
  // built here. The title name is read and written through it, not through the store.
  UIBattleOptionRows* copy = &serverOptions;
  Row(
      rows, Type::ToggleOnOff, UIGameOptionRowsText("option_config_33"), [copy](int v) { copy->WriteParam(UIBattleOptionRows::kTitleName, v); },
      [copy] { return copy->ReadParam(UIBattleOptionRows::kTitleName); }, UIGameOptionRowsOffOn());
  Row(rows, Type::SubTitle, UIGameOptionRowsText("option_config_08"));
  auto [bgmSet, bgmGet] = Int([](MirelSetting& s) { return s.SoundLevelBGM(); }, [](MirelSetting& s, int v) { s.SetSoundLevelBGM(v); });
  // With no bounds or unit set, both sound sliders run from 0 to 100 in percent. Binding a slider
  // calls its setter once with the value just read, so showing this row already writes the level.
  Row(rows, Type::Slider, UIGameOptionRowsText("setting_sound_Background"), bgmSet, bgmGet);
  auto [fxSet, fxGet] = Int([](MirelSetting& s) { return s.SoundLevelFX(); }, [](MirelSetting& s, int v) { s.SetSoundLevelFX(v); });
  Row(rows, Type::Slider, UIGameOptionRowsText("setting_sound"), fxSet, fxGet);
  auto [sleepSet, sleepGet] = Int([](MirelSetting& s) { return s.SleepModeTimeType(); },
                                  [](MirelSetting& s, int v) { s.SetSleepModeTimeType(v); });
  Row(rows, Type::ToggleTriple, UIGameOptionRowsText("option_config_14"), sleepSet, sleepGet,
      {UIGameOptionRowsText("option_config_15"), UIGameOptionRowsText("option_config_16"), UIGameOptionRowsText("option_config_17")});
  Row(rows, Type::SubTitle, UIGameOptionRowsText("option_config_10"));
  auto [translateSet, translateGet] = Int([](MirelSetting& s) { return s.TranslateChat(); },
                                          [](MirelSetting& s, int v) { s.SetTranslateChat(v); });
  Row(rows, Type::ToggleOnOff, "Translate (Test)", translateSet, translateGet);
  Row(rows, Type::SubTitle, UIGameOptionRowsText("chat_ui_option"));
  auto [heightSet, heightGet] = Int([](MirelSetting& s) { return s.ChatHeightLevel(); },
                                    [](MirelSetting& s, int v) { s.SetChatHeightLevel(v); });
  Row(rows, Type::ToggleTriple, UIGameOptionRowsText("chat_ui_option_1"), heightSet, heightGet,
      {UIGameOptionRowsText("option_config_11"), UIGameOptionRowsText("option_config_12"), UIGameOptionRowsText("option_config_13")});
  std::vector<std::string> sizes;
  // Four ids give the four captions of the toggles below. What is stored is the position, not the
  // size shown: the value of id 186 is the third caption, and choosing it passes 2.
  for (int id = 184; id <= 187; ++id) sizes.push_back(std::to_string(GameSystemValueData::GetValueById(id)));
  auto [fontSet, fontGet] = Int([](MirelSetting& s) { return s.ChatFontSize(); }, [](MirelSetting& s, int v) { s.SetChatFontSize(v); });
  Row(rows, Type::ToggleQuad, UIGameOptionRowsText("chat_ui_option_2"), fontSet, fontGet, std::move(sizes));
  return rows;
}
