/*
 * Runs the tab where the player picks a stamp type, looks at its skills and asks to carve it.
 * Build creates the widgets, Awake wires the lists and buttons, and Show loads the type rows and
 * switches on the equipped entry's toggle. That toggle event is the central path: it moves the
 * selection, hands the stamp to the stamp window and, once its skills are known, refreshes the
 * skill list and the symbol. Selection, equipped mark and effects work with positions in
 * _stampTypeList, while notices and button events carry stamp keys.
 */
#include "features/collections/stamp/UIStampCarvePanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "features/collections/stamp/UIStampScrollItem.h"
#include "features/collections/stamp/UIStampSkillItem.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {
using M = CharacterDevelopmentManager;

// {0} takes the level and {1} the stamp's name text. Both branches of LeftSideUpdate use it, so
// listed and unlisted stamps read alike.
constexpr const char* kNameLvFormat = "<color=#f6c544>Lv.{0}.</color> <size=36>{1}</size>";

void ShowObject(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

engine::SceneObject* Effect(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  engine::Image* glow = UiParts::Panel(parent, name, size, at, UITheme::BlueGreyPanel(0.6f));
  glow->SetColor(engine::Color(1.0f, 0.85f, 0.4f, 0.35f));
  return glow->sceneObject();
}

// Replaces the alpha alone and keeps the graphic's present red, green and blue, so a tint set
// elsewhere survives.
void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  engine::Color c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
}
}  // namespace

// Awake reads the effect, button and scroll area fields assigned here, so they all have to be
// filled before it runs. The root starts inactive and Show switches it on.
UIStampCarvePanel* UIStampCarvePanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIStampCarvePanel", {1280, 640}, {0, 0});
  root->SetActive(false);
  auto* tab = root->AddComponent<UIStampCarvePanel>();
  engine::Transform* t = root->transform();
  tab->acTitleText = UiParts::RichLabel(t, "acTitleText", {500, 40}, {-330, 290}, 24);
  tab->acNameLvText = UiParts::RichLabel(t, "acNameLvText", {560, 50}, {-330, 240}, 30);
  // The holder is inactive, so these pictures are not drawn; StampIconImage is the symbol the
  // player sees.
  engine::Transform* symbols = UiParts::Rect(t, "StampIconArray", {1, 1}, {0, 0})->transform();
  symbols->sceneObject()->SetActive(false);
  for (const char* name : kSymbolNames) {
    MirelImage picture;
    picture._image = UiParts::Panel(symbols, name, {1, 1}, {0, 0}, UITheme::BlueGreyPanel());
    tab->StampIconArray.push_back(picture);
  }
  // The back glows are created before the symbol image and the other effects after it, all around
  // the same centre. In a UI that draws siblings in order, this puts the glows behind the symbol
  // and the rest in front of it.
  tab->eff_DevelopPanel_StampIconImage_Guard_Backglow = Effect(t, "Guard_Backglow", {300, 300}, {-330, 90});
  tab->eff_DevelopPanel_StampIconImage_Fertility_Backglow = Effect(t, "Fertility_Backglow", {300, 300}, {-330, 90});
  tab->eff_DevelopPanel_StampIconImage_Battle_Backglow = Effect(t, "Battle_Backglow", {300, 300}, {-330, 90});
  tab->StampIconImage._image = UiParts::Panel(t, "StampIconImage", {240, 240}, {-330, 90}, UITheme::BlueGreyPanel(0.6f));
  tab->eff_DevelopPanel_StampIconImage_NoStamp = Effect(t, "NoStamp", {240, 240}, {-330, 90});
  tab->eff_DevelopPanel_StampIconImage_Guard = Effect(t, "Guard", {260, 260}, {-330, 90});
  tab->eff_DevelopPanel_StampIconImage_Fertility = Effect(t, "Fertility", {260, 260}, {-330, 90});
  tab->eff_DevelopPanel_StampIconImage_Battle = Effect(t, "Battle", {260, 260}, {-330, 90});
  engine::RichTextLabel* label = nullptr;
  tab->EquipButton = UiParts::CaptionButton(t, "EquipButton", {220, 56}, {-450, -70},
                                            UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                            UITheme::kFontBody, &label);
  tab->TextCarve = label;
  tab->eff_DevelopPanel_StampIconImage_ButtonGlow = Effect(tab->EquipButton->transform(), "ButtonGlow", {240, 70}, {0, 0});
  tab->StampLevelUpBtn = UiParts::CaptionButton(t, "StampLevelUpBtn", {220, 56}, {-210, -70},
                                                UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                UITheme::kFontBody, &label);
  tab->StampLevelUpBtnText = label;
  engine::Image* dot = UiParts::Panel(tab->StampLevelUpBtn->transform(), "stampLevelupNoti", {16, 16}, {100, 22},
                                      UITheme::BlueGreyPanel(0.8f));
  dot->SetColor(engine::Color(0.9f, 0.15f, 0.15f, 1.0f));
  tab->stampLevelupNoti = dot->sceneObject();
  tab->TextSpec = UiParts::RichLabel(t, "TextSpec", {520, 30}, {-330, -120}, 22);
  engine::Transform* skillArea = nullptr;
  tab->ScrollRectSpec = UiParts::ListArea(t, "ScrollRectSpec", {540, 150}, {-330, -200}, UiParts::Flow::Down,
                                           &skillArea, UiParts::ViewportFit::Stretched);
  // An inactive template that MakeLists looks up by name in the scroll content. Without it the
  // skill list would not be created.
  UIStampSkillItem::Build(skillArea, 0)->sceneObject()->SetActive(false);
  engine::Transform* list = nullptr;
  engine::ScrollRect* area = UiParts::ListArea(t, "acStampListScrollView", {420, 600}, {380, -10}, UiParts::Flow::Down,
                                               &list, UiParts::ViewportFit::Stretched);
  tab->acStampListScrollView = area;
  tab->_toggleGroup = area->sceneObject()->AddComponent<engine::ToggleGroup>();
  // The group must allow having no toggle on: Show switches the shown cells off first, and with no
  // stamp equipped it leaves them all off.
  tab->_toggleGroup->SetAllowSwitchOff(true);
  UIStampScrollItem::Build(list, nullptr, 0)->sceneObject()->SetActive(false);
  return tab;
}

void UIStampCarvePanel::Awake() {
  // The order gives each effect its index. Carve uses a stamp type's list position as that index,
  // so both effect lists have to follow the order of the stamp type rows.
  StampIconImageEffects = {eff_DevelopPanel_StampIconImage_Guard, eff_DevelopPanel_StampIconImage_Fertility,
                           eff_DevelopPanel_StampIconImage_Battle};
  SelectedStampIconImageEffects = {eff_DevelopPanel_StampIconImage_Guard_Backglow,
                                   eff_DevelopPanel_StampIconImage_Fertility_Backglow,
                                   eff_DevelopPanel_StampIconImage_Battle_Backglow};
  for (const auto* effects : {&StampIconImageEffects, &SelectedStampIconImageEffects}) {
    for (const auto& e : *effects) ShowObject(e, false);
  }
  ShowObject(eff_DevelopPanel_StampIconImage_ButtonGlow, false);
  ShowObject(eff_DevelopPanel_StampIconImage_NoStamp, false);
  MakeLists();
  // The callbacks hold a Ref and resolve it at each call, so a click does nothing once the tab can
  // no longer be reached.
  const engine::Ref<UIStampCarvePanel> self(this);
  EngineEventExtensions::AddListener(EquipButton.Get(), [self] {
    if (UIStampCarvePanel* tab = self.Get()) tab->OnClickCarveButton();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(StampLevelUpBtn.Get(), [self] {
    if (UIStampCarvePanel* tab = self.Get()) tab->OnClickLevelUpButton();
  }, UISoundType::ButtonClick);
  UiParts::Write(TextSpec.Get(), "enhance_status");
  UiParts::Write(StampLevelUpBtnText.Get(), "stamp_levelup_button_text1");
  UiParts::Write(acTitleText.Get(), "stamp_levelup_popuptitle");
  if (engine::Image* symbol = StampIconImage._image.Get()) symbol->sceneObject()->SetActive(false);
  // The three symbol pictures the stamp types' icon paths name.
  for (std::size_t i = 0; i < StampIconArray.size() && i < kEffectCount; ++i) {
    StampIconArray[i].LoadSpriteAsync(SymbolPath(static_cast<int>(i)), nullptr);
  }
}

// Ends the notice subscription and releases the pictures before the base class takes over. If Hide
// has already unsubscribed, ListenNotices(false) returns at once.
void UIStampCarvePanel::OnDestroy() {
  ListenNotices(false);
  StampIconImage.Release();
  for (MirelImage& image : StampIconArray) image.Release();
  UIWindow::OnDestroy();
}

// Index 1 gives "UI/Mirel/Stamp/qb_stamp_2022_img_symbol02.png"; an index below 0 or above 2 gives
// an empty string.
std::string UIStampCarvePanel::SymbolPath(int index) {
  return index >= 0 && index < kEffectCount ? std::string(kSymbolFolder) + kSymbolNames[index] + ".png" : std::string();
}

// Returns -1 for a position outside the list, which OnClickCarveButton takes as nothing to carve.
int UIStampCarvePanel::StampTypeAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_stampTypeList.size())) return -1;
  return _stampTypeList[static_cast<std::size_t>(index)]->stampType;
}

// Takes the equipped stamp, or null for none. The order matters: the type rows are loaded first
// because the index search and the cells read them, and the equipped index is settled before
// MakeList because StampListUpdateItem marks cells by it.
void UIStampCarvePanel::Show(const KVNF::StampInfo* equipped) {
  sceneObject()->SetActive(true);
  _stampTypeList = GameStampTypeData::FindAll();
  _selectedPageIndex = 0;
  _equippedIndex = -1;
  // A stamp's key equals the stampType of its row, so the key can be turned into a list position.
  // If the rows had types 11, 12 and 13 and stamp 12 were equipped, both indices would become 1.
  // With none equipped, the page index stays 0 and the equipped index -1.
  if (equipped) {
    for (std::size_t i = 0; i < _stampTypeList.size(); ++i) {
      if (_stampTypeList[i]->stampType == equipped->stampkey()) _equippedIndex = static_cast<int>(i);
    }
    _selectedPageIndex = _equippedIndex;
    SetEquipped(equipped->stampkey());
  }
  UiParts::Write(TextCarve.Get(), "stamp_equip_text");
  if (UIStampPanel* window = UIStampPanel::GetDefault()) {
    ShowObject(window->_panelSelectBackGround, true);
    ShowObject(window->_panelDevelopBackGround, false);
  }
  ListenNotices(true);
  // Holds the equipped position just while the list is rebuilt: StampListUpdateItem clears the
  // selected background of cells whose index differs from it. It goes back to -1 before the toggle
  // below makes the real selection.
  _selectedIndex = _equippedIndex;
  if (_uiStampScrollView) _uiStampScrollView->MakeList(static_cast<int>(_stampTypeList.size()));
  const std::vector<UIStampScrollItem*> cells = ShownStampCells();
  // Toggles still on from an earlier showing are switched off first, so that switching the
  // equipped one on is a real change. Their listener also clears the background, which
  // StampListToggleChange would otherwise read as an entry already selected.
  if (std::any_of(cells.begin(), cells.end(), [](const UIStampScrollItem* c) { return c->isOn(); })) {
    for (UIStampScrollItem* cell : cells) cell->SetIsOn(false);
  }
  // The equipped entry's toggle selects it. With none equipped nothing is
  // selected until the player taps an entry; the symbol, the skill list and
  // the equip button keep what they showed, and the button carves the first
  // stamp type.
  _selectedIndex = -1;
  for (UIStampScrollItem* cell : ShownStampCells()) {
    if (cell->Index() == _equippedIndex) cell->SetIsOn(true);
  }
}

// Creates each list at most once, and skips a list whose template is not in the scroll content. No
// rows are set here: Show and Refresh pass the counts through MakeList.
void UIStampCarvePanel::MakeLists() {
  const engine::Ref<UIStampCarvePanel> self(this);
  engine::ScrollRect* list = acStampListScrollView.Get();
  engine::Transform* stampTemplate = list && list->content() ? list->content()->Find("StampItem") : nullptr;
  if (!_uiStampScrollView && stampTemplate) {
    // The template was built without a group, so the clones get the shared one here. Being in one
    // group is what makes picking an entry switch the previous one off.
    const engine::Ref<engine::ToggleGroup> group = _toggleGroup;
    _uiStampScrollView = RecyclingRows::Vertical<UIStampScrollItem>(
        list, stampTemplate->sceneObject(),
        [self](int index, UIStampScrollItem* cell) {
          if (UIStampCarvePanel* tab = self.Get()) tab->StampListUpdateItem(index, cell);
        },
        {.clone = [group](engine::Transform* parent) {
          return UIStampScrollItem::Build(parent, group.Get(), 0)->sceneObject();
        }});
  }
  engine::ScrollRect* skills = ScrollRectSpec.Get();
  engine::Transform* skillTemplate = skills && skills->content() ? skills->content()->Find("PanelSpecItem") : nullptr;
  if (!_uiSpecItemScrollView && skillTemplate) {
    _uiSpecItemScrollView = RecyclingRows::Vertical<UIStampSkillItem>(
        skills, skillTemplate->sceneObject(),
        [self](int index, UIStampSkillItem* item) {
          if (UIStampCarvePanel* tab = self.Get()) tab->UpdateSpecItem(index, item);
        },
        {.clone = [](engine::Transform* parent) { return UIStampSkillItem::Build(parent, 0)->sceneObject(); },
         .measureCorners = true});
  }
}

// The range check makes -1 a valid argument, which StampListToggleChange relies on when it asks
// for the old cell while nothing is selected yet.
UIStampScrollItem* UIStampCarvePanel::StampCell(int index) const {
  return _uiStampScrollView && index >= 0 && index < static_cast<int>(_stampTypeList.size())
             ? _uiStampScrollView->Get(index)
             : nullptr;
}

// The limit is the row count of the last Refresh, so before the first one this returns null for
// any index.
UIStampSkillItem* UIStampCarvePanel::SkillCell(int index) const {
  return _uiSpecItemScrollView && index >= 0 && index < static_cast<int>(_skillShown) ? _uiSpecItemScrollView->Get(index)
                                                                                      : nullptr;
}

// The scroll view also holds spare cells. Inactive ones and those with a negative index stand for
// no entry and are left out, so callers can use StampKey and Index on what they get.
std::vector<UIStampScrollItem*> UIStampCarvePanel::ShownStampCells() const {
  std::vector<UIStampScrollItem*> cells;
  if (!_uiStampScrollView) return cells;
  for (UIStampScrollItem* cell : _uiStampScrollView->GetPhysicsArray()) {
    if (cell && cell->sceneObject()->activeSelf() && cell->Index() >= 0) cells.push_back(cell);
  }
  return cells;
}

// Binds a cell to a list position. Cells are recycled, so whatever the former entry left behind
// has to be overwritten here: row, equipped mark, background and notice.
void UIStampCarvePanel::StampListUpdateItem(int index, UIStampScrollItem* cell) {
  if (index < 0 || !cell || index >= static_cast<int>(_stampTypeList.size())) return;
  cell->Set(*_stampTypeList[static_cast<std::size_t>(index)], index);
  const engine::Ref<UIStampCarvePanel> self(this);
  cell->AddToggleListener([self](int position, bool on) {
    if (UIStampCarvePanel* tab = self.Get()) tab->StampListToggleChange(position, on);
  });
  cell->SetEquipped(index == _equippedIndex);
  // A cell that comes into view for another position drops the selected
  // background it showed (the selection itself comes through its toggle).
  if (index != _selectedIndex) cell->SetActiveBg(false);
  // Uses the result of the last NoticeUpdate, so a cell that scrolls into view later still gets
  // its mark.
  cell->SetNotice(std::find(notiList.begin(), notiList.end(), cell->StampKey()) != notiList.end());
}

void UIStampCarvePanel::UpdateSpecItem(int index, UIStampSkillItem* item) {
  if (!item || index < 0 || index >= static_cast<int>(_specRows.size()) || !_specRows[static_cast<std::size_t>(index)]) {
    return;
  }
  item->Set(*_specRows[static_cast<std::size_t>(index)]);
}

// Carving is stopped before the object is switched off, because StopCarving gives input and the
// back button back to the player.
void UIStampCarvePanel::Hide() {
  StopCarving();
  _selectedIndex = -1;
  sceneObject()->SetActive(false);
  ListenNotices(false);
}

// Keeps at most one subscription. _listening remembers the state, so calling this twice with the
// same value neither subscribes again nor gives back a token already used.
void UIStampCarvePanel::ListenNotices(bool on) {
  if (on == _listening) return;
  _listening = on;
  if (!on) {
    MirelNoticeManager::UnsubscribeNoticeInfo(_noticeToken);
    return;
  }
  const engine::Ref<UIStampCarvePanel> self(this);
  _noticeToken = MirelNoticeManager::SubscribeNoticeInfo(
      [self](Data::Notice::TargetNoticeInfo*) {
        if (UIStampCarvePanel* tab = self.Get()) tab->NoticeUpdate();
      },
      true);
}

// Handles a cell's toggle going on or off. Going off clears just the background; the selected
// index stays until another entry goes on, so the left side keeps showing the last pick.
void UIStampCarvePanel::StampListToggleChange(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(_stampTypeList.size())) return;
  UIStampScrollItem* cell = StampCell(index);
  if (!cell) return;
  if (!on) {
    cell->SetActiveBg(false);
    return;
  }
  EngineEventExtensions::Play(UISoundType::SelectTab);
  // A lit background means this entry is already selected, so no further skill request is sent and
  // the left side is not rebuilt.
  if (cell->IsActiveBg()) return;
  // The old cell has to be found before _selectedIndex moves on, and the index has to move before
  // LeftSideUpdate, whose Refresh reads it.
  if (UIStampScrollItem* old = StampCell(_selectedIndex)) old->SetActiveBg(false);
  _selectedIndex = index;
  LeftSideUpdate(cell->StampKey());
  cell->SetActiveBg(true);
  // The two buttons and the carve effect go by this index and not by _selectedIndex, which Hide
  // sets back to -1.
  _selectedPageIndex = index;
  // Comes last because the dot on the level-up button depends on the window's selected stamp,
  // which LeftSideUpdate has just replaced.
  NoticeUpdate();
}

// Shows the picked stamp on the left and makes it the window's selection. The whole update is
// skipped when there is no stamp window.
void UIStampCarvePanel::LeftSideUpdate(int stampKey) {
  UIStampPanel* window = UIStampPanel::GetDefault();
  if (!window) return;
  window->SetCurSelectStampKey(stampKey);
  // If the window already holds this stamp's special skills, the list is refreshed at once.
  // Otherwise they are requested first, and the skill list and symbol keep their old contents
  // until Refresh is called.
  if (window->GetStampSPSkill(stampKey)) {
    Refresh();
  } else if (M* manager = M::Get()) {
    manager->SendSkillListReq(M::PROTO_SKILL_CONTENTSTYPE_STAMP, true, nullptr, 0, stampKey);
  }
  if (const KVNF::StampInfo* listed = window->ListedStamp(stampKey)) {
    UiParts::SetText(
        acNameLvText.Get(),
        CompositeFormat::Format(kNameLvFormat, {listed->stamplvl(), StringsFace::Text(listed->stampname())}));
    window->SetSelectStampInfo(*listed);
  } else if (const auto type = GameStampTypeData::Find(stampKey)) {
    // A type missing from the window's stamp list is presented as a new stamp at level 1 with no
    // experience, so code that reads the window's selection still finds one.
    KVNF::StampInfo fresh;
    fresh.set_stampkey(stampKey);
    fresh.set_stampname(type->Name.str());
    fresh.set_stamplvl(1);
    fresh.set_stampexp(0);
    fresh.set_stampexp_max(0);
    window->SetSelectStampInfo(fresh);
    UiParts::SetText(acNameLvText.Get(),
                     CompositeFormat::Format(kNameLvFormat, {1, StringsFace::Text(type->Name.str())}));
  }
}

// Fills the skill list and the symbol for the selected position. With nothing selected it returns
// at once, so a call that comes after Hide changes nothing.
void UIStampCarvePanel::Refresh() {
  if (_selectedIndex == -1) return;
  _curStampType = StampTypeAt(_selectedIndex);
  auto it = _dicCachedSpec.find(_curStampType);
  // The step 1 rows of a type are searched for once and then kept with the tab, so picking the
  // same type again needs no table search.
  if (it == _dicCachedSpec.end()) it = _dicCachedSpec.emplace(_curStampType, GameStampData::FindAll(_curStampType, 1)).first;
  _specRows = it->second;
  _skillShown = _specRows.size();
  if (_uiSpecItemScrollView) _uiSpecItemScrollView->MakeList(static_cast<int>(_specRows.size()));
  SetStampIconImage(_selectedIndex);
}

// Shows the symbol of a list position, or the no-stamp effect for -1. The equip button is left
// alone in the -1 case.
void UIStampCarvePanel::SetStampIconImage(int index) {
  engine::Image* symbol = StampIconImage._image.Get();
  if (!symbol) return;
  if (index == -1) {
    symbol->SetEnabled(false);
    ShowObject(eff_DevelopPanel_StampIconImage_NoStamp, true);
    return;
  }
  symbol->SetEnabled(true);
  symbol->sceneObject()->SetActive(true);
  ShowObject(eff_DevelopPanel_StampIconImage_NoStamp, false);
  if (index >= 0 && index < static_cast<int>(_stampTypeList.size())) {
    // The row's path is not loaded as it stands but searched for a known symbol name: one that
    // contains "qb_stamp_2022_img_symbol03" loads SymbolPath(2). If no name matches, the sprite
    // shown before stays.
    const std::string& path = _stampTypeList[static_cast<std::size_t>(index)]->iconPath.str();
    for (int i = 0; i < kEffectCount; ++i) {
      if (path.find(kSymbolNames[i]) == std::string::npos) continue;
      StampIconImage.LoadSpriteAsync(SymbolPath(i), nullptr);
      break;
    }
  }
  // The equipped stamp cannot be carved again: its button is locked, the caption drops to half
  // alpha and the symbol is fully opaque. Any other stamp has an active button and a symbol at one
  // third alpha.
  const bool equipped = index == _equippedIndex;
  if (engine::Button* b = EquipButton.Get()) b->SetInteractable(!equipped);
  SetAlpha(TextCarve.Get(), equipped ? 0.5f : 1.0f);
  SetAlpha(symbol, equipped ? 1.0f : kOtherSymbolAlpha);
}

// Moves the equipped mark without rebuilding the list. The index serves cells bound later, and the
// second loop repaints those already in view.
void UIStampCarvePanel::SetEquipped(int stampKey) {
  for (std::size_t i = 0; i < _stampTypeList.size(); ++i) {
    if (_stampTypeList[i]->stampType == stampKey) _equippedIndex = static_cast<int>(i);
  }
  for (UIStampScrollItem* cell : ShownStampCells()) cell->SetEquipped(cell->StampKey() == stampKey);
}

// Rebuilds notiList from the notice manager, then repaints the shown cells and the dot on the
// level-up button from it.
void UIStampCarvePanel::NoticeUpdate() {
  notiList.clear();
  // getDefault is called just when IsDefault says there is a manager. Without one, notiList stays
  // empty and the cells' marks go out.
  MirelNoticeManager* notices = MirelNoticeManager::IsDefault() ? MirelNoticeManager::getDefault() : nullptr;
  if (notices) {
    for (const auto& type : _stampTypeList) {
      if (notices->GetNoticeState(MirelNoticeManager::GetStampNoticeKey(type->stampType))) notiList.push_back(type->stampType);
    }
  }
  auto lit = [this](int key) { return std::find(notiList.begin(), notiList.end(), key) != notiList.end(); };
  for (UIStampScrollItem* cell : ShownStampCells()) cell->SetNotice(lit(cell->StampKey()));
  const UIStampPanel* window = UIStampPanel::GetDefault();
  if (const KVNF::StampInfo* selected = window ? window->GetSelectStampInfo() : nullptr) {
    ShowObject(stampLevelupNoti, lit(selected->stampkey()));
  }
}

// Switches on the glow at the index and the others off; an index outside the list, such as -1,
// switches them all off.
void UIStampCarvePanel::ShowSelectedEfect(int index) {
  for (std::size_t i = 0; i < SelectedStampIconImageEffects.size(); ++i) {
    ShowObject(SelectedStampIconImageEffects[i], static_cast<int>(i) == index);
  }
}

void UIStampCarvePanel::ShowEffect(const std::vector<engine::Ref<engine::SceneObject>>& effects, int index, bool on) {
  // A stamp type past the effects the tab has gets no effect.
  if (index < 0 || index >= static_cast<int>(effects.size())) return;
  ShowObject(effects[static_cast<std::size_t>(index)], on);
}

// Announces the key and changes nothing in the tab itself. The animation starts separately,
// through PlayCarvedEffect.
void UIStampCarvePanel::OnClickCarveButton() {
  const int key = StampTypeAt(_selectedPageIndex);
  if (key != -1) CarvePressed.Invoke(key);
}

void UIStampCarvePanel::OnClickLevelUpButton() {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->EnableBackButton(true);
  const int key = StampTypeAt(_selectedPageIndex);
  LevelUpPressed.Invoke(key);
}

// A stopped routine does not reach its own closing lines, so the button glow, the input block and
// the back button are put right here. Without a running routine it does nothing, so callers need
// not check first.
void UIStampCarvePanel::StopCarving() {
  if (!_carving.IsRunning()) return;
  StopRoutine(_carving);
  ShowObject(eff_DevelopPanel_StampIconImage_ButtonGlow, false);
  if (UIStampPanel* window = UIStampPanel::GetDefault()) window->SetEnableFullScreenImage(false);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->EnableBackButton(true);
}

// Ends a running animation before anything else, so two never overlap. A new one starts just when
// the carved stamp is still the one on the page and the tab is visible; otherwise it would play
// over the wrong symbol or unseen.
void UIStampCarvePanel::PlayCarvedEffect(int stampKey) {
  StopCarving();
  if (stampKey != StampTypeAt(_selectedPageIndex)) return;
  if (!sceneObject()->activeInHierarchy()) return;
  _carving = StartRoutine(Carve(_selectedPageIndex));
}

// Plays the carve animation for the position it was started with. Input and the back button are
// blocked before the first wait and given back after the last long one; StopCarving has to undo
// any further block added here.
engine::Routine UIStampCarvePanel::Carve(int index) {
  if (UIStampPanel* window = UIStampPanel::GetDefault()) window->SetEnableFullScreenImage(true);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->EnableBackButton(false);
  // Switching the effect off for a frame and then on again makes it start afresh, even if a
  // stopped run left it on.
  ShowEffect(StampIconImageEffects, index, false);
  co_await engine::NextFrame();
  ShowEffect(StampIconImageEffects, index, true);
  // From here the symbol and the button look as SetStampIconImage shows them for an equipped
  // stamp.
  if (engine::Image* symbol = StampIconImage._image.Get()) symbol->SetColor(engine::Color(1, 1, 1, 1));
  if (engine::Button* b = EquipButton.Get()) b->SetInteractable(false);
  ShowObject(eff_DevelopPanel_StampIconImage_ButtonGlow, true);
  co_await engine::Seconds(kCarveSeconds);
  ShowObject(eff_DevelopPanel_StampIconImage_ButtonGlow, false);
  if (UIStampPanel* window = UIStampPanel::GetDefault()) window->SetEnableFullScreenImage(false);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->EnableBackButton(true);
  ShowEffect(StampIconImageEffects, index, false);
  co_await engine::NextFrame();
}
