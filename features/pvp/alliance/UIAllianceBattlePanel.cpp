#include "features/pvp/alliance/UIAllianceBattlePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/alliance/AllianceRewardText.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "net/connector/records/guild.pb.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/ContestLook.h"
#include "util/CompositeFormat.h"

namespace {

using Matching = MirelAllianceBattleMatchingControl;

constexpr const char* kMapTitleKeys[] = {"alli_war_gamelist1", "alli_war_gamelist2", "alli_war_gamelist3"};

engine::RichTextLabel* RewardBlock(engine::Transform* body, const char* name, float x, const char* titleKey) {
  UiParts::Write(UiParts::RichLabel(body, "rewardTitle", {200, 28}, {x, -60}, 20), titleKey);
  return UiParts::RichLabel(body, name, {200, 120}, {x, -130}, 18);
}

}  // namespace

void UIAllianceBattlePanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1000, 620});
  auto* view = root.AddComponent<UIAllianceBattlePanel>();
  engine::Image* panel = UiParts::Panel(root.transform(), "root", {1000, 620}, {0, 0}, ContestLook::Panel(0.95f));
  view->root = panel->sceneObject();
  engine::Transform* body = panel->sceneObject()->transform();
  view->allianceTitleText = UiParts::RichLabel(body, "allianceTitleText", {300, 36}, {-320, 270}, 26);
  for (int i = 0; i < kMapCount; ++i) {
    engine::RichTextLabel* title = nullptr;
    const float y = 210.0f - 60.0f * static_cast<float>(i);
    view->mapButtons.emplace_back(UiParts::CaptionButton(body, "_clickBtn", {280, 50}, {-320, y}, ContestLook::kButton,
                                                         "_clickBtnLabel", ContestLook::kCaptionFont, &title));
    view->mapTitles.emplace_back(title);
    view->mapLockButtons.emplace_back(UiParts::CaptionButton(
        body, "_lockButton", {40, 40}, {-150, y}, ContestLook::kButton, "_lockButtonLabel", ContestLook::kCaptionFont));
  }
  view->playDescTitleText = UiParts::RichLabel(body, "playDescTitleText", {560, 30}, {160, 270}, 22);
  view->playDescText = UiParts::RichLabel(body, "playDescText", {560, 120}, {160, 190}, 18);
  view->playStatusText = UiParts::RichLabel(body, "playStatusText", {560, 100}, {160, 70}, 18);
  view->rewardItemTitleText = UiParts::RichLabel(body, "rewardItemTitleText", {560, 30}, {160, -20}, 22);
  view->winRewardText = RewardBlock(body, "winRewardText", -40, "alli_war_result_desc13");
  view->drawRewardText = RewardBlock(body, "drawRewardText", 160, "alli_war_result_desc14");
  view->loseRewardText = RewardBlock(body, "loseRewardText", 360, "alli_war_result_desc15");
  engine::RichTextLabel* caption = nullptr;
  view->playBtn = UiParts::CaptionButton(body, "playBtn", {300, 60}, {160, -250}, ContestLook::kButton, "playBtnLabel",
                                         ContestLook::kCaptionFont, &caption);
  view->playBtnTitleText = caption;
  root.SetActive(wasActive);
}

bool UIAllianceBattlePanel::IsPlayable() {
  MirelAllianceBattle& battle = MirelAllianceBattle::Instance();
  return battle.TimeInfo().IsBattleTime() && !battle.IsAllianceMap() &&
         TutorialsFace::Get().IsOpenContentsByName("allianceWar");
}

void UIAllianceBattlePanel::Start() {
  UiParts::Write(rewardItemTitleText.Get(), "alli_war_result_desc10");
  UiParts::Write(playDescTitleText.Get(), "alli_war_play_desc1");
  UiParts::Write(playDescText.Get(), "alli_war_play_desc");
  UiParts::Write(allianceTitleText.Get(), "alli_war_map_title");
  UiParts::Write(playBtnTitleText.Get(), "alli_war_enterance");
  engine::Ref<UIAllianceBattlePanel> self(this);
  if (engine::Button* play = playBtn.Get()) {
    play->onClick.Add([self] {
      PlatformFace::PlayIfPresent("event:/es2d/ui/UI_common_click");
      if (UIAllianceBattlePanel* panel = self.Get()) panel->OnClickPlayBtn();
    });
  }
  SetTimeStatusText(MirelAllianceBattle::Instance().TimeInfo().OpenTimeStr());
  _matching.Follow(
      [self](int status) {
        if (UIAllianceBattlePanel* panel = self.Get()) panel->RefreshMatching(status);
      },
      [self](int seconds) {
        if (UIAllianceBattlePanel* panel = self.Get()) panel->OnUpdateEnteringText(seconds);
      });
  for (const engine::Ref<engine::Button>& lock : mapLockButtons) {
    if (engine::Button* button = lock.Get())
      button->onClick.Add([] { HudFace::Get().OpenTopMessageByKey("party_board_msg_05"); });
  }
}

void UIAllianceBattlePanel::OnEnable() {
  if (engine::Button* play = playBtn.Get()) play->SetInteractable(IsPlayable());
  Show();
}

void UIAllianceBattlePanel::OnDestroy() { _matching.Stop(); }

void UIAllianceBattlePanel::Show() {
  UiParts::Show(root.Get(), true);
  MakeMapList();
  MirelAllianceBattle& battle = MirelAllianceBattle::Instance();
  if (const KVNF::sc_alliance_battle_info_res* info = battle.Info_Res()) {
    SetRewardItems(info->reward_list(), info->reward_list_draw(), info->reward_list_defeat());
    return;
  }
  engine::Ref<UIAllianceBattlePanel> self(this);
  battle.SendAllianceBattleInfoReq([self](const KVNF::sc_alliance_battle_info_res& reply) {
    if (UIAllianceBattlePanel* panel = self.Get())
      panel->SetRewardItems(reply.reward_list(), reply.reward_list_draw(), reply.reward_list_defeat());
  });
}

void UIAllianceBattlePanel::MakeMapList() {
  for (int i = 0; i < static_cast<int>(mapButtons.size()); ++i) {
    const auto index = static_cast<std::size_t>(i);
    const bool locked = i != 0;
    if (engine::Button* lock = mapLockButtons[index].Get()) UiParts::Show(lock->sceneObject(), locked);
    if (engine::Button* button = mapButtons[index].Get()) button->SetInteractable(!locked);
    const std::string title = i < kMapCount ? StringsFace::Text(kMapTitleKeys[i])
                                            : CompositeFormat::Format("Map {0}", {i + 1});
    UiParts::SetText(mapTitles[index].Get(), title);
  }
}

void UIAllianceBattlePanel::SetRewardItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& win,
                                           const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& draw,
                                           const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& lose) {
  UiParts::SetText(winRewardText.Get(), AllianceRewardText::Lines(win));
  UiParts::SetText(drawRewardText.Get(), AllianceRewardText::Lines(draw));
  UiParts::SetText(loseRewardText.Get(), AllianceRewardText::Lines(lose));
}

void UIAllianceBattlePanel::SetPlayBtnTitleText(const std::string& text) {
  UiParts::SetText(playBtnTitleText.Get(), text);
}

void UIAllianceBattlePanel::SetTimeStatusText(const std::string& text) { UiParts::SetText(playStatusText.Get(), text); }

void UIAllianceBattlePanel::OnClickPlayBtn() {
  Matching* matching = Matching::getDefault();
  if (matching->Status() < 0) matching->SendAllianceMatching();
  else matching->SendCancelAllianceMatching();
}

void UIAllianceBattlePanel::RefreshMatching(int status) {
  if (status == 1) return;
  UiParts::Write(playBtnTitleText.Get(), status == 0 ? "alli_war_matching_btn_cancel" : "alli_war_enterance");
}

void UIAllianceBattlePanel::OnUpdateEnteringText(int seconds) {
  UiParts::WriteFormat(playBtnTitleText.Get(), "alli_war_matching_entering", {seconds});
}
