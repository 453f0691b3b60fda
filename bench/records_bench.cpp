// The record codec against plain libprotobuf, encode and decode, on three
// records of the play scene: a small one (a position push), a middle one (an
// add push with one actor) and the largest (a relay start with 200 actors).
// Every set member differs from its default, so the codec and libprotobuf
// write the same bytes; each pair checks that before it runs.
//   BM_RecordEncode/<record>/codec  RecordEncoding::Encode into a reused string
//   BM_RecordEncode/<record>/plain  SerializeToString into a reused string
//   BM_RecordDecode/<record>/codec  RecordEncoding::Decode into a reused record
//   BM_RecordDecode/<record>/plain  ParseFromArray into a reused record
#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FillActor(KVNF::PC& pc, int i) {
  pc.set_id(100000 + i);
  pc.set_key(1000 + i % 17);
  pc.set_name("actor_" + std::to_string(i));
  pc.set_type(i % 3 + 1);
  pc.set_class_("warrior");
  pc.set_guid("guid-" + std::to_string(i * 7919));
  pc.set_level(10 + i % 50);
  pc.set_exp(123456 + i);
  pc.set_exp_max(999999);
  pc.set_hp(5000 + i);
  pc.set_hp_max(6000);
  pc.set_attackspd(1.25f);
  pc.set_scale(1.0f);
  pc.set_color_hair(0xFF8800);
  pc.set_tendency_level(-1 - i % 5);
  KVNF::Command* pos = pc.mutable_pos();
  pos->set_id(i + 1);
  KVNF::Position* at = pos->mutable_current_pos();
  at->set_x(10.5f + i);
  at->set_y(0.25f);
  at->set_z(-3.0f * i - 1.0f);
  at->set_degree(90.0f);
  for (int k = 0; k < 3; ++k) {
    KVNF::Item* item = pc.add_equipped();
    item->set_id(900000 + i * 3 + k);
    item->set_key(20000 + k);
    if (k == 2) item->set_count(5);
  }
  KVNF::Buff* buff = pc.add_buff();
  buff->set_id(i + 1);
  buff->set_key(300 + i % 9);
  buff->set_timeout(15000);
  pc.mutable_display_name()->set_stringkey("NAME_" + std::to_string(i % 40));
}

KVNF::sc_channel_update_position_push MakePositionPush() {
  KVNF::sc_channel_update_position_push push;
  push.set_context(77);
  push.set_id(100042);
  push.set_duration(350);
  KVNF::Position* from = push.mutable_current_pos();
  from->set_x(12.5f);
  from->set_y(0.25f);
  from->set_z(-40.0f);
  from->set_degree(90.0f);
  KVNF::Position* to = push.mutable_target_pos();
  to->set_x(14.0f);
  to->set_y(0.25f);
  to->set_z(-38.5f);
  to->set_degree(45.0f);
  return push;
}

KVNF::sc_channel_add_push MakeAddPush() {
  KVNF::sc_channel_add_push push;
  push.set_timestamp(1718000000000);
  push.set_movetype(2);
  FillActor(*push.add_pc(), 7);
  return push;
}

KVNF::sc_channel_relaystart_res MakeRelayStart() {
  KVNF::sc_channel_relaystart_res relay;
  relay.set_context(77);
  relay.set_timestamp(1718000000000);
  relay.set_cuid("capsule_0101");
  relay.mutable_control()->mutable_map()->set_dest_cuid("capsule_0101");
  for (int i = 0; i < 200; ++i) FillActor(*relay.add_pc(), i);
  return relay;
}

// Both sides must write the same bytes, or the pair compares different work.
bool SameBytes(const google::protobuf::Message& record, benchmark::State& state) {
  if (RecordEncoding::Encode(record) == record.SerializeAsString()) return true;
  state.SkipWithError("the codec and libprotobuf write different bytes for this record");
  return false;
}

// Encodes the record into a reused string, the way `encode` does it.
template <class Record, class Encoder>
void RunEncode(benchmark::State& state, Record (*make)(), Encoder encode) {
  const Record record = make();
  if (!SameBytes(record, state)) return;
  std::string out;
  for (auto _ : state) {
    out.clear();
    encode(record, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

// Decodes the record's bytes into a reused record, the way `decode` does it.
template <class Record, class Decoder>
void RunDecode(benchmark::State& state, Record (*make)(), Decoder decode) {
  const Record source = make();
  if (!SameBytes(source, state)) return;
  const std::string bytes = source.SerializeAsString();
  Record record;
  for (auto _ : state) {
    if (!decode(bytes, record)) state.SkipWithError("decode failed");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

template <class Record>
void RegisterRecord(const std::string& name, Record (*make)()) {
  const auto codecEncode = [](const Record& r, std::string& out) { return RecordEncoding::Encode(r, out); };
  const auto plainEncode = [](const Record& r, std::string& out) { return r.SerializeToString(&out); };
  const auto codecDecode = [](const std::string& b, Record& r) { return RecordEncoding::Decode(b.data(), b.size(), r); };
  const auto plainDecode = [](const std::string& b, Record& r) {
    return r.ParseFromArray(b.data(), static_cast<int>(b.size()));
  };
  benchmark::RegisterBenchmark(("BM_RecordEncode/" + name + "/codec").c_str(),
                               [=](benchmark::State& s) { RunEncode(s, make, codecEncode); });
  benchmark::RegisterBenchmark(("BM_RecordEncode/" + name + "/plain").c_str(),
                               [=](benchmark::State& s) { RunEncode(s, make, plainEncode); });
  benchmark::RegisterBenchmark(("BM_RecordDecode/" + name + "/codec").c_str(),
                               [=](benchmark::State& s) { RunDecode(s, make, codecDecode); });
  benchmark::RegisterBenchmark(("BM_RecordDecode/" + name + "/plain").c_str(),
                               [=](benchmark::State& s) { RunDecode(s, make, plainDecode); });
}

const bool kRegistered = [] {
  RegisterRecord("PositionPush", &MakePositionPush);
  RegisterRecord("AddPush1Actor", &MakeAddPush);
  RegisterRecord("RelayStart200Actors", &MakeRelayStart);
  return true;
}();

}  // namespace
