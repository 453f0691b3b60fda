/*
 * Shows the outcome of an enchant, an enchant succession or an option succession on one
 * full-screen panel. The three Show methods pass through BeginShow, which stores the reply, the
 * old item and the id under which the changed item is looked up in the bag; they then fill the
 * texts and hand over to EnchantProcess. That small state machine picks the board, the title and
 * the clip, and PlayAnimation starts a routine that watches the clip's time to fire sounds and one
 * callback. EffectItemEnchantEnd, called late in most result clips, reads the bag again, redraws
 * the values and slides the item to its place. Hide runs the caller's close callback and then
 * resets the panel.
 */
#include "features/enchant/result/UIEnchantResultPanel.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/EnchantStatText.h"
#include "features/enchant/enchant/UIEnchantAbility.h"
#include "features/enchant/enchant/UIEnchantSkill.h"
#include "features/enchant/result/UISuccessionAbility.h"
#include "net/session/model/DEZExtensions.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

namespace {

// A materials list cell: the item icon at the cell's size.
engine::SceneObject* MaterialCell(engine::Transform* parent) {
  // The size is set again after GetOrBuild, so the cell ends up 100 by 100 whatever size the icon
  // build gives it. The list's template cell and its clones both come from here, which keeps them
  // alike.
  const engine::Vector2 size(100, 100);
  engine::SceneObject* cell = UiParts::Rect(parent, "disassembleContentsObject", size);
  UIInvenItem::GetOrBuild(*cell);
  if (engine::RectTransform* rect = engine::RectTransform::Of(cell)) rect->SetSizeDelta(size);
  return cell;
}

using Entries = std::vector<const KVNF::TextItem*>;

using Define::Inventory::kCharInven;
// Entry types passed to Of to pick properties out of an item's record. The main rows ask for
// kMainAbility and kDefaultState together, the sub rows for kSubAbility and the skill rows for
// kSkill.
constexpr std::int32_t kMainAbility = 1;
constexpr std::int32_t kSubAbility = 2;
constexpr std::int32_t kSkill = 7;
constexpr std::int32_t kDefaultState = 8;
// Rows built for the main and the sub list of both boards. The first main row is taken by the item
// level, so at most three main stats fit; entries beyond the rows are not shown.
constexpr int kAbilityRows = 4;
// Normalised time at which a result clip calls EffectItemEnchantEnd. It lies after the 0.5 moment
// of the same clips, so the result sound comes before the values are redrawn.
constexpr float kItemEndAt = 0.65f;
// Seconds added to the move's duration in MoveItem, where the two together form one span of
// progress.
constexpr float kItemMoveDelay = 1.0f;
const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.8f};
const engine::Color kButtonFace{0.16f, 0.32f, 0.62f, 1.0f};

// Where the clips call the screen back, by normalised time.
struct ClipEvent {
  // Must match the name given to PlayAnimation exactly: FireClipEvents compares the two as text,
  // and a clip with no entry here plays without any call.
  std::string_view clip;
  float at;
  void (UIEnchantResultPanel::*call)();
};
// "Protect" and "Fail" are both clips of the Fail state, so each needs its own entry to get the
// sound. AnimationEventEnchantResult chooses the sound by state and not by clip, which lets five
// clips share it.
constexpr ClipEvent kClipEvents[] = {
    {"Ready", 0.3f, &UIEnchantResultPanel::AnimationEventEnchantProcess1},
    {"Ready", 0.7f, &UIEnchantResultPanel::AnimationEventEnchantProcess2},
    {"Upgrade", 0.5f, &UIEnchantResultPanel::AnimationEventEnchantResult},
    {"Downgrade", 0.5f, &UIEnchantResultPanel::AnimationEventEnchantResult},
    {"Fail", 0.5f, &UIEnchantResultPanel::AnimationEventEnchantResult},
    {"Protect", 0.5f, &UIEnchantResultPanel::AnimationEventEnchantResult},
    {"Break", 0.5f, &UIEnchantResultPanel::AnimationEventEnchantResult},
};

// The result holds bare pointers that own nothing. The callers here keep them in locals for one
// redraw, while the item they came from stays unchanged.
Entries Of(const KVNFCopyClass::InvenItem& item, std::vector<std::int32_t> types) {
  return DEZExtensions::FindAll(&item.record().property(), types);
}

// Gives the first entry with this stat, or null. Each entry is dereferenced, so a list with the
// null placeholder for the item level row must not be passed in.
const KVNF::TextItem* FindStat(const Entries& entries, std::int32_t stat) {
  const auto it =
      std::find_if(entries.begin(), entries.end(), [stat](const KVNF::TextItem* e) { return e->string_id() == stat; });
  return it == entries.end() ? nullptr : *it;
}

}  // namespace

// ------------------------------------------------------------ template

void UIEnchantResultPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* p = root.AddComponent<UIEnchantResultPanel>();
  engine::Transform* t = root.transform();
  engine::SceneObject* controller = UiParts::Rect(t, "enchantAnimatorController");
  controller->SetActive(false);
  p->_enchantAnimator = root.AddComponent<engine::Animator>();
  // Lengths by state name: "Ready" has its own, and the other clips share kResultLength.
  // WatchAnimation depends on these, since it works with normalised time.
  p->_enchantAnimator->SetClipSource([](std::string_view state) -> std::optional<engine::Animator::ClipInfo> {
    return engine::Animator::ClipInfo{state == "Ready" ? kReadyLength : kResultLength, false};
  });
  p->_enchantAnimator->SetController(controller);
  p->_screenTouchButton = UiParts::Button(t, "screenTouchButton");
  // The tap area doubles as the dark backdrop; at 0.8 alpha the screen behind still shows faintly.
  if (auto* dim = p->_screenTouchButton->sceneObject()->GetComponent<engine::Image>()) dim->SetColor(kDim);
  p->_screenTouchText = UiParts::RichLabel(p->_screenTouchButton->transform(), "screenTouchText");
  // The title and the item are drawn over the full-screen tap area and only
  // show: a tap on them starts the result as a tap anywhere else does.
  p->_titleText = UiParts::WithoutTouches(UiParts::RichLabel(t, "titleText"));
  p->_itemParentObject = UiParts::Rect(t, "itemParentObject");
  // The icon is a child of this holder, so blocking raycasts off here covers the icon too, and
  // moving the holder moves the icon with it.
  p->_itemParentObject->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  p->_enchantInvenItem = UiParts::Rect(p->_itemParentObject->transform(), "enchantInvenItem");
  // Marks where the item comes to rest. ItemTargetPosition reads its position, so moving this
  // object changes the end of both the slide and the instant placement.
  p->_itemPositionTargetTransform = UiParts::Rect(t, "itemPositionTarget");
  p->_itemPositionTargetTransform->transform()->SetLocalPosition({0.0f, 160.0f, 0.0f});
  p->_enchantPanelObject = UiParts::Rect(t, "enchantPanel");
  engine::Transform* e = p->_enchantPanelObject->transform();
  p->_enchantLevelTitleText = UiParts::RichLabel(e, "enchantLevelTitleText");
  p->_curLevelText = UiParts::RichLabel(e, "curLevelText");
  p->_nextLevelText = UiParts::RichLabel(e, "nextLevelText");
  engine::SceneObject* mains = UiParts::Rect(e, "mainAbilities");
  p->_enchantSubAbilityObject = UiParts::Rect(e, "subAbilities");
  p->_enchantSkillsObject = UiParts::Rect(e, "skills");
  for (int i = 0; i < kAbilityRows; ++i) {
    p->_enchantMainAbilityArray.emplace_back(
        UIEnchantAbility::BuildTemplate(*UiParts::Rect(mains->transform(), "mainAbil" + std::to_string(i)), false));
    p->_enchantSubAbilityArray.emplace_back(UIEnchantAbility::BuildTemplate(
        *UiParts::Rect(p->_enchantSubAbilityObject->transform(), "subAbil" + std::to_string(i)), true));
  }
  for (int i = 0; i < 2; ++i) {
    p->_enchantSkillArray.emplace_back(UIEnchantSkill::BuildTemplate(
        *UiParts::Rect(p->_enchantSkillsObject->transform(), "skill" + std::to_string(i))));
  }
  p->_disassemblePanelObject = UiParts::Rect(t, "disassemblePanel");
  p->_failTitleText = UiParts::RichLabel(p->_disassemblePanelObject->transform(), "failTitleText");
  p->_disassembleScrollView = UiParts::ListArea(p->_disassemblePanelObject->transform(), "disassembleScrollView",
                                                {420, 300}, {0, -40}, UiParts::Flow::Down);
  // Template for the material cells. It lives inside the list's content and is switched off so
  // that it doesn't appear as a row of its own.
  p->_disassembleContentsObject = MaterialCell(p->_disassembleScrollView->content()->transform())->GetComponent<UIInvenItem>();
  p->_disassembleContentsObject->sceneObject()->SetActive(false);
  p->_optionSuccessionPanelObject = UiParts::Rect(t, "optionSuccessionPanel");
  engine::Transform* o = p->_optionSuccessionPanelObject->transform();
  for (int i = 0; i < kAbilityRows; ++i) {
    p->_optionMainAbilityArray.emplace_back(
        UISuccessionAbility::BuildTemplate(*UiParts::Rect(o, "optionMain" + std::to_string(i))));
  }
  for (int i = 0; i < kAbilityRows; ++i) {
    p->_optionSubAbilityArray.emplace_back(
        UISuccessionAbility::BuildTemplate(*UiParts::Rect(o, "optionSub" + std::to_string(i))));
  }
  p->_okButton = UiParts::Button(t, "okButton");
  if (auto* face = p->_okButton->sceneObject()->GetComponent<engine::Image>()) face->SetColor(kButtonFace);
  p->_okButtonText = UiParts::RichLabel(p->_okButton->transform(), "okButtonText");
  p->_closeButton = UiParts::Button(t, "closeButton");
  p->_skipButton = UiParts::Button(t, "skipButton");
  if (auto* face = p->_skipButton->sceneObject()->GetComponent<engine::Image>()) face->SetColor(kButtonFace);
  p->_skipText = UiParts::RichLabel(p->_skipButton->transform(), "skipText");
  p->_skipButton->sceneObject()->SetActive(false);
  // The three boards start hidden; ShowBoard later turns on the one that fits the result.
  p->_enchantPanelObject->SetActive(false);
  p->_disassemblePanelObject->SetActive(false);
  p->_optionSuccessionPanelObject->SetActive(false);
}

// ------------------------------------------------------------- set-up

void UIEnchantResultPanel::InitControl() {
  // Runs once per panel although BeginShow calls it on every show. A second pass would add the
  // listeners again, and one click would then call its method twice.
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(_failTitleText, StringsFace::Text("enchantUI_enchantDestroyed"));
  UiParts::SetText(_enchantLevelTitleText, StringsFace::Text("enchant_levelinfo"));
  UiParts::SetText(_okButtonText, StringsFace::Text("popUp_btn_confirm"));
  UiParts::SetText(_screenTouchText, StringsFace::Text("create_sysmsg_16"));
  UiParts::SetText(_skipText, StringsFace::Text("create_sysmsg_26"));
  engine::Ref<UIEnchantResultPanel> self(this);
  // Makes a click handler for a method of the panel. The handler holds a Ref and checks it at the
  // time of the click, so a click that comes after the panel is gone does nothing.
  auto call = [self](void (UIEnchantResultPanel::*method)()) {
    return [self, method] {
      if (UIEnchantResultPanel* panel = self.Get()) (panel->*method)();
    };
  };
  if (engine::Button* b = _okButton.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIEnchantResultPanel::Hide), UISoundType::ButtonClick);
  if (engine::Button* b = _closeButton.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIEnchantResultPanel::Hide), UISoundType::PopupClose);
  if (engine::Button* b = _screenTouchButton.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIEnchantResultPanel::OnClickScreenTouchButton), UISoundType::ButtonClick);
  if (engine::Button* b = _skipButton.Get())
    EngineEventExtensions::AddListener(b->onClick, call(&UIEnchantResultPanel::OnClickSkipButton), UISoundType::ButtonClick);
}

// Common start of the three Show methods. A false return means the item has no data: the panel has
// been hidden again and onClose has run, so the caller must stop without touching the panel
// further.
bool UIEnchantResultPanel::BeginShow(ModeState mode, const ItemChangeResCopyData& info,
                                     const KVNFCopyClass::InvenItem& item, std::int64_t nextId,
                                     std::function<void()> onClose) {
  InitControl();
  _curMode = mode;
  OnCloseEvent = std::move(onClose);
  _enchantResultInfo = info;
  _enchantResult = static_cast<EnchantState>(info.result);
  _curInvenItem = item;
  // Has to be set before RefreshNextItem, which looks the item up by this id.
  nextId_ = nextId;
  RefreshNextItem();
  enchantItemDataInfo = _curInvenItem.itemData();
  if (!enchantItemDataInfo) {
    // OnCloseEvent is already stored at this point, so Hide still tells the caller that the panel
    // is closed.
    Hide();
    return false;
  }
  sceneObject()->SetActive(true);
  return true;
}

// Opens the panel for a plain enchant, the one mode that follows the setting for skipping the
// cutscene. The other two modes start with the intro in either case.
void UIEnchantResultPanel::ShowEnchant(const ItemChangeResCopyData& enchantResultInfo,
                                       const KVNFCopyClass::InvenItem& enchantItem,
                                       std::function<void()> OnCloseCallback) {
  if (!BeginShow(ModeState::Enchant, enchantResultInfo, enchantItem, enchantResultInfo.id, std::move(OnCloseCallback)))
    return;
  ShowItemIcon(_curInvenItem);
  // An item found in the bag gets the before and after values. One that isn't found gets the list
  // of materials from the reply; if it reaches the bag later, EffectItemEnchantEnd fills in the
  // values then.
  if (hasNext_) {
    SetEnchantAbilityValues();
  } else {
    SetDisassembleInfo();
  }
  if (SettingsFace::Get().IsSkipEnchantCutscene()) {
    // The item is put at its end position right away, because with this setting
    // EffectItemEnchantEnd returns before it starts the slide.
    SetSkipResultItemPosition();
    EnchantProcess(EnchantState::Skip);
  } else {
    EnchantProcess(EnchantState::Ready);
  }
}

// The changed item is looked up by the id of resultEnchantItem and not by the id in the reply,
// unlike in the other two modes. The object itself isn't drawn: the values come from the bag.
void UIEnchantResultPanel::ShowEnchantSuccession(const ItemChangeResCopyData& enchantResultInfo,
                                                 const KVNFCopyClass::InvenItem& enchantItem,
                                                 const KVNFCopyClass::InvenItem& resultEnchantItem,
                                                 std::function<void()> OnCloseCallback) {
  if (!BeginShow(ModeState::EnchantSuccession, enchantResultInfo, enchantItem, resultEnchantItem.Id(),
                 std::move(OnCloseCallback)))
    return;
  ShowItemIcon(_curInvenItem);
  SetEnchantAbilityValues();
  EnchantProcess(EnchantState::Ready);
}

void UIEnchantResultPanel::ShowOptionSuccession(const ItemChangeResCopyData& enchantResultInfo,
                                                const KVNF::TextItem& OrigSourceProp,
                                                const KVNFCopyClass::InvenItem& enchantItem,
                                                std::function<void()> OnCloseCallback) {
  if (!BeginShow(ModeState::OptionSuccession, enchantResultInfo, enchantItem, enchantResultInfo.id,
                 std::move(OnCloseCallback)))
    return;
  // Must be stored before UpdateOptionSuccession, which marks the sub ability with the same
  // string_id as new.
  _curSourceProp = OrigSourceProp;
  // This mode shows the changed item from the start, not the old one. If it isn't in the bag yet,
  // EffectItemEnchantEnd sets the icon later.
  if (hasNext_) ShowItemIcon(_nextInvenItem);
  UpdateOptionSuccession("smithyUI_optionSuccession");
  EnchantProcess(EnchantState::Ready);
}

void UIEnchantResultPanel::Hide() {
  // The callback is moved out and the member cleared before the call, so a callback that calls
  // Hide itself is not run a second time. It runs before ReleaseDefault, while the panel still has
  // its state.
  std::function<void()> onClose = std::move(OnCloseEvent);
  OnCloseEvent = nullptr;
  if (onClose) onClose();
  ReleaseDefault();
}

bool UIEnchantResultPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIEnchantResultPanel::Start() {
  // The materials list is made at the end of the first frame; a reply that
  // names an item rebuilds it from the reply's materials.
  engine::Ref<UIEnchantResultPanel> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::EndOfFrame();
    UIEnchantResultPanel* panel = self.Get();
    if (!panel) co_return;
    // Until this is set, SetDisassembleInfo only collects the materials and leaves the list alone,
    // so a show during the first frame is caught up here.
    panel->listMade_ = true;
    if (panel->_enchantResultInfo.id != 0) panel->SetDisassembleInfo();
    panel->FillDisassembleList();
  });
}

void UIEnchantResultPanel::OnDestroy() {
  // The sound is released first, and the routines are stopped before the base class is torn down:
  // WatchAnimation and MoveItem use the panel's members after each wait and must not resume on a
  // destroyed panel.
  StopIntroSound();
  StopAllRoutines();
  UITemplateBehaviour<UIEnchantResultPanel>::OnDestroy();
}

// -------------------------------------------------------------- states

void UIEnchantResultPanel::EnchantProcess(EnchantState state) {
  // Repeated calls are dropped, so tapping again during a result doesn't restart its clip. Skip
  // passes this test even when the result is already playing, because it is turned into that
  // result further down; this is how the skip button can cut a running result clip short.
  if (state == _curState) return;
  UiParts::Show(_skipButton, true);
  float startTime = 0.0f;
  if (state == EnchantState::Skip) {
    UiParts::Show(_skipButton, false);
    state = _enchantResult;
    // Normalised time 1 is the end of the clip. WatchAnimation then calls the callback on its
    // first check and finishes, without firing the moments in kClipEvents.
    startTime = 1.0f;
  }
  _curState = state;
  // The call to touch belongs to the intro.
  UiParts::Show(_screenTouchText, state == EnchantState::Ready);
  switch (state) {
    case EnchantState::Ready:
      UiParts::Show(_skipButton, false);
      // The callback time is 1.0, so StartIntroSound comes when the clip has run to its end. A tap
      // before that replaces the watcher, and the call is never made.
      PlayAnimation("Ready", startTime, 1.0f, &UIEnchantResultPanel::StartIntroSound);
      return;
    case EnchantState::Upgrade:
      // No title is set for this mode here, because UpdateOptionSuccession has already set it.
      if (_curMode == ModeState::OptionSuccession) {
        ShowBoard(_optionSuccessionPanelObject.Get());
      } else {
        ShowBoard(_enchantPanelObject.Get());
        SetTitle(_curMode == ModeState::Enchant ? "enchant_success_title" : "enchantSuccession_comn");
      }
      PlayAnimation("Upgrade", startTime, kItemEndAt, &UIEnchantResultPanel::EffectItemEnchantEnd);
      return;
    case EnchantState::Downgrade:
      ShowBoard(_enchantPanelObject.Get());
      SetTitle("enchant_fail_title");
      PlayAnimation("Downgrade", startTime, kItemEndAt, &UIEnchantResultPanel::EffectItemEnchantEnd);
      return;
    case EnchantState::Fail:
      ShowBoard(_enchantPanelObject.Get());
      SetTitle("enchant_stay");
      // The lowest bit of value_result selects the "Protect" clip: 1 or 3 plays "Protect", 0 or 2
      // plays "Fail". State, title and sound are the same for both.
      PlayAnimation((_enchantResultInfo.value_result & 1) != 0 ? "Protect" : "Fail", startTime, kItemEndAt,
                    &UIEnchantResultPanel::EffectItemEnchantEnd);
      return;
    case EnchantState::Break:
      ShowBoard(_disassemblePanelObject.Get());
      SetTitle("enchant_fail_title");
      // With a null callback the time of -1 is never used. EffectItemEnchantEnd isn't called, so a
      // destroyed item is neither refreshed nor moved.
      PlayAnimation("Break", startTime, -1.0f, nullptr);
      return;
    default:
      return;
  }
}

void UIEnchantResultPanel::ShowBoard(engine::SceneObject* shown) {
  for (engine::SceneObject* board :
       {_enchantPanelObject.Get(), _disassemblePanelObject.Get(), _optionSuccessionPanelObject.Get()}) {
    UiParts::Show(board, board == shown);
  }
}

void UIEnchantResultPanel::SetTitle(const char* key) { UiParts::SetText(_titleText, StringsFace::Text(key)); }

void UIEnchantResultPanel::PlayAnimation(const std::string& name, float startTime, float callbackTime,
                                         void (UIEnchantResultPanel::*callback)()) {
  if (AniHashKeyDic.find(name) == AniHashKeyDic.end()) AniHashKeyDic[name] = std::hash<std::string>{}(name);
  // Play comes before the watcher is started, so that the watcher takes its first reading from the
  // new clip and not from the one before.
  if (engine::Animator* animator = _enchantAnimator.Get()) animator->Play(name, 0, startTime);
  // One watcher runs at a time. An old one left running would read the new clip's time under its
  // own name, and the intro's watcher could start the intro sound in the middle of a result.
  if (watchRoutine_.IsRunning()) StopRoutine(watchRoutine_);
  watchRoutine_ = StartRoutine(WatchAnimation(name, callbackTime, callback));
}

// The name is taken by value because the routine lives on across frames, long after the caller's
// string is gone.
engine::Routine UIEnchantResultPanel::WatchAnimation(std::string name, float callbackTime,
                                                     void (UIEnchantResultPanel::*callback)()) {
  engine::Animator* animator = _enchantAnimator.Get();
  // Without an animator the time counts as 1.0: no clip moments fire, the callback is made after
  // one frame, and the panel still reaches its end state.
  float last = animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : 1.0f;
  co_await engine::NextFrame();
  bool called = false;
  while (true) {
    const float now = animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : 1.0f;
    // Moments fire before the callback when both fall in the same frame. For "Upgrade", a step
    // from 0.48 to 0.52 plays the sound at 0.5, and the first frame at or past 0.65 makes the
    // callback.
    FireClipEvents(name, last, now);
    last = now;
    if (callback && !called && now >= callbackTime) {
      called = true;
      (this->*callback)();
    }
    // Tested after the callback, so a callback set for 1.0 is still made on the last pass.
    if (now >= 1.0f) break;
    co_await engine::NextFrame();
  }
  watchRoutine_ = {};
}

void UIEnchantResultPanel::FireClipEvents(const std::string& name, float from, float to) {
  for (const ClipEvent& event : kClipEvents) {
    // A clip started at its end has played its moments already.
    if (event.clip == name && from < event.at && event.at <= to) (this->*event.call)();
  }
}

// -------------------------------------------------------------- sounds

void UIEnchantResultPanel::StartIntroSound() {
  PlatformFace* audio = PlatformFace::AudioManager();
  // A clip that is still held blocks a new one. StopIntroSound clears the pointer, after which the
  // sound can start again.
  if (!audio || _soundClip) return;
  engine::Vector3 at{0.0f, 0.0f, 0.0f};
  // The sound is placed at the camera, or at the origin if there is no main camera.
  if (engine::Camera* camera = engine::Camera::main()) at = camera->transform()->position();
  _soundClip = audio->Create3dEvent("event:/se2d/item/enchant7_progress_01", at);
}

void UIEnchantResultPanel::StopIntroSound() {
  if (!_soundClip) return;
  PlatformFace::Get().ReleaseSoundClip(_soundClip, true);
  _soundClip = nullptr;
}

void UIEnchantResultPanel::AnimationEventEnchantProcess1() {
  PlatformFace::PlayIfPresent("event:/se2d/item/enchant7_progress_02");
}

void UIEnchantResultPanel::AnimationEventEnchantProcess2() {
  PlatformFace::PlayIfPresent("event:/se2d/item/enchant7_progress_03");
}

void UIEnchantResultPanel::AnimationEventEnchantResult() {
  switch (_curState) {
    case EnchantState::Upgrade:
      PlatformFace::PlayIfPresent("event:/se2d/item/enchant7_success");
      return;
    case EnchantState::Downgrade:
      PlatformFace::PlayIfPresent("event:/se2d/item/enchant7_fail");
      return;
    case EnchantState::Fail:
      PlatformFace::PlayIfPresent("event:/se2d/item/enchant7_keep");
      return;
    case EnchantState::Break:
      PlatformFace::PlayIfPresent("event:/se2d/item/enchant7_destroy");
      // Releases the item message held back until now, at the moment the break is seen and heard.
      MirelHelper::PopDelayedItemMessage();
      return;
    default:
      return;
  }
}

// ------------------------------------------------------------- buttons

void UIEnchantResultPanel::OnClickScreenTouchButton() {
  StopIntroSound();
  EnchantProcess(_enchantResult);
}

void UIEnchantResultPanel::OnClickSkipButton() {
  StopIntroSound();
  EnchantProcess(EnchantState::Skip);
}

// ------------------------------------------------------------ the item

void UIEnchantResultPanel::ShowItemIcon(const KVNFCopyClass::InvenItem& item) {
  if (engine::SceneObject* icon = _enchantInvenItem.Get())
    ItemsFace::Get().SetInvenItemData(*icon, item, InvenItemIconPreset::ItemGrowthViewIcon, false, false);
}

void UIEnchantResultPanel::RefreshNextItem() {
  // Cleared first, so that a failed lookup can't leave the item of an earlier show marked as
  // present.
  hasNext_ = false;
  if (!ItemsFace::Get().HasItemQueryManager()) return;
  if (const std::shared_ptr<KVNF::InvenItem> next = ItemsFace::Get().GetItem(kCharInven, nextId_)) {
    // Copied into the panel's own item, so the values can still be read after the shared pointer
    // from the bag is let go.
    _nextInvenItem.CopyEx(*next);
    hasNext_ = true;
  }
}

void UIEnchantResultPanel::EffectItemEnchantEnd() {
  // The changed item may reach the bag after the answer: the end shows the
  // item as the bag holds it now.
  RefreshNextItem();
  if (_curState != EnchantState::Break && hasNext_) {
    ShowItemIcon(_nextInvenItem);
    if (_curMode == ModeState::OptionSuccession) {
      UpdateOptionSuccession("smithyUI_optionSuccession");
    } else {
      SetEnchantAbilityValues();
    }
  }
  // The skip button can bring the panel here a second time for one result. The earlier slide is
  // stopped so that two routines don't both set the holder's position.
  if (moveRoutine_.IsRunning()) StopRoutine(moveRoutine_);
  UiParts::Show(_skipButton, false);
  // SetSkipResultItemPosition has already placed the item in this case.
  if (_curMode == ModeState::Enchant && SettingsFace::Get().IsSkipEnchantCutscene()) return;
  StartAnimationMove(_itemMoveDuration, kItemMoveDelay);
}

engine::Vector3 UIEnchantResultPanel::ItemTargetPosition() const {
  engine::SceneObject* holder = _itemParentObject.Get();
  engine::SceneObject* target = _itemPositionTargetTransform.Get();
  if (!holder || !target) return {0.0f, 0.0f, 0.0f};
  // Turns the marker's world position into the holder's local space. Depth is then dropped, and if
  // either object is missing the result is the origin.
  engine::Vector3 at = holder->transform()->InverseTransformPoint(target->transform()->position());
  at.z = 0.0f;
  return at;
}

void UIEnchantResultPanel::StartAnimationMove(float duration, float delay) {
  moveRoutine_ = StartRoutine(MoveItem(duration, delay));
}

engine::Routine UIEnchantResultPanel::MoveItem(float duration, float delay) {
  engine::SceneObject* holder = _itemParentObject.Get();
  if (!holder) co_return;
  // Progress is measured over duration and delay together. With a duration of 0.5 and the delay of
  // 1.0 the span is 1.5 seconds, and 0.75 seconds in, the value given to the curve is 0.5.
  const float total = duration + delay;
  const engine::Vector3 start = holder->transform()->localPosition();
  const engine::Vector3 target = ItemTargetPosition();
  const engine::Vector3 offset{target.x - start.x, target.y - start.y, 0.0f};
  co_await engine::NextFrame();
  float elapsed = 0.0f;
  while (elapsed < total) {
    elapsed += engine::Time::deltaTime();
    // Leaves before a step at or past the end, so the curve is only asked for values below 1. With
    // a total of zero or less the loop isn't entered, and nothing is divided by it.
    if (elapsed >= total) break;
    const float k = _ItemCurve ? _ItemCurve(elapsed / total) : elapsed / total;
    holder->transform()->SetLocalPosition({offset.x * k, offset.y * k, offset.z * k});
    co_await engine::NextFrame();
  }
  // Sets the exact target, whatever value the curve had reached last.
  holder->transform()->SetLocalPosition(target);
  moveRoutine_ = {};
}

void UIEnchantResultPanel::SetSkipResultItemPosition() {
  if (engine::SceneObject* holder = _itemParentObject.Get()) holder->transform()->SetLocalPosition(ItemTargetPosition());
}

// -------------------------------------------------------------- values

void UIEnchantResultPanel::SetEnchantAbilityValues() {
  const KVNFCopyClass::InvenItem* after = NextItem();
  UiParts::SetText(_curLevelText, std::to_string(_curInvenItem.elv()));
  UiParts::SetText(_nextLevelText, std::to_string(after ? after->elv() : 0));
  for (auto& row : _enchantMainAbilityArray) UiParts::Show(row, false);
  for (auto& row : _enchantSubAbilityArray) UiParts::Show(row, false);
  UpdateMainAbilities(_curInvenItem, after);
  // Items of the sort "orb" show their skill in place of sub abilities, so exactly one of the two
  // groups is visible.
  const bool orb = enchantItemDataInfo && enchantItemDataInfo->sort.str() == "orb";
  UiParts::Show(_enchantSubAbilityObject, !orb);
  UiParts::Show(_enchantSkillsObject, orb);
  if (orb) {
    UpdateSkillEnchant(_curInvenItem, after);
  } else {
    UpdateSubAbilitiesEnchant(_curInvenItem, after);
  }
}

void UIEnchantResultPanel::UpdateMainAbilities(const KVNFCopyClass::InvenItem& before,
                                               const KVNFCopyClass::InvenItem* after) {
  Entries was = Of(before, {kMainAbility, kDefaultState});
  // The null at the front stands for the item level, which is not a property entry, and shifts the
  // stats down one row: with two stats, row 0 is the level and rows 1 and 2 are the stats. The
  // list of new values gets no such entry because FindStat would dereference it.
  was.insert(was.begin(), nullptr);
  const Entries now = after ? Of(*after, {kMainAbility, kDefaultState}) : Entries();
  for (std::size_t i = 0; i < _enchantMainAbilityArray.size(); ++i) {
    UIEnchantAbility* row = _enchantMainAbilityArray[i].Get();
    if (!row) continue;
    row->SetTexts("-", "-", "-");
    row->HideMarks();
    UiParts::Show(row->_objArrowIcon, false);
    // The old item's list decides which rows appear. A main stat found only on the changed item
    // gets no row, while one that is gone from it keeps its row with dashes.
    row->SetShown(i < was.size());
    if (i >= was.size()) continue;
    if (i == 0) {
      row->SetTexts(StringsFace::Text("equip_itemlv"), std::to_string(before.fp()),
                    std::to_string(after ? after->fp() : 0));
      continue;
    }
    const std::int32_t stat = was[i]->string_id();
    const KVNF::TextItem* match = FindStat(now, stat);
    if (!match) continue;
    const double a = was[i]->fvalue();
    const double b = match->fvalue();
    row->SetTexts(EnchantStatText::Name(stat), EnchantStatText::Value(stat, a), EnchantStatText::Value(stat, b));
    UiParts::Show(row->_objArrowIcon, true);
    // The mark carries the difference, always as a positive amount: 120 to 135 shows up by 15, and
    // 135 to 120 shows down by 15. Equal values get the arrow but neither mark.
    if (a < b) row->ShowUp(EnchantStatText::Value(stat, b - a));
    if (a > b) row->ShowDown(EnchantStatText::Value(stat, a - b));
  }
}

void UIEnchantResultPanel::UpdateSubAbilitiesEnchant(const KVNFCopyClass::InvenItem& before,
                                                     const KVNFCopyClass::InvenItem* after) {
  const Entries was = Of(before, {kSubAbility});
  const Entries now = after ? Of(*after, {kSubAbility}) : Entries();
  for (std::size_t i = 0; i < _enchantSubAbilityArray.size(); ++i) {
    UIEnchantAbility* row = _enchantSubAbilityArray[i].Get();
    if (!row) continue;
    row->SetTexts("-", "-", "-");
    // Here the changed item's list decides the rows, the reverse of the main abilities, so that
    // added options can appear. Without a changed item all sub rows are hidden.
    if (i >= now.size()) {
      row->SetShown(false);
      continue;
    }
    const std::int32_t stat = now[i]->string_id();
    const KVNF::TextItem* match = FindStat(was, stat);
    const double b = now[i]->fvalue();
    row->SetShown(true);
    row->SetTexts(EnchantStatText::Name(stat), match ? EnchantStatText::Value(stat, match->fvalue()) : "-",
                  EnchantStatText::Value(stat, b));
    row->HideMarks();
    UiParts::Show(row->_objArrowIcon, false);
    // A stat the old item lacked has a dash as its old value. It gets the new mark and the glow
    // and skips the comparison, as there is nothing to compare with.
    if (!match) {
      UiParts::Show(row->_objNewMark, true);
      UiParts::Show(row->_objEffectEnchantInfoAbilityGlow, true);
      continue;
    }
    const double a = match->fvalue();
    UiParts::Show(row->_objArrowIcon, true);
    if (a < b) row->ShowUp(EnchantStatText::Value(stat, b - a));
    if (a > b) row->ShowDown(EnchantStatText::Value(stat, a - b));
  }
}

void UIEnchantResultPanel::UpdateSkillEnchant(const KVNFCopyClass::InvenItem& before,
                                              const KVNFCopyClass::InvenItem* after) {
  const Entries was = Of(before, {kSkill});
  const Entries now = after ? Of(*after, {kSkill}) : Entries();
  // Only the first skill entry of each item is passed on; an empty list is passed as null.
  UIEnchantSkill::ShowPair(_enchantSkillsObject.Get(), _enchantSkillArray, was.empty() ? nullptr : was.front(),
                           now.empty() ? nullptr : now.front());
}

void UIEnchantResultPanel::UpdateOptionSuccession(const char* key) {
  // The enchant window's list, when it is still up, shows the option's new owner.
  EnchantContext::NotifyItemListChanged();
  SetTitle(key);
  const KVNFCopyClass::InvenItem* item = NextItem();
  UiParts::SetText(_curLevelText, std::to_string(item ? item->elv() : 0));
  for (auto& row : _enchantMainAbilityArray) UiParts::Show(row, false);
  for (auto& row : _enchantSubAbilityArray) UiParts::Show(row, false);
  Entries mains = item ? Of(*item, {kMainAbility, kDefaultState}) : Entries();
  // As in UpdateMainAbilities, the null holds the first row for the item level. It is added even
  // without an item, so that row then shows 0 and the other main rows are hidden.
  mains.insert(mains.begin(), nullptr);
  for (std::size_t i = 0; i < _optionMainAbilityArray.size(); ++i) {
    UISuccessionAbility* row = _optionMainAbilityArray[i].Get();
    if (!row) continue;
    row->SetTexts("-", "-");
    row->SetNew(false);
    row->SetShown(i < mains.size());
    if (i >= mains.size()) continue;
    if (i == 0) {
      row->SetTexts(StringsFace::Text("equip_itemlv"), std::to_string(item ? item->fp() : 0));
    } else {
      const std::int32_t stat = mains[i]->string_id();
      row->SetTexts(EnchantStatText::Name(stat), EnchantStatText::Value(stat, mains[i]->fvalue()));
    }
  }
  const Entries subs = item ? Of(*item, {kSubAbility}) : Entries();
  for (std::size_t i = 0; i < _optionSubAbilityArray.size(); ++i) {
    UISuccessionAbility* row = _optionSubAbilityArray[i].Get();
    if (!row) continue;
    row->SetTexts("-", "-");
    row->SetShown(i < subs.size());
    if (i >= subs.size()) {
      // Hidden rows lose their mark too, so it can't show up again when the row is next used.
      row->SetNew(false);
      continue;
    }
    const std::int32_t stat = subs[i]->string_id();
    row->SetTexts(EnchantStatText::Name(stat), EnchantStatText::Value(stat, subs[i]->fvalue()));
    // Marks the sub ability whose stat matches the source option stored by ShowOptionSuccession.
    // Only the stat is compared, not the value.
    row->SetNew(stat == _curSourceProp.string_id());
  }
}

// ----------------------------------------------------------- materials

void UIEnchantResultPanel::SetDisassembleInfo() {
  // Start and ShowEnchant can both call this for the same reply, so the list is emptied first to
  // keep materials from appearing twice.
  _disassembleItemList.clear();
  for (const KVNFCopyClass::ItemChange& change : _enchantResultInfo.item_update_list) {
    KVNF::InvenItem record;
    // Key and count are all that is taken over from the reply, so the icons and tooltips of the
    // materials work from these two alone.
    record.mutable_item()->set_key(change.record().key());
    record.mutable_item()->set_count(change.record().count());
    KVNFCopyClass::InvenItem item;
    item.CopyEx(record);
    _disassembleItemList.push_back(std::move(item));
  }
  if (listMade_) FillDisassembleList();
}

void UIEnchantResultPanel::FillDisassembleList() {
  // The scrolling list is made once and kept. Later calls only give it the new count, and the
  // cells read their data from _disassembleItemList by index.
  if (!uiDisassembleItemScrollView && _disassembleScrollView && _disassembleContentsObject) {
    const engine::Ref<UIEnchantResultPanel> self(this);
    uiDisassembleItemScrollView =
        RecyclingRows::Vertical<UIInvenItem>(_disassembleScrollView.Get(), _disassembleContentsObject->sceneObject(),
                                             [self](int index, UIInvenItem* cell) {
                                               if (self) self->OnUpdateDisassembleItem(index, cell);
                                             },
                                             {.clone = [](engine::Transform* parent) { return MaterialCell(parent); }});
  }
  if (uiDisassembleItemScrollView) uiDisassembleItemScrollView->MakeList(static_cast<int>(_disassembleItemList.size()));
}

void UIEnchantResultPanel::OnUpdateDisassembleItem(int index, UIInvenItem* cell) {
  // Guards against an index that no longer fits, since the materials can be replaced while cells
  // exist.
  if (!cell || index < 0 || index >= static_cast<int>(_disassembleItemList.size())) return;
  engine::SceneObject& object = *cell->sceneObject();
  ItemsFace& items = ItemsFace::Get();
  const KVNFCopyClass::InvenItem& material = _disassembleItemList[static_cast<std::size_t>(index)];
  items.SetInvenItemData(object, material, InvenItemIconPreset::InventoryNormal, false, false);
  const engine::Ref<UIEnchantResultPanel> self(this);
  // The click listener gets its own shared copy. It may run after _disassembleItemList has been
  // emptied or refilled, when a reference into the vector would dangle.
  auto item = std::make_shared<KVNFCopyClass::InvenItem>(material);
  // Cells are reused for other rows, so the listener is set on every update; otherwise a click
  // would open the tooltip of the material the cell showed before.
  items.SetInvenItemClickListener(object, [self, item](bool isOn) {
    if (!isOn) {
      TooltipsFace::Get().HideTwinTooltip();
      return false;
    }
    ItemIconTooltipRequest request;
    request.item = item;
    // Closing the tooltip turns every material off again.
    request.onClose = [self] {
      // The tooltip can outlast the panel, so the panel and its list are checked again at the time
      // it closes.
      UIEnchantResultPanel* panel = self.Get();
      if (!panel || !panel->uiDisassembleItemScrollView) return;
      for (UIInvenItem* shown : panel->uiDisassembleItemScrollView->GetPhysicsArray()) {
        if (shown) ItemsFace::Get().SetInvenItemToggle(*shown->sceneObject(), false);
      }
    };
    TooltipsFace::Get().ShowItemIconTwinTooltip(request);
    return false;
  });
}
