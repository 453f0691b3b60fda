/*
 * Tests one model slot on its own: the slot is given a renderer and a write mode, takes dye, skin,
 * dissolve or face values, and the results are read back from the slot, the renderer's property
 * block or the material. In block mode values land in the renderer's MaterialPropertyBlock, in
 * instance mode in a material copy that belongs to that renderer. The renderer has to be set
 * before values are written, as a slot without one drops them.
 */
#include "actor/presentation/MirelActorAsset.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/FrameDriver.h"

namespace {

using Mode = MirelActorAsset::MaterialSetType;

class MirelActorAssetTest : public ::testing::Test {
 protected:
  // The engine's state is global, so it is reset on both sides: a test neither inherits scene
  // objects nor leaves its own behind.
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }

  // Each call makes a new object with a new material, so two renderers in one test share no
  // material and a change to one cannot show on the other.
  engine::SkinnedMeshRenderer* Renderer() {
    auto* r = engine::SceneObject::Create("part")->AddComponent<engine::SkinnedMeshRenderer>();
    r->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Toon")));
    return r;
  }
  static engine::Color BlockColor(engine::Renderer* r, const char* name) {
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    return block.GetColor(name);
  }

  engine::testing::FrameDriver driver;
};

const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

TEST_F(MirelActorAssetTest, ANewSlotAndAResetSlotStartAsThePartSays) {
  MirelActorAsset asset;
  EXPECT_EQ(asset.rendererType(), MirelActorAsset::RendererType::SkinnedMesh);
  EXPECT_TRUE(asset.IsAddressableAsset());
  EXPECT_EQ(asset.materialSetType(), Mode::SharedMaterial);
  EXPECT_EQ(asset.itemType(), 0);
  // Reset does not bring back the constructed state: the item type goes from 0 to 26 and the mode
  // from shared material to property block.
  asset.Reset();
  EXPECT_EQ(asset.itemType(), 26);
  EXPECT_EQ(asset.materialSetType(), Mode::MaterialPropertyBlock);
}

TEST_F(MirelActorAssetTest, TheSetOnDyeListIsWrittenByItsLength) {
  const struct {
    std::vector<std::uint32_t> packed;
    int written;  // channels B, G, R in that order
  } cases[] = {{{0xFF0000FF}, 1}, {{0xFF0000FF, 0x00FF00FF}, 2}, {{0xFF0000FF, 0x00FF00FF, 0x0000FFFF}, 3},
               {{0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0x808080FF}, 0}};
  for (const auto& c : cases) {
    MirelActorAsset asset;
    engine::SkinnedMeshRenderer* r = Renderer();
    asset.SetRenerer(r, Mode::MaterialPropertyBlock);
    asset.SetOnColor(c.packed);
    // The flag is set for the four-colour list as well, although that one writes no channel below.
    EXPECT_TRUE(asset.isDyeAsset());
    asset.ApplySetOnDyeColor();
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    const char* names[] = {"_Dye_B", "_Dye_G", "_Dye_R"};
    for (int i = 0; i < 3; ++i) {
      // With two colours, channels 0 and 1 (B and G) must be present and channel 2 (R) absent.
      // Four colours fit no case, so even B stays unwritten.
      EXPECT_EQ(block.HasColor(names[i]), i < c.written) << c.packed.size() << " colours, channel " << i;
    }
  }
}

TEST_F(MirelActorAssetTest, AnAlphaOfZeroStandsForTheChannelsDefault) {
  MirelActorAsset asset;
  engine::SkinnedMeshRenderer* r = Renderer();
  engine::MaterialPropertyBlock block;
  block.SetFloat("_DyeCount", 3.0f);
  block.SetColor("_Dye_B", kRed);
  block.SetColor("_Dye_G", kGreen);
  block.SetColor("_Dye_R", kBlue);
  // The defaults are on the renderer before the slot gets it, so the slot can learn them before
  // its own writes replace them.
  r->SetPropertyBlock(block);
  asset.SetRenerer(r, Mode::MaterialPropertyBlock);
  EXPECT_EQ(asset.GetDyeCount(), 3);
  // The alpha is 0, so the other three values are ignored and the channel reads its green default.
  asset.SetDyeG(engine::Color{0.3f, 0.2f, 0.1f, 0.0f});
  EXPECT_EQ(asset.GetDyeG(), kGreen);
  asset.SetDyeG(kGrey);
  EXPECT_EQ(asset.GetDyeG(), kGrey);
  asset.RevertDefaultDyeColor();
  EXPECT_EQ(asset.GetDyeG(), kGreen);
  // Values other writers put on the renderer survive a slot's write.
  EXPECT_FLOAT_EQ(BlockColor(r, "_Dye_B").r, 1.0f);
}

TEST_F(MirelActorAssetTest, AMaterialWithoutDyesKeepsOpaqueBlackDefaults) {
  MirelActorAsset asset;
  asset.SetRenerer(Renderer(), Mode::MaterialPropertyBlock);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(asset.GetDefaultDyeByOrder(i), (engine::Color{0, 0, 0, 1}));
}

TEST_F(MirelActorAssetTest, InstanceMaterialModeWritesTheRenderersOwnCopy) {
  MirelActorAsset asset;
  engine::SkinnedMeshRenderer* r = Renderer();
  // The shared material is held from before the mode is set, so the test can still inspect the
  // original once the renderer has its own copy.
  const std::shared_ptr<engine::Material> shared = r->sharedMaterial();
  asset.SetRenerer(r, Mode::InstanceMaterial);
  ASSERT_TRUE(asset.instanceMaterial());
  asset.SetSkinColorFactor(kRed);
  asset.SetDissolveFactor(0.25f);
  EXPECT_EQ(asset.GetSkinColorFactor(), kRed);
  EXPECT_FLOAT_EQ(asset.instanceMaterial()->GetFloat("_DissolveIntensity"), 0.25f);
  // One dissolve factor drives two properties, the intensity and the emissive strength.
  EXPECT_FLOAT_EQ(asset.instanceMaterial()->GetFloat("_Emissive_Intensity"), 0.25f);
  EXPECT_FALSE(shared->properties().HasColor("_SkinColor")) << "the shared material stays as it was";
}

TEST_F(MirelActorAssetTest, ASlotWithoutRendererWritesNothingAndReadsTheFallbacks) {
  MirelActorAsset asset;
  asset.Reset();
  asset.SetDyeB(kRed);
  EXPECT_EQ(asset.GetDyeB(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(asset.GetSkinColorFactor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(asset.GetDyeCount(), 0);
  // The fallbacks differ by getter: a single colour reads opaque white, while the combined list
  // holds transparent black.
  EXPECT_EQ(asset.GetDyeBGR()[0], (engine::Color{0, 0, 0, 0}));
}

TEST_F(MirelActorAssetTest, FacialOffsetsFollowTheThreeByThreeSheet) {
  // The column is type % 3 and the row type / 3, each worth 0.33333: type 4 is column 1, row 1,
  // and type 8 is column 2, row 2. Types outside 0 to 8, here 9 and -1, fall back to the first
  // cell.
  const struct {
    int type;
    float u, v;
  } cases[] = {{0, 0, 0}, {1, 0.33333f, 0}, {2, 0.66666f, 0}, {4, 0.33333f, 0.33333f}, {8, 0.66666f, 0.66666f},
               {9, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    MirelActorAsset asset;
    engine::SkinnedMeshRenderer* r = Renderer();
    asset.SetRenerer(r, Mode::MaterialPropertyBlock);
    engine::MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    // The offsets start at 0.9, a value no case expects, so even a result of 0 proves that the
    // slot wrote it. The scale of 0.33 must come through unchanged.
    block.SetVector("_MainTex_ST", engine::Vector4(0.33f, 0.33f, 0.9f, 0.9f));
    r->SetPropertyBlock(block);
    asset.SetFacialFactor(c.type);
    r->GetPropertyBlock(block);
    const engine::Vector4 st = block.GetVector("_MainTex_ST");
    EXPECT_FLOAT_EQ(st.x, 0.33f) << c.type;
    EXPECT_FLOAT_EQ(st.z, c.u) << c.type;
    EXPECT_FLOAT_EQ(st.w, c.v) << c.type;
  }
}

TEST_F(MirelActorAssetTest, AFaceWhoseBlockHoldsNoSheetKeepsTheMaterialsScale) {
  MirelActorAsset asset;
  engine::SkinnedMeshRenderer* r = Renderer();
  // The block holds no sheet entry, so the scale can only come from the material. Unequal values
  // would show the two axes being swapped.
  r->sharedMaterial()->SetTextureScale("_MainTex", {0.5f, 0.25f});
  asset.SetRenerer(r, Mode::MaterialPropertyBlock);
  engine::MaterialPropertyBlock block;
  // The second pass clears the block first, which removes the entry written by the first pass and
  // makes the slot turn to the material again.
  for (const bool clearedFirst : {false, true}) {
    if (clearedFirst) asset.ClearMaterialPropertyBlock();  // as a finished twinkle does
    asset.SetFacialFactor(4);
    r->GetPropertyBlock(block);
    const engine::Vector4 st = block.GetVector("_MainTex_ST");
    EXPECT_FLOAT_EQ(st.x, 0.5f) << clearedFirst;
    EXPECT_FLOAT_EQ(st.y, 0.25f) << clearedFirst;
    EXPECT_FLOAT_EQ(st.z, 0.33333f) << clearedFirst;
    EXPECT_FLOAT_EQ(st.w, 0.33333f) << clearedFirst;
  }
}

TEST_F(MirelActorAssetTest, ClearingTheBlockKeepsADyedSlotsColours) {
  MirelActorAsset dyed, plain;
  engine::SkinnedMeshRenderer* a = Renderer();
  engine::SkinnedMeshRenderer* b = Renderer();
  dyed.SetRenerer(a, Mode::MaterialPropertyBlock);
  plain.SetRenerer(b, Mode::MaterialPropertyBlock);
  dyed.SetOnColor({0xFF0000FF});
  dyed.ApplySetOnDyeColor();
  // The plain slot has a colour in its block too, but set directly and not through a dye list, so
  // clearing takes the whole block away.
  plain.SetDyeB(kRed);
  dyed.ClearMaterialPropertyBlock();
  plain.ClearMaterialPropertyBlock();
  EXPECT_TRUE(a->HasPropertyBlock());
  EXPECT_FALSE(b->HasPropertyBlock());
}

TEST_F(MirelActorAssetTest, AMeshSlotHasNoSubMeshesAndTheCombinableTypesAreTheBodyParts) {
  MirelActorAsset asset;
  asset.SetRenerer(engine::SceneObject::Create("m")->AddComponent<engine::MeshRenderer>(), Mode::MaterialPropertyBlock);
  EXPECT_EQ(asset.rendererType(), MirelActorAsset::RendererType::Mesh);
  EXPECT_EQ(asset.GetSubMeshCount(), 0);
  // The question is answered from the type number alone, so no slot or renderer is needed.
  for (int type : {6, 7, 8, 10, 23}) EXPECT_FALSE(MirelActorAsset::IsPossibleCombineParts(type)) << type;
  for (int type : {0, 1, 2, 9, 12}) EXPECT_TRUE(MirelActorAsset::IsPossibleCombineParts(type)) << type;
}

}  // namespace
