// The record codec against plain libprotobuf on the largest message of the
// main road: a relay-start answer with 200 actors.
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

// withDefaults: a few members of every actor are set explicitly to their
// default, as a server that copies whole structs would do; the codec must
// then leave them out and the plain encoding writes them.
KVNF::sc_channel_relaystart_res MakeRelayStart(bool withDefaults) {
  KVNF::sc_channel_relaystart_res relay;
  relay.set_context(77);
  relay.set_timestamp(1718000000000);
  relay.set_cuid("capsule_0101");
  relay.mutable_control()->mutable_map()->set_dest_cuid("capsule_0101");
  for (int i = 0; i < 200; ++i) {
    KVNF::PC* pc = relay.add_pc();
    pc->set_id(100000 + i);
    pc->set_key(1000 + i % 17);
    pc->set_name("actor_" + std::to_string(i));
    pc->set_type(i % 3 + 1);
    pc->set_class_("warrior");
    pc->set_guid("guid-" + std::to_string(i * 7919));
    pc->set_level(10 + i % 50);
    pc->set_exp(123456 + i);
    pc->set_exp_max(999999);
    pc->set_hp(5000 + i);
    pc->set_hp_max(6000);
    pc->set_attackspd(1.25f);
    pc->set_scale(1.0f);
    pc->set_color_hair(0xFF8800);
    pc->set_tendency_level(-1 - i % 5);
    KVNF::Command* pos = pc->mutable_pos();
    pos->set_id(i + 1);
    KVNF::Position* at = pos->mutable_current_pos();
    at->set_x(10.5f + i);
    at->set_y(0.25f);
    at->set_z(-3.0f * i);
    at->set_degree(90.0f);
    for (int k = 0; k < 3; ++k) {
      KVNF::Item* item = pc->add_equipped();
      item->set_id(900000 + i * 3 + k);
      item->set_key(20000 + k);
      if (k == 2) item->set_count(5);
    }
    KVNF::Buff* buff = pc->add_buff();
    buff->set_id(i + 1);
    buff->set_key(300 + i % 9);
    buff->set_timeout(15000);
    pc->mutable_display_name()->set_stringkey("NAME_" + std::to_string(i % 40));
    if (withDefaults) {
      pc->set_state(0);
      pc->set_pk(false);
      pc->set_mode(0);
      pc->set_state_value_str("");
      at->set_ext(0);
      pc->mutable_equipped(0)->set_count(1);
    }
  }
  return relay;
}

void BM_Records_Encode_Codec(benchmark::State& state) {
  const auto relay = MakeRelayStart(state.range(0) != 0);
  std::string out;
  for (auto _ : state) {
    out.clear();
    RecordEncoding::Encode(relay, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

void BM_Records_Encode_Plain(benchmark::State& state) {
  const auto relay = MakeRelayStart(state.range(0) != 0);
  std::string out;
  for (auto _ : state) {
    out.clear();
    relay.SerializeToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

void BM_Records_Decode_Codec(benchmark::State& state) {
  const std::string bytes = RecordEncoding::Encode(MakeRelayStart(state.range(0) != 0));
  KVNF::sc_channel_relaystart_res relay;
  for (auto _ : state) {
    RecordEncoding::Decode(bytes.data(), bytes.size(), relay);
    benchmark::DoNotOptimize(relay.pc_size());
  }
}

void BM_Records_Decode_Plain(benchmark::State& state) {
  const std::string bytes = MakeRelayStart(state.range(0) != 0).SerializeAsString();
  KVNF::sc_channel_relaystart_res relay;
  for (auto _ : state) {
    relay.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    benchmark::DoNotOptimize(relay.pc_size());
  }
}

// Argument: 0 = every set member differs from its default, 1 = some hold it.
BENCHMARK(BM_Records_Encode_Codec)->Arg(0)->Arg(1);
BENCHMARK(BM_Records_Encode_Plain)->Arg(0)->Arg(1);
BENCHMARK(BM_Records_Decode_Codec)->Arg(0)->Arg(1);
BENCHMARK(BM_Records_Decode_Plain)->Arg(0)->Arg(1);

}  // namespace
