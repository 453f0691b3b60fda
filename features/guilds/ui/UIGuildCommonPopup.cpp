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
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

namespace {

using P = GuildUiParts;
constexpr const char* kStampSound = "event:/se2d/ui/ui_stamp_levelup";

std::string Text(const char* key) { return StringsFace::Text(key); }

void Top(const char* key) { HudFace::Get().OpenTopMessageByKey(key); }

// The code point at `i` of UTF-8 text and its length in bytes (a broken
// byte counts as one U+FFFD).
char32_t Decode(const std::string& s, std::size_t i, std::size_t* len) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    *len = 1;
    return 0xFFFD;
  }
  char32_t cp = n == 1 ? c : c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  *len = n;
  return cp;
}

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
  p->_blackBg = P::Box("BlackBg", t, {1280, 720});
  p->_blackBg->AddComponent<engine::Image>();

  engine::SceneObject* small = P::Box("SmallPopup", t, {560, 320});
  small->AddComponent<engine::Image>();
  engine::Transform* s = small->transform();
  p->acSmallPopup = small;
  p->acTitle = P::Label("Title", s, {500, 40}, {0, 130});
  p->acNonTitle = P::Label("NonTitle", s, {500, 40}, {0, 130});
  p->acMainText = P::Label("MainText", s, {500, 40}, {0, 80});
  p->acSubText = P::Label("SubText", s, {500, 60}, {0, 20});
  p->acGuildFieldName = P::Field("NameField", s, {440, 50}, {0, 10});
  p->acGuildFieldNamePlaceholder = static_cast<engine::Text*>(p->acGuildFieldName->placeholder());
  p->acMoneyObj = P::Box("Money", s, {300, 36}, {0, -50});
  p->acMoneyText = P::Label("Text", p->acMoneyObj->transform(), {300, 36});
  p->acPositiveButton = P::Press("Positive", s, {200, 56}, {110, -120});
  p->acNegativeButton = P::Press("Negative", s, {200, 56}, {-110, -120});
  p->acExitButton = P::Press("Exit", s, {44, 44}, {250, 130});

  engine::SceneObject* medium = P::Box("MediumPopup", t, {640, 420});
  medium->AddComponent<engine::Image>();
  engine::Transform* m = medium->transform();
  p->acMediumPopup = medium;
  p->acSelectDescText = P::Label("SelectDesc", m, {580, 80}, {0, 120});
  p->acKickOutDescText = P::Label("KickOutDesc", m, {580, 80}, {0, 120});
  p->acGrowingDescText = P::Label("GrowingDesc", m, {580, 80}, {0, 120});
  p->TextLevel = P::Box("TextLevel", m, {580, 40}, {0, 50});
  p->acCurSkillLevelText = P::Label("Cur", p->TextLevel->transform(), {200, 40}, {-150, 0});
  p->acNextSkillLevelText = P::Label("Next", p->TextLevel->transform(), {200, 40}, {150, 0});
  p->ReSelectTextLevel = P::Box("ReSelectTextLevel", m, {580, 40}, {0, 50});
  p->acReselectCurSkillLevelText = P::Label("Cur", p->ReSelectTextLevel->transform(), {260, 40}, {-150, 0});
  p->acReselectNextSkillLevelText = P::Label("Next", p->ReSelectTextLevel->transform(), {260, 40}, {150, 0});
  p->KickOutLevel = P::Box("KickOutLevel", m, {580, 40}, {0, 50});
  p->acKickOutCurSkillLevelText = P::Label("Cur", p->KickOutLevel->transform(), {200, 40}, {-150, 0});
  p->acKickOutNextSkillLevelText = P::Label("Next", p->KickOutLevel->transform(), {200, 40}, {150, 0});
  p->moneyHorzObj = P::Box("Cost", m, {580, 50}, {0, -30});
  p->resourceLeftItem = P::Box("Left", p->moneyHorzObj->transform(), {260, 50}, {-140, 0});
  p->resourceLeftItem->AddComponent<engine::Image>();
  p->resourceLeftItemIcon = P::Box("Icon", p->resourceLeftItem->transform(), {44, 44}, {-100, 0})->AddComponent<engine::Image>();
  p->resourceLeftItemText = P::Label("Text", p->resourceLeftItem->transform(), {200, 40}, {30, 0});
  p->resourceRightItem = P::Box("Right", p->moneyHorzObj->transform(), {260, 50}, {140, 0});
  p->resourceRightItem->AddComponent<engine::Image>();
  p->resourceRightItemIcon = P::Box("Icon", p->resourceRightItem->transform(), {44, 44}, {-100, 0})->AddComponent<engine::Image>();
  p->resourceRightItemText = P::Label("Text", p->resourceRightItem->transform(), {200, 40}, {30, 0});
  p->acMediumPositiveButton = P::Press("Positive", m, {200, 56}, {110, -160});
  p->acMediumNegativeButton = P::Press("Negative", m, {200, 56}, {-110, -160});
  p->acMediumExitButton = P::Press("Exit", m, {44, 44}, {290, 180});

  engine::SceneObject* large = P::Box("LargePopup", t, {720, 480});
  large->AddComponent<engine::Image>();
  engine::Transform* l = large->transform();
  p->acLargePopup = large;
  p->acLargeMainText = P::Label("MainText", l, {660, 40}, {0, 200});
  p->acLargeGuildReqFieldname = P::Field("MessageField", l, {660, 260}, {0, 30});
  p->acLargePositiveButton = P::Press("Positive", l, {200, 56}, {110, -190});
  p->acLargeNegativeButton = P::Press("Negative", l, {200, 56}, {-110, -190});
  p->acLargeExitButton = P::Press("Exit", l, {44, 44}, {330, 210});
}

UIGuildCommonPopup* UIGuildCommonPopup::Open(GuildPopupType type, engine::Transform* parent) {
  UIGuildCommonPopup* popup = CreateOrGetDefault(parent);
  if (!popup) return nullptr;
  popup->SetPopupType(type);
  if (parent) popup->sceneObject()->transform()->SetParent(parent, false);
  popup->sceneObject()->transform()->SetAsLastSibling();
  popup->Show();
  return popup;
}

// ------------------------------------------------------------ showing

void UIGuildCommonPopup::InitControl() {
  engine::Ref<UIGuildCommonPopup> self(this);
  auto close = [self] {
    if (self) self->OnClickedCloseButton();
  };
  for (engine::Button* b : {acPositiveButton.Get(), acMediumPositiveButton.Get(), acLargePositiveButton.Get()})
    Core::UI::ExtensionButton::RemoveAllOnClick(b);
  for (engine::Button* b : {acNegativeButton.Get(), acLargeNegativeButton.Get(), acMediumNegativeButton.Get(),
                            acExitButton.Get(), acMediumExitButton.Get(), acLargeExitButton.Get()})
    P::OnClick(b, close, P::kCloseSound);
  for (engine::Button* b : {acNegativeButton.Get(), acLargeNegativeButton.Get(), acMediumNegativeButton.Get()})
    P::Interactable(b, true);
  if (engine::InputField* field = acGuildFieldName.Get()) field->onValueChanged.Clear();
}

void UIGuildCommonPopup::Show(std::function<void()> /*ignored*/) {
  InitControl();
  SetData(_curPopupType);
  sceneObject()->SetActive(true);
  if (acGuildFieldName) acGuildFieldName->SetTextWithoutNotify({});
}

void UIGuildCommonPopup::Hide() { ReleaseDefault(); }

bool UIGuildCommonPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIGuildCommonPopup::ShowTitle(bool isActive) {
  P::Show(acTitle ? acTitle->sceneObject() : nullptr, isActive);
  P::Show(acNonTitle ? acNonTitle->sceneObject() : nullptr, !isActive);
}

void UIGuildCommonPopup::ResetLayout() {
  for (engine::Text* text : {acSelectDescText.Get(), acKickOutDescText.Get(), acGrowingDescText.Get(),
                             acSubText.Get(), acCurSkillLevelText.Get(), acNextSkillLevelText.Get(),
                             acReselectCurSkillLevelText.Get(), acReselectNextSkillLevelText.Get(),
                             acKickOutCurSkillLevelText.Get(), acKickOutNextSkillLevelText.Get()})
    if (text) P::Show(text->sceneObject(), false);
  for (engine::SceneObject* o : {TextLevel.Get(), ReSelectTextLevel.Get(), KickOutLevel.Get(), moneyHorzObj.Get(),
                                 resourceLeftItem.Get(), resourceRightItem.Get(), acMoneyObj.Get(),
                                 acSmallPopup.Get(), acMediumPopup.Get(), acLargePopup.Get()})
    P::Show(o, false);
  ShowTitle(true);
  for (engine::Button* b : {acPositiveButton.Get(), acMediumPositiveButton.Get(), acLargePositiveButton.Get()}) {
    Core::UI::ExtensionButton::RemoveAllOnClick(b);
    P::Interactable(b, true);
  }
  if (acGuildFieldName) acGuildFieldName->onValueChanged.Clear();
  P::Write(acGuildFieldNamePlaceholder.Get(), {});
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
      P::Show(acSmallPopup.Get(), true);
      P::Write(P::CaptionOf(acPositiveButton.Get()), "ERR");
      P::Write(P::CaptionOf(acNegativeButton.Get()), "ERR");
      P::Interactable(acPositiveButton.Get(), false);
      break;
  }
}

void UIGuildCommonPopup::LayoutSmall(Type type) {
  P::Show(acSmallPopup.Get(), true);
  engine::Ref<UIGuildCommonPopup> self(this);
  auto positive = [self] {
    if (self) self->OnClickedPositive();
  };
  auto texts = [&](const char* place, const char* pos, const char* neg, const char* main) {
    if (place) P::Write(acGuildFieldNamePlaceholder.Get(), Text(place));
    P::Write(P::CaptionOf(acPositiveButton.Get()), Text(pos));
    P::Write(P::CaptionOf(acNegativeButton.Get()), Text(neg));
    if (main) P::Write(acMainText.Get(), Text(main));
  };
  engine::SceneObject* field = acGuildFieldName ? acGuildFieldName->sceneObject() : nullptr;
  switch (type) {
    case Type::Create:
      P::Show(field, true);
      acGuildFieldName->onValueChanged.Add([self](const std::string& text) {
        if (self) self->OnNameChanged(text);
      });
      P::Show(acMoneyObj.Get(), true);
      P::Write(acMoneyText.Get(), CompositeFormat::Format("{0:N0}", {GameSystemValueData::GetValueByKeystring("guildCreateMoney")}));
      texts("guild_config_13", "guild_config_10", "guild_config_6", "guild_config_8");
      break;
    case Type::Invite:
      P::Show(field, true);
      texts("guild_config_14", "guild_config_12", "guild_config_6", "guild_config_9");
      break;
    case Type::Cancel:
      if (_guildData.Empty()) return;
      P::Show(field, false);
      P::Show(acSubText ? acSubText->sceneObject() : nullptr, true);
      texts(nullptr, "guild_config_4", "guild_config_5", "guild_config_7");
      P::Write(acSubText.Get(), CompositeFormat::Format(Text("guild_joing_cancle"), {_guildData.Name}));
      break;
    case Type::Join:
      ShowTitle(false);
      if (_guildData.Empty()) return;
      P::Show(field, false);
      P::Show(acSubText ? acSubText->sceneObject() : nullptr, true);
      texts(nullptr, "guild_config_11", "guild_config_4", nullptr);
      P::Write(acSubText.Get(), CompositeFormat::Format(Text("guild_joing_check"), {_guildData.Name}));
      break;
    default:  // SearchGuild
      P::Show(field, true);
      texts("guild_config_13", "unionRanking_ui_41", "guild_config_6", "unionRanking_ui_40");
      break;
  }
  P::OnClick(acPositiveButton.Get(), positive);
}

void UIGuildCommonPopup::LayoutLarge(Type type) {
  P::Show(acLargePopup.Get(), true);
  engine::Ref<UIGuildCommonPopup> self(this);
  engine::InputField* field = acLargeGuildReqFieldname.Get();
  P::Show(field ? field->sceneObject() : nullptr, true);
  if (type == Type::Request) {
    if (field) field->SetReadOnly(false);
    P::Write(P::CaptionOf(acLargePositiveButton.Get()), Text("guild_config_3"));
    P::Write(P::CaptionOf(acLargeNegativeButton.Get()), Text("guild_config_1"));
    P::Write(acLargeMainText.Get(), Text("guild_config_2"));
    P::Show(acLargeNegativeButton.Get(), true);
    P::OnClick(acLargePositiveButton.Get(), [self] {
      if (self) self->OnClickedPositive();
    });
    return;
  }
  if (field) {
    field->SetReadOnly(true);
    field->SetTextWithoutNotify(_message);
  }
  P::Show(acLargeNegativeButton.Get(), false);
  P::Write(P::CaptionOf(acLargePositiveButton.Get()), Text("guild_config_53"));
  P::Write(P::CaptionOf(acLargeNegativeButton.Get()), Text("guild_config_92"));
  P::Write(acLargeMainText.Get(), Text("guild_config_95"));
  P::OnClick(acLargePositiveButton.Get(), [self] {
    if (self) self->OnClickedCloseButton();
  }, P::kCloseSound);
}

void UIGuildCommonPopup::LayoutMedium(Type type) {
  P::Show(acMediumPopup.Get(), true);
  auto show = [](engine::Text* text, const std::string& value) {
    if (!text) return;
    P::Show(text->sceneObject(), true);
    text->SetText(value);
  };
  const bool skill = type == Type::SkillSelect || type == Type::SkillGrowing || type == Type::SkillChange;
  if (skill && _guildSkillListData.Empty()) return;
  switch (type) {
    case Type::SkillSelect:
      show(acSelectDescText.Get(), _message);
      break;
    case Type::SkillGrowing:
      if (_guildSkillListData.CurLevel > 0) {
        P::Show(TextLevel.Get(), true);
        show(acCurSkillLevelText.Get(), CompositeFormat::Format("Lv. {0}", {_guildSkillListData.CurLevel}));
        show(acNextSkillLevelText.Get(), CompositeFormat::Format("Lv. {0}", {_guildSkillListData.NextLevel}));
      }
      show(acGrowingDescText.Get(), _message);
      SetCostSlots();
      break;
    case Type::SkillChange:
      P::Show(ReSelectTextLevel.Get(), true);
      show(acReselectCurSkillLevelText.Get(), _guildSkillListData.ReselectLeftSkillText);
      show(acReselectNextSkillLevelText.Get(), _guildSkillListData.ReselectrightSkillText);
      show(acGrowingDescText.Get(), _message);
      SetCostSlots();
      break;
    default:  // KickOut, Withdraw
      P::Show(KickOutLevel.Get(), true);
      show(acKickOutDescText.Get(), _message);
      show(acKickOutCurSkillLevelText.Get(), CompositeFormat::Format("Lv. {0}", {_guildMemberData.GuildLevel}));
      show(acKickOutNextSkillLevelText.Get(), CompositeFormat::Format("Lv. {0}", {_kickOutDiffLevel}));
      break;
  }
  engine::Ref<UIGuildCommonPopup> self(this);
  P::OnClick(acMediumPositiveButton.Get(), [self] {
    if (self) self->OnClickedPositive();
  }, P::kCloseSound);
  P::Write(P::CaptionOf(acMediumNegativeButton.Get()), Text("popUp_btn_cancel"));
  P::Write(P::CaptionOf(acMediumPositiveButton.Get()), Text("popUp_btn_confirm"));
}

void UIGuildCommonPopup::SetCostSlots() {
  P::Show(moneyHorzObj.Get(), true);
  const Define::Guild::GuildSkillListData& d = _guildSkillListData;
  if (d.firstItemKey != 0) {
    P::Show(resourceLeftItem.Get(), true);
    P::Show(resourceLeftItemText ? resourceLeftItemText->sceneObject() : nullptr, true);
    P::Write(resourceLeftItemText.Get(), CompositeFormat::Format("{0:N0}", {d.firstItemCount}));
    LoadCostIcon(d.firstItemKey, resourceLeftItemIcon.Get());
  }
  if (d.secondItemKey != 0) {
    P::Show(resourceRightItem.Get(), true);
    P::Show(resourceRightItemText ? resourceRightItemText->sceneObject() : nullptr, true);
    P::Write(resourceRightItemText.Get(), CompositeFormat::Format("{0:N0}", {d.secondItemCount}));
    LoadCostIcon(d.secondItemKey, resourceRightItemIcon.Get());
  }
}

void UIGuildCommonPopup::LoadCostIcon(int itemKey, engine::Image* icon) {
  if (!icon) return;
  P::Show(icon->sceneObject(), true);
  const auto row = GameItemData::Find(itemKey);
  if (!row) return;
  engine::Ref<engine::Image> target(icon);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(),
                                                    ResourcePathExtensions::GetItemIconPath(*row),
                                                    [target](engine::Sprite* sprite) {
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
  std::size_t begin = 0, end = out.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(out[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(out[end - 1]))) --end;
  return out.substr(begin, end - begin);
}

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
  std::string compact;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = 1;
    if (!IsSpace(Decode(text, i, &len))) compact.append(text, i, len);
    i += len;
  }
  std::string allowed;
  MirelHelper::FilteringUserInputWithAllowedCharacters(compact, allowed, true);
  if (allowed != text) acGuildFieldName->SetTextWithoutNotify(allowed);
}

void UIGuildCommonPopup::OnEventRemainingTime(int actionType) {
  GameGuildManager* manager = GameGuildManager::Instance();
  const auto* copy = manager ? manager->GetDicActionData(static_cast<GuildActionType>(actionType)) : nullptr;
  if (!copy || copy->remained_time.empty() || copy->remained_time[0].remained_msec() < 1000) return;
  const std::int64_t minutes = copy->remained_time[0].remained_msec() / 60000;
  HudFace::Get().OpenTopMessage(CompositeFormat::Format(Text("guild_joing_err_msg_12"), {minutes}), 3.0f, 100);
}

// ------------------------------------------------------------ actions

void UIGuildCommonPopup::RefreshWindow(bool show) {
  UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault();
  if (!window) return;
  if (show) window->Show();
  window->ReDrawPanel();
}

void UIGuildCommonPopup::OnClickedPositive() {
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
    PlatformFace::PlayIfPresent(P::kClickSound);
    return;
  }
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  manager->SendCreateGuildRequest(name, [self](GuildActionType, int result) {
    if (result != 0) return;
    Top("guild_make_msg");
    RefreshWindow(true);
    if (self) self->Hide();
  });
  PlatformFace::PlayIfPresent(kStampSound);
}

void UIGuildCommonPopup::Invite() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager || !acGuildFieldName) return;
  engine::Ref<UIGuildCommonPopup> self(this);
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
  manager->SendWithdrawRequest(_guildData.GuildID, [self](GuildActionType, int) {
    RefreshWindow(true);
    if (self) self->Hide();
  });
}

void UIGuildCommonPopup::Join() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  manager->SendJoinRequest(_guildData.GuildID, [](GuildActionType, int) { RefreshWindow(true); }, {});
  Hide();
}

void UIGuildCommonPopup::Apply() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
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
  manager->SendGuildSelectSkill(_guildSkillListData.GuildLevel, _skillUpindex + 1, [self](GuildActionType, int) {
    RefreshWindow(false);
    if (self) self->Hide();
  });
}

void UIGuildCommonPopup::GrowSkill() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildCommonPopup> self(this);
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
                                box.text = CompositeFormat::Format(Text("guild_config_57"), {name});
                                UIFrameworkFace::Get().Show(std::move(box));
                                RefreshWindow(false);
                              });
  Hide();
}

void UIGuildCommonPopup::Leave() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildCommonPopup> self(this);
  manager->SendWithdrawRequest(_guildMemberData.myGuildID, [self](GuildActionType, int result) {
    if (result == 0) {
      UIFrameworkFace::MessageBox box;
      box.text = Text("guild_config_46");
      UIFrameworkFace::Get().Show(std::move(box));
      if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault())
        window->Init(UIGuildManagementPanel::UIGuildPanelType::JoinBefore, 0);
    }
    if (self) self->Hide();
  });
}

void UIGuildCommonPopup::Search() {
  if (!_onClickPositiveButtonWithUserInput) return;
  const std::string text = acGuildFieldName ? acGuildFieldName->text() : std::string();
  _onClickPositiveButtonWithUserInput(true, &text);
}

void UIGuildCommonPopup::OnClickedCloseButton() {
  if (_curPopupType == Type::SearchGuild) {
    if (_onClickPositiveButtonWithUserInput) _onClickPositiveButtonWithUserInput(false, nullptr);
    Hide();
    return;
  }
  if (_curPopupType == Type::Create) {
    if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault()) window->Show();
    Hide();
    return;
  }
  PlatformFace::PlayIfPresent("event:/es2d/ui/close_popup");
  sceneObject()->SetActive(false);
}
