/*
 * Builds the book-skill page and drives it from two server replies: the full list of applied
 * skills and the later changes to it. Both end in MakeSkillList, which rebuilds the sorted rows,
 * the cells and the detail of the selected skill, so the cells and the detail read their levels
 * from the same applied list. Tapping a cell moves the selection, and the detail calls back into
 * DoUpgrade. A reset takes two requests: the first asks for a preview, whose reply opens a
 * confirmation, and the second commits. Replies are heard between OnEnable and OnDisable, so Show
 * subscribes before it asks for the list.
 */
#include "features/collections/book/UIPictorialSkillListPanel.h"

#include <algorithm>
#include <string>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillAEControlData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/collections/book/PictorialBookParts.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/PictorialSkillRows.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialSkillDetailPanel.h"
#include "features/collections/book/UIPictorialSkillItem.h"
#include "features/collections/book/UIPictorialTab.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
using M = CharacterDevelopmentManager;
// Text key shown in place of a number when the reset costs nothing, both on the page and in the
// confirmation.
constexpr const char* kFreeText = "itemName_5_name";
using Define::Inventory::kCharInven;
// A formatted top message shows as a keyed one does: 3 seconds on its line 100.
constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;

// A key without an item row gives an empty path instead of failing; callers pass the result on
// unchecked.
std::string UIPictorialSkillListPanelItemIcon(int itemKey) {
  const auto item = GameItemData::Find(itemKey);
  return item ? ResourcePathExtensions::GetItemIconPath(*item) : std::string();
}
std::string ItemName(int itemKey) {
  const auto item = GameItemData::Find(itemKey);
  return item ? StringsFace::Text(item->GetItemNameKey()) : std::string();
}
UIPictorialBookPanel* Window() { return UIPictorialBookPanel::GetDefault(); }
// Clears the notices of the whole tab strip. Without a window or a strip it does nothing.
void TabRedDotsOff() {
  UIPictorialBookPanel* window = Window();
  if (UIPictorialTab* strip = window ? window->GetUITabPanel() : nullptr) strip->SetAllOffNoti();
}
// Without a growth manager the request is dropped silently; nothing queues it for later.
void Send(const M::SkillChange& change) {
  if (M* manager = M::Get()) manager->SendSkillChangeReq(change);
}
}  // namespace

// The root is switched off before the component is added, and Show is what switches it on. The
// returned panel has its parts but no scroll view yet, so IsListMade is false until StartUp has
// run.
UIPictorialSkillListPanel* UIPictorialSkillListPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelSkill", {1200, 560}, {0, -20});
  root->SetActive(false);
  auto* panel = root->AddComponent<UIPictorialSkillListPanel>();
  engine::Transform* t = root->transform();
  panel->_pictorialLevelText = UiParts::RichLabel(t, "PictorialLevel", {300, 36}, {-400, 250}, 24);
  panel->_pictorialExpText = UiParts::RichLabel(t, "PictorialExp", {200, 30}, {-150, 250}, 18);
  panel->_pictorialLevelSlider =
      UiParts::Rect(t, "PictorialLevelSlider", {420, 12}, {-340, 220})->AddComponent<engine::Slider>();
  engine::Transform* content = nullptr;
  panel->ScrollRectSkillList = UiParts::ListArea(t, "ScrollRectSkillList", {440, 420}, {-370, -20}, UiParts::Flow::Down,
                                                 &content, UiParts::ViewportFit::Stretched);
  // This first cell stays inactive as the template handed to the scroll view. Further cells come
  // from the same Build through the clone function in StartUp, so a change to the cell's layout
  // belongs there.
  engine::SceneObject* cell = UIPictorialSkillItem::Build(content);
  cell->SetActive(false);
  panel->_itemObj = cell;
  panel->PanelSkillDetail = UIPictorialSkillDetailPanel::Build(t);
  engine::RichTextLabel* label = nullptr;
  panel->ButtonReset = UiParts::CaptionButton(t, "ButtonReset", {220, 56}, {-470, -255},
                                              UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                              UITheme::kFontBody, &label);
  panel->TextReset = label;
  panel->SkillResetIcon = UiParts::Panel(t, "SkillResetIcon", {32, 32}, {-320, -255}, UITheme::BlueGreyPanel(0.5f));
  panel->SkillResetCount = UiParts::RichLabel(t, "SkillResetCount", {120, 30}, {-240, -255}, 18);
  return panel;
}

void UIPictorialSkillListPanel::Awake() {
  if (engine::Button* reset = ButtonReset.Get()) {
    // The listener holds a Ref and looks the panel up at each click, so a click after the panel is
    // gone does nothing.
    engine::Ref<UIPictorialSkillListPanel> self(this);
    EngineEventExtensions::AddListener(reset, [self] {
      if (UIPictorialSkillListPanel* panel = self.Get()) panel->OnClickReset();
    }, UISoundType::ButtonClick);
  }
  StartRoutine(StartUp());
}

// Makes the scroll view one frame end after Awake. Show may already have filled _skillList by
// then, when MakeSkillList had no view to give it to, so the last line makes the list from
// whatever is held. It gives up when the view already exists or a built part is missing.
engine::Routine UIPictorialSkillListPanel::StartUp() {
  co_await engine::EndOfFrame();
  if (_uiSkillScrollView || !ScrollRectSkillList || !_itemObj) co_return;
  engine::Ref<UIPictorialSkillListPanel> self(this);
  _uiSkillScrollView = RecyclingRows::Vertical<UIPictorialSkillItem>(
      ScrollRectSkillList.Get(), _itemObj.Get(),
      [self](int index, UIPictorialSkillItem* cell) {
        if (UIPictorialSkillListPanel* panel = self.Get()) panel->UpdateSkillListItem(index, cell);
      },
      {.clone = [](engine::Transform* cellParent) { return UIPictorialSkillItem::Build(cellParent); }});
  _uiSkillScrollView->MakeList(static_cast<int>(_skillList.size()));
}

// Show calls this directly as well, so subscribed_ keeps a second call from adding the handlers
// twice, which would apply each reply twice. If the manager is missing the flag stays false, and a
// later call can still subscribe.
void UIPictorialSkillListPanel::OnEnable() {
  if (subscribed_) return;
  M* manager = M::Get();
  if (!manager) return;
  subscribed_ = true;
  listToken_ = manager->_EventSkillListRes.Add([this](const KVNF::sc_skill_list_res& res) { OnSkillListRes(res); });
  changeToken_ =
      manager->_EventSkillChangeRes.Add([this](const KVNF::sc_skill_change_res& res) { OnSkillChangeRes(res); });
}

void UIPictorialSkillListPanel::OnDisable() {
  // Forgets a reset that was asked but not yet answered, so its preview, arriving after the page
  // is opened again, does not raise the confirmation unasked.
  _isShowResetAskPopup = false;
  if (!subscribed_) return;
  subscribed_ = false;
  if (M* manager = M::Get()) {
    manager->_EventSkillListRes.Remove(listToken_);
    manager->_EventSkillChangeRes.Remove(changeToken_);
  }
}

// Without an item query manager no request goes out, and the count keeps the value UpdateResetItem
// last drew. The answer may come after the page is gone, hence the Ref.
void UIPictorialSkillListPanel::SubscribeInventory() {
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemQueryManager()) return;
  // The inventory's lists follow the server while the page shows; their
  // answer brings the reset item's count.
  const engine::Ref<UIPictorialSkillListPanel> self(this);
  items.SendSubscribeReq(ItemsFace::kSubscribeInventory, [self] {
    if (UIPictorialSkillListPanel* panel = self.Get()) panel->UpdateResetItem();
  });
}

// The handlers must be in place before SendSkillListReq, or the reply could be missed. Until it
// comes, MakeSkillList draws with the applied skills left from the last time.
void UIPictorialSkillListPanel::Show() {
  TabRedDotsOff();
  sceneObject()->SetActive(true);
  OnEnable();
  if (UIPictorialBookPanel* window = Window()) window->NoticeUpdate();
  // UpdateResetItem and MakeSkillList both set whether the reset button can be pressed, the one by
  // price, the other by whether a skill is applied. Whichever runs last decides, so their order
  // matters here and in OnSkillChangeRes.
  UpdateResetItem();
  MakeSkillList();
  if (M* manager = M::Get()) manager->SendSkillListReq(kContentsCollection, false, nullptr, 0, 0);
  SubscribeInventory();
  UiParts::Write(TextReset.Get(), "pictorialUI_config_15");
  // Hide gives this sprite back, so the two calls form a pair.
  PictorialBookParts::LoadSpriteInto(GetInstanceID(), UIPictorialSkillListPanelItemIcon(GameSystemValueData::GetValueById(kResetItemIconId)),
                                     SkillResetIcon);
  DrawBookLevel();
}

void UIPictorialSkillListPanel::DrawBookLevel() {
  PictorialManager* manager = PictorialManager::Get();
  if (!manager) return;
  const PictorialLevelInfo& info = manager->GetLevelData();
  UiParts::SetText(_pictorialLevelText.Get(),
                   CompositeFormat::Format(StringsFace::Text("pictorialUI_pictorialLv"), {info.Level}));
  // Experience equal to its maximum counts as the last level: the text becomes the maximum word
  // and the bar is full. At 30 of 120 the text is "30 / 120" and the bar stands at 0.25.
  const bool full = info.Exp == info.MaxExp;
  UiParts::SetText(_pictorialExpText.Get(), full ? StringsFace::Text("comn_max")
                                                 : CompositeFormat::Format("{0} / {1}", {info.Exp, info.MaxExp}));
  if (engine::Slider* slider = _pictorialLevelSlider.Get()) {
    // A maximum of zero or less draws a full bar, which also avoids a division by zero.
    slider->SetValue(full || info.MaxExp <= 0 ? 1.0f : static_cast<float>(info.Exp) / static_cast<float>(info.MaxExp));
  }
}

void UIPictorialSkillListPanel::Hide() {
  sceneObject()->SetActive(false);
  PictorialBookParts::ReleaseSprite(SkillResetIcon);
}

// Asks for the state in the hierarchy, so the page also counts as hidden while a parent is
// inactive.
bool UIPictorialSkillListPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

// Keys in display order, so a position here is also a cell index and a value for
// _selectedSkillIndex. The rows can be read unchecked because MakeSkillList stores none that are
// null.
std::vector<int> UIPictorialSkillListPanel::SkillKeys() const {
  std::vector<int> keys;
  for (const auto& [row, num] : _skillList) keys.push_back(row->skillBaseKey);
  return keys;
}

// A skill that is not applied has level 0, so its next upgrade asks for level 1.
int UIPictorialSkillListPanel::AppliedLevel(int skillKey) const {
  const auto it = std::find_if(_appliedSkillList.begin(), _appliedSkillList.end(),
                               [skillKey](const KVNF::Skill& s) { return s.key() == skillKey; });
  return it == _appliedSkillList.end() ? 0 : it->level();
}

void UIPictorialSkillListPanel::MakeSkillList() {
  // Drawing a cell can raise this flag but does not lower it, so it is cleared before the list is
  // made again.
  _isTopTapNotice = false;
  _skillList.clear();
  for (const auto& row : GameSkillAEControlData::FindAll(1)) {
    // A control row without a skill row is left out, since its place in the order comes from
    // skillNum.
    const GameSkillData::Ptr skill = row ? GameSkillData::Find(row->skillBaseKey) : nullptr;
    if (skill) _skillList.emplace_back(row, skill->skillNum);
  }
  // Being stable, the sort keeps rows with equal skillNum in the order FindAll gave them, so the
  // cells do not change places between rebuilds.
  std::stable_sort(_skillList.begin(), _skillList.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (_uiSkillScrollView) _uiSkillScrollView->MakeList(static_cast<int>(_skillList.size()));
  // The selection is kept as an index across rebuilds, and its detail is set again to pick up a
  // changed level. It starts at 0, so the first skill is detailed from the beginning; the range
  // check covers an empty list.
  if (_selectedSkillIndex >= 0 && _selectedSkillIndex < static_cast<int>(_skillList.size())) {
    SetSkillDetail(_skillList[static_cast<std::size_t>(_selectedSkillIndex)].first->skillBaseKey);
  }
  if (engine::Button* reset = ButtonReset.Get()) reset->SetInteractable(!_appliedSkillList.empty());
}

// With a price of 2, holding 1 shows the 1 in the warning colour as "1/2" and disables the button,
// while holding 2 shows a plain "2/2" and enables it. A price of 0 shows the free text and enables
// the button whatever is held.
void UIPictorialSkillListPanel::UpdateResetItem() {
  const std::int64_t need = GameSystemValueData::GetValueById(kResetPriceId);
  const std::int64_t have = MirelPlayer::GetHaveCommonItem(kResetHeldItem);
  engine::Button* reset = ButtonReset.Get();
  if (need == 0) {
    if (reset) reset->SetInteractable(true);
    UiParts::SetText(SkillResetCount.Get(), StringsFace::Text(kFreeText));
    return;
  }
  const char* format = have < need ? "<color=#e9877a>{0}</color>/{1}" : "{0}/{1}";
  UiParts::SetText(SkillResetCount.Get(), CompositeFormat::Format(format, {have, need}));
  if (reset) reset->SetInteractable(have >= need && have != 0);
}

// Cells are reused for other rows, so level, notice, selection and click handler are all set again
// each time. A handler left from an earlier row would select the wrong index. RefreshNotice is
// given no key, so Set goes before it.
void UIPictorialSkillListPanel::UpdateSkillListItem(int index, UIPictorialSkillItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_skillList.size())) return;
  const int key = _skillList[static_cast<std::size_t>(index)].first->skillBaseKey;
  cell->Set(key, AppliedLevel(key));
  const bool noticed = cell->RefreshNotice();
  cell->SetSelected(index == _selectedSkillIndex);
  cell->SetOnClick([this, index, cell] { SelectSkill(index, cell); });
  if (noticed) _isTopTapNotice = true;
}

void UIPictorialSkillListPanel::SelectSkill(int index, UIPictorialSkillItem* cell) {
  // The old cell is looked up before _selectedSkillIndex is overwritten. It may be null, and then
  // there is nothing to unmark; UpdateSkillListItem marks cells by comparing the index when it
  // draws them.
  if (UIPictorialSkillItem* previous = Cell(_selectedSkillIndex); previous && previous != cell) previous->SetSelected(false);
  if (cell) cell->SetSelected(true);
  _selectedSkillIndex = index;
  SetSkillDetail(_skillList[static_cast<std::size_t>(index)].first->skillBaseKey);
}

void UIPictorialSkillListPanel::SetSkillDetail(int skillKey) {
  UIPictorialSkillDetailPanel* detail = PanelSkillDetail.Get();
  if (!detail) return;
  const int current = AppliedLevel(skillKey);
  // The callback keeps the level as it was at this moment. After a level change the detail must be
  // set again, as MakeSkillList does, or the next upgrade would ask for the level already reached.
  detail->Set(skillKey, current, [this, skillKey, current] { DoUpgrade(skillKey, current); });
}

// Refuses in a fixed order: no row for the next level, character level too low, then costs. Each
// of these shows its own message; a missing controlled character ends the call without one.
// Nothing is changed locally on success, as the new level comes with the reply.
void UIPictorialSkillListPanel::DoUpgrade(int skillKey, int current) {
  HudFace& hud = HudFace::Get();
  const auto next = PictorialSkillRows::Control(skillKey, current + 1);
  if (!next) {
    hud.OpenTopMessageByKey("pictorialUI_sysmsg_04");
    return;
  }
  const std::optional<int> playerLevel = ActorsFace::Get().ControlActorLevel();
  if (!playerLevel) return;
  if (*playerLevel < next->skillRequireLv) {
    hud.OpenTopMessage(CompositeFormat::Format(StringsFace::Text("pictorialUI_sysmsg_03"), {next->skillRequireLv}),
                       kTopMessageSeconds, kTopMessageLayer);
    return;
  }
  const bool points = MirelPlayer::GetHaveCommonItem(PictorialSkillRows::kPointItemKey) >= next->pointValue01;
  // pointValue02 is an item key and pointValue03 the amount of it; a key below 1 means there is no
  // second cost. With 130 and 3, three of item 130 must be held.
  const bool second = next->pointValue02 < 1 || MirelPlayer::GetHaveCommonItem(next->pointValue02) >= next->pointValue03;
  if (points && second) {
    M::SkillChange change;
    change.action = M::PROTO_SKILLCHANGE_ID_SPLEVELUP;
    change.key = skillKey;
    // The request carries the level to reach, not the number of levels to add.
    change.value = current + 1;
    Send(change);
    return;
  }
  // When both costs are short, the point item is the one named.
  const int missing = points ? next->pointValue02 : PictorialSkillRows::kPointItemKey;
  hud.OpenTopMessage(CompositeFormat::Format(StringsFace::Text("pictorialUI_sysmsg_05"), {ItemName(missing)}), kTopMessageSeconds,
                       kTopMessageLayer);
}

// Asks for a preview: the first false leaves the request uncommitted, so the skills stay until the
// confirmation sends it again with true. The flag is set before sending so that the reply is
// recognised as asked for here.
void UIPictorialSkillListPanel::OnClickReset() {
  _isShowResetAskPopup = true;
  if (M* manager = M::Get()) manager->SendSkillChangeReq(M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON, false, true);
}

void UIPictorialSkillListPanel::OnSkillListRes(const KVNF::sc_skill_list_res& res) {
  // Only the book skills' list is this page's.
  if (res.content_type() != kContentsCollection) return;
  // The reply replaces the whole list, so an empty one means that no book skill is applied.
  _appliedSkillList.assign(res.pictorial().begin(), res.pictorial().end());
  MakeSkillList();
}

// The order of the tests matters. A flagged reply is accepted at once; one carrying a
// constellation or stamp key is refused even if it names a book skill; the rest are accepted when
// a key matches the current list. Before MakeSkillList has filled that list, only flagged replies
// pass.
bool UIPictorialSkillListPanel::IsBookSkillReply(const KVNF::sc_skill_change_res& res) const {
  if (res.pictorial()) return true;
  if (res.constellation_key() != 0 || res.stamp_key() != 0) return false;
  const std::vector<int> keys = SkillKeys();
  const auto book = [&keys](int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
  for (const auto* list : {&res.add_list(), &res.update_list()}) {
    for (const KVNF::Skill& skill : *list) {
      if (book(skill.key())) return true;
    }
  }
  return std::any_of(res.del_list().begin(), res.del_list().end(), book);
}

// Removing a key before adding it keeps one entry per skill: a skill held at level 1 and updated
// to 2 ends as a single entry at 2. Deletions come last, so a key both updated and deleted ends up
// removed. The entries' order may change, which is harmless because AppliedLevel searches by key.
void UIPictorialSkillListPanel::ApplyChanges(const KVNF::sc_skill_change_res& res) {
  const auto remove = [this](int key) {
    const auto it = std::find_if(_appliedSkillList.begin(), _appliedSkillList.end(),
                                 [key](const KVNF::Skill& s) { return s.key() == key; });
    if (it != _appliedSkillList.end()) _appliedSkillList.erase(it);
  };
  for (const auto* list : {&res.add_list(), &res.update_list()}) {
    for (const KVNF::Skill& skill : *list) {
      remove(skill.key());
      _appliedSkillList.push_back(skill);
    }
  }
  for (const int key : res.del_list()) remove(key);
}

void UIPictorialSkillListPanel::OnSkillChangeRes(const KVNF::sc_skill_change_res& res) {
  // A change of the character's own skills or of another growth leaves the
  // book skills alone.
  if (!IsBookSkillReply(res)) return;
  ApplyChanges(res);
  // An upgrade's reply can be uncommitted too, so bcommit alone does not mark a preview; it must
  // also be flagged as the book's and have been asked from this page.
  if (!res.bcommit() && res.pictorial() && _isShowResetAskPopup) {
    ShowResetConfirm(res);
    return;
  }
  MakeSkillList();
  UpdateResetItem();
  // Runs after MakeSkillList, which clears the flag and lets the redrawn cells raise it again.
  if (!_isTopTapNotice) TabRedDotsOff();
}

void UIPictorialSkillListPanel::ShowResetConfirm(const KVNF::sc_skill_change_res& res) {
  // Cleared before anything can return, so one press of the reset button opens at most one
  // confirmation.
  _isShowResetAskPopup = false;
  UIResetContentsPopup* popup = UIResetContentsPopup::CreateOrGetDefault();
  if (!popup) return;
  const int priceItem = GameSystemValueData::GetValueByKeystring(NullableString("pictorial_reset_item_id"));
  const std::int64_t price = GameSystemValueData::GetValueByKeystring(NullableString("pictorial_reset_item_count"));
  const bool possible = price == 0 || MirelPlayer::GetHaveCommonItem(priceItem) >= price;
  const engine::Color colour = possible ? engine::Color::White() : engine::Color(1, 0, 0, 1);
  const std::string priceText = price > 0 ? std::to_string(price) : StringsFace::Text(kFreeText);
  const std::string buttonText = StringsFace::Text(price > 0 ? "con_resetPopupText03" : "pictorialUI_skResetPrice");
  // The callback keeps the price and whether it could be paid as they were when the popup opened.
  // A payable reset is committed and the popup closed; otherwise a message names the item and the
  // amount needed, and this callback leaves the popup open.
  popup->SetBtnData(price > 0, priceText, colour, buttonText, UIPictorialSkillListPanelItemIcon(priceItem), [possible, priceItem, price] {
    if (possible) {
      if (M* manager = M::Get()) manager->SendSkillChangeReq(M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON, true, true);
      UIResetContentsPopup::HideDefault();
      return;
    }
    UIFrameworkFace::MessageBox box;
    box.text = CompositeFormat::Format(StringsFace::Text("pictorialUI_sysmsg_02"), {ItemName(priceItem), price});
    box.confirmText = StringsFace::Text("comn_confirm");
    box.onConfirm = [] {};
    UIFrameworkFace::Get().Show(std::move(box));
  });
  const std::string title = StringsFace::Text("pictorialUI_sysmsg_06");
  const std::string desc = StringsFace::Text("pictorialUI_sysmsg_00");
  // With nothing to give back, the popup shows a count of 0 with the point item's icon, and its
  // confirm button is turned off.
  if (res.items().empty()) {
    popup->SetContentsData(CompositeFormat::Format(desc, {0}), title, "0", UIPictorialSkillListPanelItemIcon(PictorialSkillRows::kPointItemKey),
                           std::string(), std::string());
    popup->DeActivePositiveBtn();
    return;
  }
  // Just the first returned item is shown; 30 of item 115 fills the description and the count with
  // 30.
  const auto& first = res.items(0);
  popup->SetContentsData(CompositeFormat::Format(desc, {first.item().count()}), title, std::to_string(first.item().count()),
                         UIPictorialSkillListPanelItemIcon(first.item().key()), std::string(), std::string());
}
