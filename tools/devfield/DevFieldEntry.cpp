#include "tools/devfield/DevFieldEntry.h"

#include <algorithm>
#include <array>

#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldMoves.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldSession.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr int kRefused = 1;

// The character list of the login answer for the account: the scenario's
// slots of its characters, and a slot like the first for one not listed.
void NarrowSlots(const std::vector<const DevFieldScenario::Character*>& mine, KVNF::LoginPCSlotInfo& slots) {
  const KVNF::LoginPCSlot pattern = slots.slot_size() > 0 ? slots.slot(0) : KVNF::LoginPCSlot();
  google::protobuf::RepeatedPtrField<KVNF::LoginPCSlot> kept;
  for (const DevFieldScenario::Character* pc : mine) {
    auto listed = std::find_if(slots.slot().begin(), slots.slot().end(),
                               [pc](const KVNF::LoginPCSlot& s) { return s.guid() == pc->guid; });
    KVNF::LoginPCSlot& slot = *kept.Add();
    if (listed != slots.slot().end()) {
      slot = *listed;
      continue;
    }
    slot = pattern;
    slot.set_slot_index(pc->slot);
    slot.set_guid(pc->guid);
    slot.mutable_create_data()->set_pc_name(pc->name);
    slot.mutable_create_data()->set_actor_key(pc->key);
  }
  slots.mutable_slot()->Swap(&kept);
}

void SetPosition(KVNF::Position& at, const float xyz[3]) {
  at.set_x(xyz[0]);
  at.set_y(xyz[1]);
  at.set_z(xyz[2]);
}

// A channel entry through a portal of the scenario's map data enters the
// capsule the portal leads to, at its destination portal.
void EnterThroughPortal(const DevFieldCall& call, const KVNF::cs_channel_enter_req& req,
                        KVNF::sc_channel_enter_res& res) {
  KVNF::sc_mapdata_list_res map;
  call.Fill(map);
  for (const KVNF::Client_MapData& capsule : map.data()) {
    for (const KVNF::Client_MapData_Portal& portal : capsule.portal()) {
      if (portal.from_cuid() != req.current_cuid() || portal.from_idx() != req.portalidx()) continue;
      res.mutable_field()->set_guid(portal.dest_cuid());
      res.set_movetype(0);
      res.mutable_lastportal()->set_cuid(portal.from_cuid());
      res.mutable_lastportal()->set_portal_index(portal.from_idx());
      res.set_portal_index(portal.dest_idx());
      for (const KVNF::Client_MapData& dest : map.data()) {
        if (dest.capsule().cuid() != portal.dest_cuid()) continue;
        for (const KVNF::Client_MapData_Portal& arrival : dest.portal()) {
          if (arrival.from_idx() != portal.dest_idx()) continue;
          res.mutable_dest_pos()->set_x(arrival.localpos().x());
          res.mutable_dest_pos()->set_y(arrival.localpos().y());
          res.mutable_dest_pos()->set_z(arrival.localpos().z());
        }
      }
      return;
    }
  }
}

// The capsule the character stands in: the one its last entry named, else
// where it last stood, else the scenario's first field (the answer's own).
const std::string& StandsIn(const DevFieldSession& session, const DevFieldCharacter& state,
                            const KVNF::sc_channel_enter_res& first) {
  if (!session.capsule.empty()) return session.capsule;
  return state.Placed() ? state.capsule : first.field().guid();
}

// Whether the character stands in the area of the portal it asks to take:
// within the portal's trigger of its place, as the server has where the
// character stands (a character not yet in the field stands at none).
bool AtPortal(const DevFieldCall& call, const KVNF::cs_channel_enter_req& req) {
  const DevFieldCharacter* state = call.State();
  if (!state || !state->Placed()) return false;
  KVNF::sc_mapdata_list_res map;
  call.Fill(map);
  for (const KVNF::Client_MapData& capsule : map.data()) {
    for (const KVNF::Client_MapData_Portal& portal : capsule.portal()) {
      if (portal.from_cuid() != req.current_cuid() || portal.from_idx() != req.portalidx()) continue;
      const std::array<float, 3> at{portal.localpos().x(), portal.localpos().y(), portal.localpos().z()};
      const float away = DevFieldMoves::DistanceFrom(call, at);
      if (away <= DevFieldEntry::kPortalRadius + DevFieldMoves::kSlack) return true;
      engine::Log::Info("devfield", "{} asks for portal {} of {} from {} away; refused", state->id, req.portalidx(),
                        req.current_cuid(), away);
      return false;
    }
  }
  return false;
}

void Refuse(DevFieldCall& call, const KVNF::cs_channel_enter_req& req) {
  KVNF::sc_channel_enter_res res;
  res.set_context(req.context());
  res.set_result(kRefused);
  call.Answer(res);
}

}  // namespace

void DevFieldEntry::Register(DevFieldRegistry& registry) {
  registry.Add("cs_login_req", OnLogin);
  registry.Add("cs_login_select_pc_req", OnSelect);
  registry.Add("cs_return_to_select_pc_req", OnReturnToSelect);
  registry.Add("cs_channel_enter_req", OnChannelEnter);
  registry.Add("cs_mapdata_list_req", OnMapData);
  registry.Add("cs_dimension_info_req", OnDimensionInfo);
  registry.Add("cs_channel_relaystart_req", OnRelayStart);
  registry.Add("cs_channel_playstart_req", OnPlayStart);
}

void DevFieldEntry::OnLogin(DevFieldCall& call) {
  const KVNF::LoginInfo& login = call.Request<KVNF::cs_login_req>().login();
  const DevFieldScenario& scenario = call.Scenario();
  bool accepted = false;
  if (login.login_type() == 0) {
    // The developer login: a listed account with the placeholder key.
    for (const std::string& account : scenario.developAccounts) {
      accepted |= account == login.login_id() && login.session_key() == scenario.developSessionKey;
    }
  } else {
    for (const DevFieldScenario::SocialLogin& s : scenario.socialLogins) {
      accepted |= s.type == login.login_type() && s.user == login.login_id() && s.token == login.session_key();
    }
  }
  DevFieldSession& session = call.Session();
  call.World().Unselect(session);
  session.loggedIn = accepted;
  session.account = accepted ? login.login_id() : std::string();
  session.loginType = login.login_type();
  KVNF::sc_login_res res;
  call.Fill(res);
  res.set_login_type(login.login_type());
  res.set_login_id(session.account);
  res.set_result(accepted ? 0 : kRefused);
  if (accepted && res.login_result().has_login_slots()) {
    NarrowSlots(scenario.CharactersOf(session.account), *res.mutable_login_result()->mutable_login_slots());
  } else if (!accepted) {
    res.clear_login_result();
  }
  call.Answer(res);
}

// Back from the field to the character list: the same list the login gave.
void DevFieldEntry::OnReturnToSelect(DevFieldCall& call) {
  DevFieldSession& session = call.Session();
  KVNF::sc_return_to_select_pc_res res;
  KVNF::sc_login_res login;
  if (session.loggedIn && session.Selected() && call.Fill(login)) {
    if (login.login_result().has_login_slots()) {
      NarrowSlots(call.Scenario().CharactersOf(session.account), *login.mutable_login_result()->mutable_login_slots());
    }
    *res.mutable_login_result() = login.login_result();
    res.set_result(0);
    call.World().Unselect(session);
  } else {
    res.set_result(kRefused);
  }
  call.Answer(res);
}

void DevFieldEntry::OnSelect(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_login_select_pc_req>();
  DevFieldSession& session = call.Session();
  const DevFieldScenario::Character* pc = nullptr;
  if (session.loggedIn) {
    for (const DevFieldScenario::Character* mine : call.Scenario().CharactersOf(session.account)) {
      if (mine->slot == req.slot_index()) pc = mine;
    }
  }
  if (pc) {
    call.World().Select(session, *pc);
  } else {
    call.World().Unselect(session);
  }
  KVNF::sc_login_select_pc_res res;
  call.Fill(res);
  res.set_login_id(session.account);
  res.set_slot_index(req.slot_index());
  res.set_result(pc ? 0 : kRefused);
  if (pc) {
    res.set_pc_name(pc->name);
    KVNF::PC& info = *res.mutable_login_result()->mutable_pcinfo();
    info.set_id(pc->id);
    info.set_guid(pc->guid);
    info.set_name(pc->name);
    if (!info.has_key()) info.set_key(pc->key);
  } else {
    res.clear_login_result();
  }
  call.Answer(res);
}

void DevFieldEntry::OnChannelEnter(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_channel_enter_req>();
  DevFieldSession& session = call.Session();
  if (!session.Selected()) return Refuse(call, req);
  KVNF::sc_channel_enter_res res;
  call.Fill(res);
  DevFieldCharacter& state = *call.State();
  const bool throughPortal = req.portalidx() != 0 && req.has_current_cuid();
  // A portal is taken from the capsule the character stands in, whatever
  // capsule the client names.
  if (throughPortal && req.current_cuid() != StandsIn(session, state, res)) return Refuse(call, req);
  if (throughPortal && !AtPortal(call, req)) return Refuse(call, req);
  res.set_context(req.context());
  res.set_result(0);
  res.set_seq(++session.seq);
  call.World().Leave(session, DevFieldWorld::kLeftCapsule);
  session.relayStarted = false;
  session.arrivalIsPlace = false;
  if (throughPortal) {
    EnterThroughPortal(call, req, res);
    session.arrivalIsPlace = res.field().guid() != session.capsule;
  } else if (state.Placed()) {
    // Back where the character last stood.
    res.mutable_field()->set_guid(state.capsule);
    SetPosition(*res.mutable_dest_pos(), state.pos);
    session.arrivalIsPlace = true;
  }
  if (state.hp <= 0) {
    state.hp = state.hpMax;  // a fallen character rises with the next entry
    call.World().MarkChanged();
  }
  session.capsule = res.field().guid();
  session.room.clear();  // a capsule entered by the player's own move is the shared one
  session.arrival[0] = res.dest_pos().x();
  session.arrival[1] = res.dest_pos().y();
  session.arrival[2] = res.dest_pos().z();
  call.Answer(res);
}

void DevFieldEntry::OnMapData(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_mapdata_list_req>();
  KVNF::sc_mapdata_list_res res;
  call.Fill(res);
  res.set_context(req.context());
  // The capsules asked for, of the scenario's map data; the stages go whole.
  if (req.cuid_list_size() > 0) {
    google::protobuf::RepeatedPtrField<KVNF::Client_MapData> asked;
    for (const KVNF::Client_MapData& map : res.data()) {
      if (std::find(req.cuid_list().begin(), req.cuid_list().end(), map.capsule().cuid()) != req.cuid_list().end()) {
        *asked.Add() = map;
      }
    }
    res.mutable_data()->Swap(&asked);
  }
  call.Answer(res);
}

void DevFieldEntry::OnDimensionInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_dimension_info_req>();
  KVNF::sc_dimension_info_res res;
  call.Fill(res);
  // The answer echoes the request's own choices.
  res.set_context(req.context());
  *res.mutable_dimension() = req.dimension();
  res.set_show_detail(req.show_detail());
  res.set_pvp_season(req.pvp_season());
  res.set_union_season(req.union_season());
  res.set_bunion(req.bunion());
  res.set_bpvp(req.bpvp());
  res.set_bpopulation(req.bpopulation());
  call.Answer(res);
}

void DevFieldEntry::OnRelayStart(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_channel_relaystart_req>();
  DevFieldSession& session = call.Session();
  DevFieldWorld& world = call.World();
  const bool ok = session.Selected() && session.seq > 0 && req.seq() == session.seq;
  KVNF::sc_channel_relaystart_res res;
  if (ok) call.Fill(res);
  res.set_context(req.context());
  res.set_timestamp(DevFieldWorld::NowMs());
  res.set_result(ok ? 0 : kRefused);
  if (!ok) {
    call.Answer(res);
    return;
  }
  const DevFieldScenario::Character& pc = *call.Character();
  // The session's own character comes first, whatever the scenario lists;
  // a record the scenario gives it (its position) is kept. The scenario's
  // records of the other characters are not neighbours: those stand in
  // the field only when their players are.
  google::protobuf::RepeatedPtrField<KVNF::PC> others;
  KVNF::PC scripted;
  for (const KVNF::PC& p : res.pc()) {
    if (p.id() == pc.id) {
      scripted = p;
    } else if (!call.Scenario().FindCharacter(p.id())) {
      *others.Add() = p;
    }
  }
  res.clear_pc();
  KVNF::PC& self = *res.add_pc();
  self = scripted;
  self.set_id(pc.id);
  self.set_guid(pc.guid);
  self.set_name(pc.name);
  if (!self.has_key()) self.set_key(pc.key);
  // The scenario's record and neighbours stand in its own capsule; another
  // capsule holds the players there alone. Arriving through a portal or
  // back at its stored place, the character stands at the arrival point.
  const bool elsewhere = !session.capsule.empty() && session.capsule != res.cuid();
  if (elsewhere) {
    others.Clear();
    res.set_cuid(session.capsule);
    res.set_ciid(session.capsule + "-instance-1");
  }
  if (elsewhere || session.arrivalIsPlace) SetPosition(*self.mutable_pos()->mutable_current_pos(), session.arrival);
  DevFieldCharacter& state = *call.State();
  // It comes with its hit points as the world keeps them, hurt or whole:
  // without them the client would hold its own player at none of none.
  self.set_hp(state.hp);
  self.set_hp_max(state.hpMax);
  const KVNF::Position& at = self.pos().current_pos();
  state.capsule = session.capsule = res.cuid();
  state.pos[0] = at.x();
  state.pos[1] = at.y();
  state.pos[2] = at.z();
  state.degree = at.degree();
  world.MarkChanged();
  for (const KVNF::PC& p : others) *res.add_pc() = p;
  // Only the players of its own dimension stand with it there.
  session.dimension = world.PlayerRecord(session).dimension();
  for (DevFieldSession* other : world.InCapsule(session.Place(), session.id)) {
    *res.add_pc() = world.PlayerRecord(*other);
  }
  session.relayStarted = true;
  call.Answer(res);
  world.Enter(session);
}

void DevFieldEntry::OnPlayStart(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_channel_playstart_req>();
  DevFieldSession& session = call.Session();
  const bool ok = session.relayStarted && (req.seq() == session.seq || req.seq() == 0);
  KVNF::sc_channel_playstart_res res;
  call.Fill(res);
  res.set_context(req.context());
  res.set_result(ok ? 0 : kRefused);
  call.Answer(res);
  if (!ok) return;
  DevFieldWorld& world = call.World();
  // The scenario's pushes belong to its own capsule, as its neighbours do.
  KVNF::sc_channel_relaystart_res relay;
  call.Fill(relay);
  if (!session.capsule.empty() && session.capsule != relay.cuid()) return;
  for (const DevFieldScenario::Push& push : call.Scenario().afterPlayStart) {
    std::unique_ptr<google::protobuf::Message> record = DevFieldWorld::NewServerRecord("KVNF", push.record);
    if (!record) continue;
    if (!google::protobuf::util::JsonStringToMessage(push.body.dump(), record.get()).ok()) continue;
    // A monster the scenario adds comes with the hit points it has left.
    if (auto* add = dynamic_cast<KVNF::sc_channel_add_push*>(record.get())) {
      for (KVNF::PC& pc : *add->mutable_pc()) {
        if (world.IsMonster(pc.id())) pc.set_hp(world.MonsterHp(pc.id()));
      }
    }
    call.Push(*record);
  }
}

}  // namespace devfield
