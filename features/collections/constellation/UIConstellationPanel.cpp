/*
 * Runs the constellation window, where a constellation is browsed and chosen and its talents are
 * levelled and put in slots. OnShow asks the server which constellation is chosen; the answer
 * opens the preview page when there is none, or leads to a skill list request whose answer opens
 * the talent page. ChangeMode redraws a page from shared fields: the current key picks the data
 * row, the row gives the talent keys, and the keys fill the talent list. Changes go out as
 * requests, and the server lists kept here are altered only when answers arrive.
 */
#include "features/collections/constellation/UIConstellationPanel.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillSPControlData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/collections/constellation/UIConstellationSlotItem.h"
#include "features/collections/constellation/UIConstellationTalentListItem.h"
#include "features/collections/constellation/UIConstellationTalentSlot.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
using M = CharacterDevelopmentManager;

constexpr const char* kSelectText = "con_selectBtnText";
constexpr const char* kGrowthText = "con_growthBtnText";
constexpr const char* kResetText = "con_resetBtnText";
constexpr const char* kFreeText = "itemName_5_name";
constexpr int kUiEventValue = 2;
// The formatted top messages show on the keyed messages' line: 3 s on layer
// 100.
constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;
// Used when the button is built and again by SetLayout, which puts the button back at this x.
constexpr float kResetButtonX = -22.0f;

std::string Fill(std::string_view pattern, const std::vector<CompositeFormat::Arg>& args) {
  std::string out;
  // A pattern that cannot be formatted is shown as it stands, so the player still gets a text.
  return CompositeFormat::TryFormat(pattern, args, out) ? out : std::string(pattern);
}

std::string ItemIconPath(int itemKey) {
  const auto item = GameItemData::Find(itemKey);
  return item ? ResourcePathExtensions::GetItemIconPath(*item) : std::string();
}

// The level row of a talent, as an owned copy (the row store lends its rows).
std::shared_ptr<GameSkillSPControlData> LevelRow(int talentKey, int level) {
  auto row = GameSkillSPControlData::Find(talentKey, level);
  // RebuildTalentList asks for the level after the learnt one as well, and takes null to mean that
  // there is no such level.
  if (!row) return nullptr;
  auto copy = std::make_shared<GameSkillSPControlData>(*row);
  // The copy has to be made before this call, which takes the row over.
  GameSkillSPControlData::RELEASE(std::move(row));
  return copy;
}

// The talent keys of a constellation in order, zeros left out.
std::vector<int> TalentKeys(const GameConstellationData& r) {
  std::vector<int> keys;
  for (int key : {r.conSkill01, r.conSkill02, r.conSkill03, r.conSkill04, r.conSkill05, r.conSkill06}) {
    // Leaving out zeros moves later keys forward: 11, 0, 12 becomes 11, 12. A position in this
    // list is therefore not the number of the conSkill column.
    if (key != 0) keys.push_back(key);
  }
  return keys;
}

// The target takes the frame's anchors and offsets.
void TakeFrame(engine::RectTransform* target, const engine::RectTransform* frame) {
  if (!target || !frame) return;
  target->SetAnchors(frame->anchorMin(), frame->anchorMax());
  target->SetOffsetMin(frame->offsetMin());
  target->SetOffsetMax(frame->offsetMax());
}

// The returned pointer leads into the given list, so it holds only until that list is changed.
// Null means the key is not in it.
const KVNF::Skill* FindSkill(const std::vector<KVNF::Skill>& list, int key) {
  for (const KVNF::Skill& s : list) {
    if (s.key() == key) return &s;
  }
  return nullptr;
}
}  // namespace

// Builds the window's object tree in code and fills the fields the other methods read. The root is
// switched off meanwhile and gets its earlier state back at the end, so the panel is not active
// while its fields are still empty.
void UIConstellationPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIConstellationPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(0.05f));
  engine::SceneObject* inner = UiParts::Rect(t, "Root", {1280, 640}, {0, -40});
  panel->_root = inner;
  panel->_moveOriginPos = UiParts::Rect(t, "MoveOrigin", {1, 1}, {0, -40});
  panel->_moveTargetPos = UiParts::Rect(t, "MoveTarget", {1, 1}, {0, -40});
  engine::Transform* in = inner->transform();
  // One background for each row the constellation cache can hold. ShowConstellation pairs them
  // with the sorted constellations by position, so their order here matters. The shade grows with
  // the position: the third one gets 0.08 + 0.02 * 2 = 0.12.
  for (std::size_t i = 0; i < GameConstellationData::kCacheCapacity; ++i) {
    engine::Image* bg = UiParts::Panel(in, "ConstellationBg", {600, 600}, {-300, 0},
                                       UITheme::BlueGreyPanel(0.08f + 0.02f * static_cast<float>(i)));
    bg->sceneObject()->SetActive(false);
    panel->_backgrounds.emplace_back(bg->sceneObject());
  }
  panel->_nameText = UiParts::RichLabel(in, "NameText", {500, 50}, {-300, 270}, 30);
  panel->_prevPageBg =
      UiParts::Panel(in, "PrevPageBg", {600, 600}, {300, 0}, UITheme::BlueGreyPanel(0.12f))->sceneObject();
  panel->_nextPageBg =
      UiParts::Panel(in, "NextPageBg", {600, 600}, {300, 0}, UITheme::BlueGreyPanel(0.14f))->sceneObject();
  engine::Transform* preview = nullptr;
  panel->_previewScroll = UiParts::ListArea(in, "PreviewScroll", {320, 520}, {-450, -20}, UiParts::Flow::Down,
                                            &preview, UiParts::ViewportFit::Stretched);
  panel->_previewContent = preview;
  // This is the parent of the list's content, so hiding it hides the preview cells with it.
  panel->_previewListArea = preview->sceneObject()->transform()->parent()->sceneObject();
  // This hidden cell is the template of the preview list. Awake finds it by name under the scroll
  // content, and without it no preview list is made.
  UIConstellationSlotItem::Build(preview, 0)->sceneObject()->SetActive(false);
  // The four Next and Prev rectangles draw nothing. They only hold the places of the talent list
  // and the glow, Next for the talent page and Prev for the preview page, and SetLayout copies
  // from them.
  panel->_SkillRectNext = engine::RectTransform::Of(UiParts::Rect(in, "SkillRectNext", {580, 460}, {300, 20}));
  panel->_SkillRectPrev = engine::RectTransform::Of(UiParts::Rect(in, "SkillRectPrev", {580, 560}, {300, -10}));
  panel->_LeftSideGlowBgRectNext = engine::RectTransform::Of(UiParts::Rect(in, "LeftSideGlowBgRectNext", {40, 600}, {10, 0}));
  panel->_LeftSideGlowBgRectPrev = engine::RectTransform::Of(UiParts::Rect(in, "LeftSideGlowBgRectPrev", {40, 600}, {-280, 0}));
  panel->_LeftSideGlowBg = engine::RectTransform::Of(
      UiParts::Panel(in, "LeftSideGlowBg", {40, 600}, {10, 0}, UITheme::BlueGreyPanel(0.3f))->sceneObject());
  engine::Transform* talents = nullptr;
  engine::ScrollRect* talentArea = UiParts::ListArea(in, "TalentScroll", {580, 460}, {300, 20}, UiParts::Flow::Down,
                                                     &talents, UiParts::ViewportFit::Stretched);
  panel->_talentContent = talents;
  panel->_talentToggleGroup = talents->sceneObject()->AddComponent<engine::ToggleGroup>();
  // The group has to accept a state with no toggle on, because TogglesOff leaves no talent picked.
  panel->_talentToggleGroup->SetAllowSwitchOff(true);
  panel->_talentListRect = engine::RectTransform::Of(talentArea->sceneObject());
  engine::SceneObject* slots = UiParts::Rect(in, "TalentSlotArea", {560, 130}, {-300, -230});
  panel->_talentSlotArea = slots;
  for (int i = 0; i < kSlotCount; ++i) {
    // The slots run to the right in steps of 90: x is -225, -135, -45 and so on.
    panel->_uiConstellationTalentSlots.emplace_back(
        UIConstellationTalentSlot::Build(slots->transform(), {-225.0f + 90.0f * static_cast<float>(i), 0}));
  }
  engine::RichTextLabel* label = nullptr;
  panel->_selectBtn = UiParts::CaptionButton(in, "SelectBtn", {240, 60}, {300, -270},
                                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                             UITheme::kFontBody, &label);
  panel->_selectBtnText = label;
  // A child of the talent area, so it moves along when SetLayout gives that area another frame.
  panel->_resetBtn = UiParts::CaptionButton(talentArea->transform(), "ResetBtn", {240, 60}, {kResetButtonX, -290},
                                            UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                            UITheme::kFontBody, &label);
  panel->_resetBtnText = label;
  panel->_resetCountText = UiParts::RichLabel(panel->_resetBtn->transform(), "ResetCount", {200, 24}, {0, 40}, 18);
  panel->_resetIcon._image =
      UiParts::Panel(panel->_resetBtn->transform(), "ResetItemIcon", {28, 28}, {-96, 40}, UITheme::BlueGreyPanel(1.0f));
  // Added after the page's parts so that it lies over them until an answer has drawn a page.
  panel->_loadingImage = UiParts::Panel(t, "Loading", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(0.1f))->sceneObject();
  panel->_fullScreenImage =
      UiParts::Panel(t, "FullScreenImage", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(0.0f))->sceneObject();
  root.SetActive(wasActive);
}

void UIConstellationPanel::Open() { UIContentsTopbar::PushContents<UIConstellationPanel>(); }

UIConstellationPanel::UIConstellationPanel() = default;
UIConstellationPanel::~UIConstellationPanel() = default;

// Sets up what lasts for the panel's life: the captions, the sorted constellation list, the
// recycling preview list and the button handlers. Nothing from the server is needed yet; OnShow
// asks for that.
void UIConstellationPanel::Awake() {
  UiParts::Show(_loadingImage.Get(), true);
  UiParts::Show(_fullScreenImage.Get(), false);
  UiParts::Write(_resetBtnText.Get(), kResetText);
  UiParts::Write(_selectBtnText.Get(), kSelectText);
  _constellationDataList = GameConstellationData::GetCache();
  // Sorting by key fixes each constellation's position. The preview cells, the taps on them and
  // the backgrounds all go by that position, so the list must keep this order afterwards.
  std::sort(_constellationDataList.begin(), _constellationDataList.end(),
            [](const auto& a, const auto& b) { return a->key < b->key; });
  // The callbacks below hold this Ref and look the panel up when they run, so one that outlives
  // the panel does nothing.
  const engine::Ref<UIConstellationPanel> self(this);
  engine::ScrollRect* previewArea = _previewScroll.Get();
  engine::Transform* cellTemplate =
      previewArea && previewArea->content() ? previewArea->content()->Find("UIConstellationSlotItem") : nullptr;
  if (cellTemplate) {
    _uiConstellationSlotItemScrollView = RecyclingRows::Vertical<UIConstellationSlotItem>(
        previewArea, cellTemplate->sceneObject(),
        [self](int position, UIConstellationSlotItem* cell) {
          if (UIConstellationPanel* p = self.Get()) p->BindPreviewCell(position, cell);
        },
        {.clone = [](engine::Transform* parent) { return UIConstellationSlotItem::Build(parent, 0)->sceneObject(); }});
  }
  if (engine::Button* select = _selectBtn.Get()) {
    EngineEventExtensions::AddListener(select->onClick, [self] {
      if (UIConstellationPanel* p = self.Get()) p->OnClickSelect();
    }, UISoundType::ButtonClick);
  }
  if (engine::Button* reset = _resetBtn.Get()) {
    EngineEventExtensions::AddListener(reset->onClick, [self] {
      if (UIConstellationPanel* p = self.Get()) p->OnClickReset();
    }, UISoundType::ButtonClick);
  }
  // Loaded once for the panel's life and released in OnDestroy.
  _resetIcon.LoadSpriteAsync(ItemIconPath(GameSystemValueData::GetValueById(kResetItemId)), nullptr);
}

void UIConstellationPanel::OnDestroy() {
  _resetIcon.Release();
  KVUI::UITemplateBehaviour<UIConstellationPanel>::OnDestroy();
}

void UIConstellationPanel::OnEnable() {
  // The slot rows are read once and kept. Their order after sorting decides which slot widget
  // belongs to which row, since the two are paired by position everywhere else.
  if (_slotDataList.empty()) {
    GameContentsMapData::FindByContentsType(NullableString(kContentsType), _slotDataList);
    std::stable_sort(_slotDataList.begin(), _slotDataList.end(),
                     [](const auto& a, const auto& b) { return a->contentsValue01 < b->contentsValue01; });
  }
  M* manager = M::Get();
  // The flag keeps the handlers from being added twice. It is set only when there is a manager, so
  // a later OnEnable can try again if there was none.
  if (!manager || _subscribed) return;
  _subscribed = true;
  _skillListToken = manager->_EventSkillListRes.Add(this, &UIConstellationPanel::OnSkillListRes);
  _skillChangeToken = manager->_EventSkillChangeRes.Add(this, &UIConstellationPanel::OnSkillChangeRes);
  _actToken = manager->_EventConstellationActRes.Add(this, &UIConstellationPanel::OnConstellationActRes);
  _infoToken = manager->_EvnetConstellationInfoRes.Add(this, &UIConstellationPanel::OnConstellationInfoRes);
}

void UIConstellationPanel::OnDisable() {
  if (!_subscribed) return;
  // Cleared before the manager is looked up, so that the next OnEnable subscribes afresh even if
  // the manager is gone by now.
  _subscribed = false;
  M* manager = M::Get();
  if (!manager) return;
  manager->_EventSkillListRes.Remove(_skillListToken);
  manager->_EventSkillChangeRes.Remove(_skillChangeToken);
  manager->_EventConstellationActRes.Remove(_actToken);
  manager->_EvnetConstellationInfoRes.Remove(_infoToken);
}

// Each showing starts in the loading state: both buttons are hidden and the loading image is up
// until the answer to the request at the end leads to a page.
void UIConstellationPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& /*paramArray*/) {
  MirelNetworkFieldServer::UIInteractionPushFromSkill(0, kUiEventValue);
  // Activation comes before the request below, because OnEnable is what subscribes to its answer.
  sceneObject()->SetActive(true);
  if (engine::Button* b = _selectBtn.Get()) b->sceneObject()->SetActive(false);
  if (engine::Button* b = _resetBtn.Get()) b->sceneObject()->SetActive(false);
  if (param) {
    param->TitleStr = StringsFace::Text("quickm_character");
    param->SetShowDelayEvent(MirelHelper::uiAnimShowTime + MirelHelper::uiAnimWaitShowTime, [] {});
    engine::SceneObject* root = _root.Get();
    engine::SceneObject* from = _moveOriginPos.Get();
    engine::SceneObject* to = _moveTargetPos.Get();
    if (root && from && to) {
      param->AddShowAnimationParam(root, from->transform()->position(), to->transform()->position(),
                                   MirelHelper::uiAnimShowTime, MirelHelper::uiAnimWaitShowTime,
                                   engine::Ease::OutCubic, nullptr);
    }
  }
  UiParts::Show(_loadingImage.Get(), true);
  TutorialsFace::Get().ShowContentsUIOpenEvent("constellation");
  // Makes the next info answer count as the first of this showing, so that it also clears the
  // server lists when no constellation is chosen.
  _bFirstShowCheck = true;
  if (M* manager = M::Get()) manager->SendConstellationInfoReq();
}

// Undoes what the showing changed outside the panel: it switches the lights back on when there is
// a day control, and reports the interaction with 1 where OnShow reported 0.
void UIConstellationPanel::OnHide(ShowUIContentsParam* /*param*/) {
  _selectedSkillKey = -1;
  sceneObject()->SetActive(false);
  WorldFace& world = WorldFace::Get();
  if (world.HasDayControl()) {
    world.EnableFocusSpotLight(true);
    if (engine::Light* light = world.MainLight()) light->sceneObject()->SetActive(true);
  }
  MirelNetworkFieldServer::UIInteractionPushFromSkill(1, kUiEventValue);
  // The confirm popup's button acts on this panel, so it is closed together with it.
  UIResetContentsPopup::HideDefault();
  // The default instance is given up only if it is this panel, so another one stays in place.
  if (GetDefault() == this) ReleaseDefault();
}

bool UIConstellationPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

// A non-zero key means that a constellation is chosen. Its page needs the slots and levels too, so
// the skill list is requested and OnSkillListRes does the drawing, with the loading image still
// up. Zero means that none is chosen, and the preview page is drawn at once.
void UIConstellationPanel::OnConstellationInfoRes(const KVNF::sc_constellation_info_res& msg) {
  if (msg.constellation_key() != 0) {
    if (M* manager = M::Get()) manager->SendSkillListReq(M::PROTO_SKILL_CONTENTSTYPE_CONSTELLATION, false, nullptr, 0, 0);
    return;
  }
  if (_bFirstShowCheck) {
    UiParts::Show(_talentSlotArea.Get(), false);
    if (engine::Button* b = _resetBtn.Get()) b->sceneObject()->SetActive(false);
    if (engine::Button* b = _selectBtn.Get()) b->sceneObject()->SetActive(true);
    // With nothing chosen no slot or level applies. Entries left from an earlier constellation
    // would make RebuildTalentList show their talents as learnt.
    _serverSlotList.clear();
    _serverSPSkillList.clear();
    CountResetItems();
    _bFirstShowCheck = false;
  } else {
    UiParts::Show(_talentSlotArea.Get(), false);
  }
  UiParts::Show(_previewListArea.Get(), true);
  ChangeMode(ModeType::PreviewList);
  UiParts::Show(_loadingImage.Get(), false);
}

void UIConstellationPanel::OnSkillListRes(const KVNF::sc_skill_list_res& msg) {
  // The event carries lists of a given content type, and only the constellation's list is taken
  // here.
  if (msg.content_type() != M::PROTO_SKILL_CONTENTSTYPE_CONSTELLATION) return;
  if (_constellationDataList.empty()) return;
  _isSelectedConstellation = msg.constellation_key() != 0;
  if (!_isSelectedConstellation) return;
  // The selected key is the constellation the server holds as chosen, the current key the one on
  // display. They start out equal, and browsing the preview moves only the current key.
  _selectedConstellationKey = _currentConstellationKey = msg.constellation_key();
  // Both lists must be in place before ChangeMode, which draws the slots and talents from them.
  _serverSlotList.assign(msg.slots().begin(), msg.slots().end());
  _serverSPSkillList.assign(msg.constellation().begin(), msg.constellation().end());
  ChangeMode(ModeType::SelectedContellation);
  if (engine::RichTextLabel* name = _nameText.Get()) name->sceneObject()->SetActive(true);
  _bFirstShowCheck = false;
  UiParts::Show(_loadingImage.Get(), false);
}

// Switches the page and redraws it. On the talent page the order is fixed: ShowConstellation finds
// the data row, RebuildSkillKeys reads the talents from that row, and RebuildTalentList makes an
// entry for each. On the preview page BindPreviewCell does the first two steps when the first cell
// is bound.
void UIConstellationPanel::ChangeMode(ModeType mode) {
  // Set before anything else, because the back entry's callback and RebuildTalentList read the
  // mode from this field.
  _curSelectMode = mode;
  if (mode == ModeType::SelectedContellation) {
    PushBackEntry();
    if (engine::RichTextLabel* name = _nameText.Get()) name->sceneObject()->SetActive(true);
    ShowConstellation(_currentConstellationKey);
    RebuildSkillKeys();
    SetUpSlots();
    RebuildTalentList();
    CountResetItems();
  } else {
    PopBackEntry();
    if (engine::RichTextLabel* name = _nameText.Get()) name->sceneObject()->SetActive(false);
    MakePreviewList();
    RebuildTalentList();
  }
  TogglesOff();
}

// Gives the talent page a back step of its own that returns to the preview page. ChangeMode can
// run for the talent page repeatedly, for example after each skill list, and the flag keeps that
// from stacking up more than one entry.
void UIConstellationPanel::PushBackEntry() {
  if (_backEntryPushed) return;
  _backEntryPushed = true;
  const engine::Ref<UIConstellationPanel> self(this);
  UIContentsTopbar::PushOnlyHideEvent<UIConstellationPanel>([self] {
    UIConstellationPanel* panel = self.Get();
    if (!panel) return;
    // Cleared before ChangeMode, whose preview branch calls PopBackEntry. With the flag still set,
    // that call would take another entry off the top bar.
    panel->_backEntryPushed = false;
    if (panel->_curSelectMode == ModeType::SelectedContellation) panel->ChangeMode(ModeType::PreviewList);
  });
}

void UIConstellationPanel::PopBackEntry() {
  if (!_backEntryPushed) return;
  _backEntryPushed = false;
  UIContentsTopbar::PopOnlyHideEvent();
}

void UIConstellationPanel::MakePreviewList() {
  if (_uiConstellationSlotItemScrollView) {
    _uiConstellationSlotItemScrollView->MakeList(static_cast<int>(_constellationDataList.size()));
  }
}

// Gives null while there is no preview list and for a position outside the constellation list.
UIConstellationSlotItem* UIConstellationPanel::PreviewCell(int position) const {
  return _uiConstellationSlotItemScrollView && position >= 0 &&
                 position < static_cast<int>(_constellationDataList.size())
             ? _uiConstellationSlotItemScrollView->Get(position)
             : nullptr;
}

// Binding a cell does more than draw it. Cell 0 puts its own row on display as the default, and
// the chosen constellation's cell puts itself on display through OnClickedConstellation. Whichever
// of the two is bound later decides what the window shows.
void UIConstellationPanel::BindPreviewCell(int i, UIConstellationSlotItem* cell) {
  if (!cell || i < 0 || i >= static_cast<int>(_constellationDataList.size())) return;
  const GameConstellationData& row = *_constellationDataList[static_cast<std::size_t>(i)];
  const bool chosen = _isSelectedConstellation && row.key == _selectedConstellationKey;
  // With a constellation chosen only its cell is marked; with none chosen the first cell is.
  const bool selected = _isSelectedConstellation ? chosen : i == 0;
  cell->SetSymbol(row, selected, i, chosen);
  const engine::Ref<UIConstellationPanel> self(this);
  cell->_onClickItemEvent = [self](int position) {
    if (UIConstellationPanel* p = self.Get()) p->OnClickedConstellation(position);
  };
  if (i == 0) {
    _currentConstellationKey = row.key;
    ShowConstellation(row.key);
    RebuildSkillKeys();
  }
  if (chosen) {
    SetSelectButton(true, kGrowthText);
    OnClickedConstellation(i);
  }
}

// Puts a constellation on display without telling the server. The data row, the talent keys and
// the talent list are renewed in that order, since each is made from the one before.
void UIConstellationPanel::OnClickedConstellation(int position) {
  if (position < 0 || position >= static_cast<int>(_constellationDataList.size())) return;
  _currentConstellationKey = _constellationDataList[position]->key;
  if (_uiConstellationSlotItemScrollView) {
    // Cells are recycled, so they are told apart by the position they show at the moment, and
    // inactive ones are passed over.
    for (UIConstellationSlotItem* cell : _uiConstellationSlotItemScrollView->GetPhysicsArray()) {
      if (cell && cell->sceneObject()->activeSelf() && cell->Index() != position) cell->NonSelected();
    }
  }
  ShowConstellation(_currentConstellationKey);
  RebuildSkillKeys();
  RebuildTalentList();
  if (_isSelectedConstellation) {
    // Once a constellation is chosen the button works for that one only and carries the growth
    // caption; on any other it is disabled and carries the select caption. With none chosen it
    // works for whichever is on display.
    const bool isChosen = _currentConstellationKey == _selectedConstellationKey;
    SetSelectButton(isChosen, isChosen ? kGrowthText : kSelectText);
  } else {
    SetSelectButton(true, nullptr);
  }
}

void UIConstellationPanel::SetSelectButton(bool usable, const char* textKey) {
  if (engine::Button* b = _selectBtn.Get()) b->SetInteractable(usable);
  // A null key leaves the caption as it is.
  if (textKey) UiParts::Write(_selectBtnText.Get(), textKey);
}

// The button has two jobs. With a constellation chosen it opens that one's talent page without a
// request. With none it asks the server to choose the one on display, and nothing changes here
// until OnConstellationActRes takes the answer.
void UIConstellationPanel::OnClickSelect() {
  if (_isSelectedConstellation) {
    _currentConstellationKey = _selectedConstellationKey;
    ChangeMode(ModeType::SelectedContellation);
    return;
  }
  if (!_constellationData) return;
  if (M* manager = M::Get()) manager->SendConstellationActionReq(M::TYPE_CONSTELLATION_ACTION_CHOOSING, _constellationData->key);
}

void UIConstellationPanel::OnConstellationActRes(const KVNF::sc_constellation_action_res& msg) {
  // A non-zero result leaves the window as it was.
  if (msg.result() != 0) return;
  _currentConstellationKey = msg.constellation_key();
  M* manager = M::Get();
  if (!manager) return;
  // The answer is taken by the skill list event. The context is a fresh
  // one rather than a fixed number: a fixed one could be the context another
  // screen's one-shot callback waits under, and this answer would run it.
  const std::int64_t context = MirelNetowrkEventReceiver::Create<KVNF::sc_skill_list_res>(nullptr, 0);
  manager->SendSkillListReq(M::PROTO_SKILL_CONTENTSTYPE_CONSTELLATION, false, nullptr, context, 0);
}

// Finds the key's row, stores it and shows its name and background. A key that is not in the list,
// such as -1 after a confirmed reset, leaves _constellationData empty, while the name and
// background stay as they were.
void UIConstellationPanel::ShowConstellation(int key) {
  _constellationData.reset();
  for (std::size_t i = 0; i < _constellationDataList.size(); ++i) {
    if (_constellationDataList[i]->key != key) continue;
    _constellationData = _constellationDataList[i];
    for (std::size_t b = 0; b < _backgrounds.size(); ++b) UiParts::Show(_backgrounds[b].Get(), b == i);
    UiParts::Write(_nameText.Get(), _constellationData->name.str());
    return;
  }
}

// Works on the row stored by ShowConstellation, so that has to run first. Without a row the keys
// are empty, and so is the talent list made from them.
void UIConstellationPanel::RebuildSkillKeys() {
  _skillList = _constellationData ? TalentKeys(*_constellationData) : std::vector<int>();
}

// Prepares the slot row of the talent page: lock icons, ready effects and tap handlers. Widgets
// and slot rows are paired by position, and a widget beyond the last row is only given an empty
// thumbnail.
void UIConstellationPanel::SetUpSlots() {
  if (engine::Button* b = _resetBtn.Get()) b->sceneObject()->SetActive(true);
  if (engine::Button* b = _selectBtn.Get()) b->sceneObject()->SetActive(false);
  const engine::Ref<UIConstellationPanel> self(this);
  for (std::size_t p = 0; p < _uiConstellationTalentSlots.size(); ++p) {
    UIConstellationTalentSlot* slot = _uiConstellationTalentSlots[p].Get();
    if (!slot) continue;
    slot->SetThumbnail(std::string());
    if (p >= _slotDataList.size()) continue;
    slot->SetActiveLockIcon(!TutorialsFace::Get().IsOpenContentsMapData(_slotDataList[p].get()));
    // An unlocked slot gets the ready effect, and the second argument tells whether a talent is
    // picked at the moment.
    slot->ShowSlotReadyEffect(!slot->IsActiveLockIcon(), _selectedSkillKey != -1);
    const int position = static_cast<int>(p);
    slot->_onClickListener = [self, position] {
      if (UIConstellationPanel* panel = self.Get()) panel->OnTouchSlot(position);
    };
    slot->_onClickRemoveListener = [self, position] {
      if (UIConstellationPanel* panel = self.Get()) panel->OnRemoveSlot(position);
    };
  }
  RefreshSlotThumbnails();
  TogglesOff();
}

// Matches the server's entries to the widgets by slot number, not by list order: a widget shows
// the entry whose slot equals its row's contentsValue01. The path stays empty when no entry
// matches or the skill is not in the table, and if several entries match the last one counts.
void UIConstellationPanel::RefreshSlotThumbnails() {
  const std::size_t used = std::min(_slotDataList.size(), _uiConstellationTalentSlots.size());
  for (std::size_t p = 0; p < used; ++p) {
    UIConstellationTalentSlot* slot = _uiConstellationTalentSlots[p].Get();
    if (!slot) continue;
    std::string path;
    for (const KVNF::SkillSlot& entry : _serverSlotList) {
      if (entry.slot() != _slotDataList[p]->contentsValue01) continue;
      const auto skill = GameSkillData::Find(entry.skill());
      path = skill ? ResourcePathExtensions::GetSkillThumbnailPath(*skill) : std::string();
    }
    slot->SetThumbnail(path);
  }
}

// Puts the picked talent into the tapped slot. A locked slot instead shows a message with the
// value its condition asks for, and a tap with nothing picked sends no request. Once the position
// is valid, each of these ways ends with the selection cleared.
void UIConstellationPanel::OnTouchSlot(int position) {
  if (position < 0 || position >= static_cast<int>(_slotDataList.size())) return;
  UIConstellationTalentSlot* slot = _uiConstellationTalentSlots[position].Get();
  const bool picked = _selectedSkillKey != -1;
  if (picked && !ActorsFace::Get().HasControlActor()) {
    ClearSelection(true);
    return;
  }
  if (slot && slot->IsActiveLockIcon()) {
    const std::string pattern = StringsFace::Text("con_needlv");
    HudFace::Get().OpenTopMessage(Fill(pattern, {_slotDataList[position]->conditionValue02_i}), kTopMessageSeconds,
                                  kTopMessageLayer);
  } else if (picked) {
    // The request counts slots from 1, so position 0 is sent as 1. The thumbnail follows when
    // OnSkillChangeRes takes the answer.
    SendChange(M::PROTO_SKILLCHANGE_ID_SLOTSAVE, _selectedSkillKey, position + 1);
  }
  ClearSelection(true);
}

// Looks up which skill the server's list has in this slot, counting from 1, and sends a slot save
// for that skill with 0 in place of a slot number. Without an entry for the slot nothing is sent.
void UIConstellationPanel::OnRemoveSlot(int position) {
  const KVNF::SkillSlot* last = nullptr;
  for (const KVNF::SkillSlot& entry : _serverSlotList) {
    if (entry.slot() == position + 1) last = &entry;
  }
  if (last) SendChange(M::PROTO_SKILLCHANGE_ID_SLOTSAVE, last->skill(), 0);
}

// The panel's slot, level and reset requests all leave through here. What value means depends on
// the action: a slot number for a slot save, a level for a level-up, and 0 for a reset.
void UIConstellationPanel::SendChange(int action, int key, int value, bool bcommit, int constellationKey) {
  M* manager = M::Get();
  if (!manager) return;
  M::SkillChange change;
  change.action = action;
  change.key = key;
  change.value = value;
  change.bcommit = bcommit;
  change.constellationKey = constellationKey;
  manager->SendSkillChangeReq(change);
}

// Hands out a hidden entry and builds kPoolStep new ones when the pool is empty. RebuildTalentList
// returns the shown entries before it takes any, so the pool grows only when a list needs more
// entries than have been built so far.
UIConstellationTalentListItem* UIConstellationPanel::TakeFromPool() {
  if (_uiTalentScrollItemPool.empty()) {
    for (int i = 0; i < kPoolStep; ++i) {
      UIConstellationTalentListItem* entry = UIConstellationTalentListItem::Build(_talentContent.Get());
      entry->sceneObject()->SetActive(false);
      if (engine::Toggle* toggle = entry->acToggleButton.Get()) toggle->SetGroup(_talentToggleGroup.Get());
      _uiTalentScrollItemPool.emplace_back(entry);
    }
  }
  // Copied first, because pop_back destroys the element.
  engine::Ref<UIConstellationTalentListItem> entry = _uiTalentScrollItemPool.back();
  _uiTalentScrollItemPool.pop_back();
  return entry.Get();
}

// Returns all shown entries to the pool and then fills one entry for each key in _skillList. It
// runs after a change of page, of the constellation on display or of a talent's level, so whatever
// an entry shows must be set again here.
void UIConstellationPanel::RebuildTalentList() {
  for (auto& ref : _uiActivatedTalentScrollItemList) {
    if (UIConstellationTalentListItem* entry = ref.Get()) {
      entry->Hide();
      _uiTalentScrollItemPool.push_back(ref);
    }
  }
  _uiActivatedTalentScrollItemList.clear();
  SetLayout(_curSelectMode);
  const bool chosenMode = _curSelectMode == ModeType::SelectedContellation;
  const engine::Ref<UIConstellationPanel> self(this);
  float y = 0;
  for (std::size_t i = 0; i < _skillList.size(); ++i) {
    const int talent = _skillList[i];
    UIConstellationTalentListItem* entry = TakeFromPool();
    if (!entry) continue;
    entry->sceneObject()->SetActive(true);
    std::shared_ptr<GameSkillSPControlData> next, current;
    // A talent learnt at level 3 gets row 3 as current and row 4 as next, and next stays null if
    // the table has no row 4. A talent the server does not list gets neither.
    if (const KVNF::Skill* learnt = FindSkill(_serverSPSkillList, talent)) {
      next = LevelRow(talent, learnt->level() + 1);
      current = LevelRow(talent, learnt->level());
    }
    // The entries are drawn anew, so an earlier pick no longer holds.
    _selectedSkillKey = -1;
    entry->SetActivation(chosenMode);
    entry->Set(talent, current.get(), _curSelectMode);
    entry->_index = static_cast<int>(i) + 1;
    // The last argument is true only while the constellation on display is the chosen one, which
    // tells a merely browsed one apart.
    entry->SetLevel(talent, next.get(), _isSelectedConstellation && _selectedConstellationKey == _currentConstellationKey);
    entry->SetRegistSkillIcon(HasSlotSkill(talent));
    // OnSkillChangeRes sets this key just before it rebuilds the list. Clearing it here makes the
    // effect play once and not again on later rebuilds.
    if (talent == _levelUpSkillKey) {
      entry->ShowLevelUpEffect();
      _levelUpSkillKey = -1;
    }
    if (chosenMode) {
      entry->_valueChangedListener = [self](int index, bool on) {
        if (UIConstellationPanel* p = self.Get()) p->SkillListToggleChange(index, on);
      };
      // The request carries the level to reach: for a talent at level 3 that is 4, at the last
      // level it is the current one again, and for a talent without rows it is 0.
      const int level = next ? next->skillLevel : (current ? current->skillLevel : 0);
      entry->_onClickListener = [self, talent, level] {
        if (UIConstellationPanel* p = self.Get()) p->SendChange(M::PROTO_SKILLCHANGE_ID_SPLEVELUP, talent, level);
      };
    }
    // Entries are placed by their centre, going down from the top. Two entries of height 100 land
    // at -50 and -150, and y ends at -200, which gives the content a height of 200.
    const engine::Vector2 size = entry->GetSize();
    entry->SetAnchoredPosition({0, y - size.y / 2});
    y -= size.y;
    _uiActivatedTalentScrollItemList.emplace_back(entry);
  }
  if (engine::RectTransform* content = engine::RectTransform::Of(_talentContent.Get())) {
    content->SetSizeDelta({content->sizeDelta().x, -y});
  }
}

bool UIConstellationPanel::HasSlotSkill(int skillKey) const {
  return std::any_of(_serverSlotList.begin(), _serverSlotList.end(),
                     [skillKey](const KVNF::SkillSlot& s) { return s.skill() == skillKey; });
}

// Shows the parts of one page, hides those of the other and moves the talent list and the glow to
// that page's places. The reset button goes by whether a constellation is chosen and not by the
// mode, so it can appear on the preview page too.
void UIConstellationPanel::SetLayout(ModeType mode) {
  const bool chosenMode = mode == ModeType::SelectedContellation;
  if (engine::Button* b = _resetBtn.Get()) b->sceneObject()->SetActive(_isSelectedConstellation);
  UiParts::Show(_nextPageBg.Get(), chosenMode);
  UiParts::Show(_prevPageBg.Get(), !chosenMode);
  UiParts::Show(_talentSlotArea.Get(), chosenMode);
  UiParts::Show(_previewListArea.Get(), !chosenMode);
  if (engine::Button* b = _selectBtn.Get()) b->sceneObject()->SetActive(!chosenMode);
  TakeFrame(_talentListRect.Get(), (chosenMode ? _SkillRectNext : _SkillRectPrev).Get());
  const engine::RectTransform* glowAt = (chosenMode ? _LeftSideGlowBgRectNext : _LeftSideGlowBgRectPrev).Get();
  if (engine::RectTransform* glow = _LeftSideGlowBg.Get(); glow && glowAt) {
    glow->SetAnchoredPosition(glowAt->anchoredPosition());
  }
  engine::RectTransform* reset = engine::RectTransform::Of(_resetBtn.Get() ? _resetBtn->sceneObject() : nullptr);
  if (reset) reset->SetAnchoredPosition({kResetButtonX, reset->anchoredPosition().y});
}

// Follows a talent's toggle. The index is the entry's _index, which counts from 1, so index 1 is
// position 0 in the shown list. Turning on makes the talent the pick that the next slot tap uses.
void UIConstellationPanel::SkillListToggleChange(int index, bool on) {
  const int position = index - 1;
  if (position < 0 || position >= static_cast<int>(_uiActivatedTalentScrollItemList.size())) return;
  UIConstellationTalentListItem* picked = _uiActivatedTalentScrollItemList[position].Get();
  if (!on) {
    // Only the talent that is still the pick clears the selection; an Off from any other entry
    // changes nothing.
    if (picked && picked->SkillKey() == _selectedSkillKey) {
      _selectedSkillKey = -1;
      picked->OnSelectFrame(false);
      // Called with false so that the toggles are left alone. Switching all of them off here could
      // also undo the talent that is just being turned on.
      ClearSelection(false);
    }
    return;
  }
  // The talent group has already turned the earlier pick's toggle off, and
  // its Off branch gave the occupied slots their remove buttons back.
  for (std::size_t i = 0; i < _uiActivatedTalentScrollItemList.size(); ++i) {
    if (UIConstellationTalentListItem* entry = _uiActivatedTalentScrollItemList[i].Get()) {
      entry->OnSelectFrame(static_cast<int>(i) == position);
    }
  }
  if (picked) _selectedSkillKey = picked->SkillKey();
  // The ready effect has to be given out before the next loop hides the remove buttons. A slot
  // without a visible button counts as free here, and with the buttons already hidden each
  // unlocked slot would pass for a free one.
  for (auto& ref : _uiConstellationTalentSlots) {
    UIConstellationTalentSlot* slot = ref.Get();
    if (!slot) continue;
    if (!slot->IsActiveLockIcon() && !slot->IsShowRemoveButton()) slot->SetReadyEffect(true);
  }
  for (auto& ref : _uiConstellationTalentSlots) {
    if (UIConstellationTalentSlot* slot = ref.Get()) slot->SetActiveRemoveBtn(false);
  }
}

// Gives entries and slots their unpicked look again. The pick itself is forgotten only when
// allTogglesOff is true; the caller that passes false has already reset it.
void UIConstellationPanel::ClearSelection(bool allTogglesOff) {
  for (auto& ref : _uiActivatedTalentScrollItemList) {
    if (UIConstellationTalentListItem* entry = ref.Get()) entry->OnSelectFrame(false);
  }
  for (auto& ref : _uiConstellationTalentSlots) {
    UIConstellationTalentSlot* slot = ref.Get();
    if (!slot) continue;
    slot->ShowSlotReadyEffect(!slot->IsActiveLockIcon(), false);
    slot->SetActiveRemoveBtn(true);
  }
  if (allTogglesOff) {
    // Reset before the toggles go off, so that their Off events find no matching pick and do not
    // lead back into this method.
    _selectedSkillKey = -1;
    TogglesOff();
  }
}

void UIConstellationPanel::TogglesOff() {
  for (auto& ref : _uiActivatedTalentScrollItemList) {
    if (UIConstellationTalentListItem* entry = ref.Get()) entry->SetToggle(false);
  }
}

// Renews only the marks of slotted talents, which is enough when a change touched slots but no
// levels.
void UIConstellationPanel::RefreshRegisteredMarks() {
  for (auto& ref : _uiActivatedTalentScrollItemList) {
    if (UIConstellationTalentListItem* entry = ref.Get()) entry->SetRegistSkillIcon(HasSlotSkill(entry->SkillKey()));
  }
}

// Decides whether a skill change answer belongs to this window. Answers for the book or a stamp
// are refused first. A reset counts when it names a constellation, a key of -1 is accepted, and
// any other key must be a talent of the chosen constellation.
bool UIConstellationPanel::IsConstellationChange(const KVNF::sc_skill_change_res& msg) const {
  if (msg.pictorial() || msg.stamp_key() != 0) return false;
  if (msg.action() == M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON) return msg.constellation_key() != 0;
  if (msg.key() == -1) return true;
  if (!_isSelectedConstellation) return false;
  const GameConstellationData::Ptr* chosen = nullptr;
  for (const auto& row : _constellationDataList) {
    if (row->key == _selectedConstellationKey) chosen = &row;
  }
  if (!chosen) return false;
  const std::vector<int> talents = TalentKeys(**chosen);
  return std::find(talents.begin(), talents.end(), msg.key()) != talents.end();
}

// Takes the answer to a slot save, a level-up or a reset. It first compares the new slots with the
// old ones, then stores the new data and redraws, and handles the reset last. With bcommit set the
// window starts over with an info request; a reset without it opens the confirm popup.
void UIConstellationPanel::OnSkillChangeRes(const KVNF::sc_skill_change_res& msg) {
  // The skill change replies of the character's own skills, the stamps and
  // the book come through the same event; they are not this window's.
  if (!IsConstellationChange(msg)) return;
  int changedSlot = -1;
  // Has to run while _serverSlotList still holds the old state. If slot 1 held skill 70 and now
  // holds 71, changedSlot becomes 1. The search stops at the first difference.
  for (const KVNF::SkillSlot& entry : msg.slots()) {
    const bool same = std::any_of(_serverSlotList.begin(), _serverSlotList.end(), [&](const KVNF::SkillSlot& s) {
      return s.slot() == entry.slot() && s.skill() == entry.skill();
    });
    if (!same) {
      changedSlot = entry.slot();
      break;
    }
  }
  if (msg.add_list_size() > 0) {
    const auto skill = GameSkillData::Find(msg.add_list(0).key());
    const std::string name = skill ? StringsFace::Text(skill->skillNameString.str())
                                   : StringsFace::Text(UIConstellationTalentListItem::kEmptySkillKey);
    HudFace::Get().OpenTopMessage(Fill(StringsFace::Text("con_learn"), {name}), kTopMessageSeconds, kTopMessageLayer);
  }
  _serverSlotList.assign(msg.slots().begin(), msg.slots().end());
  // Levels are updated only for talents already in the list. With several updates the last key is
  // the one that plays the level-up effect.
  for (const KVNF::Skill& updated : msg.update_list()) {
    for (KVNF::Skill& mine : _serverSPSkillList) {
      if (mine.key() == updated.key()) mine.set_level(updated.level());
    }
    _levelUpSkillKey = updated.key();
  }
  // Without a level change the entries can stay as they are; otherwise the list is rebuilt so that
  // the rows and the click handlers use the new levels.
  if (msg.update_list_size() == 0) {
    RefreshRegisteredMarks();
  } else {
    RebuildTalentList();
  }
  // With a key of -1 the value is a place in the slot list, counted from 1: a value of 2 sets the
  // second entry's skill to -1. The range check keeps the index inside the list.
  if (msg.key() == -1 && msg.value() >= 1 && msg.value() <= static_cast<std::int64_t>(_serverSlotList.size())) {
    _serverSlotList[static_cast<std::size_t>(msg.value() - 1)].set_skill(-1);
  }
  _selectedSkillKey = -1;
  // Comes after the entry was set to -1, so that the thumbnail is drawn from the changed list.
  RefreshSlotThumbnails();
  // changedSlot is a slot number, so its widget is found through the row's contentsValue01. With
  // -1 nothing has changed and the loop does not run.
  for (std::size_t p = 0; changedSlot != -1 && p < _slotDataList.size() && p < _uiConstellationTalentSlots.size(); ++p) {
    if (_slotDataList[p]->contentsValue01 != changedSlot) continue;
    if (UIConstellationTalentSlot* slot = _uiConstellationTalentSlots[p].Get()) slot->SetEquipEffect();
  }
  if (msg.bcommit()) {
    // The talent page is being left, so its back step goes too. The flag set below makes the
    // coming info answer clear the server lists as on a first show.
    PopBackEntry();
    UiParts::Write(_selectBtnText.Get(), kSelectText);
    _isSelectedConstellation = false;
    _selectedConstellationKey = -1;
    _bFirstShowCheck = true;
    if (M* manager = M::Get()) manager->SendConstellationInfoReq();
    return;
  }
  if (msg.action() == M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON) {
    // The popup is filled from the first item of the answer; without one it opens with the no-item
    // key and a count of 0.
    if (msg.items_size() > 0) {
      ShowResetConfirm(msg.items(0).item().key(), msg.items(0).item().count());
    } else {
      ShowResetConfirm(kNoResetItemKey, 0);
    }
  }
}

// First of two steps. The request goes out with bcommit false, and its answer opens the confirm
// popup, whose button sends the request again with bcommit true.
void UIConstellationPanel::OnClickReset() {
  if (!_isSelectedConstellation) return;
  // Counted afresh, because the number of items held may have changed since the page was drawn.
  CountResetItems();
  if (_curResetItemCount < _curResetItemRequireCount) {
    HudFace::Get().OpenTopMessageByKey("con_reset_item");
    return;
  }
  SendChange(M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON, 0, 0, false, _selectedConstellationKey);
}

// Fills and opens the confirm popup. The item and count come from the server's answer, while the
// price comes from the system values. A price of 0 or less shows the free text instead of a
// number, and a player holding 2 where the price is 3 sees it in red.
void UIConstellationPanel::ShowResetConfirm(int itemKey, std::int64_t count) {
  UIResetContentsPopup* popup = UIResetContentsPopup::CreateOrGetDefault();
  if (!popup) return;
  const int priceItem = GameSystemValueData::GetValueByKeystring(NullableString("constellationResetItemKey"));
  const std::int64_t price = GameSystemValueData::GetValueByKeystring(NullableString("constellationResetItemNum"));
  const bool showPrice = price > 0;
  const bool short_ = MirelPlayer::GetHaveCommonItem(priceItem) < price;
  const engine::Color colour = short_ ? engine::Color(1, 0, 0, 1) : engine::Color::White();
  const std::string priceText = showPrice ? std::to_string(price) : StringsFace::Text(kFreeText);
  const engine::Ref<UIConstellationPanel> self(this);
  popup->SetBtnData(showPrice, priceText, colour, StringsFace::Text(showPrice ? "con_resetPopupText03" : kResetText),
                    ItemIconPath(priceItem), [self] {
                      UIConstellationPanel* panel = self.Get();
                      if (panel) {
                        // The current key is read when the button is pressed, not when the popup
                        // opens. It is cleared only after the send, which still needs it, and -1
                        // then matches no constellation.
                        panel->SendChange(M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON, 0, 0, true,
                                          panel->_currentConstellationKey);
                        panel->_currentConstellationKey = -1;
                      }
                      UIResetContentsPopup::HideDefault();
                    });
  popup->SetContentsData(Fill(StringsFace::Text("con_resetPopupText01"), {count}),
                         StringsFace::Text("con_resetPopupText02"), std::to_string(count), ItemIconPath(itemKey),
                         std::string(), std::string());
}

// Reads the held and required numbers into the fields that OnClickReset compares, and writes them
// over the reset button. Without an item query manager the earlier numbers stay.
void UIConstellationPanel::CountResetItems() {
  if (!ItemsFace::Get().HasItemQueryManager()) return;
  _curResetItemCount = MirelPlayer::GetHaveCommonItem(GameSystemValueData::GetValueById(kResetItemId));
  _curResetItemRequireCount = GameSystemValueData::GetValueById(kResetItemCountId);
  _curLevelUpItemCount = MirelPlayer::constellationCoin;
  engine::Button* reset = _resetBtn.Get();
  // A requirement of 0 makes the reset free, so the caption shows the free text and not a pair of
  // numbers.
  if (_curResetItemRequireCount == 0) {
    if (reset) reset->SetInteractable(true);
    UiParts::SetText(_resetCountText.Get(), StringsFace::Text(kFreeText));
    return;
  }
  const bool short_ = _curResetItemCount < _curResetItemRequireCount;
  // Held comes first and required second, so 2 of 3 reads 2/3. The colour tag covers the held
  // number only.
  UiParts::SetText(_resetCountText.Get(),
                   Fill(short_ ? "<color=#FF697E>{0}</color>/{1}" : "<color=#6da6e1>{0}</color>/{1}",
                        {_curResetItemCount, _curResetItemRequireCount}));
  if (!short_ && reset) reset->SetInteractable(true);
}
