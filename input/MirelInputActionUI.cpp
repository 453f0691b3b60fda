// The keys of the "UI" map (the HUD menus and the content hot keys, the
// inventory, the world map and the chat) and of the "Escape" map (the back
// key), and the equip key of the item tooltips. Each presses what a tap on
// the HUD or the panel would, through the face of the subsystem that owns
// it, so a missing panel or feature makes the key do nothing.
#include "input/MirelInputAction.h"

#include "engine/ui/EventSystem.h"
#include "input/camera/MirelCameraManager.h"
#include "net/session/MirelPacketPCControl.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/MiniGamesFace.h"
#include "services/PrivateLandFace.h"
#include "services/PvpFace.h"
#include "services/ServantsFace.h"
#include "services/TooltipsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelBackEventManager.h"
#include "ui/framework/UIPopupManager.h"
#include "util/MirelUtil.h"

namespace {

// A content hot key: its action, the content type that must be open
// (MirelContentMapChecker.ContentsType), the panel it opens under the
// contents top bar and, for a content that opens through the content-open
// shortcut instead, that shortcut's open type.
struct ContentHotKey {
  const char* action;
  int contentType;
  const char* panel;
  const char* contentOpenType = nullptr;
};

constexpr ContentHotKey kContentHotKeys[] = {
    {"Skill", MirelInputAction::kContentsNone, "UISkillSettingPanel"},
    {"PvP", 1, "UIPvPPanel", "pvp"},
    {"Mission", 121, "UIMissionPanel"},
    {"Constellation", 7, "UIConstellationPanel"},
    {"InstantDungeon", 130, "UIInstantDungeon"},
    {"Stamp", 15, "UIStampPanel"},
    {"PictorialBook", 61, "UIPictorialBookPanel"},
    {"Friend", 71, "UIFriendListPanel"},
    {"Guild", 67, "UIGuildManagementPanel"},
    {"Housing", 60, "UI.PrivateLand.UIPrivateLandInformation"},
    {"Quest", MirelInputAction::kContentsNone, "UIQuestInfoPanel"},
    {"Ranking", 129, "UIRankingPanel"},
    {"PrivateShop", 11, "UIPrivateShop"},
    {"CashShop", 72, "UICashShopPanel"},
    {"PostBox", 70, "UIPostBoxPanel"},
};
constexpr int kContentsGuardian = 66;
constexpr int kContentsWorldmap = 17;
constexpr const char* kWorldmapPanel = "UIWorldmapPanel";

void ClearSelectedObject() {
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedObject(nullptr);
}

bool IsLayerInView(Core::UI::Layer layer) {
  Core::UI::LayerCanvas* canvas = Core::UI::Manager::GetLayer(layer);
  return canvas && canvas->IsView();
}

}  // namespace

void MirelInputAction::OnContentKey(const Context& context, std::string_view action) {
  if (!context.performed()) return;
  for (const ContentHotKey& key : kContentHotKeys) {
    if (action != key.action) continue;
    Dispatch(Regist{key.contentType, [this, key] { OnUIActionContents(key.panel, key.contentOpenType); }, nullptr});
    return;
  }
}

void MirelInputAction::OnSkill(const Context& c) { OnContentKey(c, "Skill"); }
void MirelInputAction::OnPvP(const Context& c) { OnContentKey(c, "PvP"); }
void MirelInputAction::OnMission(const Context& c) { OnContentKey(c, "Mission"); }
void MirelInputAction::OnConstellation(const Context& c) { OnContentKey(c, "Constellation"); }
void MirelInputAction::OnInstantDungeon(const Context& c) { OnContentKey(c, "InstantDungeon"); }
void MirelInputAction::OnStamp(const Context& c) { OnContentKey(c, "Stamp"); }
void MirelInputAction::OnPictorialBook(const Context& c) { OnContentKey(c, "PictorialBook"); }
void MirelInputAction::OnFriend(const Context& c) { OnContentKey(c, "Friend"); }
void MirelInputAction::OnGuild(const Context& c) { OnContentKey(c, "Guild"); }
void MirelInputAction::OnHousing(const Context& c) { OnContentKey(c, "Housing"); }
void MirelInputAction::OnQuest(const Context& c) { OnContentKey(c, "Quest"); }
void MirelInputAction::OnRanking(const Context& c) { OnContentKey(c, "Ranking"); }
void MirelInputAction::OnPrivateShop(const Context& c) { OnContentKey(c, "PrivateShop"); }
void MirelInputAction::OnCashShop(const Context& c) { OnContentKey(c, "CashShop"); }
void MirelInputAction::OnPostBox(const Context& c) { OnContentKey(c, "PostBox"); }

void MirelInputAction::OnQuickMenu(const Context& c) {
  OnGuardedPerformed(c, [this] { OnUIActionQuickMenu(); });
}
void MirelInputAction::OnServant(const Context& c) {
  if (c.performed()) Dispatch(Regist{kContentsGuardian, [this] { OnUIActionServant(); }, nullptr});
}
void MirelInputAction::OnWorldMap(const Context& c) {
  if (c.performed()) Dispatch(Regist{kContentsWorldmap, [this] { OnUIActionWorldMap(); }, nullptr});
}
void MirelInputAction::OnInventory(const Context& c) {
  OnDirectPerformed(c, [this] { OnUIActionInventory(); });
}
void MirelInputAction::OnChatting(const Context& c) {
  OnDirectPerformed(c, [this] { OnUIActionChatting(); });
}

void MirelInputAction::OnItemTooltipActionEquipment() {
  TooltipsFace& tooltips = TooltipsFace::Get();
  if (tooltips.IsSingleTooltipShow()) {
    if (std::function<void()> equip = tooltips.SingleTooltipEquipButtonAction()) equip();
  }
  if (tooltips.IsTwinTooltipShow()) tooltips.InputTwinTooltipEquipButton();
}

void MirelInputAction::OnUIActionQuickMenu() {
  HudFace& hud = HudFace::Get();
  if (hud.HasHudQuickMenu()) {
    hud.CloseHudQuickMenus();
  } else if (hud.HasHudMenu()) {
    hud.PressHudMenuSettingButton();
  }
}

// A content's key opens its panel; pressed while that panel shows (which
// the contents check lets through only outside play) it is the back button.
void MirelInputAction::OnUIActionContents(const std::string& panel, const char* contentOpenType) {
  WidgetsFace& widgets = WidgetsFace::Get();
  if (widgets.IsShowContents(panel)) {
    widgets.PressContentsTopbarBack();
    return;
  }
  if (IsShowContentsTopBar()) return;
  if (contentOpenType) {
    HudFace::Get().OpenContent(contentOpenType);
  } else {
    widgets.PushContents(panel);
  }
}

void MirelInputAction::OnUIActionServant() {
  ServantsFace& servants = ServantsFace::Get();
  if (servants.IsServantManagementOpen()) {
    servants.CloseServantManagement();
  } else {
    servants.OpenServantManagement();
  }
}

void MirelInputAction::OnUIActionInventory() {
  if (!CheckValidInputCommon()) return;
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasInventoryPanel()) return;
  if (IsShowContentsTopBar() && !items.IsInventoryPanelShown()) return;
  items.SetInventoryActiveToggle();
  HudFace::Get().CloseHudQuickMenus();
}

void MirelInputAction::OnUIActionWorldMap() {
  WidgetsFace& widgets = WidgetsFace::Get();
  WorldMapFace& worldmap = WorldMapFace::Get();
  if (widgets.IsShowContents(kWorldmapPanel)) {
    if (worldmap.IsWorldmapShowUI()) widgets.PressContentsTopbarBack();
    return;
  }
  if (IsShowContentsTopBar() || worldmap.MapViewType() != 0) return;
  MirelCameraManager* camera = MirelCameraManager::GetDefault();
  if (camera && (camera->IsLockChange() || camera->IsBlending())) return;
  if (worldmap.IsWorldmapShow()) return;
  UIFrameworkFace::Get().SetViewCanvas(UIFrameworkFace::kCanvasHud, false, 0);
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasControlActor()) worldmap.ShowWorldmap(actors.GetAreaType());
}

void MirelInputAction::OnUIActionChatting() {
  if (MirelPacketPCControl::IsDefault() && MirelPacketPCControl::getDefault()->isChangedProllogueUI()) return;
  if (!CheckValidInputCommon()) return;
  if (!ItemsFace::Get().IsInventoryPanelShown() && IsShowContentsTopBar()) return;
  ClearSelectedObject();
  ChatFace& chat = ChatFace::Get();
  if (!chat.HasChattingPanel() || PrivateLandFace::Get().IsEditing()) return;
  if (chat.IsChattingPanelShown()) {
    chat.HideChattingPanel();
  } else {
    chat.ShowChattingPanel();
  }
}

// The back key closes the top-most thing on screen, one per press, in a
// fixed order; with nothing left to close it offers to quit.
void MirelInputAction::OnUIActionCloseUI() {
  if (!_CheckValidInputCommon()) return;
  if (MirelBackEventManager::IsCheckInstance()) {
    MirelBackEventManager* back = MirelBackEventManager::Instance();
    if (back && back->HasBackEvent() && back->ExecuteBackEvent()) return;
  }
  ItemsFace& items = ItemsFace::Get();
  if (items.IsInventoryPanelShown()) {
    items.SetInventoryActiveToggle();
    return;
  }
  // An open chat closes next (not while private land is being edited).
  ClearSelectedObject();
  ChatFace& chat = ChatFace::Get();
  if (chat.IsChattingPanelShown() && !PrivateLandFace::Get().IsEditing()) {
    chat.HideChattingPanel();
    return;
  }
  const bool contents = WidgetsFace::Get().IsContentsShow();
  const bool free = !contents && !IsLayerInView(Core::UI::Layer::Contents) &&
                    !IsLayerInView(Core::UI::Layer::Directing) && !IsLayerInView(Core::UI::Layer::Webview);
  if (Core::UI::Manager::IsCanEscapeQuit()) {
    Core::UI::Manager::EscapeQuit();
    return;
  }
  PvpFace& pvp = PvpFace::Get();
  const bool pvpInfo = pvp.ReleasePvPInfoPopup();
  if (pvp.ReleasePvPRankingPopup() || pvpInfo) return;
  if (contents) {
    UIPopupManager::HideAll();
    WidgetsFace::Get().PressContentsTopbarBack();
    return;
  }
  MiniGamesFace& miniGames = MiniGamesFace::Get();
  if (miniGames.IsPhotoShootHudOpen()) {
    miniGames.ClosePhotoShootHud();
    return;
  }
  if (free) MirelUtil::ShowExitPopup();
}
