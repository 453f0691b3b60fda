#include "features/pvp/alliance/UIAllianceBattleResult.h"

#include <algorithm>

#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/alliance/AllianceBattleTypes.h"
#include "features/pvp/alliance/AllianceRewardText.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "features/pvp/alliance/PCControlAlliBattleControl.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/ContestLook.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

engine::SceneObject* Mark(engine::Transform* parent, const char* name, const char* key) {
  engine::RichTextLabel* label = UiParts::RichLabel(parent, name, {300, 60}, {0, 180}, 48);
  UiParts::Write(label, key);
  engine::SceneObject* mark = label->sceneObject();
  mark->SetActive(false);
  return mark;
}

void SetTitle(engine::RichTextLabel* label, const engine::Color& color, const std::string& text) {
  if (!label) return;
  label->SetColor(color);
  label->SetText(text);
}

}  // namespace

void UIAllianceBattleResult::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({900, 560});
  auto* view = root.AddComponent<UIAllianceBattleResult>();
  engine::Image* result = UiParts::Panel(root.transform(), "resultPanel", {900, 560}, {0, 0}, ContestLook::Panel(0.9f));
  view->resultPanel = result->sceneObject();
  engine::Transform* body = result->sceneObject()->transform();
  view->win = Mark(body, "win", "alli_war_result_desc13");
  view->draw = Mark(body, "draw", "alli_war_result_desc14");
  view->lose = Mark(body, "lose", "alli_war_result_desc15");
  view->titleText = UiParts::RichLabel(body, "titleText", {800, 40}, {0, 110}, 30);
  view->gatherItemInfoText = UiParts::RichLabel(body, "gatherItemInfoText", {800, 30}, {0, 40}, 22);
  view->rewardText = UiParts::RichLabel(body, "rewardText", {800, 200}, {0, -80}, 20);
  engine::Image* points = UiParts::Panel(root.transform(), "pointPanel", {900, 560}, {0, 0}, ContestLook::Panel(0.9f));
  view->pointPanel = points->sceneObject();
  engine::Transform* list = points->sceneObject()->transform();
  view->captionText = UiParts::RichLabel(list, "descTitleTexts", {860, 30}, {0, 240}, 18);
  view->userRankText = UiParts::RichLabel(list, "userRankScrollRect", {860, 380}, {0, 30}, 18);
  engine::RichTextLabel* caption = nullptr;
  view->outbutton = UiParts::CaptionButton(list, "outbutton", {240, 56}, {0, -220}, ContestLook::kButton,
                                           "outbuttonLabel", ContestLook::kCaptionFont, &caption);
  view->outBtnTitleText = caption;
  view->outRemainTimeText = UiParts::RichLabel(list, "outRemainTimeText", {400, 30}, {0, -170}, 20);
  points->sceneObject()->SetActive(false);
  root.SetActive(wasActive);
}

void UIAllianceBattleResult::Start() {
  std::string captions;
  for (int i = 2; i <= 9; ++i) {
    if (!captions.empty()) captions += " | ";
    captions += StringsFace::Text("alli_war_result_desc" + std::to_string(i));
  }
  UiParts::SetText(captionText.Get(), captions);
  UiParts::Write(gatherItemInfoText.Get(), "alli_war_result_desc10");
  UiParts::Write(outBtnTitleText.Get(), "alli_war_result_desc11");
  if (engine::Button* out = outbutton.Get()) {
    out->onClick.Add([] {
      PlatformFace::PlayIfPresent("event:/es2d/ui/UI_common_click");
      MirelAllianceBattle::Instance().SendAllianceBattbleActionReq(
          ALLIANCE_BATTLE_ACTION_TYPE::ALLIANCE_BATTLE_ACTION_TYPE_EXIT);
    });
  }
}

void UIAllianceBattleResult::OnDestroy() {
  if (!_remainTimerGuid.empty()) MirelTimerEvent::Stop(_remainTimerGuid, false);
}

void UIAllianceBattleResult::SetData(const KVNF::PCControlAllianceBattle& record,
                                     const PCControlAlliBattleControl& score) {
  UiParts::Show(win.Get(), false);
  UiParts::Show(lose.Get(), false);
  UiParts::Show(draw.Get(), false);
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
    if (IsWinnerBlue(outcome, score.myTeamType()))
      SetTitle(titleText.Get(), engine::Color(0, 0, 1, 1), UiParts::FormatKey("alli_war_result_desc0", {named}));
    else
      SetTitle(titleText.Get(), engine::Color(1, 0, 0, 1), UiParts::FormatKey("alli_war_result_desc1", {named}));
  }
  UiParts::SetText(rewardText.Get(), AllianceRewardText::Lines(record.result().reward_list()));
  _playerResultPackets.assign(record.result().player_list().begin(), record.result().player_list().end());
  std::sort(_playerResultPackets.begin(), _playerResultPackets.end(),
            [](const auto& x, const auto& y) { return x.total_point() > y.total_point(); });
  RefreshUserRankScrollView();
  _remainTimeParamStr = StringsFace::Text("alli_war_result_desc12");
  PlayRemainTimer(static_cast<float>(static_cast<double>(record.remained_time()) * 0.001));
}

bool UIAllianceBattleResult::IsWinnerBlue(int result, int myTeamType) {
  if (result == 1) return myTeamType == 0;
  if (result == 2) return myTeamType != 0;
  return true;
}

std::string UIAllianceBattleResult::UserLine(const KVNF::PCControlAllianceBattle_PlayerResult& player) {
  const bool red = MirelAllianceBattle::Instance().GetTeamColor(player.group_id()) == 2;
  return CompositeFormat::Format("<color={0}>\u25A0</color> {1} | {2} | {3} | {4} | {5} | {6} | {7}",
                                 {red ? "red" : "blue", UIRichText::Escape(player.name()), player.kill_count(),
                                  player.death_count(), player.ocupancy_count(), player.demage(), player.heal(),
                                  player.total_point()});
}

void UIAllianceBattleResult::RefreshUserRankScrollView() {
  std::string lines;
  for (const auto& player : _playerResultPackets) {
    if (!lines.empty()) lines += "\n";
    lines += UserLine(player);
  }
  UiParts::SetText(userRankText.Get(), lines);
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
  if (_remainTimerGuid.empty()) _remainTimerGuid = MirelUtil::GetGuidHashString();
  if (remainTime <= 0) return;
  engine::Ref<UIAllianceBattleResult> self(this);
  MirelTimerEvent::Play(this, _remainTimerGuid, 0.0f, remainTime,
                        MirelTimerEvent::UpdateEvent([self](float cur, float target) {
                          UIAllianceBattleResult* view = self.Get();
                          if (!view || !view->sceneObject()->activeInHierarchy()) return;
                          UiParts::SetText(
                              view->outRemainTimeText.Get(),
                              CompositeFormat::Format(view->_remainTimeParamStr, {static_cast<int>(target - cur) + 1}));
                        }),
                        nullptr);
}
