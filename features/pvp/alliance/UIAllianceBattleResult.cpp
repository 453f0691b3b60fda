/*
 * Builds and fills the end screen, two pages of equal size laid over each other. BuildTemplate
 * makes the parts and stores them in the view's fields, Start writes the fixed texts, and SetData
 * takes the final record: it picks the mark and title, fills the rewards, sorts the players and
 * starts the countdown. The list's row callback and UserRow both index the sorted
 * _playerResultPackets, so a row number is a rank. ShowWinOrLose and ShowPointPanel only switch
 * pages and rely on SetData for their content.
 */
#include "features/pvp/alliance/UIAllianceBattleResult.h"

#include <algorithm>
#include <memory>

#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/pvp/alliance/AllianceBattleTypes.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "features/pvp/alliance/PCControlAlliBattleControl.h"
#include "features/pvp/alliance/UIAllianceBattleResultUserItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/itemicon/ItemIconCell.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// An outcome's mark with its title label.
engine::SceneObject* Mark(engine::Transform* parent, const char* name, const char* titleName,
                          engine::Ref<engine::RichTextLabel>& title) {
  // The three marks share this one place, so at most one of them may be shown at a time.
  engine::SceneObject* mark = UiParts::Rect(parent, name, {300, 60}, {0, 180});
  title = UiParts::RichLabel(mark->transform(), titleName, {300, 60}, {0, 0}, 48);
  mark->SetActive(false);
  return mark;
}

constexpr float kRewardCell = 96.0f;

void SetTitle(engine::RichTextLabel* label, const engine::Color& color, const std::string& text) {
  if (!label) return;
  label->SetColor(color);
  label->SetText(text);
}

}  // namespace

void UIAllianceBattleResult::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root is off while the component is added and its fields are filled, so the view is never
  // active half built; the last line restores the earlier state.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({900, 560});
  auto* view = root.AddComponent<UIAllianceBattleResult>();
  engine::Image* result = UiParts::Panel(root.transform(), "resultPanel", {900, 560}, {0, 0}, UITheme::VioletPanel(0.9f));
  view->resultPanel = result->sceneObject();
  engine::Transform* body = result->sceneObject()->transform();
  view->win = Mark(body, "win", "winTitleText", view->winTitleText);
  view->draw = Mark(body, "draw", "drawTitleText", view->drawTitleText);
  view->lose = Mark(body, "lose", "loseTitleText", view->loseTitleText);
  view->titleText = UiParts::RichLabel(body, "titleText", {800, 40}, {0, 110}, 30);
  view->gatherItemInfoText = UiParts::RichLabel(body, "gatherItemInfoText", {800, 30}, {0, 40}, 22);
  for (int i = 0; i < kRewardSlots; ++i) {
    // Centres the row of cells on x = 0 with a step of 96 + 12 = 108: slot 0 stands at -2.5 * 108
    // = -270 and slot 5 at 270.
    const float x = (static_cast<float>(i) - (kRewardSlots - 1) * 0.5f) * (kRewardCell + 12);
    engine::SceneObject* cell = UiParts::Rect(body, "uiInvenItem" + std::to_string(i), {kRewardCell, kRewardCell}, {x, -60});
    cell->SetActive(false);
    view->uiInvenItems[static_cast<std::size_t>(i)] = cell;
  }
  engine::Image* points = UiParts::Panel(root.transform(), "pointPanel", {900, 560}, {0, 0}, UITheme::VioletPanel(0.9f));
  view->pointPanel = points->sceneObject();
  engine::Transform* list = points->sceneObject()->transform();
  // The captions stand over the row's columns: name, then the six figures.
  const float captionX[kCaptions] = {-420, -270, -120, -20, 80, 180, 280, 380};
  for (int i = 0; i < kCaptions; ++i) {
    view->descTitleTexts[static_cast<std::size_t>(i)] =
        UiParts::RichLabel(list, "descTitleText" + std::to_string(i), {100, 30}, {captionX[i], 240}, 16);
  }
  engine::SceneObject* rows = UiParts::Rect(list, "userRankScrollRect", {860, 360}, {0, 40});
  view->_uiUserRankScrollView = UICommonLoopListView::Make(*rows, UIAllianceBattleResultUserItem::kTemplateName,
                                                    [](engine::Transform* parent) {
                                                      return UIAllianceBattleResultUserItem::Build(parent);
                                                    });
  engine::RichTextLabel* caption = nullptr;
  view->outbutton = UiParts::CaptionButton(list, "outbutton", {240, 56}, {0, -220}, UITheme::kWineButton,
                                           "outbuttonLabel", UITheme::kFontBody, &caption);
  view->outBtnTitleText = caption;
  view->outRemainTimeText = UiParts::RichLabel(list, "outRemainTimeText", {400, 30}, {0, -170}, 20);
  points->sceneObject()->SetActive(false);
  root.SetActive(wasActive);
}

void UIAllianceBattleResult::Start() {
  // The caption keys begin at 2, so caption 0 reads alli_war_result_desc2 and caption 7 reads
  // alli_war_result_desc9.
  for (int i = 0; i < kCaptions; ++i)
    UiParts::Write(descTitleTexts[static_cast<std::size_t>(i)].Get(), "alli_war_result_desc" + std::to_string(i + 2));
  UiParts::Write(winTitleText.Get(), "alli_war_result_desc13");
  UiParts::Write(drawTitleText.Get(), "alli_war_result_desc14");
  UiParts::Write(loseTitleText.Get(), "alli_war_result_desc15");
  UiParts::Write(gatherItemInfoText.Get(), "alli_war_result_desc10");
  UiParts::Write(outBtnTitleText.Get(), "alli_war_result_desc11");
  if (engine::Button* out = outbutton.Get()) {
    // The listener captures nothing, so it does not depend on the view's lifetime. It only sends
    // the exit request and closes nothing here.
    EngineEventExtensions::AddListener(out, [] {
      MirelAllianceBattle::Instance().SendAllianceBattbleActionReq(
          ALLIANCE_BATTLE_ACTION_TYPE::ALLIANCE_BATTLE_ACTION_TYPE_EXIT);
    }, UISoundType::ButtonClick);
  }
}

void UIAllianceBattleResult::OnDestroy() {
  if (!_remainTimerGuid.empty()) MirelTimerEvent::Stop(_remainTimerGuid, false);
}

void UIAllianceBattleResult::SetData(const KVNF::PCControlAllianceBattle& record,
                                     const PCControlAlliBattleControl& score) {
  // All three marks go off first, so a second call cannot leave the old outcome beside the new
  // one.
  UiParts::Show(win.Get(), false);
  UiParts::Show(lose.Get(), false);
  UiParts::Show(draw.Get(), false);
  // Without a control actor the call ends here with no mark shown, and the title, rewards, players
  // and timer stay as they were.
  if (!MirelControlActor::Get()) return;
  const int outcome = record.result().result();
  std::string named;
  if (outcome == 1) {
    UiParts::Show(win.Get(), true);
    named = score.myTeam_group_str();
  } else if (outcome == 2) {
    UiParts::Show(lose.Get(), true);
    named = score.enemy_group_str();
  }
  if (outcome == 3) {
    UiParts::Show(draw.Get(), true);
    SetTitle(titleText.Get(), engine::Color::White(), StringsFace::Text("alli_war_result_desc14"));
  } else {
    // The colour follows the winner's side, not whether the player won: with outcome 2 and
    // myTeamType 0 the enemy won, IsWinnerBlue gives false, and the enemy's name goes into the red
    // title.
    if (IsWinnerBlue(outcome, score.myTeamType()))
      SetTitle(titleText.Get(), engine::Color(0, 0, 1, 1), UiParts::FormatKey("alli_war_result_desc0", {named}));
    else
      SetTitle(titleText.Get(), engine::Color(1, 0, 0, 1), UiParts::FormatKey("alli_war_result_desc1", {named}));
  }
  SetRewards(record.result());
  _playerResultPackets.assign(record.result().player_list().begin(), record.result().player_list().end());
  // Sorted before the refresh because the rows are read from this vector by index. std::sort is
  // not stable, so players with equal points may come in either order.
  std::sort(_playerResultPackets.begin(), _playerResultPackets.end(), CompareByTotalPoint);
  RefreshUserRankScrollView();
  // Set before the timer starts, since its ticks format this string.
  _remainTimeParamStr = StringsFace::Text("alli_war_result_desc12");
  // The record counts in thousandths of a second: 15500 becomes 15.5.
  PlayRemainTimer(static_cast<float>(static_cast<double>(record.remained_time()) * 0.001));
}

bool UIAllianceBattleResult::IsWinnerBlue(int result, int myTeamType) {
  // Team type 0 is the blue side, so a win for the player is blue at 0 and a win for the enemy is
  // blue otherwise.
  if (result == 1) return myTeamType == 0;
  if (result == 2) return myTeamType != 0;
  return true;
}

bool UIAllianceBattleResult::CompareByTotalPoint(const KVNF::PCControlAllianceBattle_PlayerResult& x,
                                                 const KVNF::PCControlAllianceBattle_PlayerResult& y) {
  // Must stay a strict comparison: std::sort needs false for equal elements, and >= would break
  // its ordering rule.
  return x.total_point() > y.total_point();
}

// Each reward in its cell, in order; cells past the list keep their state.
void UIAllianceBattleResult::SetRewards(const KVNF::PCControlAllianceBattle_Result& result) {
  // A list of eight rewards fills the six cells and drops the last two, while a list of two
  // touches only the first two cells.
  const int count = std::min(result.reward_list_size(), kRewardSlots);
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* cell = uiInvenItems[static_cast<std::size_t>(i)].Get();
    if (!cell) continue;
    cell->SetActive(true);
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(result.reward_list(i));
    ItemIconCell(*cell).Show(std::move(copy));
  }
}

void UIAllianceBattleResult::RefreshUserRankScrollView() {
  UICommonLoopListView* list = _uiUserRankScrollView.Get();
  if (engine::ScrollRect* scroll = list ? list->_scrollRect.Get() : nullptr) {
    // Resets the position and stops leftover movement, so a list scrolled earlier does not keep
    // moving under the new rows.
    scroll->SetNormalizedPosition({0, 1});
    scroll->StopMovement();
  }
  engine::Ref<UIAllianceBattleResult> self(this);
  UICommonLoopListView::Show(list, static_cast<int>(_playerResultPackets.size()),
                      [self](engine::RecyclingListItem* row, int index) {
                        UIAllianceBattleResult* view = self.Get();
                        auto* item = row ? row->sceneObject()->GetComponent<UIAllianceBattleResultUserItem>() : nullptr;
                        // The callback may come after the view is gone or for an index past a
                        // shorter new list, so both are checked before the vector is read.
                        if (!view || !item || index < 0 || index >= static_cast<int>(view->_playerResultPackets.size()))
                          return;
                        item->SetData(view->_playerResultPackets[static_cast<std::size_t>(index)]);
                      });
}

UIAllianceBattleResultUserItem* UIAllianceBattleResult::UserRow(int index) const {
  const UICommonLoopListView* list = _uiUserRankScrollView.Get();
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  engine::RecyclingListItem* row =
      view && index >= 0 && index < static_cast<int>(_playerResultPackets.size()) ? view->GetShownItemByItemIndex(index)
                                                                                : nullptr;
  return row ? row->sceneObject()->GetComponent<UIAllianceBattleResultUserItem>() : nullptr;
}

void UIAllianceBattleResult::ShowWinOrLose() {
  UiParts::Show(resultPanel.Get(), true);
  UiParts::Show(pointPanel.Get(), false);
}

void UIAllianceBattleResult::ShowPointPanel() {
  UiParts::Show(resultPanel.Get(), false);
  UiParts::Show(pointPanel.Get(), true);
}

void UIAllianceBattleResult::PlayRemainTimer(float remainTime) {
  UiParts::Show(outRemainTimeText.Get() ? outRemainTimeText->sceneObject() : nullptr, true);
  // One id is kept for the view's life, so OnDestroy can stop the timer by it.
  if (_remainTimerGuid.empty()) _remainTimerGuid = MirelUtil::GetGuidHashString();
  if (remainTime <= 0) return;
  engine::Ref<UIAllianceBattleResult> self(this);
  MirelTimerEvent::Play(this, _remainTimerGuid, 0.0f, remainTime,
                        MirelTimerEvent::UpdateEvent([self](float cur, float target) {
                          UIAllianceBattleResult* view = self.Get();
                          // Ticks are skipped while the view itself is inactive; a hidden
                          // statistics page does not stop them.
                          if (!view || !view->sceneObject()->activeInHierarchy()) return;
                          // Whole seconds plus one: 9.4 left shows 10 and 0.3 left shows 1.
                          UiParts::SetText(
                              view->outRemainTimeText.Get(),
                              CompositeFormat::Format(view->_remainTimeParamStr, {static_cast<int>(target - cur) + 1}));
                        }),
                        nullptr);
}
