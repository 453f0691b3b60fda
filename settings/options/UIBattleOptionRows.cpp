/*
 * Turns a copy of the controlled actor's option records, together with the local settings store,
 * into the battle rows. Request sends an empty option change, whose answer leads to OnRefresh: it
 * copies the records, rebuilds the rows and tells the owner. The rows work through closures: some
 * read and write the copy through ReadParam and WriteParam, some go to MirelSetting, and the
 * potion-rate rows use both. Edits to the copy stay local until Save sends it, while store edits
 * are made on the spot.
 */
#include "settings/options/UIBattleOptionRows.h"

#include <cmath>
#include <utility>

#include "data/rows/GameSystemValueData.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "settings/store/MirelSetting.h"
#include "ui/framework/UIQuickMessagePopup.h"
#include "util/CompositeFormat.h"

namespace {

using Type = UIGameOptionData::OptionDataType;

std::string UIBattleOptionRowsText(const char* key) { return StringsFace::Text(key); }

// Captions by toggle index: the first belongs to value 0, the second to value 1.
std::vector<std::string> UIBattleOptionRowsOffOn() { return {UIBattleOptionRowsText("option_config_24"), UIBattleOptionRowsText("option_config_23")}; }

MirelSetting* UIBattleOptionRowsSetting() { return MirelSetting::Instance(); }

}  // namespace

UIBattleOptionRows::UIBattleOptionRows(std::function<void()> onRebuilt) : onRebuilt_(std::move(onRebuilt)) {}

// The flag is cleared before the members go, so an answer that still manages to lock it reads
// false and leaves this object alone.
UIBattleOptionRows::~UIBattleOptionRows() { *alive_ = false; }

void UIBattleOptionRows::Request() {
  if (!ActorsFace::Get().HasControlActor()) return;
  _controlActor = true;
  std::weak_ptr<bool> alive = alive_;
  // The closure tests the weakly held flag before it touches `this`. The bool it receives is
  // ignored, as OnRefresh reads the records from ActorsFace.
  ActorsFace::Get().SendOptionChange(kRepeatHunting, {}, {}, [this, alive](bool) {
    if (auto a = alive.lock(); a && *a) OnRefresh();
  });
}

void UIBattleOptionRows::OnRefresh() {
  if (!_controlActor) {
    if (!ActorsFace::Get().HasControlActor()) return;
    _controlActor = true;
    ActorsFace::Get().SendOptionChange(kRepeatHunting, {}, {}, nullptr);
  }
  // A null list keeps the earlier copy and an empty one clears it; the rows are rebuilt either
  // way.
  if (const std::vector<KVNF::Param>* stored = ActorsFace::Get().GetOptionList(kRepeatHunting)) {
    _paramList.clear();
    for (const KVNF::Param& record : *stored) {
      KVNF::Param copy;
      copy.set_id(record.id());
      copy.set_value(record.value());
      _paramList.push_back(std::move(copy));
    }
  }
  // The rows must be complete before the callback, whose receiver may read rows() at once.
  BuildRows();
  if (onRebuilt_) onRebuilt_();
}

void UIBattleOptionRows::Save() {
  if (!_controlActor) return;
  ActorsFace::Get().SendOptionChange(kRepeatHunting, _paramList, {}, nullptr);
}

// The first record with the id wins. The low 32 bits are read as signed, so 0xFFFFFFFF gives -1.
int UIBattleOptionRows::ReadParam(int id, int absent) const {
  for (const KVNF::Param& p : _paramList) {
    if (p.id() == id) return static_cast<int>(static_cast<std::uint32_t>(p.value() & 0xFFFFFFFF));
  }
  return absent;
}

// A missing record is not added, so a row over it goes on reading its `absent` value, and Save
// sends back the same ids that OnRefresh copied.
void UIBattleOptionRows::WriteParam(int id, int value) {
  for (KVNF::Param& p : _paramList) {
    if (p.id() == id) p.set_value(value);
  }
}

// Looks up ids 289, 290 and 291 on the first call and keeps the values. The flag marks them as
// read, so a threshold of 0 causes no second lookup.
const std::array<int, 3>& UIBattleOptionRows::Thresholds() {
  if (!thresholdsRead_) {
    thresholdsRead_ = true;
    for (int i = 0; i < 3; ++i) PotionLackAlertArray[static_cast<std::size_t>(i)] = GameSystemValueData::GetValueById(289 + i);
  }
  return PotionLackAlertArray;
}

// Counts of 0 or less are off before any comparison, so a threshold of 0 is not mistaken for a
// choice. With thresholds 10, 30 and 50, a count of 30 gives 2, while 40 matches none and gives 0.
int UIBattleOptionRows::PotionLackChoice() {
  const MirelSetting* setting = UIBattleOptionRowsSetting();
  const int count = setting ? setting->PotionLackCount() : 0;
  if (count <= 0) return 0;
  const std::array<int, 3>& thresholds = Thresholds();
  for (int i = 0; i < 3; ++i) {
    if (thresholds[static_cast<std::size_t>(i)] == count) return i + 1;
  }
  return 0;
}

// Stores the count, not the choice: choice 2 stores thresholds[1], and a choice outside 1 to 3
// stores 0, which reads back as off.
void UIBattleOptionRows::SetPotionLackChoice(int choice) {
  MirelSetting* setting = UIBattleOptionRowsSetting();
  if (!setting) return;
  const std::array<int, 3>& thresholds = Thresholds();
  setting->SetPotionLackCount(choice >= 1 && choice <= 3 ? thresholds[static_cast<std::size_t>(choice - 1)] : 0);
}

// Old rows live on while others share them, but many closures capture `this`, so rows must not be
// used after this object is destroyed.
void UIBattleOptionRows::BuildRows() {
  _battleOptionList.clear();
  // Fills PotionLackAlertArray, which the caption loop below reads directly.
  Thresholds();
  // Returns the row so that the caller can set what the constructor does not take, such as the
  // slider's maximum. The nullptr passed on is the parent getter, so no row here is greyed out.
  auto add = [this](Type type, const char* title, UIGameOptionData::Setter set = nullptr,
                    UIGameOptionData::GetOptionValueDelegate get = nullptr, std::vector<std::string> names = {},
                    std::function<void()> action = nullptr) {
    auto row = std::make_shared<UIGameOptionData>(type, UIBattleOptionRowsText(title), std::move(set), std::move(get), nullptr,
                                                  std::move(action), std::move(names));
    _battleOptionList.push_back(row);
    return row;
  };
  auto record = [this](int id) {
    return std::make_pair([this, id](int v) { WriteParam(id, v); }, [this, id] { return ReadParam(id); });
  };
  // Builds a setter and a getter from two member functions of the store, which is looked up at
  // each call. Without a store the setter does nothing and the getter gives 0.
  auto flag = [](bool (MirelSetting::*get)() const, void (MirelSetting::*set)(bool)) {
    return std::make_pair(
        [set](int v) {
          if (MirelSetting* s = UIBattleOptionRowsSetting()) (s->*set)(v != 0);
        },
        [get] {
          const MirelSetting* s = UIBattleOptionRowsSetting();
          return s && (s->*get)() ? 1 : 0;
        });
  };

  add(Type::SubTitle, "setting_combat_title");
  // The record holds whole percent and the store a fraction: 35 goes to the copy as 35 and to the
  // store as 0.35. UIGameOptionListItem also calls a slider's setter while binding, so showing the
  // row already writes both.
  auto user = add(
      Type::SliderWithIcon, "setting_combat_autoPotion",
      [this](int v) {
        WriteParam(kAutoPotionUser, v);
        if (MirelSetting* s = UIBattleOptionRowsSetting()) s->SetAutoPotionUseHpRateUser(static_cast<float>(v) * 0.01f);
      },
      [this] { return ReadParam(kAutoPotionUser); }, {"UI/Mirel/Item_Icon/potion_red_c.png"});
  user->sliderFloatMax = 100.0f;
  auto servant = add(
      Type::SliderWithIcon, "setting_combat_autoPotion_guardian",
      [this](int v) {
        WriteParam(kAutoPotionServant, v);
        // The servant's rate is an HP fraction like the player's.
        if (MirelSetting* s = UIBattleOptionRowsSetting()) s->AutoPotionUseHpRateServant = static_cast<float>(v) * 0.01f;
      },
      [this] {
        // Without a record the row falls back to the store's fraction as percent, 0.5 giving 50.
        const MirelSetting* s = UIBattleOptionRowsSetting();
        const int stored = s ? static_cast<int>(s->AutoPotionUseHpRateServant * 100.0f) : 0;
        return ReadParam(kAutoPotionServant, stored);
      },
      {"UI/Mirel/Item_Icon/potion_orange.png"});
  servant->sliderFloatMax = 100.0f;
  add(
      Type::ToggleDual, "setting_combat_autoPotion_guardian_base",
      [this](int v) {
        WriteParam(kServantStandard, v);
        if (MirelSetting* s = UIBattleOptionRowsSetting()) s->AutoPotionUseHpRateServantStandard = v;
      },
      [this] {
        const MirelSetting* s = UIBattleOptionRowsSetting();
        return ReadParam(kServantStandard, s ? s->AutoPotionUseHpRateServantStandard : 0);
      },
      {UIBattleOptionRowsText("setting_combat_autoPotion_guardian_lowest"), UIBattleOptionRowsText("setting_combat_autoPotion_guardian_all")});
  auto [emptySet, emptyGet] = flag(&MirelSetting::IsShowAutoPotionEmptyAlert, &MirelSetting::SetIsShowAutoPotionEmptyAlert);
  add(Type::ToggleOnOff, "setting_potion_empty_alert", emptySet, emptyGet, UIBattleOptionRowsOffOn());
  // Caption 0 is off and 1 to 3 are the thresholds, matching the numbering of PotionLackChoice and
  // the four toggles of ToggleQuad.
  std::vector<std::string> lack{UIBattleOptionRowsText("option_config_24")};
  for (int threshold : PotionLackAlertArray)
    lack.push_back(CompositeFormat::Format(UIBattleOptionRowsText("setting_potion_lack_alert_option"), {threshold}));
  add(
      Type::ToggleQuad, "setting_potion_lack_alert", [this](int v) { SetPotionLackChoice(v); },
      [this] { return PotionLackChoice(); }, lack);
  auto [damageSet, damageGet] = flag(&MirelSetting::IsShowDamageText, &MirelSetting::SetIsShowDamageText);
  add(Type::ToggleOnOff, "option_config_01", damageSet, damageGet, UIBattleOptionRowsOffOn());
  auto [reverseSet, reverseGet] = flag(&MirelSetting::IsCameraReverseRotation, &MirelSetting::SetIsCameraReverseRotation);
  add(Type::ToggleOnOff, "option_config_02", reverseSet, reverseGet, {UIBattleOptionRowsText("option_config_05"), UIBattleOptionRowsText("option_config_06")});
  auto [helmetSet, helmetGet] = flag(&MirelSetting::IsShowHelmetModel, &MirelSetting::SetIsShowHelmetModel);
  // The store is written before the actors are told to update. The init capture is there because a
  // structured binding cannot be captured by name before C++20.
  add(
      Type::ToggleOnOff, "option_config_04",
      [set = helmetSet](int v) {
        set(v);
        ActorsFace::Get().UpdateShowHelmetOption();
      },
      helmetGet, UIBattleOptionRowsOffOn());
  add(
      Type::ToggleOnOff, "option_config_32",
      [](int v) {
        if (MirelSetting* s = UIBattleOptionRowsSetting()) s->SetIsShowCameraShake(v != 0);
      },
      [] {
        MirelSetting* s = UIBattleOptionRowsSetting();
        return s && s->IsShowCameraShake() ? 1 : 0;
      },
      UIBattleOptionRowsOffOn());
  auto [buffSet, buffGet] = record(kSafetyZoneBuff);
  add(Type::ToggleOnOff, "setting_safetyzone_autobuff_use", buffSet, buffGet, UIBattleOptionRowsOffOn());
  add(Type::SubTitle, "setting_autoAttack_priority");
  auto [battleSet, battleGet] = record(kPriorityBattle);
  add(Type::ToggleOnOff, "setting_autoAttack_priority_battle", battleSet, battleGet, UIBattleOptionRowsOffOn());
  auto [questSet, questGet] = record(kPriorityQuest);
  add(Type::ToggleOnOff, "setting_autoAttack_priority_quest", questSet, questGet, UIBattleOptionRowsOffOn());
  // The record is the choice plus one: choice 2 is written as 3 and read back as 2. A record of 0
  // or a missing one would give -1, so it is raised to 0, the first choice.
  add(
      Type::ToggleQuad, "setting_autoAttack_mannermode", [this](int v) { WriteParam(kMannerMode, v + 1); },
      [this] { return std::max(0, ReadParam(kMannerMode) - 1); },
      {UIBattleOptionRowsText("option_config_24"), UIBattleOptionRowsText("setting_autoAttack_mannermode_ex_pt_gd"),
       UIBattleOptionRowsText("setting_autoAttack_mannermode_ex_pt"), UIBattleOptionRowsText("option_config_23")},
      [] {
        if (auto* popup = Core::UI::BaseUIView<UIQuickMessagePopup>::OpenAndGet())
          popup->Show(UIBattleOptionRowsText("setting_autoAttack_mannermode_desc"));
      });
}
