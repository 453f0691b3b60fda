/*
 * Exercises materials, renderers' private copies, property blocks, world bounds, bones and
 * level-of-detail groups against small scenes that each test builds for itself. Expected numbers
 * follow from the positions, scales and boxes set a few lines earlier. Weak Ref handles show when
 * an object has been destroyed, and the fixture's frames.Step() lets a deferred destroy take
 * effect.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using RendererTest = testing::EngineTest;

TEST_F(RendererTest, MaterialValuesRoundTrip) {
  Shader* shader = Shader::Find("Mirel/Character");
  // Looking up the same name again must give the same pointer, since materials compare and keep
  // shaders by address.
  EXPECT_EQ(Shader::Find("Mirel/Character"), shader);
  shader->DeclareProperty("_DyeCount");
  Material m(shader, "body");
  m.SetColor("_Dye_R", Color(1, 0, 0, 1));
  m.SetFloat("_AlphaBlend", 0.25f);
  m.SetInt("_DyeCount", 3);
  const float radii[3] = {0.8f, 1.5f, 2.0f};
  m.SetFloatArray("_Radii", radii);
  m.SetTextureOffset("_MainTex", {0.5f, 0.0f});
  m.EnableKeyword("_EMISSION");
  m.SetOverrideTag("RenderType", "Transparent");
  EXPECT_EQ(m.GetColor("_Dye_R"), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(m.GetFloat("_AlphaBlend"), 0.25f);
  EXPECT_EQ(m.GetInt("_DyeCount"), 3);
  EXPECT_EQ(m.GetFloatArray("_Radii"), std::vector<float>({0.8f, 1.5f, 2.0f}));
  // A name that was never set reads as an empty array and does not count as a property, while a
  // value set without a declaration does.
  EXPECT_TRUE(m.GetFloatArray("_Nothing").empty());
  EXPECT_TRUE(m.HasProperty("_Radii"));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));  // unset scale
  EXPECT_TRUE(m.HasProperty("_DyeCount"));   // declared and set
  EXPECT_TRUE(m.HasProperty("_AlphaBlend"));  // set only
  EXPECT_FALSE(m.HasProperty("_Nothing"));
  EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
  m.DisableKeyword("_EMISSION");
  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
  EXPECT_EQ(m.GetTag("Queue"), "");
  Material copy(m, "");
  EXPECT_EQ(copy.name(), "body (Instance)");
  EXPECT_EQ(copy.properties(), m.properties());
  // Starts on a different shader to show that copying the properties also brings over the source's
  // shader.
  Material other(Shader::Find("Ice"), "ice");
  other.CopyPropertiesFromMaterial(m);
  EXPECT_EQ(other.shader(), shader);
  EXPECT_FLOAT_EQ(other.GetFloat("_AlphaBlend"), 0.25f);
}

TEST_F(RendererTest, SharedMaterialsAndTheRenderersOwnCopies) {
  auto shared = std::make_shared<Material>(Shader::Find("Standard"), "skin");
  shared->SetColor("_SkinColor", Color::White());
  auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  Material* own = a->material();  // made on first access
  // Fatal on failure, because the following lines change the copy and then expect the shared
  // material to be untouched.
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(a->material(), own);  // once
  EXPECT_TRUE(a->HasOwnMaterials());
  own->SetColor("_SkinColor", Color::Red());
  EXPECT_EQ(shared->GetColor("_SkinColor"), Color::White());  // others keep theirs
  EXPECT_EQ(b->material()->GetColor("_SkinColor"), Color::White());
  // The renderer has a single material list, so once the copy exists it is also what
  // sharedMaterial() returns.
  EXPECT_EQ(a->sharedMaterial().get(), own);
  // Restoring the shared material drops the copy.
  Ref<Object> ownRef(own);
  // Setting shared materials destroys the copy at once, so ownRef turns false without a frame
  // step.
  a->SetSharedMaterial(shared);
  EXPECT_FALSE(ownRef);
  EXPECT_FALSE(a->HasOwnMaterials());
  Ref<Object> bOwn(b->material());
  // Destroy only schedules the removal; the step below carries it out, and the renderer's
  // OnDestroy then destroys its copy.
  Object::Destroy(b->sceneObject());
  frames.Step();
  EXPECT_FALSE(bOwn);  // copies die with their renderer
  auto* none = SceneObject::Create("none")->AddComponent<MeshRenderer>();
  EXPECT_EQ(none->material(), nullptr);
}

// Get copies the whole block out and Set replaces the whole block, so the second writer has to
// read before it writes. Starting from an empty block, it would wipe _fillamount.
TEST_F(RendererTest, PropertyBlocksReadModifyWrite) {
  auto* r = SceneObject::Create("gauge")->AddComponent<MeshRenderer>();
  EXPECT_FALSE(r->HasPropertyBlock());
  MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  block.SetFloat("_fillamount", 0.5f);
  r->SetPropertyBlock(block);
  MaterialPropertyBlock again;  // another writer
  r->GetPropertyBlock(again);
  again.SetColor("_maincolor", Color::Green());
  r->SetPropertyBlock(again);
  MaterialPropertyBlock read;
  r->GetPropertyBlock(read);
  EXPECT_FLOAT_EQ(read.GetFloat("_fillamount"), 0.5f);
  EXPECT_EQ(read.GetColor("_maincolor"), Color::Green());
  EXPECT_TRUE(read.HasFloat("_fillamount"));
  // The name is present, but as a colour, and HasFloat looks only at floats.
  EXPECT_FALSE(read.HasFloat("_maincolor"));
  EXPECT_TRUE(r->HasPropertyBlock());
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
  auto* r = SceneObject::Create("box")->AddComponent<MeshRenderer>();
  r->transform()->SetPosition({10, 0, 0});
  // With no mesh yet there are no local bounds, so the result is a zero-sized box at the object's
  // position.
  EXPECT_EQ(r->bounds().center, Vector3(10, 0, 0));
  EXPECT_EQ(r->bounds().size(), Vector3(0, 0, 0));
  auto mesh = std::make_shared<Mesh>("quad");
  mesh->SetVertices({{-1, 0, -2}, {1, 0, -2}, {1, 2, 2}, {-1, 2, 2}});
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({0, 1, 2}, 0);
  // Sub-mesh 0 holds three indices, so sub-mesh 1 starts at index 3 and has six; its last argument
  // is the base vertex, 4.
  mesh->SetTriangles({0, 2, 3, 0, 1, 2}, 1, 4);
  mesh->RecalculateBounds();
  EXPECT_EQ(mesh->GetIndexStart(1), 3);
  EXPECT_EQ(mesh->GetIndexCount(1), 6);
  EXPECT_EQ(mesh->GetBaseVertex(1), 4);
  // A sub-mesh index out of range counts as empty.
  EXPECT_EQ(mesh->GetIndexCount(5), 0);
  r->SetSharedMesh(mesh);
  // The mesh spans x -1..1, y 0..2 and z -2..2. Doubling x gives -2..2, and the quarter turn about
  // y then swaps x and z, so both come out 4 wide while the y centre stays at 1.
  r->transform()->SetLocalScale({2, 1, 1});
  r->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  const Bounds b = r->bounds();
  EXPECT_NEAR(b.center.x, 10, 1e-4f);
  EXPECT_NEAR(b.center.y, 1, 1e-4f);
  EXPECT_NEAR(b.size().x, 4, 1e-4f);  // the z extent turned onto x
  EXPECT_NEAR(b.size().z, 4, 1e-4f);  // the scaled x extent onto z
}

TEST_F(RendererTest, BonesAreTheScenesTransforms) {
  SceneObject* model = SceneObject::Create("model");
  SceneObject* hip = SceneObject::Create("Bip01 Pelvis", model->transform());
  SceneObject* head = SceneObject::Create("Bip01 Head", hip->transform());
  head->transform()->SetLocalPosition({0, 1.6f, 0});
  SceneObject* socket = SceneObject::Create("HEAD", head->transform());
  auto* skin = model->AddComponent<SkinnedMeshRenderer>();
  skin->SetBones({hip->transform(), head->transform()});
  skin->SetRootBone(hip->transform());
  EXPECT_EQ(skin->boneNames(), (std::vector<std::string>{"Bip01 Pelvis", "Bip01 Head"}));
  EXPECT_EQ(skin->FindBone("Bip01 Head"), head->transform());
  model->transform()->SetPosition({3, 0, 0});
  // The model's x of 3 and the head's local height of 1.6 add up through the hierarchy; the socket
  // has no offset of its own.
  EXPECT_EQ(socket->transform()->position(), Vector3(3, 1.6f, 0));  // the socket moved with its bone
  Object::DestroyImmediate(head);
  // The slot of a destroyed bone stays in the list as null, so the indices of the other bones do
  // not shift.
  EXPECT_EQ(skin->bones()[1], nullptr);
  EXPECT_EQ(skin->subMeshCount(), 0);
}

TEST_F(RendererTest, LodGroupLevelsAndBounds) {
  SceneObject* tree = SceneObject::Create("tree");
  tree->transform()->SetPosition({5, 0, 0});
  auto* near = SceneObject::Create("lod0", tree->transform())->AddComponent<MeshRenderer>();
  near->SetLocalBounds(Bounds({0, 1, 0}, {2, 2, 2}));
  auto* far = SceneObject::Create("lod1", tree->transform())->AddComponent<MeshRenderer>();
  far->SetLocalBounds(Bounds({0, 2, 0}, {1, 4, 1}));
  auto* group = tree->AddComponent<LODGroup>();
  group->SetLODs({LOD{0.5f, {Ref<Renderer>(near)}}, LOD{0.1f, {Ref<Renderer>(far)}}});
  EXPECT_EQ(group->lodCount(), 2);
  EXPECT_FLOAT_EQ(group->GetLODs()[1].screenRelativeTransitionHeight, 0.1f);
  // The near box covers y 0..2 and the far one y 0..4, so together they are centred at y = 2 with
  // a longest side of 4. The result is local to the group: the tree's x of 5 does not appear in
  // it.
  group->RecalculateBounds();
  EXPECT_EQ(group->localReferencePoint(), Vector3(0, 2, 0));
  EXPECT_FLOAT_EQ(group->size(), 4.0f);
  group->ForceLOD(1);
  EXPECT_EQ(group->forcedLOD(), 1);
}

}  // namespace
}  // namespace engine
