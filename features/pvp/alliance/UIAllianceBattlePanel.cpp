/*
 * Builds the alliance battle panel and fills it from the battle's state: the maps, the opening
 * times, the play button and the rewards for a win, a draw and a defeat. Enabling the panel
 * refreshes the button, the list and the rewards, while the fixed texts, the click and the
 * context's subscription are set once in Start. Rewards come from the info reply already held, or
 * from a request when there is none. Play clicks and the map list are passed on to the context.
 */
#include "features/pvp/alliance/UIAllianceBattlePanel.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "features/pvp/alliance/UIAllianceBattleMapItem.h"
#include "net/connector/records/guild.pb.h"
#include "services/PlatformFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/controls/UIScrollViewInvenItem.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {

// An outcome's rewards: its title over a strip of item icons.
UIScrollViewInvenItem* RewardStrip(engine::Transform* body, const char* name, float y) {
  engine::SceneObject* block = UiParts::Rect(body, name, {560, 120}, {160, y});
  UIScrollViewInvenItem* strip = UIScrollViewInvenItem::Build(*block);
  // Refits the strip's own parts to the block, which is 120 high. With centred rects the title
  // covers 36 to 60, up to the block's top edge, and the icons cover -57 to 33, which leaves 3
  // between them.
  if (engine::RectTransform* title = engine::RectTransform::Of(strip->_titleText->sceneObject())) {
    title->SetSizeDelta({560, 24});
    title->SetAnchoredPosition({0, 48});
  }
  if (engine::RectTransform* area = engine::RectTransform::Of(strip->_rewardScrollRect->sceneObject())) {
    area->SetSizeDelta({560, 90});
    area->SetAnchoredPosition({0, -12});
  }
  return strip;
}

}  // namespace

void UIAllianceBattlePanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The panel must not be enabled before it is wired: OnEnable reads the play button and fills the
  // list and the strips.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1000, 620});
  auto* view = root.AddComponent<UIAllianceBattlePanel>();
  engine::Image* panel = UiParts::Panel(root.transform(), "root", {1000, 620}, {0, 0}, UITheme::VioletPanel(0.95f));
  view->root = panel->sceneObject();
  engine::Transform* body = panel->sceneObject()->transform();
  view->allianceTitleText = UiParts::RichLabel(body, "allianceTitleText", {300, 36}, {-320, 270}, 26);
  engine::SceneObject* maps = UiParts::Rect(body, "_mapListView", {280, 200}, {-320, 140});
  // The list gets the entry's template name together with the function that builds it. Build names
  // its object by the same constant, so the two agree.
  view->_mapListView = UICommonLoopListView::Make(*maps, UIAllianceBattleMapItem::kTemplateName,
                                           [](engine::Transform* parent) { return UIAllianceBattleMapItem::Build(parent); });
  view->playDescTitleText = UiParts::RichLabel(body, "playDescTitleText", {560, 30}, {160, 270}, 22);
  view->playDescText = UiParts::RichLabel(body, "playDescText", {560, 120}, {160, 190}, 18);
  view->playStatusText = UiParts::RichLabel(body, "playStatusText", {560, 100}, {160, 70}, 18);
  view->rewardItemTitleText = UiParts::RichLabel(body, "rewardItemTitleText", {560, 30}, {160, 10}, 22);
  view->winScrollViewInvenItem = RewardStrip(body, "winScrollViewInvenItem", -50);
  view->drawScrollViewInvenItem = RewardStrip(body, "drawScrollViewInvenItem", -140);
  view->loseScrollViewInvenItem = RewardStrip(body, "loseScrollViewInvenItem", -230);
  // An empty rect that serves only as a position; PlaceTooltips reads it for the item tooltips.
  view->_tooltipPos = UiParts::Rect(body, "_tooltipPos", {10, 10}, {-320, -120})->transform();
  // CaptionButton hands back its caption here, so the button's text can be changed later.
  engine::RichTextLabel* caption = nullptr;
  view->playBtn = UiParts::CaptionButton(body, "playBtn", {300, 60}, {-320, -250}, UITheme::kWineButton, "playBtnLabel",
                                         UITheme::kFontBody, &caption);
  view->playBtnTitleText = caption;
  root.SetActive(wasActive);
}

// All three must hold: the battle time is on, the player is not already on the alliance map, and
// the content is open to them. During battle time but on the map, for example, the answer is
// false.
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
  // The click goes through a Ref, so it does nothing once the panel is gone.
  engine::Ref<UIAllianceBattlePanel> self(this);
  EngineEventExtensions::AddListener(playBtn.Get(), [self] {
    if (UIAllianceBattlePanel* panel = self.Get()) panel->Context().OnClickPlayBtn();
  }, UISoundType::ButtonClick);
  SetTimeStatusText(MirelAllianceBattle::Instance().TimeInfo().OpenTimeStr());
  _context->Subscribe();
  // Run as a routine because the anchor's place is only right after the layout of this frame.
  StartRoutine(PlaceTooltips());
}

// The rewards' item tooltips open at the anchor once the layout has run.
engine::Routine UIAllianceBattlePanel::PlaceTooltips() {
  co_await engine::EndOfFrame();
  if (engine::Transform* anchor = _tooltipPos.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

void UIAllianceBattlePanel::OnEnable() {
  // Worked out afresh at each enable, so a panel shown again after the battle time has started or
  // ended gets the right state.
  if (engine::Button* play = playBtn.Get()) play->SetInteractable(IsPlayable());
  Show();
}

void UIAllianceBattlePanel::OnDisable() {
  // The tooltip position is shared through TooltipsFace. Left set, it would keep this panel's
  // anchor for tooltips opened elsewhere.
  TooltipsFace::Get().ClearTooltipPosition();
  TooltipsFace::Get().HideAllTooltip();
}

// Pairs with the Subscribe in Start, so the context does not go on following for a panel that is
// gone.
void UIAllianceBattlePanel::OnDestroy() { _context->Unsubscribe(); }

void UIAllianceBattlePanel::Show() {
  UiParts::Show(root.Get(), true);
  // The map list is made again at each Show, whether or not the reward info is there yet.
  _context->MakeMapList(*this);
  MirelAllianceBattle& battle = MirelAllianceBattle::Instance();
  // With a reply at hand the strips are filled at once, and the return below saves a request.
  if (const KVNF::sc_alliance_battle_info_res* info = battle.Info_Res()) {
    SetRewardItems(info->reward_list(), info->reward_list_draw(), info->reward_list_defeat());
    return;
  }
  engine::Ref<UIAllianceBattlePanel> self(this);
  // The reply can come after the panel has closed, so the callback holds a Ref and drops the
  // rewards if the panel is gone. Until it comes the strips are left as they are.
  battle.SendAllianceBattleInfoReq([self](const KVNF::sc_alliance_battle_info_res& reply) {
    if (UIAllianceBattlePanel* panel = self.Get())
      panel->SetRewardItems(reply.reward_list(), reply.reward_list_draw(), reply.reward_list_defeat());
  });
}

UIAllianceBattleMapItem* UIAllianceBattlePanel::MapItem(int index) const {
  const UICommonLoopListView* list = _mapListView.Get();
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  // Indexes from 0 to kMapCount - 1 are looked up; -1 or kMapCount itself gives null. The list
  // view is tested first, as the list may not be there.
  engine::RecyclingListItem* item = view && index >= 0 && index < kMapCount ? view->GetShownItemByItemIndex(index)
                                                                            : nullptr;
  // Null is an ordinary answer here, so callers have to check it.
  return item ? item->sceneObject()->GetComponent<UIAllianceBattleMapItem>() : nullptr;
}

void UIAllianceBattlePanel::SetRewardItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& win,
                                           const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& draw,
                                           const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& lose) {
  // This array and the lists below run in parallel: index 1 is the draw strip, its title and the
  // draw list. A change of order in one needs the same change in the other.
  const std::pair<UIScrollViewInvenItem*, const char*> strips[] = {
      {winScrollViewInvenItem.Get(), "alli_war_result_desc13"},
      {drawScrollViewInvenItem.Get(), "alli_war_result_desc14"},
      {loseScrollViewInvenItem.Get(), "alli_war_result_desc15"}};
  const google::protobuf::RepeatedPtrField<KVNF::InvenItem>* lists[] = {&win, &draw, &lose};
  for (std::size_t i = 0; i < std::size(strips); ++i) {
    UIScrollViewInvenItem* strip = strips[i].first;
    // A strip that is not there is passed over, and the others are still filled.
    if (!strip) continue;
    strip->SetTitleByKey(strips[i].second);
    // The items are copied out of the message into a vector of their own, so the strip is not
    // given references into the reply.
    strip->SetInvenItems(std::vector<KVNF::InvenItem>(lists[i]->begin(), lists[i]->end()));
  }
}

// Writes over the caption that Start put on the play button, so a text set before Start is lost.
void UIAllianceBattlePanel::SetPlayBtnTitleText(const std::string& text) {
  UiParts::SetText(playBtnTitleText.Get(), text);
}

// Start fills this label with the opening times; a later call replaces them.
void UIAllianceBattlePanel::SetTimeStatusText(const std::string& text) { UiParts::SetText(playStatusText.Get(), text); }

void UIAllianceBattlePanel::OnAttached(UI::Common::TopBar::UITopBar* child) {
  _topBar = child;
  // A null child has already cleared _topBar above, so there is nothing more to set up.
  if (!child) return;
  // The bar gets this panel's id before it is told to refresh, and the title is set after the
  // refresh.
  child->PushParentId(Id());
  child->RefreshByParentId("");
  child->SetTitleByKey(kTitleKey);
}
