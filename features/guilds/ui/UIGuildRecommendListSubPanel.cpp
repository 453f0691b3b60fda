/*
 * Shows a list of guilds, either recommended or found by name, with a join button state worked out
 * for each row. Activation or a search sends a request through GameGuildManager;
 * OnGuildListResponse copies the answer into the panel's own list, draws it, and asks for the
 * remaining join times of the listed guilds. That second answer draws the list again. Rows are
 * filled by index from the stored list when the list view binds them, so the list must be in place
 * before Rebuild runs.
 */
#include "features/guilds/ui/UIGuildRecommendListSubPanel.h"

#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildListItem.h"
#include "features/guilds/ui/UIGuildListItemData.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {
using JoinType = Define::Guild::UIGuildJoinButtonType;
constexpr const char* kRowName = "acUIGuildListItemObj";
}  // namespace

void UIGuildRecommendListSubPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1240, 600});
  auto* panel = root.AddComponent<UIGuildRecommendListSubPanel>();
  engine::Transform* t = root.transform();
  panel->acSearchGuildInputField = UiParts::InputField(t, "Search", {400, 50}, {-380, 270});
  // The cast is unchecked and relies on UiParts::InputField giving the field a Text as its
  // placeholder.
  panel->acSearchPlaceholder = static_cast<engine::Text*>(panel->acSearchGuildInputField->placeholder());
  panel->acSearchGuildButton = UiParts::TextButton(t, "SearchButton", {120, 50}, {-100, 270});
  panel->acCountLabelTitleText = UiParts::Label(t, "CountTitle", {240, 40}, {360, 270});
  panel->acCountLabelText = UiParts::Label(t, "Count", {100, 40}, {540, 270});
  panel->acGuildNameText = UiParts::Label(t, "NameHeader", {260, 36}, {-440, 220});
  panel->acGuildDetailText = UiParts::Label(t, "DetailHeader", {420, 36}, {-80, 220});
  panel->acPersonelText = UiParts::Label(t, "MembersHeader", {120, 36}, {200, 220});
  panel->acGuildPublicStateText = UiParts::Label(t, "PublicHeader", {120, 36}, {330, 220});
  panel->acMySubScribeText = UiParts::Label(t, "RequestHeader", {160, 36}, {490, 220});
  engine::SceneObject* scrollRect = UiParts::Rect(t, "acGuildListScrollRect", {1200, 480}, {0, -50});
  // Each row carries both UIGuildListItem and RecyclingListItem on one object. The list view hands
  // out the latter, and Rebuild and Rows go through its object to reach the former, so the two
  // must stay together.
  panel->_uiGuildListScrollView = UICommonLoopListView::Make(*scrollRect, kRowName, [](engine::Transform* parent) {
    engine::SceneObject* row = UIGuildListItem::Build(parent)->sceneObject();
    row->AddComponent<engine::RecyclingListItem>();
    return row;
  });
}

void UIGuildRecommendListSubPanel::Awake() {
  UiParts::SetText(acSearchPlaceholder.Get(), StringsFace::Text("guild_config_70"));
  UiParts::SetText(acCountLabelTitleText.Get(), StringsFace::Text("guild_config_69"));
  UiParts::SetText(acGuildNameText.Get(), StringsFace::Text("guild_config_71"));
  UiParts::SetText(acPersonelText.Get(), StringsFace::Text("guild_config_72"));
  UiParts::SetText(acGuildPublicStateText.Get(), StringsFace::Text("guild_config_73"));
  UiParts::SetText(acGuildDetailText.Get(), StringsFace::Text("guild_config_74"));
  UiParts::SetText(acMySubScribeText.Get(), StringsFace::Text("guild_config_75"));
  engine::Ref<UIGuildRecommendListSubPanel> self(this);
  EngineEventExtensions::ReplaceListener(acSearchGuildButton.Get(), [self] {
    if (self) self->OnClickedGuildSearchButton();
  }, UISoundType::ButtonClick);
}

void UIGuildRecommendListSubPanel::OnEnable() {
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildRecommendListSubPanel> self(this);
  manager->SendGuildListRequest([self](GuildActionType action, int) {
    if (self) self->OnGuildListResponse(action);
  });
}

void UIGuildRecommendListSubPanel::OnClickedGuildSearchButton() {
  const std::string text = acSearchGuildInputField ? acSearchGuildInputField->text() : std::string();
  // An empty name only brings up a message box; no request goes out and the list stays as it was.
  if (text.empty()) {
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text("guild_config_50");
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  GameGuildManager* manager = GameGuildManager::Instance();
  if (!manager) return;
  engine::Ref<UIGuildRecommendListSubPanel> self(this);
  manager->SendGuildNameSearchRequest(text, [self](GuildActionType action, int) {
    if (self) self->OnGuildListResponse(action);
  });
}

// Serves both the recommended list and the name search. The action in the reply picks which of the
// manager's stored answers is read; anything but GuildSearch is taken as the recommended list.
void UIGuildRecommendListSubPanel::OnGuildListResponse(GuildActionType action) {
  GameGuildManager* manager = GameGuildManager::Instance();
  _lstGuildList.clear();
  std::vector<std::int64_t> ids;
  const bool search = action == GuildActionType::GuildSearch;
  const auto* copy = manager->GetDicActionData(search ? GuildActionType::GuildSearch : GuildActionType::Recommend);
  if (copy) {
    for (const KVNF::Guild& g : copy->guild_list) {
      // Guilds that are not open are left out of the recommended list but kept in search results,
      // where JoinTypeOf marks them NotOpened unless an application is pending.
      if (!search && !g.open()) continue;
      _lstGuildList.push_back(g);
      ids.push_back(g.guild_id());
    }
    if (search && copy->guild_list.empty()) HudFace::Get().OpenTopMessageByKey("guild_name_err_msg_00");
  }
  // The list is drawn below without waiting for this answer, using the times known so far, and
  // drawn again in OnGuildRemainingTime. With no guild listed there is nothing to ask for.
  if (!ids.empty()) {
    engine::Ref<UIGuildRecommendListSubPanel> self(this);
    manager->SendGuildSearchRequest(ids, [self](GuildActionType, int) {
      if (self) self->OnGuildRemainingTime();
    });
  }
  // Pending applications over the limit from the game's value table: 2 pending with a table value
  // of 5 reads 2/5.
  UiParts::SetText(acCountLabelText.Get(),
                   CompositeFormat::Format("{0}/{1}", {manager->WattingGuildCount(),
                                                       GameSystemValueData::GetValueByKeystring("guild_joing_max")}));
  Rebuild();
}

void UIGuildRecommendListSubPanel::OnGuildRemainingTime() {
  GameGuildManager* manager = GameGuildManager::Instance();
  const auto* copy = manager ? manager->GetDicActionData(GuildActionType::GetRemainingTime) : nullptr;
  // Only a non-empty answer replaces the stored times; otherwise the earlier ones stay in use. The
  // rows are redrawn in both cases.
  if (copy && !copy->remained_time.empty()) _lstGuildJoinRemainedTime = copy->remained_time;
  Rebuild();
}

// The checks run from weakest to strongest, each overwriting the one before, so their order is the
// priority: Cancel, then NotOpened, then Unfeasible, then Join or Request. A guild with 30 of 30
// members that is also not open gives NotOpened, and with an application pending it gives Cancel,
// so the player can still withdraw.
JoinType UIGuildRecommendListSubPanel::JoinTypeOf(const KVNF::Guild& g, int playerDimension,
                                                  const std::vector<KVNF::Guild_JoinRemainedTime>& remained,
                                                  bool isWaiting) {
  JoinType type = g.join_type() ? JoinType::Join : JoinType::Request;
  bool waiting = false;
  // True when this guild has an entry with time left: 1 ms counts, 0 does not, and entries of
  // other guilds are passed over. This is separate from isWaiting, which stands for a pending
  // application.
  for (const KVNF::Guild_JoinRemainedTime& r : remained) waiting = waiting || (r.guild_id() == g.guild_id() && r.remained_msec() > 0);
  if (g.cur_member() >= g.max_member() || playerDimension != g.dimension() || waiting) type = JoinType::Unfeasible;
  if (!g.open()) type = JoinType::NotOpened;
  if (isWaiting) type = JoinType::Cancel;
  return type;
}

void UIGuildRecommendListSubPanel::Rebuild() {
  engine::Ref<UIGuildRecommendListSubPanel> self(this);
  // The binder may run after this call returns, so it holds the panel by Ref and looks it up again
  // for each row.
  UICommonLoopListView::Show(_uiGuildListScrollView.Get(), static_cast<int>(_lstGuildList.size()),
                      [self](engine::RecyclingListItem* row, int index) {
                        UIGuildRecommendListSubPanel* panel = self.Get();
                        auto* item = row ? row->sceneObject()->GetComponent<UIGuildListItem>() : nullptr;
                        if (panel && item) panel->OnGuildListItemUpdate(index, item);
                      });
}

void UIGuildRecommendListSubPanel::OnGuildListItemUpdate(int index, UIGuildListItem* item) {
  GameGuildManager* manager = GameGuildManager::Instance();
  // The stored list is cleared and refilled by every reply, so the index is checked against its
  // present size. On any failed check the row keeps what it showed before.
  if (!item || !manager || !ActorsFace::Get().HasControlActor() || index < 0 ||
      index >= static_cast<int>(_lstGuildList.size()))
    return;
  const KVNF::Guild& g = _lstGuildList[static_cast<std::size_t>(index)];
  UIGuildListItemData data = UIGuildListItemData::From(g);
  // The button state is worked out at each binding and not stored with the guild, so a change in
  // the player's dimension, applications or remaining times shows once the row is bound again.
  data.JoinButtonType = JoinTypeOf(g, ActorsFace::Get().Dimension(), _lstGuildJoinRemainedTime,
                                   manager->IsWattingGuild(g.guild_id()));
  item->SetData(data);
}

std::vector<UIGuildListItem*> UIGuildRecommendListSubPanel::Rows() const {
  std::vector<UIGuildListItem*> out;
  for (engine::RecyclingListItem* row :
       GuildUiParts::ShownRows(_uiGuildListScrollView.Get(), static_cast<int>(_lstGuildList.size()))) {
    if (auto* item = row->sceneObject()->GetComponent<UIGuildListItem>()) out.push_back(item);
  }
  return out;
}
