/*
 * Drives the join button and the map list for the panel that owns it. While subscribed, the
 * follower's status and seconds come back here and end as the button's label, while a click goes
 * straight to the matching control and changes no label itself. The callbacks hold a Ref to the
 * panel and reach this object through Context(), so a call after the panel is gone does nothing.
 */
#include "features/pvp/alliance/UIAllianceBattlePanelContext.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"
#include "features/pvp/alliance/UIAllianceBattleMapItem.h"
#include "features/pvp/alliance/UIAllianceBattlePanel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "util/CompositeFormat.h"

using Matching = MirelAllianceBattleMatchingControl;

// A larger kMapCount needs more keys here: entries left out would be empty strings, and
// UpdateMapItem would show them as blank titles.
UIAllianceBattlePanelContext::UIAllianceBattlePanelContext(UIAllianceBattlePanel& ui)
    : _ui(&ui),
      _mapTitles{StringsFace::Text("alli_war_gamelist1"), StringsFace::Text("alli_war_gamelist2"),
                 StringsFace::Text("alli_war_gamelist3")} {}

void UIAllianceBattlePanelContext::Subscribe() {
  engine::Ref<UIAllianceBattlePanel> ui = _ui;
  _matching.Follow(
      [ui](int status) {
        if (UIAllianceBattlePanel* panel = ui.Get()) panel->Context().RefreshMatching(status);
      },
      [ui](int seconds) {
        if (UIAllianceBattlePanel* panel = ui.Get()) panel->Context().OnUpdateEnteringText(seconds);
      });
}

void UIAllianceBattlePanelContext::Unsubscribe() { _matching.Stop(); }

void UIAllianceBattlePanelContext::OnClickPlayBtn() {
  Matching* matching = Matching::getDefault();
  // A negative status means not queued; 0 and above, entering included, sends a cancel.
  if (matching->Status() < 0) {
    matching->SendAllianceMatching();
  } else {
    matching->SendCancelAllianceMatching();
  }
}

void UIAllianceBattlePanelContext::OnUpdateEnteringText(int seconds) {
  if (UIAllianceBattlePanel* panel = _ui.Get()) {
    panel->SetPlayBtnTitleText(CompositeFormat::Format(StringsFace::Text("alli_war_matching_entering"), {seconds}));
  }
}

void UIAllianceBattlePanelContext::RefreshMatching(int status) {
  UIAllianceBattlePanel* panel = _ui.Get();
  // Status 1 must not write the label, or it would overwrite the seconds from
  // OnUpdateEnteringText.
  if (!panel || status == 1) return;
  panel->SetPlayBtnTitleText(StringsFace::Text(status == 0 ? "alli_war_matching_btn_cancel" : "alli_war_enterance"));
}

void UIAllianceBattlePanelContext::MakeMapList(UIAllianceBattlePanel& panel) {
  _ui = &panel;
  engine::Ref<UIAllianceBattlePanel> ui = _ui;
  UICommonLoopListView::Show(panel.MapListView(), kMapCount, [ui](engine::RecyclingListItem* item, int index) {
    if (UIAllianceBattlePanel* owner = ui.Get()) owner->Context().UpdateMapItem(item, index);
  });
}

void UIAllianceBattlePanelContext::UpdateMapItem(engine::RecyclingListItem* item, int index) {
  auto* map = item ? item->sceneObject()->GetComponent<UIAllianceBattleMapItem>() : nullptr;
  if (!map) return;
  map->ShowLock(index != 0);
  // Index 0 takes the first title; an index of 3 would read "Map 4".
  map->SetTitleText(index >= 0 && index < kMapCount ? _mapTitles[static_cast<std::size_t>(index)]
                                                    : CompositeFormat::Format("Map {0}", {index + 1}));
}
