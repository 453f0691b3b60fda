/*
 * Shows what a skill's next level gives and costs, and sends the request to buy it. Show stores
 * the step row, loads the currency icon and calls Refresh, which fills the texts and disables the
 * OK button at the highest level. OnClickOkButton does not reuse what Refresh displayed: it reads
 * the skill and stamp state again, then either sends the request and hides the popup or opens a
 * message naming the condition that failed. Both depend on the stamp window being available and on
 * the row kept in _stampData.
 */
#include "features/collections/stamp/UIStampDevelopUpgradePopup.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameStampTypeData.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "features/collections/stamp/StampSkillText.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
using M = CharacterDevelopmentManager;

// Has to agree with _stampStepNum in the grid cell, since both work out a step's progress with the
// same formula.
constexpr int kStepLevels = 5;
// A formatted top message shows as a keyed one does: 3 seconds on its line 100.
constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;

void OpenFormattedTopMessage(const std::string& text) {
  HudFace::Get().OpenTopMessage(text, kTopMessageSeconds, kTopMessageLayer);
}

void ShowObject(engine::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

// The type's stampRPKey serves twice: here as a money type for the balance, and elsewhere in this
// popup as an item key for the icon and the name.
std::int64_t Points(const GameStampTypeData& type) {
  return MirelPlayer::GetMoney(static_cast<MoneyType>(type.stampRPKey));
}
}  // namespace

UIStampDevelopUpgradePopup* UIStampDevelopUpgradePopup::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIStampDevelopUpgradePopup", {1280, 720}, {0, 0});
  auto* popup = root->AddComponent<UIStampDevelopUpgradePopup>();
  engine::Transform* t = root->transform();
  // The full-size background is itself a button, and Awake wires it to Hide just like ButtonClose.
  popup->ButtonBg =
      UiParts::CaptionButton(t, "ButtonBg", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  engine::Transform* box =
      UiParts::Panel(t, "Box", {520, 380}, {0, 0}, UITheme::BlueGreyPanel(0.2f))->sceneObject()->transform();
  popup->TextTitle = UiParts::RichLabel(box, "TextTitle", {480, 44}, {0, 150}, 26);
  popup->TextPrevSpec = UiParts::RichLabel(box, "TextPrevSpec", {480, 40}, {0, 80}, 22);
  engine::SceneObject* next = UiParts::Rect(box, "TextSpec", {480, 40}, {0, 30});
  popup->TextSpec = next;
  popup->TextNextSpec = UiParts::RichLabel(next->transform(), "TextNextSpec", {480, 40}, {0, 0}, 22);
  popup->LevelUpSrcIcon._image =
      UiParts::Panel(box, "LevelUpSrcIcon", {36, 36}, {-60, -40}, UITheme::BlueGreyPanel(0.5f));
  popup->TextRpAmount = UiParts::RichLabel(box, "TextRpAmount", {200, 36}, {40, -40}, 22);
  engine::RichTextLabel* label = nullptr;
  popup->ButtonOk =
      UiParts::CaptionButton(box, "ButtonOk", {220, 56}, {0, -130}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody, &label);
  popup->TextOk = label;
  popup->ButtonClose =
      UiParts::CaptionButton(box, "ButtonClose", {40, 40}, {235, 165},
                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text", UITheme::kFontBody);
  // Built hidden; Show activates it.
  root->SetActive(false);
  return popup;
}

// The buttons have to be assigned by the time this runs, as a null one is skipped and gets no
// listener.
void UIStampDevelopUpgradePopup::Awake() {
  const engine::Ref<UIStampDevelopUpgradePopup> self(this);
  for (engine::Button* b : {ButtonBg.Get(), ButtonClose.Get()}) {
    if (!b) continue;
    EngineEventExtensions::AddListener(b, [self] {
      if (UIStampDevelopUpgradePopup* p = self.Get()) p->Hide();
    }, UISoundType::PopupClose);
  }
  if (engine::Button* ok = ButtonOk.Get()) {
    // Added directly to onClick, without a sound argument, because OnClickOkButton plays its own.
    ok->onClick.Add([self] {
      if (UIStampDevelopUpgradePopup* p = self.Get()) p->OnClickOkButton();
    });
  }
}

bool UIStampDevelopUpgradePopup::IsShow() const { return sceneObject()->activeSelf(); }

// Opens the popup for a step row, stretched to the current screen size. A level of -1 lets Refresh
// pick the level to present. The icon is only replaced when both the stamp type and its item are
// found.
void UIStampDevelopUpgradePopup::Show(const GameStampData::Ptr& row, int level) {
  sceneObject()->SetActive(true);
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) {
    rect->SetSizeDelta({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
  }
  _stampData = row;
  if (row) {
    const auto type = GameStampTypeData::Find(row->stampType);
    const auto item = type ? GameItemData::Find(type->stampRPKey) : nullptr;
    if (item) LevelUpSrcIcon.LoadSpriteAsync(ResourcePathExtensions::GetItemIconPath(*item), nullptr);
  }
  Refresh(level);
}

void UIStampDevelopUpgradePopup::Hide() { sceneObject()->SetActive(false); }

// Fills the popup for the stored row and the given level; without a row or a stamp window the
// texts stay as they were.
void UIStampDevelopUpgradePopup::Refresh(int level) {
  const UIStampPanel* window = UIStampPanel::GetDefault();
  if (!_stampData || !window) return;
  const int skill = _stampData->stampSkill;
  const UIStampPanel::SkillInfo info = window->GetStampSkillInfo(skill);
  const int current = info.control ? info.control->skillLevel : 1;
  // The next level to buy: a skill learnt at level 7 presents level 8, one not learnt presents its
  // starting level instead of the one after it.
  if (level == -1) level = info.learnt ? current + 1 : current;
  const UIStampPanel::SkillInfo shown = UIStampPanel::GetStampSkillInfo(skill, level);
  UiParts::SetText(TextTitle.Get(), StampSkillText::Description(skill));
  const float now = info.learnt && info.level ? info.level->spValue01 : 0.0f;
  UiParts::SetText(TextPrevSpec.Get(), StampSkillText::Value(skill, now));
  // Nothing is left to buy when a learnt skill has no level row for the level shown, or when there
  // is no control row to take a price from. The second test also guards the pointValue02 read
  // below.
  const bool maximum = (info.learnt && !shown.level) || !shown.control;
  if (!maximum) {
    const auto type = GameStampTypeData::Find(_stampData->stampType);
    const std::int64_t points = type ? Points(*type) : 0;
    const int cost = shown.control->pointValue02;
    if (engine::RichTextLabel* amount = TextRpAmount.Get()) {
      amount->SetText(std::to_string(cost));
      // Too few points only colour the price. The button stays enabled so that pressing it can
      // explain what is missing.
      amount->SetColor(points < cost ? engine::Color(0xE9 / 255.0f, 0x87 / 255.0f, 0x7A / 255.0f, 1) : engine::Color::White());
    }
    UiParts::SetText(TextNextSpec.Get(), StampSkillText::Value(skill, shown.level ? shown.level->spValue01 : 0.0f));
  }
  ShowObject(TextSpec.Get(), !maximum);
  if (engine::RichTextLabel* next = TextNextSpec.Get()) next->sceneObject()->SetActive(!maximum);
  if (engine::Button* ok = ButtonOk.Get()) ok->SetInteractable(!maximum);
  if (maximum) UiParts::SetText(TextRpAmount.Get(), "-");
  UiParts::Write(TextOk.Get(), maximum ? "comn_max" : "stamp_levelup_button2");
}

// Buys one level, always the one after the current level, whatever level was passed to Show. The
// checks run again here because points and levels may have changed since the popup was filled.
void UIStampDevelopUpgradePopup::OnClickOkButton() {
  EngineEventExtensions::Play(UISoundType::Skip);
  const UIStampPanel* window = UIStampPanel::GetDefault();
  const KVNF::StampInfo* stamp = window ? window->GetSelectStampInfo() : nullptr;
  if (!_stampData || !stamp) return;
  const GameStampData& row = *_stampData;
  const UIStampPanel::SkillInfo info = window->GetStampSkillInfo(row.stampSkill);
  const int current = info.control ? info.control->skillLevel : 1;
  const UIStampPanel::SkillInfo next = UIStampPanel::GetStampSkillInfo(row.stampSkill, current + 1);
  // Progress within this step: level 10 gives 10 - 15 + 5 = 0 for step 3, which is open, while
  // level 8 gives -2 and is refused. Not learnt is -1, so the next test lets step 1 through by
  // itself.
  const int p = info.learnt ? current - kStepLevels * row.stampStep + kStepLevels : -1;
  // The first purchase is priced by the skill's own control row, later ones by the row of current
  // + 1.
  const GameSkillStampControlData* cost = info.learnt ? next.control.get() : info.control.get();
  const bool open = (!info.learnt && row.stampStep == 1) || p >= 0;
  const auto type = GameStampTypeData::Find(row.stampType);
  if (stamp->stamplvl() >= row.nextStepConditionLv && open) {
    // A skill without a row for its next level is at its highest: nothing to buy.
    if (!cost || !type) return;
    if (Points(*type) >= cost->pointValue02) {
      M::SkillChange change;
      change.action = M::PROTO_SKILLCHANGE_ID_SPLEVELUP;
      change.key = row.stampSkill;
      // The value sent is the level to reach, not an increment: 8 for a skill at level 7, 1 for
      // one not learnt.
      change.value = info.learnt ? current + 1 : 1;
      change.slotValue = row.stampStep;
      change.stampKey = row.stampType;
      if (M* manager = M::Get()) manager->SendSkillChangeReq(change);
      // The popup closes right after the request is handed over; the new level is not applied
      // here.
      Hide();
      return;
    }
    // Both conditions hold but the points fall short: the message names the currency, or leaves
    // the name blank if its item row is missing.
    const auto item = GameItemData::Find(type->stampRPKey);
    const std::string name = item ? item->GetItemName() : std::string();
    OpenFormattedTopMessage(CompositeFormat::Format(StringsFace::Text("stamp_levelup_short2"), {name}));
  } else if (stamp->stamplvl() < row.nextStepConditionLv) {
    // The stamp level is reported before an unfinished earlier step, so when both fail only this
    // message appears.
    HudFace::Get().OpenTopMessageByKey("stamp_needlv");
  } else if (GameSkillData::Find(row.stampSkill)) {
    // The stamp level is enough, so the step before is what is missing: for a step 3 row the
    // message names the skill and step 2.
    OpenFormattedTopMessage(CompositeFormat::Format(StringsFace::Text("stamp_needenhance"),
                                                    {StampSkillText::Description(row.stampSkill), row.stampStep - 1}));
  }
}

void UIStampDevelopUpgradePopup::OnDestroy() {
  // The icon is released before the base class tears the window down.
  LevelUpSrcIcon.Release();
  UIWindow::OnDestroy();
}
