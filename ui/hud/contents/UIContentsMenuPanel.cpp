/*
 * Runs the contents menu that slides in at the right edge of the screen. BuildTemplate lays out
 * one button for each entry of the common menu list, and OnEnable binds them to their types by
 * position, sets their locks and subscribes to notices and opening conditions. From then on
 * notices refresh the red dots and condition changes refresh the locks, until OnDisable drops both
 * subscriptions. A press goes through OnClickContent, which asks for the opening condition again
 * and then opens the matching screen. Update closes the menu on a release outside it.
 */
#include "ui/hud/contents/UIContentsMenuPanel.h"

#include <algorithm>

#include "data/rows/GameContentsMapData.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/DungeonsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/ServantsFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/contents/UIContentsButton.h"
#include "ui/hud/menu/ContentOpen.h"
#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/menu/TopOpen.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/notice/MirelInDunNotice.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/notice/MirelSkillNotice.h"
#include "ui/hud/notice/PanelAlarmControl.h"
#include "ui/hud/target/HudPointer.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {

using Type = ContentsButtonType;

// Local x positions of the move root: opening runs from 50 to -18, closing from -18 to 500.
constexpr float kOpenX = -18.0f;
constexpr float kOpenFromX = 50.0f;
constexpr float kClosedX = 500.0f;
constexpr float kOpenSeconds = 0.8f;
constexpr float kCloseSeconds = 0.2f;
constexpr int kColumns = 4;
constexpr float kCell = 130.0f;

// A type with a name; what the name means depends on the table that holds it.
struct Named {
  Type type;
  const char* name;
};

// The content type names under which the opening conditions are looked up. A type missing here,
// such as Skill or Quest, is looked up as "None".
constexpr Named kContentTypes[] = {
    {Type::PvPStage, "PvP"},           {Type::PrivateStore, "PrivateStore"}, {Type::Constellation, "constellation"},
    {Type::Stamp, "stampOpen"},        {Type::Housing, "housing"},           {Type::PictorialBook, "pictorial"},
    {Type::Guild, "guild"},            {Type::ServantManagement, "guardian"}, {Type::Ranking, "dimension"},
    {Type::InstanceDungeon, "dungeonOpen"}, {Type::IntegratedAlaram, "integratedAlarm"},
    {Type::Collection, "collection"},  {Type::alert_tutorial, "alert_tutorial"},
};

// The contents whose screen opens under the contents top bar.
constexpr Named kPanels[] = {
    {Type::Skill, "UISkillSettingPanel"},       {Type::Guild, "UIGuildManagementPanel"},
    {Type::Friend, "UIFriendListPanel"},        {Type::Making, "UIMakingPanel"},
    {Type::Ranking, "UIRankingPanel"},          {Type::PictorialBook, "UIPictorialBookPanel"},
    {Type::Collection, "UICollectionPanel"},    {Type::Exchange, "UIExchangePanel"},
    {Type::Constellation, "UIConstellationPanel"}, {Type::Stamp, "UIStampPanel"},
    {Type::Housing, "UI.PrivateLand.UIPrivateLandInformation"}, {Type::PrivateStore, "UIPrivateShop"},
};

// Returns the first match or null, so callers can use the result as a test for being in the table.
const char* Find(const Named* table, std::size_t size, Type type) {
  for (std::size_t i = 0; i < size; ++i)
    if (table[i].type == type) return table[i].name;
  return nullptr;
}

// UIContentsTopbar.PushContents of a content panel, with no arguments.
void PushContents(const char* panel) {
  // The top bar has to exist before a panel is pushed under it.
  UIContentsTopbar::CreateOrGetDefault();
  PanelAlarmControl::PushContents(panel, {});
}

// Changes x alone, so the slide leaves y and z as the layout set them.
void SetLocalX(engine::Transform* t, float x) {
  engine::Vector3 p = t->localPosition();
  p.x = x;
  t->SetLocalPosition(p);
}

// Does nothing while the HUD menu is not there.
void HighlightMenuButton(bool on) {
  if (UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get()) menu->ShowRightMenuBtnHighLight(on);
}

}  // namespace

// The order matters in three ways: it places the button in the grid, gives it its type in OnEnable
// and picks its icon file. Moving Skill from index 2 to 3 would also change its icon from "_03" to
// "_04".
const std::array<ContentsButtonType, 13> UIContentsMenuPanel::_commonContensMenuList = {
    Type::Constellation, Type::Stamp,          Type::Skill,        Type::ServantManagement, Type::Guild,
    Type::Ranking,       Type::PictorialBook,  Type::InstanceDungeon, Type::PrivateStore,  Type::Housing,
    Type::PvPStage,      Type::Quest,          Type::Collection};

// Expects the root of the template and leaves it as active or inactive as it came. The parts must
// be assigned before the root wakes, as Awake listens on the option button.
void UIContentsMenuPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);  // wakes with its parts in place
  // At the right edge of the screen, half way up.
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) {
    rect->SetAnchors({1, 0.5f}, {1, 0.5f});
    rect->SetPivot({1, 0.5f});
    rect->SetSizeDelta({560, 640});
  }
  auto* view = root.AddComponent<UIContentsMenuPanel>();
  // The slide moves this inner object, so the root can stay anchored to the screen edge.
  engine::SceneObject* move = UiParts::Rect(root.transform(), "moveRoot", {560, 640});
  view->_moveRoot = move->transform();
  engine::SceneObject* buttons = UiParts::Rect(move->transform(), "rootObject", {540, 560});
  buttons->AddComponent<engine::Image>();
  view->_rootObject = buttons;
  for (std::size_t i = 0; i < _commonContensMenuList.size(); ++i) {
    UIContentsButton* button = UIContentsButton::Build("UIContentsButton" + std::to_string(i), buttons->transform());
    const int row = static_cast<int>(i) / kColumns;
    const int column = static_cast<int>(i) % kColumns;
    // Four columns centred on x 0, with rows going down from y 200. Button 5 is in row 1, column
    // 1, at (-65, 70); the last one, 12, starts row 3 at (-195, -190).
    engine::RectTransform::Of(button->sceneObject())
        ->SetAnchoredPosition({(static_cast<float>(column) - 1.5f) * kCell, 200.0f - static_cast<float>(row) * kCell});
  }
  engine::SceneObject* option = UiParts::Rect(buttons->transform(), "optionBtn", {160, 50});
  option->AddComponent<engine::Image>();
  engine::RectTransform::Of(option)->SetAnchoredPosition({170, -250});
  view->_optionBtn = option->AddComponent<engine::Button>();
  engine::Text* label = UiParts::Rect(option->transform(), "optionLabel", {160, 50})->AddComponent<engine::Text>();
  label->SetSupportRichText(false);
  view->_optionLabel = label;
  root.SetActive(wasActive);
}

// ---- the menu's contents ----

int UIContentsMenuPanel::GetContentsMenuIndex(ContentsButtonType type) {
  // The index is counted from 0, and -1 means that the type is not in the menu.
  const auto it = std::find(_commonContensMenuList.begin(), _commonContensMenuList.end(), type);
  return it == _commonContensMenuList.end() ? -1 : static_cast<int>(it - _commonContensMenuList.begin());
}

std::string UIContentsMenuPanel::ContentTypeName(ContentsButtonType type) {
  const char* name = Find(kContentTypes, std::size(kContentTypes), type);
  return name ? name : "None";
}

std::shared_ptr<GameContentsMapData> UIContentsMenuPanel::FindFirstContentsMapData(ContentsButtonType type) {
  return TutorialsFace::Get().FindFirstContentMapDataByContentType(ContentTypeName(type));
}

// A content without a row in the contents map has no condition and counts as open; otherwise the
// tutorials service decides.
bool UIContentsMenuPanel::IsActiveBtn(ContentsButtonType type) {
  const std::shared_ptr<GameContentsMapData> row = FindFirstContentsMapData(type);
  return !row || TutorialsFace::Get().IsOpenContentsMapData(row.get());
}

// Called after IsActiveBtn has returned false, which implies that a row was found for the type. If
// there is no message node, nothing is shown.
void UIContentsMenuPanel::ShowOpeningCondition(ContentsButtonType type) {
  const std::shared_ptr<GameContentsMapData> row = FindFirstContentsMapData(type);
  const std::string text = TutorialsFace::Get().GetOpeningConditionString(row.get());
  if (auto node = ::Shortcut::Message::TopOpen::Get())
    node->Set(text, kLockMessageSeconds, kLockMessageLayer).Execute();
}

// Searches for the buttons on the first call and keeps the result, so buttons added later are not
// picked up. The flag is separate from the list so that an empty result is not searched for again.
// The order found must be the order built, because OnEnable matches buttons to types by index.
const std::vector<engine::Ref<UIContentsButton>>& UIContentsMenuPanel::Contents() {
  if (!_contentsFound) {
    _contentsFound = true;
    // The true argument includes inactive buttons, which would otherwise be missing from the kept
    // list.
    if (engine::SceneObject* root = _rootObject.Get())
      for (UIContentsButton* button : root->GetComponentsInChildren<UIContentsButton>(true)) _contents.emplace_back(button);
  }
  return _contents;
}

// ---- life ----

void UIContentsMenuPanel::Awake() {
  engine::Ref<UIContentsMenuPanel> self(this);
  EngineEventExtensions::AddListener(
      _optionBtn.Get(), [self] { if (self) self->OnClickOption(); }, UISoundType::ButtonClick);
  if (engine::Text* label = _optionLabel.Get()) label->SetText(StringsFace::Text("quickm_option"));
}

// Runs at each enabling, so types, actions and locks are set afresh every time the menu comes
// back.
void UIContentsMenuPanel::OnEnable() {
  const std::vector<engine::Ref<UIContentsButton>>& buttons = Contents();
  engine::Ref<UIContentsMenuPanel> self(this);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    UIContentsButton* button = buttons[i].Get();
    if (!button) continue;
    // A button beyond the 13 listed types becomes Empty instead of reading past the end of the
    // list.
    const Type type = i < _commonContensMenuList.size() ? _commonContensMenuList[i] : Type::Empty;
    button->SetData(type);
    if (engine::SceneObject* root = _rootObject.Get()) button->transform()->SetParent(root->transform(), false);
    button->SetOnClick([self, type] { if (self) self->OnClickContent(type); });
    // Needs the SetData call above, because unlocking reacts to the button's stored type.
    button->SetLockIcon(!IsActiveBtn(type));
  }
  _noticeToken = MirelNoticeManager::SubscribeNoticeInfo(
      [self](Data::Notice::TargetNoticeInfo* tree) { if (self) self->NoticeUpdate(tree); }, true);
  _noticeSubscribed = true;
  // Opening conditions can change while the menu is shown; this keeps the locks in step without
  // reopening it.
  _conditionListener = TutorialsFace::Get().AddContentsMapConditionListener([self] {
    if (self) self->UpdateBtnStatus();
  });
}

// Undoes the subscriptions of OnEnable. Clearing the flag and the listener id makes a second call
// harmless, with 0 standing for no listener.
void UIContentsMenuPanel::OnDisable() {
  if (_noticeSubscribed && MirelNoticeManager::IsDefault()) MirelNoticeManager::UnsubscribeNoticeInfo(_noticeToken);
  _noticeSubscribed = false;
  if (_conditionListener != 0) TutorialsFace::Get().RemoveContentsMapConditionListener(_conditionListener);
  _conditionListener = 0;
}

void UIContentsMenuPanel::Update() {
  if (!sceneObject()->activeInHierarchy() || !IsReleasedOutside()) return;
  // During a normal tutorial the menu stays open, even when the release is outside.
  if (TutorialsFace::Get().IsPlayingNormal()) return;
  Close();
}

// True only in a frame with a pointer release whose point lies outside the visible button area.
// Released fills in the point, so it has to be called before the Inside test.
bool UIContentsMenuPanel::IsReleasedOutside() const {
  engine::Vector2 point;
  if (!HudPointer::Released(point)) return false;
  const engine::SceneObject* root = _rootObject.Get();
  return root && root->activeInHierarchy() && !HudPointer::Inside(engine::RectTransform::Of(root), point);
}

// ---- locks and red dots ----

void UIContentsMenuPanel::UpdateBtnStatus() {
  // Reads the type from each button, so it works only after OnEnable has called SetData.
  for (const auto& ref : Contents())
    if (UIContentsButton* button = ref.Get()) button->SetLockIcon(!IsActiveBtn(button->ButtonType()));
}

// Sets the red dot of the first button with this type and stops; a type without a button changes
// nothing.
void UIContentsMenuPanel::ShowNotice(ContentsButtonType type, bool bShow) {
  for (const auto& ref : Contents()) {
    UIContentsButton* button = ref.Get();
    if (!button || button->ButtonType() != type) continue;
    button->SetIsReddot(bShow);
    return;
  }
}

// Ignores the tree it is given and asks the notice services again for each button, so one change
// refreshes the whole menu.
void UIContentsMenuPanel::NoticeUpdate(Data::Notice::TargetNoticeInfo* /*dataSource*/) {
  MirelNoticeManager& notices = *MirelNoticeManager::getDefault();
  for (const auto& ref : Contents()) {
    UIContentsButton* button = ref.Get();
    if (!button) continue;
    const Type type = button->ButtonType();
    switch (type) {
      case Type::Skill:
        button->SetIsReddot(MirelNoticeManager::GetCustum<MirelSkillNotice>()->IsNotice());
        break;
      case Type::Guild:
        button->SetIsReddot(notices.GetNoticeStateByGroup(Data::Notice::NoticeGroupType::Guild));
        break;
      case Type::InstanceDungeon:
        button->SetIsReddot(MirelNoticeManager::GetCustum<MirelInDunNotice>()->IsMenuNotice());
        break;
      // These types have no notice of their own, so their red dot is left as it is.
      case Type::SubMenuBtn:
      case Type::Exit:
      case Type::Empty:
        break;
      default: {
        const Data::Notice::NoticeKey key = MirelNoticeManager::ConvertToNoticeKeyType(type);
        // The empty key is tested first: a type without a notice key turns its dot off and skips
        // the lookup by name.
        button->SetIsReddot(key != Data::Notice::NoticeKey::empty &&
                            notices.GetNoticeState(std::string(Data::Notice::NoticeKeys::Name(key))));
      }
    }
  }
}

// ---- the buttons' actions ----

void UIContentsMenuPanel::OnClickContent(ContentsButtonType type) {
  if (type == Type::InstanceDungeon) return OnInstanceDungeonButtonClicked();
  if (type == Type::ServantManagement) return OnServantManagementButtonClicked();
  if (!IsActiveBtn(type)) return ShowOpeningCondition(type);
  if (const char* panel = Find(kPanels, std::size(kPanels), type)) return PushContents(panel);
  if (type == Type::Quest) return QuestsFace::Get().OpenQuestInfoPanel(-1);
  if (type == Type::PvPStage)
    if (auto open = ::Shortcut::ContentsUI::ContentOpen::Get()) open->SetOpenType("pvp").Execute();
}

void UIContentsMenuPanel::OnInstanceDungeonButtonClicked() {
  if (!IsActiveBtn(Type::InstanceDungeon)) return ShowOpeningCondition(Type::InstanceDungeon);
  DungeonsFace& dungeons = DungeonsFace::Get();
  // With a dungeon already in play, a popup takes the place of the dungeon screen and the menu
  // closes; otherwise the menu is not closed here.
  if (dungeons.IsPlayDungeon()) {
    dungeons.ShowExistDungeonPopup();
    Close();
    return;
  }
  dungeons.ShowDungeonUI(0, false);
}

void UIContentsMenuPanel::OnServantManagementButtonClicked() {
  if (!IsActiveBtn(Type::ServantManagement)) return ShowOpeningCondition(Type::ServantManagement);
  ServantsFace::Get().OpenServantManagement();
}

void UIContentsMenuPanel::OnClickOption() {
  // The menu is told to close before the option window opens.
  Close();
  SettingsFace::Get().OpenGameOptionWindow();
}

// ---- the slide in and out ----

void UIContentsMenuPanel::SlideMoveRoot(float from, float to, float seconds, bool open) {
  engine::Transform* move = _moveRoot.Get();
  if (!move) return;
  // Stops a slide that is still running, so that two tweens don't set the same x when the menu is
  // closed while opening.
  engine::Tween::Cancel(move);
  if (engine::Tween::IsAtCapacity()) {
    SetLocalX(move, to);
    return;
  }
  SetLocalX(move, from);
  // Opening uses an elastic curve that swings past -18 before it settles; closing speeds up
  // towards the end.
  engine::Tween::MoveLocalX(move, to, seconds).SetEase(open ? engine::Ease::OutElastic : engine::Ease::InCubic);
}

engine::Routine UIContentsMenuPanel::OnOpenAnimation() {
  HighlightMenuButton(true);
  SlideMoveRoot(kOpenFromX, kOpenX, kOpenSeconds, true);
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  // Waits as long as the slide takes, so the routine ends with it. The wait is the same when the
  // slide was replaced by a jump.
  co_await engine::Seconds(kOpenSeconds);
}

engine::Routine UIContentsMenuPanel::OnCloseAnimation() {
  HighlightMenuButton(false);
  // Starts from the open position even if the opening slide had not finished, so x is first set to
  // -18.
  SlideMoveRoot(kOpenX, kClosedX, kCloseSeconds, false);
  co_await engine::Seconds(kCloseSeconds);
}
