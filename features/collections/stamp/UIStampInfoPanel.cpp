/*
 * Shows the selected stamp's name and level and turns three buttons into a tab change, a reset
 * request and the opening of a popup. The selected stamp is not kept here: the methods that need
 * it ask the default UIStampPanel at that moment and cope with there being none. Set is the full
 * redraw and ends in UpdateResetItemCount, which also works out _isCanRestBtn. OnClickReset relies
 * on that flag, so the count must be refreshed whenever the bag or the selection changes.
 */
#include "features/collections/stamp/UIStampInfoPanel.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GameStampTypeData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "features/collections/stamp/UIStampLevelUpPopup.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

namespace {
using M = CharacterDevelopmentManager;

using Define::Inventory::kCharInven;
// {0} is the stamp level and {1} the name: level 3 gives a gold "Lv.3." followed by the name at
// size 50.
constexpr const char* kNameFormat = "<color=#f6c544>Lv.{0}.</color> <size=50>{1}</size>";
}  // namespace

UIStampInfoPanel* UIStampInfoPanel::Build(engine::Transform* parent) {
  engine::Image* back = UiParts::Panel(parent, "UIStampInfoPanel", {1240, 90}, {0, 265}, UITheme::BlueGreyPanel(0.12f));
  auto* panel = back->sceneObject()->AddComponent<UIStampInfoPanel>();
  engine::Transform* t = back->sceneObject()->transform();
  panel->TextStampName = UiParts::RichLabel(t, "TextStampName", {420, 70}, {-380, 0}, 30);
  // One out pointer serves the three captions in turn, so each must be copied to its field before
  // the next CaptionButton call overwrites it.
  engine::RichTextLabel* label = nullptr;
  panel->ButtonChange = UiParts::CaptionButton(t, "ButtonChange", {150, 56}, {-80, 0},
                                               UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                               UITheme::kFontBody, &label);
  panel->acPrevBtnText = label;
  panel->ButtonReset =
      UiParts::CaptionButton(t, "ButtonReset", {180, 56}, {140, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody, &label);
  panel->acResetButtonText = label;
  panel->StampResetIcon._image = UiParts::Panel(t, "StampResetIcon", {30, 30}, {260, 0}, UITheme::BlueGreyPanel(0.5f));
  panel->StampResetItemCount = UiParts::RichLabel(t, "StampResetItemCount", {100, 30}, {320, 0}, 18);
  panel->StampLevelUpButton = UiParts::CaptionButton(t, "StampLevelUpButton", {180, 56}, {500, 0},
                                                     UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                     UITheme::kFontBody, &label);
  panel->LevelupBtnText = label;
  return panel;
}

void UIStampInfoPanel::Awake() {
  const engine::Ref<UIStampInfoPanel> self(this);
  if (engine::Button* b = ButtonChange.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] {
      if (UIStampInfoPanel* p = self.Get()) p->OnClickChange();
    }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = ButtonReset.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] {
      if (UIStampInfoPanel* p = self.Get()) p->OnClickReset();
    }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = StampLevelUpButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] {
      if (UIStampInfoPanel* p = self.Get()) p->OnClickLevelUp();
    }, UISoundType::ButtonClick);
  }
  UiParts::Write(acResetButtonText.Get(), "stamp_reset_button_text1");
  UiParts::Write(acPrevBtnText.Get(), "comn_back_ui");
  UiParts::Write(LevelupBtnText.Get(), "skUI_skPickUpBtnText");
}

void UIStampInfoPanel::Set() {
  if (const auto item = GameItemData::Find(GameSystemValueData::GetValueById(kResetItemId))) {
    StampResetIcon.LoadSpriteAsync(ResourcePathExtensions::GetItemIconPath(*item), nullptr);
  }
  const UIStampPanel* window = UIStampPanel::GetDefault();
  // With no selected stamp the name label keeps its last text; a stamp whose type row is missing
  // still shows its level, with an empty name.
  if (const KVNF::StampInfo* stamp = window ? window->GetSelectStampInfo() : nullptr) {
    const auto type = GameStampTypeData::Find(stamp->stampkey());
    const std::string name = type ? StringsFace::Text(type->Name.str()) : std::string();
    UiParts::SetText(TextStampName.Get(), CompositeFormat::Format(kNameFormat, {stamp->stamplvl(), name}));
  }
  UpdateResetItemCount();
}

// Adds up the bag entries that carry the reset item's key, since the amount may be spread over
// several: entries of 30 and 20 count as 50. No list gives 0.
std::int64_t UIStampInfoPanel::OwnedResetItems() {
  const int key = GameSystemValueData::GetValueById(kResetItemId);
  std::int64_t owned = 0;
  if (const auto* items = ItemsFace::Get().GetInvenItemList(kCharInven)) {
    for (const auto& item : *items) {
      if (item && item->item().key() == key) owned += item->item().count();
    }
  }
  return owned;
}

// With 2 owned and 3 needed the label reads 2/3 with the 2 tinted red, and the reset flag turns
// false; with 3 owned it reads 3/3 and the flag is true. A need of 0 makes the flag true whatever
// is owned, and a fixed text stands in for the numbers.
void UIStampInfoPanel::UpdateResetItemCount() {
  const std::int64_t need = GameSystemValueData::GetValueById(kResetItemCountId);
  const std::int64_t owned = OwnedResetItems();
  engine::Button* reset = ButtonReset.Get();
  // Too few items do not disable the button, because OnClickReset answers that case with a
  // message. It is switched on first so that a disabled state from an earlier call does not stick.
  if (reset) reset->SetInteractable(true);
  std::string text;
  if (need != 0) {
    text = CompositeFormat::Format(owned < need ? "<color=#e9877a>{0}</color>/{1}" : "{0}/{1}", {owned, need});
    _isCanRestBtn = owned >= need;
  } else {
    _isCanRestBtn = true;
    text = StringsFace::Text("itemName_5_name");
  }
  const UIStampPanel* window = UIStampPanel::GetDefault();
  engine::RichTextLabel* count = StampResetItemCount.Get();
  if (!window) {
    if (reset) reset->SetInteractable(false);
    if (count) count->sceneObject()->SetActive(false);
    return;
  }
  // A key of -1 is taken as no stamp chosen: the button goes dead, while the count stays visible.
  if (window->CurSelectStampKey() == -1 && reset) reset->SetInteractable(false);
  if (count) {
    count->sceneObject()->SetActive(true);
    count->SetText(text);
  }
}

void UIStampInfoPanel::OnClickChange() {
  UIStampPanel* window = UIStampPanel::GetDefault();
  if (!window) return;
  window->SetCurTab(UIStampPanel::Tab::Carve);
  if (M* manager = M::Get()) manager->SendStampListReq(M::TYPE_STAMP_LIST_TYPE_CARVED_LIST);
}

// Uses the flag from the last UpdateResetItemCount and counts nothing again; before the first such
// call it is false, so a touch only shows the message.
void UIStampInfoPanel::OnClickReset() {
  if (!_isCanRestBtn) {
    HudFace::Get().OpenTopMessageByKey("con_reset_item");
    return;
  }
  UIStampPanel* window = UIStampPanel::GetDefault();
  const KVNF::StampInfo* stamp = window ? window->GetSelectStampInfo() : nullptr;
  if (!stamp) return;
  window->SetCurTab(UIStampPanel::Tab::Develop);
  M::SkillChange change;
  change.action = M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON;
  change.bcommit = false;
  change.stampKey = stamp->stampkey();
  if (M* manager = M::Get()) manager->SendSkillChangeReq(change);
}

// Build does not set _uiStampLevelUpPopup; until it is assigned from outside, a touch does
// nothing.
void UIStampInfoPanel::OnClickLevelUp() {
  const UIStampPanel* window = UIStampPanel::GetDefault();
  const KVNF::StampInfo* stamp = window ? window->GetSelectStampInfo() : nullptr;
  UIStampLevelUpPopup* popup = _uiStampLevelUpPopup.Get();
  if (stamp && popup) popup->Show(stamp);
}

void UIStampInfoPanel::OnDestroy() {
  StampResetIcon.Release();
  UIWindow::OnDestroy();
}
