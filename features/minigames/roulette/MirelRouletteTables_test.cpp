/*
 * Exercises MirelRouletteTables against real table models built by the templates, with the
 * services and the play mode replaced by the test bed's members. Most cases follow one path: a
 * push, spawn or camera request arrives first, LoadModel builds an unregistered table, and
 * AddRouletteModel registers it, after which the waiting work must have reached it.
 */
#include "features/minigames/roulette/MirelRouletteTables.h"

#include <gtest/gtest.h>

#include "actor/presentation/MirelModelSocket.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "features/minigames/roulette/MirelRouletteTemplates.h"
#include "features/minigames/roulette/testing/RouletteTestBed.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/MiniGamesFace.h"

namespace {

using Status = MirelRoulette::Status;

class RouletteTables : public roulette_test::RouletteTestBed {
 protected:
  // A loaded table model that is not registered yet: an actor model whose
  // socket the table's template points at the table.
  static engine::SceneObject* LoadModel() {
    engine::SceneObject* model = engine::SceneObject::Create("rouletteModel");
    model->AddComponent<MirelModelSocket>();
    MirelRouletteTemplates::BuildTable(*model);
    return model;
  }
  static engine::Behaviour& TableOf(engine::SceneObject& model) {
    // The socket's reference is set by BuildTable, so the model must come from LoadModel.
    return *model.GetComponent<MirelModelSocket>()->roulette.Get();
  }

  // Constructed after the test bed base and destroyed before it, so the bed is there for the whole
  // life of the tables.
  MirelRouletteTables tables;
};

TEST_F(RouletteTables, APushForATableNotYetLoadedWaitsForItsModel) {
  KVNF::PCUpdate update;
  update.set_id(100);
  update.mutable_update_casino_info()->mutable_update_roulette()->set_status(static_cast<int>(Status::BETTING));
  // False here means parked: no table is registered under the tag yet.
  EXPECT_FALSE(tables.ApplyRouletteUpdate("table", update, 0));
  engine::SceneObject* model = LoadModel();
  ASSERT_NE(model, nullptr);
  tables.AddRouletteModel("table", TableOf(*model));
  MirelRoulette* table = MirelRoulette::GetRoulette("table");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->TagID(), "table");
  EXPECT_EQ(table->CurStatus(), Status::BETTING);
  // The table is registered by now, so this false comes from the empty push alone.
  EXPECT_FALSE(tables.ApplyRouletteUpdate("table", KVNF::PCUpdate{}, 0)) << "no casino change";
}

TEST_F(RouletteTables, TheSpawnBindsOnlyARouletteTableNpc) {
  // Only actor 101 has the roulette kind, 2; actor 100 is the counterexample with kind 1.
  actors.pickActors[100].interactionNpcType = 1;
  actors.pickActors[101].interactionNpcType = MirelRouletteTables::kRouletteInteraction;
  KVNF::PCCasinoActor_Roulette info;
  info.set_status(static_cast<int>(Status::BETTING));
  tables.SetRouletteInfo(100, "shop", &info, 0);
  tables.SetRouletteInfo(101, "table", &info, 0);
  engine::SceneObject* shop = LoadModel();
  engine::SceneObject* model = LoadModel();
  tables.AddRouletteModel("shop", TableOf(*shop));
  tables.AddRouletteModel("table", TableOf(*model));
  // The shop's table registers like the other, but its spawn queued no state, so it keeps its
  // initial status.
  EXPECT_EQ(MirelRoulette::GetRoulette("shop")->CurStatus(), Status::NONE);
  MirelRoulette* table = MirelRoulette::GetRoulette("table");
  EXPECT_EQ(table->CurStatus(), Status::BETTING);
  EXPECT_EQ(table->RouletteBoard()->RouletteAID(), 101);
  EXPECT_EQ(table->MaxBetAmount(), 100);
}

TEST_F(RouletteTables, ACameraRequestGetsTheTablesViewsAndALaterOneReplacesAWaitingOne) {
  int first = 0;
  MirelRouletteCameraViews seen;
  tables.GetRoulette("table", [&](const MirelRouletteCameraViews&) { ++first; });
  tables.GetRoulette("table", [&](const MirelRouletteCameraViews& v) { seen = v; });
  // Two requests for one tag take a single entry; the second callback has replaced the first.
  EXPECT_EQ(tables.PendingCameraRequests(), 1u);
  engine::SceneObject* model = LoadModel();
  // Moved before it registers, since the views are read at the moment the waiting request is
  // answered.
  model->transform()->SetPosition({10, 0, 0});
  tables.AddRouletteModel("table", TableOf(*model));
  // The replaced callback is dropped without being called.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(tables.PendingCameraRequests(), 0u);
  const MirelRoulette* table = MirelRoulette::GetRoulette("table");
  EXPECT_NEAR((seen.bettingCameraView - table->BettingCameraView()->position()).Magnitude(), 0.0f, 1e-5f);
  // The view is a child of the table at local x 0.6, and the model stands at 10, so the world
  // position is 10.6.
  EXPECT_NEAR(seen.bettingCameraView.x, 10.6f, 1e-4f);
}

TEST_F(RouletteTables, TheTemplatePointsTheSocketAtItsTableAndOnlyATableRegisters) {
  engine::SceneObject* model = LoadModel();
  const MirelModelSocket* socket = model->GetComponent<MirelModelSocket>();
  ASSERT_TRUE(socket->roulette.Get());
  EXPECT_EQ(socket->roulette.Get(), model->GetComponentInChildren<MirelRoulette>(true));
  // Another component of the model registers nothing.
  tables.AddRouletteModel("board", *model->GetComponentInChildren<MirelRouletteBoard>(true));
  // The board is a Behaviour but no MirelRoulette, so the cast in AddRouletteModel gives null and
  // the tag stays free.
  EXPECT_EQ(MirelRoulette::GetRoulette("board"), nullptr);
  tables.AddRouletteModel("table", TableOf(*model));
  EXPECT_EQ(MirelRoulette::GetRoulette("table"), socket->roulette.Get());
}

TEST_F(RouletteTables, TheModeTellsWhetherItPlaysAndClearsItsChips) {
  EXPECT_FALSE(tables.IsMiniGameModePlaying());
  mode.rouletteMode = true;
  EXPECT_TRUE(tables.IsMiniGameModePlaying());
  // Init gives the chip manager its pools, so that their absence afterwards shows that ClearAll
  // reached it.
  mode.chip.Init();
  tables.ClearMiniGameChips();
  EXPECT_FALSE(mode.chip.HasPools());
}

}  // namespace
