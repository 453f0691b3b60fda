/*
 * Shows the tower reward grade, its experience gauge and the row of grade items, and animates the
 * gauge when the player's reward changes. SetRewardLevelInfo draws the actor's current gauge at
 * once on opening, while the listener registered in OnEnable passes later changes on with
 * animation. Both keep a copy of the gauge and end in SetLevelExp, which compares the grade with
 * the last one shown to choose between a plain fill and a level-up. The timer callbacks read their
 * start and end rates from the view, so one animation runs at a time under the view's key.
 */
#include "features/dungeons/ui/tower/UITowerInfoRewardLevel.h"

#include <algorithm>
#include <cmath>

#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/tower/UITowerInfoRewardLevelItem.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// Sets the active state and ignores a missing object.
void Shown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Eases out: t = 0 gives 0, t = 0.5 gives 0.875 and t = 1 gives 1, so most of the movement falls
// in the first half.
float CubicOut(float t) {
  const float x = t - 1.0f;
  return x * x * x + 1.0f;
}

}  // namespace

UITowerInfoRewardLevel::UITowerInfoRewardLevel() = default;
UITowerInfoRewardLevel::~UITowerInfoRewardLevel() = default;

UITowerInfoRewardLevel* UITowerInfoRewardLevel::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "uiviewRewardLevelInfo", {520, 300}, {60, 60});
  auto* view = object->AddComponent<UITowerInfoRewardLevel>();
  engine::Transform* t = object->transform();
  view->richTextLabelRewardTabTitle = UiParts::RichLabel(t, "richTextLabelRewardTabTitle", {500, 30}, {0, 130}, 20);
  view->imageCurrentRewardShadow =
      UiParts::Panel(t, "imageCurrentRewardShadow", {84, 84}, {-200, 50}, UITheme::kNavyPanel);
  view->imageCurrentRewardIcon = UiParts::Panel(t, "imageCurrentRewardIcon", {80, 80}, {-200, 52}, UITheme::kNavyPanel);
  view->sceneObjectExpEffUiDungeongaugeRingglow =
      UiParts::Rect(t, "sceneObjectExpEffUiDungeongaugeRingglow", {100, 100}, {-200, 52});
  view->sceneObjectExpEffUiDungeongaugeRingglowBoss =
      UiParts::Rect(t, "sceneObjectExpEffUiDungeongaugeRingglowBoss", {100, 100}, {-200, 52});
  view->richTextLabelCurrentLevel = UiParts::RichLabel(t, "richTextLabelCurrentLevel", {200, 26}, {0, 70}, 18);
  view->imageCurrentExp = UiParts::Panel(t, "imageCurrentExp", {300, 16}, {40, 40}, UITheme::kNavyPanel);
  // The fill amount, from 0 to 1, decides how much of the bar's width is drawn; it starts empty.
  view->imageCurrentExp->SetType(engine::Image::Type::Filled);
  view->imageCurrentExp->SetFillMethod(engine::Image::FillMethod::Horizontal);
  view->imageCurrentExp->SetFillAmount(0.0f);
  view->richTextLabelLevelExp = UiParts::RichLabel(t, "richTextLabelLevelExp", {300, 22}, {40, 16}, 14);
  engine::SceneObject* list = UiParts::Rect(t, "verticalLayoutGroupRewardList", {500, 120}, {0, -70});
  for (int g = 0; g < kGrades; ++g) {
    const std::string name = "uiviewRewardLevel" + std::to_string(g);
    // Items stand 100 apart: grade 0 at x = -200, grade 2 at x = 0.
    view->uiviewRewardLevel.emplace_back(UITowerInfoRewardLevelItem::Build(
        list->transform(), name.c_str(), -200.0f + 100.0f * static_cast<float>(g)));
  }
  engine::SceneObject* frame = UiParts::Rect(t, "rectFrameCanvas", {96, 116}, {0, 0});
  // One frame serves all the grades. It stays hidden until Restyle moves it onto the active item's
  // icon.
  frame->SetActive(false);
  view->rectFrameCanvas = frame->transform();
  return view;
}

// Grades count from zero but are shown from one, so grade 2 fills the pattern with 3. The top
// grade shows the maximum word instead of a number.
std::string UITowerInfoRewardLevel::LevelText(int grade) {
  const std::string pattern = StringsFace::Text("tower_bossgaugeLv");
  if (grade == kMaxGrade) return UiParts::Format(pattern, {StringsFace::Text("comn_max")});
  return UiParts::Format(pattern, {grade + 1});
}

void UITowerInfoRewardLevel::Awake() {
  if (isInit) return;
  isInit = true;
  ShowGlows(false, false);
  // Play and Stop find this view's animation by this key, so it is made before the first gauge
  // change.
  expGaugeAniHash = MirelUtil::GetGuidHashString();
  UiParts::Write(richTextLabelRewardTabTitle.Get(), "QuestUI_towermission_tab_title1");
  for (int g = 0; g < static_cast<int>(uiviewRewardLevel.size()); ++g) {
    UITowerInfoRewardLevelItem* item = uiviewRewardLevel[static_cast<std::size_t>(g)].Get();
    if (!item) continue;
    // SetLevelExp copies the large icon and its shadow from the item, so the items need their
    // sprites before a level is shown.
    item->SetIcon(MirelIconCache::GetChestSprite(g));
    item->SetLevel(LevelText(g));
  }
}

void UITowerInfoRewardLevel::OnEnable() {
  engine::Ref<UITowerInfoRewardLevel> self(this);
  // The flag that comes with a change is not used: a change heard here is always animated.
  towerRewardListen_ = ActorsFace::Get().ListenTowerReward([self](const KVNF::PCTtowerGauge* info, bool) {
    if (UITowerInfoRewardLevel* view = self.Get()) view->OnChangedTowerRewardInfo(info);
  });
}

void UITowerInfoRewardLevel::OnDisable() {
  if (FaceSlot<ActorsFace>::IsProvided()) ActorsFace::Get().StopListenTowerReward(towerRewardListen_);
  towerRewardListen_ = 0;
  // Ends a running gauge animation, so it does not go on moving a disabled view.
  MirelTimerEvent::Stop(expGaugeAniHash, false);
}

// Draws the present state without animation. With no control actor nothing changes; with an actor
// but no gauge, a copy kept from earlier is used, or grade 0 if there is none.
void UITowerInfoRewardLevel::SetRewardLevelInfo() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  if (const KVNF::PCTtowerGauge* info = actors.ControlActorTowerRewardInfo()) {
    // A copy is kept because Restyle reads the grade again later, when the actor's own record may
    // have changed.
    towerGaugeInfo = std::make_unique<KVNF::PCTtowerGauge>(*info);
  }
  const int grade = towerGaugeInfo ? towerGaugeInfo->reward_grade() : 0;
  if (grade < 1) {
    // A maximum of 1 gives the text "0 / 1" and an empty gauge.
    SetLevelExp(0, 0, 1, false);
  } else {
    SetLevelExp(grade, towerGaugeInfo->reward_gauge_exp(), towerGaugeInfo->reward_gauge_max(), false);
  }
}

void UITowerInfoRewardLevel::OnChangedTowerRewardInfo(const KVNF::PCTtowerGauge* info) {
  if (!info) return;
  // Stored before SetLevelExp, because Restyle takes the active grade from this copy and not from
  // the arguments.
  towerGaugeInfo = std::make_unique<KVNF::PCTtowerGauge>(*info);
  SetLevelExp(info->reward_grade(), info->reward_gauge_exp(), info->reward_gauge_max(), true);
}

// Brings the view to a grade and fill. Texts, icon and item states are touched only when the grade
// differs from the last one shown: going from 10 to 60 of 100 within grade 2 moves the gauge and
// leaves the text at "10 / 100".
void UITowerInfoRewardLevel::SetLevelExp(int grade, int exp, int maxExp, bool useEffect) {
  AniType type = AniType::Exp;
  if (grade != curLevel) {
    if (richTextLabelCurrentLevel) richTextLabelCurrentLevel->SetText(LevelText(grade));
    if (richTextLabelLevelExp) richTextLabelLevelExp->SetText(std::to_string(exp) + " / " + std::to_string(maxExp));
    // A grade without an item keeps the previous icon and item states, though its texts are still
    // written.
    if (grade >= 0 && grade < static_cast<int>(uiviewRewardLevel.size())) {
      if (UITowerInfoRewardLevelItem* item = uiviewRewardLevel[static_cast<std::size_t>(grade)].Get()) {
        if (imageCurrentRewardIcon) imageCurrentRewardIcon->SetSprite(item->GetIcon());
        if (imageCurrentRewardShadow) imageCurrentRewardShadow->SetSprite(item->GetIcon());
      }
      Restyle();
    }
    // Emptied before PlayGaugeAni reads the current fill as its start, so a new grade fills from 0
    // and not from the old grade's level.
    if (imageCurrentExp) imageCurrentExp->SetFillAmount(0.0f);
    type = AniType::LevelUp;
  }
  curLevel = grade;
  // A zero maximum shows an empty gauge.
  const float target = maxExp != 0 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 0.0f;
  if (useEffect) {
    PlayGaugeAni(type, target);
  } else if (imageCurrentExp) {
    // Experience above the maximum is cut to a full gauge: 120 of 100 gives 1.2 and is drawn as 1.
    imageCurrentExp->SetFillAmount(std::clamp(target, 0.0f, 1.0f));
  }
}

// Marks the item of the stored grade as active and the others as inactive, and moves the shared
// frame to the active one.
void UITowerInfoRewardLevel::Restyle() {
  const int active = towerGaugeInfo ? towerGaugeInfo->reward_grade() : 0;
  for (int k = 0; k < static_cast<int>(uiviewRewardLevel.size()); ++k) {
    UITowerInfoRewardLevelItem* item = uiviewRewardLevel[static_cast<std::size_t>(k)].Get();
    if (!item) continue;
    item->SetState(k == active);
    engine::Transform* frame = rectFrameCanvas.Get();
    engine::Transform* icon = item->GetIconTransform();
    // Only the active item gets the frame, and only if both frame and icon exist; otherwise the
    // frame stays where it is.
    if (k != active || !frame || !icon) continue;
    frame->sceneObject()->SetActive(true);
    frame->SetParent(icon, false);
    // Puts the frame at the origin of its new parent, whatever offset it had under the former one.
    frame->SetLocalPosition({0, 0, 0});
  }
}

void UITowerInfoRewardLevel::ShowGlows(bool normal, bool levelUp) {
  Shown(sceneObjectExpEffUiDungeongaugeRingglow.Get(), normal);
  Shown(sceneObjectExpEffUiDungeongaugeRingglowBoss.Get(), levelUp);
}

float UITowerInfoRewardLevel::GaugeFill() const { return imageCurrentExp ? imageCurrentExp->fillAmount() : 0.0f; }

// Starts the gauge animation towards target. A change during a running animation goes on from the
// fill reached so far, because the old one is stopped and the current fill is read before the new
// one plays.
void UITowerInfoRewardLevel::PlayGaugeAni(AniType type, float target) {
  MirelTimerEvent::Stop(expGaugeAniHash, false);
  expGaugeAniStartRate = GaugeFill();
  expGaugeAniEndRate = target;
  // Both glows go off first, so a glow that is still showing is switched off and on again for the
  // new change.
  ShowGlows(false, false);
  ShowGlows(type == AniType::Exp, type == AniType::LevelUp);
  engine::Ref<UITowerInfoRewardLevel> self(this);
  MirelTimerEvent::Play(
      this, expGaugeAniHash, 0.0f, kGaugeAniSeconds,
      MirelTimerEvent::UpdateEvent([self](float current, float total) {
        UITowerInfoRewardLevel* view = self.Get();
        if (!view) return;
        // A zero total counts as finished, which avoids a division by zero.
        const float e = CubicOut(total > 0.0f ? current / total : 1.0f);
        const float fill = view->expGaugeAniStartRate +
                           std::clamp(e, 0.0f, 1.0f) * (view->expGaugeAniEndRate - view->expGaugeAniStartRate);
        if (view->imageCurrentExp) view->imageCurrentExp->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        // The icon swells and shrinks back along the eased value: e = 0.25 gives scale 1.1, e =
        // 0.5 the peak of 1.2, e = 0.75 again 1.1 and e = 1 the normal size. As the easing is fast
        // at first, the peak comes after about a fifth of the time.
        const float grow = e <= 0.5f ? std::clamp(2.0f * e, 0.0f, 1.0f) : 1.0f - std::clamp(2.0f * e - 1.0f, 0.0f, 1.0f);
        const float s = 1.0f + 0.2f * grow;
        if (view->imageCurrentRewardIcon) view->imageCurrentRewardIcon->transform()->SetLocalScale({s, s, 1.0f});
      }),
      MirelTimerEvent::FinishEvent([self] {
        UITowerInfoRewardLevel* view = self.Get();
        if (!view) return;
        // Writes the end values outright, so the result does not depend on where the last update
        // fell.
        if (view->imageCurrentExp) view->imageCurrentExp->SetFillAmount(std::clamp(view->expGaugeAniEndRate, 0.0f, 1.0f));
        if (view->imageCurrentRewardIcon) view->imageCurrentRewardIcon->transform()->SetLocalScale({1, 1, 1});
        view->ShowGlows(false, false);
      }));
}
