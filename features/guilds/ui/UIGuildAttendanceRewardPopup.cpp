/*
 * Shows a centred row of reward items taken from a pool that grows when a list is longer than it.
 * LinesOf turns a server answer into reward lines; SetLastAttendance and SetTodayAttendance both
 * hand such lines to Fill, which clears the pool, takes items through Take and places them. The
 * first _inUse entries of _pool are the ones handed out, in list order. Awake builds the starting
 * pool, and InitOnce sets the texts and the closing buttons a single time, however often Show
 * calls it.
 */
#include "features/guilds/ui/UIGuildAttendanceRewardPopup.h"

#include "data/rows/GameGuildAttendanceData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildAttendanceRewardItem.h"
#include "net/connector/records/quest.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
constexpr float kItemWidth = 110;
}  // namespace

void UIGuildAttendanceRewardPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* p = root.AddComponent<UIGuildAttendanceRewardPopup>();
  engine::Transform* t = root.transform();
  p->_buttonBg = UiParts::TextButton(t, "Background", {1280, 720}, {});
  engine::SceneObject* frame = UiParts::Rect(t, "Frame", {700, 400});
  frame->AddComponent<engine::Image>();
  engine::Transform* f = frame->transform();
  p->_richTextLabelTitle = UiParts::Label(f, "Title", {600, 40}, {0, 160});
  p->_buttonClose = UiParts::TextButton(f, "Close", {44, 44}, {320, 170});
  p->_rewardList = UiParts::Rect(f, "Rewards", {660, 130}, {0, 40});
  p->_richTextLabelDesc = UiParts::Label(f, "Desc", {620, 60}, {0, -70});
  p->_buttonOk = UiParts::TextButton(f, "Ok", {200, 56}, {0, -150});
  p->_richTextLabelOk = UiParts::CaptionOf(p->_buttonOk.Get());
  p->_transformTooltiptarget = UiParts::Rect(t, "TooltipTarget", {10, 10}, {400, 0});
}

void UIGuildAttendanceRewardPopup::Awake() {
  // _inUse equals the pool's size here, so each Take builds one more item. Setting _inUse back to
  // 0 afterwards leaves the built items free for the first Fill.
  for (int i = 0; i < kPoolStart; ++i) Take();
  _inUse = 0;
  InitOnce();
}

void UIGuildAttendanceRewardPopup::InitOnce() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(_richTextLabelTitle.Get(), StringsFace::Text("guild_config_51"));
  UiParts::SetText(_richTextLabelOk.Get(), StringsFace::Text("guild_config_53"));
  UiParts::SetText(_richTextLabelDesc.Get(), StringsFace::Text("guild_config_attend_desc"));
  engine::Ref<UIGuildAttendanceRewardPopup> self(this);
  for (engine::Button* b : {_buttonOk.Get(), _buttonBg.Get(), _buttonClose.Get()}) {
    EngineEventExtensions::ReplaceListener(
        b,
        [self] {
          if (self) self->Hide();
        }, UISoundType::PopupClose);
  }
}

std::vector<GuildAttendanceRewardInfo> UIGuildAttendanceRewardPopup::LinesOf(const KVNF::sc_reward_info_res& res) {
  std::vector<GuildAttendanceRewardInfo> lines;
  const std::size_t tiers = GameGuildAttendanceData::GetCache().size();
  // The shorter side ends the loop: 5 tiers and 7 reward entries give 5 lines, 5 tiers and 3
  // entries give 3.
  for (std::size_t i = 0; i < tiers && i < static_cast<std::size_t>(res.reward_size()); ++i) {
    const KVNF::RewardInfo& reward = res.reward(static_cast<int>(i));
    GuildAttendanceRewardInfo line;
    if (reward.item_size() > 0) {
      const KVNF::Item& item = reward.item(reward.item_size() - 1).item();
      line.rewardNum = item.count();
      // An item key without a data row keeps its count, while the icon path and itemKey stay at
      // their defaults.
      if (auto row = GameItemData::Find(item.key())) {
        line.iconPath = ResourcePathExtensions::GetItemIconPath(*row);
        line.itemKey = item.key();
      }
    }
    // Added even when nothing was filled in, so that line i still belongs to tier i.
    lines.push_back(line);
  }
  return lines;
}

UIGuildAttendanceRewardItem* UIGuildAttendanceRewardPopup::Take() {
  // Grows by one when the built items are used up. Without _rewardList nothing can be built, and
  // the next line then returns null.
  if (_inUse == _pool.size() && _rewardList) _pool.emplace_back(UIGuildAttendanceRewardItem::Build(_rewardList->transform()));
  if (_inUse >= _pool.size()) return nullptr;
  UIGuildAttendanceRewardItem* item = _pool[_inUse++].Get();
  // A reused item moves to the end of its siblings, so the child order follows the order of
  // taking.
  if (item) item->sceneObject()->transform()->SetAsLastSibling();
  return item;
}

void UIGuildAttendanceRewardPopup::Fill(const std::vector<GuildAttendanceRewardInfo>& list) {
  // Clears the whole pool and not just the items about to be used: a shorter list leaves no old
  // reward on show, and icons still loading for the former list go stale.
  for (engine::Ref<UIGuildAttendanceRewardItem>& item : _pool) {
    if (item) item->Clear();
  }
  _inUse = 0;
  // Centres the row: 3 items start at -110 * 2 / 2 = -110 and stand at -110, 0 and 110. The size
  // is unsigned, so an empty list is handled apart; 0 - 1 would wrap to a huge number.
  const float start = -kItemWidth * static_cast<float>(list.size() > 0 ? list.size() - 1 : 0) / 2;
  for (std::size_t i = 0; i < list.size(); ++i) {
    UIGuildAttendanceRewardItem* item = Take();
    if (!item) break;
    engine::RectTransform::Of(item->sceneObject())->SetAnchoredPosition({start + kItemWidth * static_cast<float>(i), 0});
    item->Set(list[i]);
    engine::Ref<UIGuildAttendanceRewardPopup> self(this);
    // Copied, because the caller's list may be gone when the icon is touched. The listener set
    // below replaces the one a pooled item still has from its former reward.
    const int key = list[i].itemKey;
    item->SetOnClickListener([self, key] {
      if (self) GuildUiParts::ShowItemTooltip(key, self->_transformTooltiptarget.Get());
    });
  }
}

void UIGuildAttendanceRewardPopup::SetLastAttendance(const std::vector<GuildAttendanceRewardInfo>& list,
                                                     const KVNF::Guild& /*guild*/, std::int64_t /*yesterDayTime*/) {
  Fill(list);
}

void UIGuildAttendanceRewardPopup::SetTodayAttendance(const std::vector<GuildAttendanceRewardInfo>& list,
                                                      const KVNF::Guild& /*guild*/, std::int64_t /*remainTimeByTmrw*/) {
  Fill(list);
}

void UIGuildAttendanceRewardPopup::Show() {
  InitOnce();
  sceneObject()->SetActive(true);
}

// Releases the popup instead of just switching it off, so the item pool goes with it.
void UIGuildAttendanceRewardPopup::Hide() { ReleaseDefault(); }

bool UIGuildAttendanceRewardPopup::IsShow() const { return sceneObject()->activeSelf(); }

std::vector<UIGuildAttendanceRewardItem*> UIGuildAttendanceRewardPopup::Items() const {
  std::vector<UIGuildAttendanceRewardItem*> out;
  for (std::size_t i = 0; i < _inUse && i < _pool.size(); ++i) {
    if (_pool[i]) out.push_back(_pool[i].Get());
  }
  return out;
}
