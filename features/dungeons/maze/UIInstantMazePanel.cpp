/*
 * Switches one panel between a selection view and an information view. OnShow requests the dungeon
 * list, and the reply turns to Select; a picked card is stored and turns to Info; the top bar's
 * back event turns to Select again. These changes all pass through ShowView, which compares the
 * wanted type with CurShowType and does nothing if they match. Code that wants a view drawn again
 * therefore sets CurShowType to None first.
 */
#include "features/dungeons/maze/UIInstantMazePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "services/FaceSlot.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

void UIInstantMazePanel::BuildTemplate(engine::SceneObject& root) {
  // The root stays inactive while the panel is added and its references are filled, then gets back
  // the state it came with, so an inactive template is not switched on by being built.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIInstantMazePanel>();
  panel->_rootObject = UiParts::Rect(root.transform(), "root", {1280, 720}, {0, 0});
  engine::Transform* content =
      UiParts::Rect(panel->_rootObject->transform(), "content", {1280, 720}, {0, 0})->transform();
  panel->_uiDungeonSelect = UIDungeonSelect::Build(content);
  panel->_uiInstantMazeInfo = UIInstantMazeInfo::Build(content);
  panel->_uiDungeonSelect->sceneObject()->SetActive(false);
  panel->_uiInstantMazeInfo->sceneObject()->SetActive(false);
  panel->_subContentObject = UiParts::Rect(root.transform(), "subContent", {1280, 720}, {0, 0});
  panel->_tooltipAnchor = UiParts::Rect(panel->_rootObject->transform(), "tooltipAnchor", {10, 10}, {100, 0});
  root.SetActive(wasActive);
}

void UIInstantMazePanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& /*paramArray*/) {
  // The selection event is subscribed to once per panel; adding the handler on a later OnShow too
  // would handle each pick twice.
  if (!_isInit) {
    _isInit = true;
    CurShowType = ShowType::None;
    if (_uiDungeonSelect) _uiDungeonSelect->DungeonSelected.Add(this, &UIInstantMazePanel::OnClickDungeonSelect);
  }
  if (_tooltipAnchor && FaceSlot<TooltipsFace>::IsProvided()) {
    TooltipsFace::Get().SetTooltipPosition(_tooltipAnchor->transform()->position());
  }
  if (param) param->TitleStr = StringsFace::Text("quickm_infinite");
  // If the panel last showed Select, the reply's change to Select would otherwise be dropped by
  // ShowView as no change, and the new list would not be drawn.
  CurShowType = ShowType::None;
  MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get();
  if (!manager) return;
  engine::Ref<UIInstantMazePanel> self(this);
  manager->SendDungeonListReq(
      [self](const KVNF::sc_instance_dungeon_list_res& result) {
        // The notice is passed on even if the panel is gone when the reply arrives; only the view
        // change needs the panel.
        HudFace::Get().OnMazeDungeonListNotice(result);
        if (UIInstantMazePanel* panel = self.Get()) panel->SetDungeonShowType(ShowType::Select);
      },
      kMazeGroupPage, true);
}

void UIInstantMazePanel::SetDungeonShowType(ShowType type) { ShowView(type, true); }

void UIInstantMazePanel::ShowView(ShowType type, bool pushBackEntry) {
  if (type == CurShowType) return;
  CurShowType = type;
  // Each view is active for its own type only, so None switches both off and then leaves at the
  // Info check below.
  _uiDungeonSelect->sceneObject()->SetActive(type == ShowType::Select);
  _uiInstantMazeInfo->sceneObject()->SetActive(type == ShowType::Info);
  UIContentsTopbar* bar = UIContentsTopbar::GetDefault();
  if (type == ShowType::Select) {
    _uiDungeonSelect->Show(kMazeGroupPage);
    _uiInstantMazeInfo->Hide();
    if (bar) {
      bar->SetTitle(StringsFace::Text("quickm_infinite"));
      bar->ShowResourceBar_new(kBuilder, "");
    }
    return;
  }
  if (type != ShowType::Info) return;
  // Group 0 is passed when nothing has been picked or the pick has no row. The std::any holds an
  // int, and any_cast needs that exact type to read it back.
  const int group = CurSelectedDungeonInfo && CurSelectedDungeonInfo->row ? CurSelectedDungeonInfo->row->dungeonGroup : 0;
  _uiInstantMazeInfo->OnShow({std::any(group)});
  _uiDungeonSelect->Hide();
  // Only a real change to Info pushes a back entry. A refresh passes false, since a second entry
  // would make the player press back twice.
  if (bar && pushBackEntry) {
    engine::Ref<UIInstantMazePanel> self(this);
    UIContentsTopbar::PushOnlyHideEvent<UIInstantMazePanel>([self] {
      if (UIInstantMazePanel* panel = self.Get()) panel->OnClickTopBarBackBtn();
    });
    UIContentsTopbar::PushContents<UIInstantMazePanel>();
  }
}

void UIInstantMazePanel::OnClickDungeonSelect(const UIDungeonSelect::DungeonGroupPageInfo& dungeonInfo) {
  // Stored before the type changes, because ShowView reads the group from it.
  CurSelectedDungeonInfo = dungeonInfo;
  // The card's season counts as seen: its red dot goes out.
  if (dungeonInfo.row) HudFace::Get().SetMazeDungeonOpenSeen(dungeonInfo.row->dungeonType);
  SetDungeonShowType(ShowType::Info);
}

void UIInstantMazePanel::OnClickTopBarBackBtn() { SetDungeonShowType(ShowType::Select); }

void UIInstantMazePanel::Refresh() {
  if (CurShowType == ShowType::None) return;
  const ShowType previous = CurShowType;
  // Makes the same type count as a change. With Info showing, the type goes Info, None, Info, and
  // the information view gets its OnShow again. If it was None already, there is no view to redraw
  // and the check above returns.
  CurShowType = ShowType::None;
  ShowView(previous, false);
}

void UIInstantMazePanel::OnRefresh() {
  if (_rootObject && !_rootObject->activeSelf()) _rootObject->SetActive(true);
  Refresh();
}

void UIInstantMazePanel::SetRootActive(bool value) {
  if (_rootObject) _rootObject->SetActive(value);
}

void UIInstantMazePanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().ClearTooltipPosition();
  // Hiding an instance that is not the default one leaves the default in place.
  if (GetDefault() == this) ReleaseDefault();
}

