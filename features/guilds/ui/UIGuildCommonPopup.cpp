/*
 * One popup serves many guild dialogs, from creating and joining to skill choices, expelling and
 * leaving. Open stores the type and shows the popup; Show rewires the closing buttons, and SetData
 * hides the parts with ResetLayout and builds the small, medium or large layout for the type. For
 * the types that act, the positive button leads to OnClickedPositive, which picks the action from
 * _curPopupType. Requests go through GameGuildManager and may be answered after the popup is gone,
 * so their callbacks check a Ref or use nothing of the popup. The type and the data the layouts
 * read have to be in place before Show.
 */
#include "features/guilds/ui/UIGuildCommonPopup.h"

#include <algorithm>
#include <cctype>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/assets/Sprite.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {


void Top(const char* key) { HudFace::Get().OpenTopMessageByKey(key); }

// The code point at `i` of UTF-8 text and its length in bytes (a broken
// byte counts as one U+FFFD).
char32_t Decode(const std::string& s, std::size_t i, std::size_t* len) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The high bits of the first byte give the length: 0xxxxxxx is 1 byte, 110xxxxx 2, 1110xxxx 3
  // and 11110xxx 4. Other first bytes give 0, and they are treated like a sequence cut off by the
  // end of the text: one byte is consumed, so callers still move forward.
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    *len = 1;
    return 0xFFFD;
  }
  // Shifting 0x7F by the length leaves the payload bits of the first byte: 0x1F, 0x0F or 0x07. For
  // E2 82 AC this keeps 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
  char32_t cp = n == 1 ? c : c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  *len = n;
  return cp;
}

// Covers white space beyond ASCII, such as the no-break space U+00A0 and the ideographic space
// U+3000, which a byte-wise test on UTF-8 would not recognise.
bool IsSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// ------------------------------------------------------------ template

void UIGuildCommonPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* p = root.AddComponent<UIGuildCommonPopup>();
  engine::Transform* t = root.transform();
  p->_blackBg = UiParts::Rect(t, "BlackBg", {1280, 720});
  p->_blackBg->AddComponent<engine::Image>();

  engine::SceneObject* small = UiParts::Rect(t, "SmallPopup", {560, 320});
  small->AddComponent<engine::Image>();
  engine::Transform* s = small->transform();
  p->acSmallPopup = small;
  p->acTitle = UiParts::Label(s, "Title", {500, 40}, {0, 130});
  // Stands in the same place as acTitle; ShowTitle switches one on and the other off.
  p->acNonTitle = UiParts::Label(s, "NonTitle", {500, 40}, {0, 130});
  p->acMainText = UiParts::Label(s, "MainText", {500, 40}, {0, 80});
  p->acSubText = UiParts::Label(s, "SubText", {500, 60}, {0, 20});
  p->acGuildFieldName = UiParts::InputField(s, "NameField", {440, 50}, {0, 10});
  // The cast is unchecked, so the field's placeholder has to be a Text. It is kept apart because
  // LayoutSmall writes a different hint for each type with a name field.
  p->acGuildFieldNamePlaceholder = static_cast<engine::Text*>(p->acGuildFieldName->placeholder());
  p->acMoneyObj = UiParts::Rect(s, "Money", {300, 36}, {0, -50});
  p->acMoneyText = UiParts::Label(p->acMoneyObj->transform(), "Text", {300, 36});
  p->acPositiveButton = UiParts::TextButton(s, "Positive", {200, 56}, {110, -120});
  p->acNegativeButton = UiParts::TextButton(s, "Negative", {200, 56}, {-110, -120});
  p->acExitButton = UiParts::TextButton(s, "Exit", {44, 44}, {250, 130});

  engine::SceneObject* medium = UiParts::Rect(t, "MediumPopup", {640, 420});
  medium->AddComponent<engine::Image>();
  engine::Transform* m = medium->transform();
  p->acMediumPopup = medium;
  // The three descriptions share one place, as do the three level rows below. ResetLayout hides
  // them together, and LayoutMedium switches on those its type needs.
  p->acSelectDescText = UiParts::Label(m, "SelectDesc", {580, 80}, {0, 120});
  p->acKickOutDescText = UiParts::Label(m, "KickOutDesc", {580, 80}, {0, 120});
  p->acGrowingDescText = UiParts::Label(m, "GrowingDesc", {580, 80}, {0, 120});
  p->TextLevel = UiParts::Rect(m, "TextLevel", {580, 40}, {0, 50});
  p->acCurSkillLevelText = UiParts::Label(p->TextLevel->transform(), "Cur", {200, 40}, {-150, 0});
  p->acNextSkillLevelText = UiParts::Label(p->TextLevel->transform(), "Next", {200, 40}, {150, 0});
  p->ReSelectTextLevel = UiParts::Rect(m, "ReSelectTextLevel", {580, 40}, {0, 50});
  p->acReselectCurSkillLevelText = UiParts::Label(p->ReSelectTextLevel->transform(), "Cur", {260, 40}, {-150, 0});
  p->acReselectNextSkillLevelText = UiParts::Label(p->ReSelectTextLevel->transform(), "Next", {260, 40}, {150, 0});
  p->KickOutLevel = UiParts::Rect(m, "KickOutLevel", {580, 40}, {0, 50});
  p->acKickOutCurSkillLevelText = UiParts::Label(p->KickOutLevel->transform(), "Cur", {200, 40}, {-150, 0});
  p->acKickOutNextSkillLevelText = UiParts::Label(p->KickOutLevel->transform(), "Next", {200, 40}, {150, 0});
  p->moneyHorzObj = UiParts::Rect(m, "Cost", {580, 50}, {0, -30});
  p->resourceLeftItem = UiParts::Rect(p->moneyHorzObj->transform(), "Left", {260, 50}, {-140, 0});
  p->resourceLeftItem->AddComponent<engine::Image>();
  p->resourceLeftItemIcon =
      UiParts::Rect(p->resourceLeftItem->transform(), "Icon", {44, 44}, {-100, 0})->AddComponent<engine::Image>();
  p->resourceLeftItemText = UiParts::Label(p->resourceLeftItem->transform(), "Text", {200, 40}, {30, 0});
  p->resourceRightItem = UiParts::Rect(p->moneyHorzObj->transform(), "Right", {260, 50}, {140, 0});
  p->resourceRightItem->AddComponent<engine::Image>();
  p->resourceRightItemIcon =
      UiParts::Rect(p->resourceRightItem->transform(), "Icon", {44, 44}, {-100, 0})->AddComponent<engine::Image>();
  p->resourceRightItemText = UiParts::Label(p->resourceRightItem->transform(), "Text", {200, 40}, {30, 0});
  p->acMediumPositiveButton = UiParts::TextButton(m, "Positive", {200, 56}, {110, -160});
  p->acMediumNegativeButton = UiParts::TextButton(m, "Negative", {200, 56}, {-110, -160});
  p->acMediumExitButton = UiParts::TextButton(m, "Exit", {44, 44}, {290, 180});

  engine::SceneObject* large = UiParts::Rect(t, "LargePopup", {720, 480});
  large->AddComponent<engine::Image>();
  engine::Transform* l = large->transform();
  p->acLargePopup = large;
  p->acLargeMainText = UiParts::Label(l, "MainText", {660, 40}, {0, 200});
  p->acLargeGuildReqFieldname = UiParts::InputField(l, "MessageField", {660, 260}, {0, 30});
  p->acLargePositiveButton = UiParts::TextButton(l, "Positive", {200, 56}, {110, -190});
  p->acLargeNegativeButton = UiParts::TextButton(l, "Negative", {200, 56}, {-110, -190});
  p->acLargeExitButton = UiParts::TextButton(l, "Exit", {44, 44}, {330, 210});
}

// Returns null when no popup could be had. The type is stored before ShowUnder because Show lays
// out by it at once. Texts are taken from fields such as _message and _guildData at that moment,
// so values stored later do not reach the layout by themselves.
UIGuildCommonPopup* UIGuildCommonPopup::Open(GuildPopupType type, engine::Transform* parent) {
  UIGuildCommonPopup* popup = CreateOrGetDefault(parent);
  if (!popup) return nullptr;
  popup->SetPopupType(type);
  popup->ShowUnder(parent);
  return popup;
}

void UIGuildCommonPopup::ShowUnder(engine::Transform* parent) {
  GuildUiParts::PlaceLast(sceneObject(), parent);
  Show();
}

// ------------------------------------------------------------ showing

void UIGuildCommonPopup::InitControl() {
  // The dim covers the screen as it is now.
  if (engine::RectTransform* dim = _blackBg ? engine::RectTransform::Of(_blackBg.Get()) : nullptr) {
    dim->SetSizeDelta({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
  }
  engine::Ref<UIGuildCommonPopup> self(this);
  auto close = [self] {
    if (self) self->OnClickedCloseButton();
  };
  // The positive buttons are only emptied here; SetData, which Show calls next, gives the button
  // of the chosen layout its action.
  for (engine::Button* b : {acPositiveButton.Get(), acMediumPositiveButton.Get(), acLargePositiveButton.Get()})
    Core::UI::ExtensionButton::RemoveAllOnClick(b);
  // Listeners are replaced and not added, so showing the same popup again does not make one click
  // close it twice.
  for (engine::Button* b : {acNegativeButton.Get(), acLargeNegativeButton.Get(), acMediumNegativeButton.Get(),
                            acExitButton.Get(), acMediumExitButton.Get(), acLargeExitButton.Get()})
    EngineEventExtensions::ReplaceListener(b, close, UISoundType::PopupClose);
  for (engine::Button* b : {acNegativeButton.Get(), acLargeNegativeButton.Get(), acMediumNegativeButton.Get()})
    UiParts::SetInteractable(b, true);
  if (engine::InputField* field = acGuildFieldName.Get()) field->onValueChanged.Clear();
}

void UIGuildCommonPopup::Show(std::function<void()> /*ignored*/) {
  // InitControl has to come before SetData: it clears the positive buttons and the name field's
  // listener, and SetData then attaches those of the current type.
  InitControl();
  SetData(_curPopupType);
  sceneObject()->SetActive(true);
  // Empties the name left from an earlier use. No notification goes out, so OnNameChanged does not
  // run for it.
  if (acGuildFieldName) acGuildFieldName->SetTextWithoutNotify({});
}

// Gives the popup up altogether, while the last branch of OnClickedCloseButton just switches it
// off and keeps it for the next Open.
void UIGuildCommonPopup::Hide() { ReleaseDefault(); }

void UIGuildCommonPopup::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

bool UIGuildCommonPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIGuildCommonPopup::ShowTitle(bool isActive) {
  UiParts::Show(acTitle ? acTitle->sceneObject() : nullptr, isActive);
  UiParts::Show(acNonTitle ? acNonTitle->sceneObject() : nullptr, !isActive);
}

// Brings the popup to a known state, so that a layout mostly has to switch on what it needs. The
// name field and the large negative button are not reset here; the layouts that use them set their
// visibility themselves. A new optional part belongs in these lists, or it would stay visible from
// one type to the next.
void UIGuildCommonPopup::ResetLayout() {
  for (engine::Text* text : {acSelectDescText.Get(), acKickOutDescText.Get(), acGrowingDescText.Get(),
                             acSubText.Get(), acCurSkillLevelText.Get(), acNextSkillLevelText.Get(),
                             acReselectCurSkillLevelText.Get(), acReselectNextSkillLevelText.Get(),
                             acKickOutCurSkillLevelText.Get(), acKickOutNextSkillLevelText.Get()})
    if (text) UiParts::Show(text->sceneObject(), false);
  for (engine::SceneObject* o : {TextLevel.Get(), ReSelectTextLevel.Get(), KickOutLevel.Get(), moneyHorzObj.Get(),
                                 resourceLeftItem.Get(), resourceRightItem.Get(), acMoneyObj.Get(),
                                 acSmallPopup.Get(), acMediumPopup.Get(), acLargePopup.Get()})
    UiParts::Show(o, false);
  ShowTitle(true);
  for (engine::Button* b : {acPositiveButton.Get(), acMediumPositiveButton.Get(), acLargePositiveButton.Get()}) {
    Core::UI::ExtensionButton::RemoveAllOnClick(b);
    UiParts::SetInteractable(b, true);
  }
  // Drops the name filter that the Create layout attaches; without this, laying out again would
  // attach it once more.
  if (acGuildFieldName) acGuildFieldName->onValueChanged.Clear();
  // Cancel and Join write no hint, so the one of an earlier type must not stay behind.
  UiParts::SetText(acGuildFieldNamePlaceholder.Get(), {});
}

void UIGuildCommonPopup::SetData(GuildPopupType popupType) {
  ResetLayout();
  switch (popupType) {
    case Type::Create: case Type::Invite: case Type::Cancel: case Type::Join: case Type::SearchGuild:
      LayoutSmall(popupType);
      break;
    case Type::Request: case Type::SubScription:
      LayoutLarge(popupType);
      break;
    case Type::SkillSelect: case Type::SkillGrowing: case Type::SkillChange: case Type::KickOut: case Type::Withdraw:
      LayoutMedium(popupType);
      break;
    default:
      // A type without a layout shows the small popup with "ERR" captions and a dead positive
      // button. ResetLayout makes the button usable again at the next layout.
      UiParts::Show(acSmallPopup.Get(), true);
      UiParts::SetText(UiParts::CaptionOf(acPositiveButton.Get()), "ERR");
      UiParts::SetText(UiParts::CaptionOf(acNegativeButton.Get()), "ERR");
      UiParts::SetInteractable(acPositiveButton.Get(), false);
      break;
  }
}

void UIGuildCommonPopup::LayoutSmall(Type type) {
  UiParts::Show(acSmallPopup.Get(), true);
  engine::Ref<UIGuildCommonPopup> self(this);
  auto positive = [self] {
    if (self) self->OnClickedPositive();
  };
  // A null place or main skips that text, which the types without a name field or a main line use.
  // The other two captions are required.
  auto texts = [&](const char* place, const char* pos, const char* neg, const char* main) {
    if (place) UiParts::Write(acGuildFieldNamePlaceholder.Get(), place);
    UiParts::Write(UiParts::CaptionOf(acPositiveButton.Get()), pos);
    UiParts::Write(UiParts::CaptionOf(acNegativeButton.Get()), neg);
    if (main) UiParts::Write(acMainText.Get(), main);
  };
  engine::SceneObject* field = acGuildFieldName ? acGuildFieldName->sceneObject() : nullptr;
  switch (type) {
    case Type::Create:
      UiParts::Show(field, true);
      // Filters the name while it is being typed. ResetLayout has just cleared the event, so this
      // is its one listener from here.
      acGuildFieldName->onValueChanged.Add([self](const std::string& text) {
        if (self) self->OnNameChanged(text);
      });
      UiParts::Show(acMoneyObj.Get(), true);
      // The price comes from the same system value that OnClickedacCreateButton checks the
      // player's gold against. N0 groups the digits: 50000 is shown as 50,000.
      UiParts::SetText(
          acMoneyText.Get(),
          CompositeFormat::Format("{0:N0}", {GameSystemValueData::GetValueByKeystring("guildCreateMoney")}));
      texts("guild_config_13", "guild_config_10", "guild_config_6", "guild_config_8");
      break;
    case Type::Invite:
      UiParts::Show(field, true);
      texts("guild_config_14", "guild_config_12", "guild_config_6", "guild_config_9");
      break;
    case Type::Cancel:
      // Without guild data the method ends here and does not reach the ReplaceListener at its
      // foot. ResetLayout has removed the old action, so the positive button then sends nothing.
      if (_guildData.Empty()) return;
      UiParts::Show(field, false);
      UiParts::Show(acSubText ? acSubText->sceneObject() : nullptr, true);
      texts(nullptr, "guild_config_4", "guild_config_5", "guild_config_7");
      UiParts::SetText(acSubText.Get(), CompositeFormat::Format(StringsFace::Text("guild_joing_cancle"), {_guildData.Name}));
      break;
    case Type::Join:
      ShowTitle(false);
      // The same early end as for Cancel, but after the title has been switched.
      if (_guildData.Empty()) return;
      UiParts::Show(field, false);
      UiParts::Show(acSubText ? acSubText->sceneObject() : nullptr, true);
      texts(nullptr, "guild_config_11", "guild_config_4", nullptr);
      UiParts::SetText(acSubText.Get(), CompositeFormat::Format(StringsFace::Text("guild_joing_check"), {_guildData.Name}));
      break;
    default:  // SearchGuild
      UiParts::Show(field, true);
      texts("guild_config_13", "unionRanking_ui_41", "guild_config_6", "unionRanking_ui_40");
      break;
  }
  EngineEventExtensions::ReplaceListener(acPositiveButton.Get(), positive, UISoundType::ButtonClick);
}

void UIGuildCommonPopup::LayoutLarge(Type type) {
  UiParts::Show(acLargePopup.Get(), true);
  engine::Ref<UIGuildCommonPopup> self(this);
  engine::InputField* field = acLargeGuildReqFieldname.Get();
  UiParts::Show(field ? field->sceneObject() : nullptr, true);
  if (type == Type::Request) {
    // SubScription leaves the field read-only, so it has to be opened for typing again.
    if (field) field->SetReadOnly(false);
    UiParts::Write(UiParts::CaptionOf(acLargePositiveButton.Get()), "guild_config_3");
    UiParts::Write(UiParts::CaptionOf(acLargeNegativeButton.Get()), "guild_config_1");
    UiParts::Write(acLargeMainText.Get(), "guild_config_2");
    // Switched on explicitly, because SubScription hides this button and ResetLayout does not
    // bring it back.
    UiParts::Show(acLargeNegativeButton.Get(), true);
    EngineEventExtensions::ReplaceListener(acLargePositiveButton.Get(), [self] {
      if (self) self->OnClickedPositive();
    }, UISoundType::ButtonClick);
    return;
  }
  if (field) {
    // SubScription only displays _message: the field cannot be edited, and the one button left at
    // the bottom closes the popup.
    field->SetReadOnly(true);
    field->SetTextWithoutNotify(_message);
  }
  UiParts::Show(acLargeNegativeButton.Get(), false);
  UiParts::Write(UiParts::CaptionOf(acLargePositiveButton.Get()), "guild_config_53");
  UiParts::Write(UiParts::CaptionOf(acLargeNegativeButton.Get()), "guild_config_92");
  UiParts::Write(acLargeMainText.Get(), "guild_config_95");
  EngineEventExtensions::ReplaceListener(
      acLargePositiveButton.Get(),
      [self] {
        if (self) self->OnClickedCloseButton();
      }, UISoundType::PopupClose);
}

void UIGuildCommonPopup::LayoutMedium(Type type) {
  UiParts::Show(acMediumPopup.Get(), true);
  // ResetLayout has hidden the text objects, so writing a text alone would not make it visible;
  // this does both and passes over a null text.
  auto show = [](engine::Text* text, const std::string& value) {
    if (!text) return;
    UiParts::Show(text->sceneObject(), true);
    text->SetText(value);
  };
  const bool skill = type == Type::SkillSelect || type == Type::SkillGrowing || type == Type::SkillChange;
  // The skill layouts read _guildSkillListData throughout. When it is empty the popup shows
  // without texts, and its positive button has no action.
  if (skill && _guildSkillListData.Empty()) return;
  switch (type) {
    case Type::SkillSelect:
      show(acSelectDescText.Get(), _message);
      break;
    case Type::SkillGrowing:
      // At level 0 there is no step from one level to the next to show, so the level row stays
      // hidden and just the message and the cost appear.
      if (_guildSkillListData.CurLevel > 0) {
        UiParts::Show(TextLevel.Get(), true);
        show(acCurSkillLevelText.Get(), CompositeFormat::Format("Lv. {0}", {_guildSkillListData.CurLevel}));
        show(acNextSkillLevelText.Get(), CompositeFormat::Format("Lv. {0}", {_guildSkillListData.NextLevel}));
      }
      show(acGrowingDescText.Get(), _message);
      SetCostSlots();
      break;
    case Type::SkillChange:
      UiParts::Show(ReSelectTextLevel.Get(), true);
      show(acReselectCurSkillLevelText.Get(), _guildSkillListData.ReselectLeftSkillText);
      show(acReselectNextSkillLevelText.Get(), _guildSkillListData.ReselectrightSkillText);
      // The growing description doubles as the description for a skill change.
      show(acGrowingDescText.Get(), _message);
      SetCostSlots();
      break;
    default:  // KickOut, Withdraw
      // Both types show the guild's level on the left and _kickOutDiffLevel on the right, under
      // the description from _message.
      UiParts::Show(KickOutLevel.Get(), true);
      show(acKickOutDescText.Get(), _message);
      show(acKickOutCurSkillLevelText.Get(), CompositeFormat::Format("Lv. {0}", {_guildMemberData.GuildLevel}));
      show(acKickOutNextSkillLevelText.Get(), CompositeFormat::Format("Lv. {0}", {_kickOutDiffLevel}));
      break;
  }
  engine::Ref<UIGuildCommonPopup> self(this);
  // One listener does for the five medium types, because OnClickedPositive looks the type up at
  // the click.
  EngineEventExtensions::ReplaceListener(
      acMediumPositiveButton.Get(),
      [self] {
        if (self) self->OnClickedPositive();
      }, UISoundType::PopupClose);
  UiParts::Write(UiParts::CaptionOf(acMediumNegativeButton.Get()), "popUp_btn_cancel");
  UiParts::Write(UiParts::CaptionOf(acMediumPositiveButton.Get()), "popUp_btn_confirm");
}

void UIGuildCommonPopup::SetCostSlots() {
  UiParts::Show(moneyHorzObj.Get(), true);
  const Define::Guild::GuildSkillListData& d = _guildSkillListData;
  // Numbers this filling for the icon loads. If filling 1 is still loading when filling 2 begins,
  // its icons come back with setting 1 against _costSetting 2 and are dropped.
  const int setting = ++_costSetting;
  // A key of 0 means that this slot has no cost; it stays hidden as ResetLayout left it. The two
  // slots are independent, so one, both or neither can show.
  if (d.firstItemKey != 0) {
    UiParts::Show(resourceLeftItem.Get(), true);
    UiParts::Show(resourceLeftItemText ? resourceLeftItemText->sceneObject() : nullptr, true);
    UiParts::SetText(resourceLeftItemText.Get(), CompositeFormat::Format("{0:N0}", {d.firstItemCount}));
    LoadCostIcon(d.firstItemKey, resourceLeftItemIcon.Get(), setting);
  }
  if (d.secondItemKey != 0) {
    UiParts::Show(resourceRightItem.Get(), true);
    UiParts::Show(resourceRightItemText ? resourceRightItemText->sceneObject() : nullptr, true);
    UiParts::SetText(resourceRightItemText.Get(), CompositeFormat::Format("{0:N0}", {d.secondItemCount}));
    LoadCostIcon(d.secondItemKey, resourceRightItemIcon.Get(), setting);
  }
}

void UIGuildCommonPopup::LoadCostIcon(int itemKey, engine::Image* icon, int setting) {
  if (!icon) return;
  UiParts::Show(icon->sceneObject(), true);
  // The slot shows no cost of an earlier filling while its own comes.
  icon->SetSprite(nullptr);
  const auto row = GameItemData::Find(itemKey);
  // Without a data row the slot keeps its count and has no icon.
  if (!row) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  engine::Ref<engine::Image> target(icon);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(),
                                                    ResourcePathExtensions::GetItemIconPath(*row),
                                                    [self, target, setting](engine::Sprite* sprite) {
                                                      if (!self || self->_costSetting != setting) return;
                                                      // The image is held by its own Ref, since the slot's
                                                      // icon could go separately from the popup. A null
                                                      // sprite leaves the slot empty, as it was cleared
                                                      // above.
                                                      if (target && sprite) target->SetSprite(sprite);
                                                    });
}

// ------------------------------------------------------------ input

std::string UIGuildCommonPopup::CleanName(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = 1;
    const char32_t cp = Decode(text, i, &len);
    const bool pictograph = cp >= 0x1F000 && cp <= 0x1F7FF;
    if (!pictograph && cp != 0xFFFD) out.append(text, i, len);
    i += len;
  }
  // Trimming comes after the filter, because dropping a symbol at either end can lay bare a space
  // that stood beside it.
  std::size_t begin = 0, end = out.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(out[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(out[end - 1]))) --end;
  return out.substr(begin, end - begin);
}

// Counts as UTF-16 does: code points from U+10000 up take two units, others one. "A" followed by
// U+20BB7 is 5 bytes in UTF-8 but 3 units here. The name limits are compared with this number, not
// with the byte count.
int UIGuildCommonPopup::Utf16Length(const std::string& text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = 1;
    units += Decode(text, i, &len) >= 0x10000 ? 2 : 1;
    i += len;
  }
  return units;
}

void UIGuildCommonPopup::OnNameChanged(const std::string& text) {
  if (_curPopupType != Type::Create || !acGuildFieldName) return;
  // White space goes first, anywhere in the name and not just at its ends; the rest then passes
  // the allowed-character filter.
  std::string compact;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = 1;
    if (!IsSpace(Decode(text, i, &len))) compact.append(text, i, len);
    i += len;
  }
  std::string allowed;
  MirelHelper::FilteringUserInputWithAllowedCharacters(compact, allowed, true);
  // The field is written only when something was removed, and without notification, so the
  // correction does not call this handler again.
  if (allowed != text) acGuildFieldName->SetTextWithoutNotify(allowed);
}

void UIGuildCommonPopup::OnEventRemainingTime(int actionType) {
  GameGuildManager* manager = GameGuildManager::Instance();
  const auto* copy = manager ? manager->GetDicActionData(static_cast<GuildActionType>(actionType)) : nullptr;
  // Less than a second left, or an answer without a time, brings no message.
  if (!copy || copy->remained_time.empty() || copy->remained_time[0].remained_msec() < 1000) return;
  // Whole minutes, rounded down: 125000 ms gives 2.
  const std::int64_t minutes = copy->remained_time[0].remained_msec() / 60000;
  HudFace::Get().OpenTopMessage(CompositeFormat::Format(StringsFace::Text("guild_joing_err_msg_12"), {minutes}), 3.0f, 100);
}

// ------------------------------------------------------------ actions

void UIGuildCommonPopup::RefreshWindow(bool show) {
  // Uses nothing of the popup, so request callbacks can call it after the popup is gone. With show
  // set the window is also brought up; otherwise it is just redrawn. Without a window nothing
  // happens.
  UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault();
  if (!window) return;
  if (show) window->Show();
  window->ReDrawPanel();
}

void UIGuildCommonPopup::OnClickedPositive() {
  // The type is read at the click, so a single listener serves many layouts. SubScription is
  // absent because its button is wired to close directly.
  switch (_curPopupType) {
    case Type::Create: OnClickedacCreateButton(); break;
    case Type::Invite: Invite(); break;
    case Type::Cancel: CancelApplication(); break;
    case Type::Join: Join(); break;
    case Type::Request: Apply(); break;
    case Type::SkillSelect: case Type::SkillChange: ChooseSkill(); break;
    case Type::SkillGrowing: GrowSkill(); break;
    case Type::KickOut: Expel(); break;
    case Type::Withdraw: Leave(); break;
    case Type::SearchGuild: Search(); break;
    default: break;
  }
}

void UIGuildCommonPopup::OnClickedacCreateButton() {
  // The checks run on the cleaned name, and that is also what is sent. The empty name is tested
  // before the minimum length so that it gets its own message.
  const std::string name = CleanName(acGuildFieldName ? acGuildFieldName->text() : std::string());
  const int length = Utf16Length(name);
  const char* refusal = nullptr;
  if (name.empty()) {
    refusal = "guild_config_87";
  } else if (length < kNameMin) {
    refusal = "guild_config_89";
  } else if (length > kNameMax) {
    refusal = "guild_config_90";
  } else if (MirelPlayer::GetMoney(MoneyType::Gold) < GameSystemValueData::GetValueByKeystring("guildCreateMoney")) {
    refusal = "guild_make_msg_01";
  }
  if (refusal) {
    Top(refusal);
    EngineEventExtensions::Play(UISoundType::ButtonClick);
    return;
  }
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  manager->SendCreateGuildRequest(name, [self](GuildActionType, int result) {
    // A refused request leaves the popup open with the name still in it, so the player can try
    // another.
    if (result != 0) return;
    Top("guild_make_msg");
    RefreshWindow(true);
    if (self) self->Hide();
  });
  // Plays when the request is sent, without waiting for the answer.
  EngineEventExtensions::Play(UISoundType::StampLevelUp);
}

void UIGuildCommonPopup::Invite() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager || !acGuildFieldName) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  // The name is sent as typed, without CleanName. On a failure the popup stays open for another
  // try.
  manager->SendGuildInviteMsgRequest(acGuildFieldName->text(), [self](GuildActionType, int result) {
    if (result != 0) return;
    Top("guild_config_94");
    if (self) self->Hide();
  });
}

void UIGuildCommonPopup::CancelApplication() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  // An application is taken back with the same request Leave uses, here with the id of the guild
  // applied to. The result is ignored: the window is refreshed and the popup closed either way.
  manager->SendWithdrawRequest(_guildData.GuildID, [self](GuildActionType, int) {
    RefreshWindow(true);
    if (self) self->Hide();
  });
}

void UIGuildCommonPopup::Join() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  // The popup closes without waiting for the answer, so the callback captures nothing of it. The
  // last argument is an empty message, where Apply sends the player's text.
  manager->SendJoinRequest(_guildData.GuildID, [](GuildActionType, int) { RefreshWindow(true); }, {});
  Hide();
}

void UIGuildCommonPopup::Apply() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  // Reaching the limit is already too many: with a limit of 3, a player with 3 open applications
  // is stopped here and nothing is sent.
  if (manager->WattingGuildCount() >= GameSystemValueData::GetValueByKeystring("guild_joing_max")) {
    Top("guild_joing_err_msg_00");
    RefreshWindow(true);
    Hide();
    return;
  }
  engine::Ref<UIGuildCommonPopup> self(this);
  const std::string message = acLargeGuildReqFieldname ? acLargeGuildReqFieldname->text() : std::string();
  manager->SendJoinRequest(_guildData.GuildID, [self](GuildActionType, int) {
    RefreshWindow(true);
    if (self) self->Hide();
  }, message);
}

void UIGuildCommonPopup::ChooseSkill() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  // The index counts from 0 and the request from 1, so the first skill, index 0, is sent as 1.
  manager->SendGuildSelectSkill(_guildSkillListData.GuildLevel, _skillUpindex + 1, [self](GuildActionType, int) {
    RefreshWindow(false);
    if (self) self->Hide();
  });
}

void UIGuildCommonPopup::GrowSkill() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  // Asks for NextLevel, the same number the layout shows as the target. The popup closes whatever
  // the result; the window is redrawn but not brought up.
  manager->SendGuildRequestSkillUp(_guildSkillListData.GuildLevel, _guildSkillListData.NextLevel,
                                   [self](GuildActionType, int) {
                                     RefreshWindow(false);
                                     if (self) self->Hide();
                                   });
}

void UIGuildCommonPopup::Expel() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  // The popup is gone when the answer comes: the answer carries the name.
  const std::string name = _guildMemberData.Name;
  manager->SendKickOutRequest(_guildMemberData.AccountID, _guildMemberData.SlotID,
                              [name](GuildActionType, int result) {
                                if (result != 0) return;
                                UIFrameworkFace::MessageBox box;
                                box.text = CompositeFormat::Format(StringsFace::Text("guild_config_57"), {name});
                                UIFrameworkFace::Get().Show(std::move(box));
                                RefreshWindow(false);
                              });
  // Closes at once; the callback works from its copy of the name and the static RefreshWindow.
  Hide();
}

void UIGuildCommonPopup::Leave() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  manager->SendWithdrawRequest(_guildMemberData.myGuildID, [self](GuildActionType, int result) {
    // Only a successful withdrawal tells the player and puts the window back to its JoinBefore
    // panel. The popup closes in both cases.
    if (result == 0) {
      UIFrameworkFace::MessageBox box;
      box.text = StringsFace::Text("guild_config_46");
      UIFrameworkFace::Get().Show(std::move(box));
      if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault())
        window->Init(UIGuildManagementPanel::UIGuildPanelType::JoinBefore, 0);
    }
    if (self) self->Hide();
  });
}

void UIGuildCommonPopup::Search() {
  // The search itself is the opener's work, reached through this callback. The popup does not
  // close itself here.
  if (!_onClickPositiveButtonWithUserInput) return;
  const std::string text = acGuildFieldName ? acGuildFieldName->text() : std::string();
  // The pointer leads to a local string, so the receiver has to copy the text if it needs it after
  // the call.
  _onClickPositiveButtonWithUserInput(true, &text);
}

void UIGuildCommonPopup::OnClickedCloseButton() {
  if (_curPopupType == Type::SearchGuild) {
    // Closing tells the searcher false with a null text, so the receiver must check the flag
    // before it reads the pointer.
    if (_onClickPositiveButtonWithUserInput) _onClickPositiveButtonWithUserInput(false, nullptr);
    Hide();
    return;
  }
  if (_curPopupType == Type::Create) {
    // Closing without creating a guild brings the management window back up, if there is one.
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->Show();
    Hide();
    return;
  }
  EngineEventExtensions::Play(UISoundType::ClosePopup);
  // The remaining types just switch the popup off. The instance stays, and the next Open lays it
  // out anew.
  sceneObject()->SetActive(false);
}
