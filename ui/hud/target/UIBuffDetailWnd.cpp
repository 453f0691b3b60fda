/*
 * Keeps every known buff instance of one actor in _lstBuff and derives from it _lstCurrentBuff,
 * the lines of the selected tab, which the scroll list reads by index. Buff manager events change
 * _lstBuff: an added buff rebuilds the lines at once, while updates and removals only set
 * _isRefresh for the next Refresh. A click on a line opens the detail tab directly or sends a
 * request whose answer opens it. Each rebuild also redraws or closes an open detail tab, so its
 * count follows the lines.
 */
#include "ui/hud/target/UIBuffDetailWnd.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "combat/buff/MirelBuffManager.h"
#include "core/MirelClock.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GamebuffActData.h"
#include "data/strings/GameStringTooltipData.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIBuffDetailItem.h"
#include "ui/hud/target/UIBuffDetailTab.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/hud/target/ViewCloseButton.h"
#include "util/MirelUtil.h"

namespace {

// Seconds left now: the time since the stamp is taken off the stored duration. A buff stamped at
// 100 with 40 seconds has 25 left at 115.
float Remaining(const BuffIconAttribute& record) {
  return record.time_out - (MirelClock::RealtimeSinceStartup() - record.time_out_stamp);
}

}  // namespace

// Holds the handles given to Subscribe, so that OnDestroy can pass the same ones to Unsubscribe.
struct UIBuffDetailWnd::Listeners {
  MirelBuffManager::AddHandle add;
  MirelBuffManager::RemoveHandle remove;
  MirelBuffManager::UpdateHandle update;
};

// The position is the tab number and the text is compared with the row's buffDebuffType. The order
// has to match the tab name keys in InitControl, and the size has to match the three tabs built in
// BuildTemplate and the clamp in RebuildCurrentTab.
const std::vector<std::string>& UIBuffDetailWnd::TabBuffTypes() {
  static const std::vector<std::string> types{"buff", "debuff", "passive"};
  return types;
}

void UIBuffDetailWnd::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Inactive while the parts are added, since Awake reads the references assigned below.
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({600, 640});
  auto* wnd = root.AddComponent<UIBuffDetailWnd>();
  engine::Transform* t = root.transform();
  engine::SceneObject* tabs = UiParts::Rect(t, "_uiCatagoryTab", {600, 60}, {0, 280});
  // Tabs 180 wide at a step of 190 leave gaps of 10: their centres are -190, 0 and 190, and the
  // row spans 560 of the window's 600.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", 3), {.size = engine::Vector2{180, 60}, .first = engine::Vector2{-190, 0}, .step = {190, 0}});
  wnd->_uiCatagoryTab = tabs->AddComponent<UICatagoryTab>();
  engine::SceneObject* scroll = UiParts::Rect(t, "acBuffListScrollView", {560, 480}, {0, -20});
  engine::ScrollRect* scrollRect = RecyclingRows::ScrollOver(*scroll, RecyclingRows::Axis::Down);
  engine::RectTransform* content = scrollRect->content();
  wnd->acBuffListScrollView = scrollRect;
  wnd->acBuffDetailItemObj = UIBuffDetailItem::Build(content->transform());
  engine::SceneObject* close = UiParts::Rect(t, "acCloseButton", {48, 48}, {276, 296});
  close->AddComponent<engine::Image>();
  wnd->acCloseButton = close->AddComponent<engine::Button>();
  root.SetActive(wasActive);
}

// Takes the window already open, if there is one. SetData then ignores the call when that window
// shows the same owner, so its tab and selection stay as they are. Returns null when no window
// could be opened.
UIBuffDetailWnd* UIBuffDetailWnd::Open(std::int64_t ownerId, const std::vector<BuffIconAttribute>& buffs,
                                       int tabIndex) {
  UIBuffDetailWnd* wnd = nullptr;
  if (!TryGetLastOpened(wnd) || !wnd) wnd = OpenAndGet();
  if (wnd) wnd->SetData(ownerId, buffs, tabIndex);
  return wnd;
}

// Constructor and destructor are defined here because Listeners is an incomplete type in the
// header, and unique_ptr needs the full type to delete it.
UIBuffDetailWnd::UIBuffDetailWnd() : _listeners(std::make_unique<Listeners>()) {}
UIBuffDetailWnd::~UIBuffDetailWnd() = default;

const MirelNetworkMethodTable<UIBuffDetailWnd>& UIBuffDetailWnd::NetworkMethods() {
  static const MirelNetworkMethodTable<UIBuffDetailWnd> table = {
      MIREL_NETWORK_METHOD(UIBuffDetailWnd, On_sc_variable_buff_info_list_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// The subscription lasts from Awake to OnDestroy, so buff changes are recorded even while the
// window is disabled. The callbacks hold a Ref and test it before use, as the window may be gone
// when an event arrives.
void UIBuffDetailWnd::Awake() {
  InitControl();
  engine::Ref<UIBuffDetailWnd> self(this);
  _listeners->add = std::make_shared<const MirelBuffManager::OnAddBuff>(
      [self](MirelActor& actor, int key, std::int64_t id, float timeOut, int count, MirelPlayerOpposition side) {
        if (self) self->AddBuff(actor.InstanceID(), key, id, timeOut, count, side);
      });
  _listeners->remove = std::make_shared<const MirelBuffManager::OnRemoveBuff>([self](MirelActor& actor, std::int64_t id) {
    if (self) self->RemoveBuff(actor.InstanceID(), id);
  });
  // This event passes the time before the id, whereas UpdateBuff takes the id first.
  _listeners->update = std::make_shared<const MirelBuffManager::OnUpdateBuff>(
      [self](MirelActor& actor, float timeOut, std::int64_t id, int count) {
        if (self) self->UpdateBuff(actor.InstanceID(), id, timeOut, count);
      });
  MirelBuffManager::Subscribe(_listeners->add, _listeners->remove, _listeners->update);
}

void UIBuffDetailWnd::OnDestroy() {
  MirelBuffManager::Unsubscribe(_listeners->add, _listeners->remove, _listeners->update);
  Listen(false);
  BaseUIView<UIBuffDetailWnd>::OnDestroy();
}

void UIBuffDetailWnd::InitControl() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIBuffDetailWnd> self(this);
  ViewCloseButton::Bind(acCloseButton.Get(), *this);
  // The list asks for its rows through the callback, so it reads _lstCurrentBuff at binding time
  // and keeps no copy of the records here.
  if (acBuffListScrollView && acBuffDetailItemObj)
    _uiScrollView = RecyclingRows::Vertical<UIBuffDetailItem>(
        acBuffListScrollView.Get(), acBuffDetailItemObj.Get(),
        [self](int index, UIBuffDetailItem* item) {
          if (self) self->OnUpdateListItem(index, item);
        },
        {.measureCorners = true});
  if (UICatagoryTab* tabs = _uiCatagoryTab.Get()) {
    tabs->SetTabNamesKey({"UI_buffList_buffTab", "UI_buffList_debuffTab", "UI_buffList_passiveTab"})
        ->SetValueChangedEvent([self](int tab) {
          if (self) self->OnChangeCatagoryTab(tab);
        })
        ->SetStartToggleOnWithoutNotify(true)
        ->SetUnCheckTextColor(kUncheckedTextColor);
    tabs->Apply();
  }
}

void UIBuffDetailWnd::OnEnable() { Listen(true); }

// The detail tab is a view of its own and would stay open without its window, so it is closed
// here.
void UIBuffDetailWnd::OnDisable() {
  CloseDetail();
  Listen(false);
}

// Repeated calls with the same value do nothing. OnDestroy can therefore switch off again after
// OnDisable without removing the methods twice.
void UIBuffDetailWnd::Listen(bool on) {
  if (on == _isAssignNetwork) return;
  _isAssignNetwork = on;
  if (on) {
    MirelNetwork::AssignMethod(this);
  } else {
    MirelNetwork::RemoveMethod(this);
  }
}

// A new owner replaces everything; the same owner returns early, since the events already keep its
// list current. The owner is stored before the rebuild, and the tab strip is set afterwards to
// match.
void UIBuffDetailWnd::SetData(std::int64_t ownerId, const std::vector<BuffIconAttribute>& lstBuff, int tabIndex) {
  if (ownerId == _owner_aid) return;
  _lstBuff = lstBuff;
  _owner_aid = ownerId;
  OnChangeCatagoryTab(tabIndex);
  SelectTab(tabIndex);
}

void UIBuffDetailWnd::SelectTab(int tabIndex) {
  if (UICatagoryTab* tabs = _uiCatagoryTab.Get()) tabs->SetToggleOn(tabIndex, false);
}

// A negative tab means rebuilding the current one and keeping its selection, as AddBuff and
// Refresh do with -1. Only a change to another tab drops the selection and closes the detail. The
// lines are cleared first because RebuildCurrentTab appends to them.
void UIBuffDetailWnd::OnChangeCatagoryTab(int tab) {
  _lstCurrentBuff.clear();
  if (tab >= 0) {
    if (tab != _curSelectedTab) {
      _curSelectedItemIndex = -1;
      _curSelectedItem = nullptr;
      CloseDetail();
    }
    _curSelectedTab = tab;
  }
  RebuildCurrentTab();
}

void UIBuffDetailWnd::RebuildCurrentTab() {
  const std::vector<std::string>& types = TabBuffTypes();
  const std::string& type = types[static_cast<std::size_t>(std::clamp(_curSelectedTab, 0, 2))];
  for (const BuffIconAttribute& record : _lstBuff) {
    const auto row = GameBuffData::Find(record.buffKey);
    // Buffs without a table row and buffs of the other tabs give no line.
    if (!row || row->buffDebuffType.str() != type) continue;
    auto line = std::find_if(_lstCurrentBuff.begin(), _lstCurrentBuff.end(),
                             [&](const BuffIconAttribute& l) { return l.buffKey == record.buffKey; });
    if (line == _lstCurrentBuff.end()) {
      _lstCurrentBuff.push_back(record);
    } else if (Remaining(*line) < Remaining(record)) {
      // The longer-lasting instance goes to the end, so the line's position can change. With 10
      // and then 40 seconds under one key, the 40-second record stays; on a tie the earlier one
      // does.
      _lstCurrentBuff.erase(line);
      _lstCurrentBuff.push_back(record);
    }
  }
  // Counts are taken in a second pass over all instances, because the chosen record carries only
  // its own. Two instances with effect counts 1 and 3 give a count of 2 and an effect count of 3.
  for (BuffIconAttribute& line : _lstCurrentBuff) {
    line.count = 0;
    line.buffEffectCount = 0;
    for (const BuffIconAttribute& record : _lstBuff) {
      if (record.buffKey != line.buffKey) continue;
      ++line.count;
      line.buffEffectCount = std::max(line.buffEffectCount, record.buffEffectCount);
    }
  }
  // An open detail follows the rebuilt lines: it closes when its buff has no line any more,
  // otherwise its text is redrawn with the new count and the values it already holds.
  if (UIBuffDetailTab* detail = UIBuffDetailTab::Get()) {
    const BuffIconAttribute* line = LineOfKey(detail->BuffKey());
    if (!line) {
      CloseDetail();
    } else {
      detail->SetDescText(line->count);
    }
  }
  if (_uiScrollView) _uiScrollView->MakeList(static_cast<int>(_lstCurrentBuff.size()), 0);
}

// Searches the current tab only. The pointer goes into _lstCurrentBuff and is invalid after the
// next rebuild.
const BuffIconAttribute* UIBuffDetailWnd::LineOfKey(int buffKey) const {
  for (const BuffIconAttribute& line : _lstCurrentBuff)
    if (line.buffKey == buffKey) return &line;
  return nullptr;
}

// Items are reused for other rows, so data, click handler and selection mark are all set again on
// each binding. An index outside the lines is ignored.
void UIBuffDetailWnd::OnUpdateListItem(int index, UIBuffDetailItem* item) {
  if (!item || index < 0 || index >= static_cast<int>(_lstCurrentBuff.size())) return;
  item->SetData(_lstCurrentBuff[static_cast<std::size_t>(index)], index);
  engine::Ref<UIBuffDetailWnd> self(this);
  item->onToggleClick = [self](int i) {
    if (self) self->OnClickBuffItem(i);
  };
  item->ShowSelectImg(index == _curSelectedItemIndex);
}

void UIBuffDetailWnd::OnClickBuffItem(int index) {
  if (index < 0 || index >= static_cast<int>(_lstCurrentBuff.size())) return;
  const BuffIconAttribute line = _lstCurrentBuff[static_cast<std::size_t>(index)];
  // The same instance asks nothing again while a detail tab is open; once that is closed, a click
  // opens it anew.
  if (line.buffId == _clickedBuffIconAttri.buffId && UIBuffDetailTab::Get()) return;
  _clickedBuffIconAttri = line;
  // The mark moves before the table lookups, so a line is selected even when its buff has no act
  // row and no detail follows.
  if (UIBuffDetailItem* previous = _curSelectedItem.Get()) previous->ShowSelectImg(false);
  _curSelectedItemIndex = index;
  _curSelectedItem = _uiScrollView ? _uiScrollView->Get(index) : nullptr;
  if (UIBuffDetailItem* current = _curSelectedItem.Get()) current->ShowSelectImg(true);
  const auto buff = GameBuffData::Find(line.buffKey);
  const auto act = buff ? GamebuffActData::Find(buff->buffActKey) : nullptr;
  if (!act) return;
  const auto tooltip = GameStringTooltipData::Find_Single(act->abnormalInfo);
  // Without a tooltip row there are no keys to ask values for, so the detail opens at once.
  if (!tooltip) {
    OpenDetail(line.buffKey, std::nullopt, line.count);
    return;
  }
  _lstReqBuffKey.clear();
  // The first key is tableKey00, or the buff's own key when that is below 1; the other four are
  // added only when positive. For buff 2107 with tableKey00 0 and tableKey01 2103 the request
  // holds 2107 and 2103.
  _lstReqBuffKey.push_back(tooltip->tableKey00 >= 1 ? tooltip->tableKey00 : buff->key);
  for (int key : {tooltip->tableKey01, tooltip->tableKey02, tooltip->tableKey03, tooltip->tableKey04})
    if (key > 0) _lstReqBuffKey.push_back(key);
  MirelNetworkFieldServer::SendVariableListBuffInfoReq(line.owner_aid, _lstReqBuffKey, line.buffKey);
}

void UIBuffDetailWnd::On_sc_variable_buff_info_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                        const KVNF::sc_variable_buff_info_list_res& msg) {
  // The context carries the buff key the request was sent for. The count comes from the line as it
  // is now, which may differ from the count at the click.
  const BuffIconAttribute* line = LineOfKey(static_cast<int>(msg.context()));
  std::vector<KVNF::Client_Buff_Info_Variable> values(msg.variable_info().begin(), msg.variable_info().end());
  OpenDetail(line ? line->buffKey : 0, std::move(values), line ? line->count : 0);
}

void UIBuffDetailWnd::OpenDetail(int buffKey, std::optional<std::vector<KVNF::Client_Buff_Info_Variable>> values,
                                 int count) {
  UIBuffDetailTab* detail = UIBuffDetailTab::Get();
  if (!detail) detail = UIBuffDetailTab::OpenAndGet();
  if (detail) detail->SetData(std::move(values), buffKey, count);
}

void UIBuffDetailWnd::CloseDetail() {
  if (UIBuffDetailTab* detail = UIBuffDetailTab::Get()) detail->Close();
}

// Takes only buffs of the shown owner, and each buff id once. Buffs with iconShow 0 or without an
// act row are left out, so no later step has to filter them.
void UIBuffDetailWnd::AddBuff(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out,
                              int buffEffectCount, MirelPlayerOpposition opposition) {
  if (owner_aid != _owner_aid) return;
  if (std::any_of(_lstBuff.begin(), _lstBuff.end(), [buffId](const BuffIconAttribute& b) { return b.buffId == buffId; }))
    return;
  const auto buff = GameBuffData::Find(buffKey);
  if (!buff || buff->iconShow == 0) return;
  bool cached = false;
  const auto act = MirelUtil::GetBuffActData<GamebuffActData>(buff.get(), opposition, cached);
  if (!act) return;
  BuffIconAttribute record;
  record.buffKey = buffKey;
  record.buffId = buffId;
  record.owner_aid = owner_aid;
  record.SetAct(*act);
  record.count = 1;
  record.buffEffectCount = buffEffectCount;
  record.SetTimeOut(time_out);
  _lstBuff.push_back(record);
  OnChangeCatagoryTab(-1);
}

// Changes the stored record only; the line keeps its old copy until Refresh rebuilds it.
void UIBuffDetailWnd::UpdateBuff(std::int64_t owner_aid, std::int64_t buffId, float time_out, int buffEffectCount) {
  if (owner_aid != _owner_aid) return;
  for (BuffIconAttribute& record : _lstBuff) {
    if (record.buffId != buffId) continue;
    record.buffEffectCount = buffEffectCount;
    record.SetTimeOut(time_out);
  }
  _isRefresh = true;
}

void UIBuffDetailWnd::RemoveBuff(std::int64_t owner_aid, std::int64_t buffId) {
  if (owner_aid != _owner_aid) return;
  std::erase_if(_lstBuff, [buffId](const BuffIconAttribute& b) { return b.buffId == buffId; });
  _isRefresh = true;
}

void UIBuffDetailWnd::RemoveAllBuff() {
  _lstBuff.clear();
  _isRefresh = true;
}

// However many changes were marked since the last call, they cost one rebuild. Without a mark the
// lines are left alone.
void UIBuffDetailWnd::Refresh() {
  if (!_isRefresh) return;
  _isRefresh = false;
  OnChangeCatagoryTab(-1);
}
