/*
 * Fills one row of the guild list and routes its two buttons. SetData stores a copy of the guild's
 * data, writes the texts and picks the join button's click from JoinButtonType: a popup, or a
 * request whose reply leads to an explanation. The click handlers read the stored copy when they
 * run, so a reused row acts on the guild it shows at that moment.
 */
#include "features/guilds/ui/UIGuildListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildJoinButton.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildManagementPanel.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {
using JoinType = Define::Guild::UIGuildJoinButtonType;
}  // namespace

UIGuildListItem* UIGuildListItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, "UIGuildListItem", {1180, 80});
  // Set up while inactive: the parts are in place before the component wakes.
  row->SetActive(false);
  row->AddComponent<engine::Image>();
  auto* item = row->AddComponent<UIGuildListItem>();
  engine::Transform* t = row->transform();
  item->acGuildNameText = UiParts::Label(t, "Name", {260, 40}, {-440, 0});
  item->acIsOpenText = UiParts::Label(t, "Intro", {420, 60}, {-80, 0});
  item->acMemberCountText = UiParts::Label(t, "Members", {120, 40}, {200, 0});
  item->acAllianceIcon = UiParts::Rect(t, "Alliance", {30, 30}, {-580, 0});
  item->acAllianceIcon->AddComponent<engine::Image>();
  item->acInfoButton = UiParts::TextButton(t, "Info", {120, 56}, {330, 0});
  item->acJoinButton = UiParts::TextButton(t, "Join", {160, 56}, {490, 0});
  item->acJoinButtonText = UiParts::CaptionOf(item->acJoinButton.Get());
  engine::Transform* j = item->acJoinButton->sceneObject()->transform();
  // These three images are the join button's looks; SetData hands them to GuildJoinButton::Apply
  // together with the type to show.
  for (int i = 0; i < 3; ++i)
    item->_buttonImages.emplace_back(
        UiParts::Rect(j, "Look" + std::to_string(i), {160, 56})->AddComponent<engine::Image>());
  // The looks were added to the button after its caption, so the caption is moved to the end again
  // to keep them from covering it.
  item->acJoinButtonText->sceneObject()->transform()->SetAsLastSibling();
  row->SetActive(true);
  return item;
}

void UIGuildListItem::SetData(const Data& data) {
  // Done once per row: the info handler reads _data at the click, so later calls with another
  // guild need no new listener.
  if (!_isInit) {
    _isInit = true;
    engine::Ref<UIGuildListItem> self(this);
    EngineEventExtensions::ReplaceListener(acInfoButton.Get(), [self] {
      if (self) self->OnClickedInfoButton();
    }, UISoundType::ButtonClick);
    UiParts::SetText(acJoinButtonText.Get(), StringsFace::Text("party_board_config_22"));
  }
  // Stored before the handlers are made, because they capture only the row and take the guild from
  // here.
  _data = data;
  UiParts::SetText(acGuildNameText.Get(), data.Name);
  UiParts::SetText(acIsOpenText.Get(), data.IntroMessage);
  // With 12 members of at most 50 the text is "12/50".
  UiParts::SetText(acMemberCountText.Get(),
                   CompositeFormat::Format("{0}/{1}", {data.CurMemberCount, data.MaxMemberCount}));
  // A group id of 0 stands for no alliance and hides the mark.
  UiParts::Show(acAllianceIcon.Get(), data.alliance_group_id != 0);
  engine::Ref<UIGuildListItem> self(this);
  // Stays empty for a type without a case below, and Apply then receives an empty function.
  std::function<void()> click;
  switch (data.JoinButtonType) {
    case JoinType::Join: case JoinType::Request: case JoinType::Cancel:
      click = [self] {
        if (self) GuildJoinButton::OpenPopup(self->_data.JoinButtonType, self->_data);
      };
      break;
    case JoinType::Unfeasible: case JoinType::NotOpened:
      click = [self] {
        // Both are checked at the click and the row again in the reply, since either may be gone
        // by then. The reply's result code is not looked at.
        GameGuildManager* manager = GameGuildManager::Instance();
        if (!self || !manager) return;
        manager->SendGuildSearchRequest({self->_data.GuildID}, [self](GuildActionType, int) {
          if (self) self->OnResponseRemainingTime();
        });
      };
      break;
    default:
      break;
  }
  // The list's join button sounds nothing of its own.
  GuildJoinButton::Apply(acJoinButton.Get(), acJoinButtonText.Get(), _buttonImages, data.JoinButtonType, click,
                         UISoundType::None);
}

// The preview opens inside the guild window, not as a detail-only view, so that window's back
// button returns to its normal layout.
void UIGuildListItem::OnClickedInfoButton() {
  if (UIGuildManagementPanel* window = UIGuildManagementPanel::GetDefault())
    window->Init(UIGuildManagementPanel::UIGuildPanelType::InfoPreview, _data.GuildID);
}

// Nothing is explained without a controlled actor. A missing manager, missing data or an empty
// time list all count as 0 msec remaining.
void UIGuildListItem::OnResponseRemainingTime() {
  if (!ActorsFace::Get().HasControlActor()) return;
  GameGuildManager* manager = GameGuildManager::Instance();
  const auto* copy = manager ? manager->GetDicActionData(GuildActionType::GetRemainingTime) : nullptr;
  const std::int64_t remained = copy && !copy->remained_time.empty() ? copy->remained_time[0].remained_msec() : 0;
  GuildJoinButton::Explain(_data, ActorsFace::Get().Dimension(), remained);
}
