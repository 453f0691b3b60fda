// The tools of template preparation: the socket generator and the search
// for a character template in a project's asset folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "actor/presentation/MirelModelSocket.h"
#include "actor/presentation/MirelSocketGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/FrameDriver.h"

namespace {

// Resets the engine before and after each test, because bones and sockets are found by name and
// objects left by another test could be picked up.
class SocketToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    // Keeps the log quiet about the missing bone that the generator test provokes on purpose.
    engine::Log::SetLevel(engine::LogLevel::Fatal);
  }
  void TearDown() override { engine::Engine::Reset(); }
  engine::testing::FrameDriver frames;
};

TEST_F(SocketToolsTest, TheGeneratorHangsItsSocketsUnderItselfOrTheNamedBones) {
  engine::SceneObject* skeleton = engine::SceneObject::Create("Bip001");
  engine::SceneObject* hand = engine::SceneObject::Create("Bip001 R Hand", skeleton->transform());
  // The hand is moved off the origin so that a socket placed under it can be told from one left at
  // zero.
  hand->transform()->SetPosition(engine::Vector3(1, 2, 3));
  engine::SceneObject::Create("Bip001 Head", skeleton->transform());
  auto* generator = engine::SceneObject::Create("generator")->AddComponent<MirelSocketGenerator>();
  generator->generateSockets_General();
  engine::Transform* root = generator->transform();
  for (const char* name : {"socket_center", "socket_head", "socket_floor", "socket_fire"}) {
    EXPECT_NE(root->Find(name), nullptr) << name;
  }
  engine::Transform* weapon = hand->transform()->Find("socket_weap_b");
  ASSERT_NE(weapon, nullptr);
  // The world position equals the hand's, which shows that the socket has no offset of its own.
  EXPECT_EQ(weapon->position(), engine::Vector3(1, 2, 3));
  EXPECT_NE(engine::SceneObject::Find("Bip001 Head")->transform()->Find("socket_head_b"), nullptr);
  // No "Bip001 L Hand" in the scene: that socket is left out.
  EXPECT_EQ(engine::SceneObject::Find("socket_subweap_b"), nullptr);

  generator->generateSockets_Hit_missile();
  // The first and last numbers are checked as the two ends of the 01 to 09 range.
  EXPECT_NE(root->Find("socket_hit_mi01_b"), nullptr);
  EXPECT_NE(root->Find("socket_hit_mi09_b"), nullptr);
  generator->generateSockets_Add();
  EXPECT_NE(root->Find("socket_add09"), nullptr);
}

TEST_F(SocketToolsTest, TheTemplateSearchGoesDepthFirstAndSkipsTheTopFolder) {
  namespace fs = std::filesystem;
  const fs::path project = fs::temp_directory_path() / "mirel-socket-tools";
  // Clears what an interrupted earlier run may have left, since stray files could change which
  // match comes first.
  fs::remove_all(project);
  const fs::path characters = project / MirelModelSocket::kCharactersFolder;
  // Output streams do not create folders, so the parent folders are made first.
  const auto touch = [](const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  };
  touch(characters / "Body.template");  // right in the top folder: not searched
  touch(characters / "Players00" / "pc_humanM_0000" / "Body.template");
  touch(characters / "Players00" / "Body.template");
  touch(characters / "Players01" / "Other.template");
  std::string found;
  // The name is asked for in a different case from the file on disk, so this also covers the
  // lower-case comparison.
  EXPECT_TRUE(MirelModelSocket::FindCharacterTemplate(project.string(), "BODY.template", found));
  // The sub-folders of Players00 come before its own files.
  EXPECT_EQ(found, std::string(MirelModelSocket::kCharactersFolder) + "/Players00/pc_humanM_0000/body.template");
  EXPECT_TRUE(MirelModelSocket::FindCharacterTemplate(project.string(), "other.template", found));
  EXPECT_EQ(found, std::string(MirelModelSocket::kCharactersFolder) + "/Players01/other.template");
  EXPECT_FALSE(MirelModelSocket::FindCharacterTemplate(project.string(), "missing.template", found));
  // `found` still held the path of the previous search, so an empty string proves that a failed
  // search clears it.
  EXPECT_TRUE(found.empty());
  fs::remove_all(project);
}

}  // namespace
