/*
 * Checks how a piece's lightmaps join the table shared by the pieces and how its renderers'
 * indices shift to match. A piece is built on an inactive object, its records are filled in by
 * hand, and activating the object applies them. The table and the engine's lightmap list are
 * reached through static calls, so within a test later pieces build on what earlier ones left.
 */
#include "world/render/TemplateLightmapData.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "net/session/testing/SessionTestFixture.h"

namespace {

class TemplateLightmapDataTest : public SessionTestFixture {
 protected:
  // The fixture owns the texture; the returned pointer stays valid as the vector grows, since each
  // texture has its own heap allocation.
  engine::Texture2D* Texture(const std::string& name) {
    textures.push_back(std::make_unique<engine::Texture2D>(name, 4, 4));
    return textures.back().get();
  }
  // A map piece with one renderer on its lightmap `index` and the given lightmaps.
  engine::MeshRenderer* Piece(const std::vector<engine::Texture2D*>& maps, int index) {
    engine::SceneObject* o = engine::SceneObject::Create("piece");
    // Inactive while it is filled, so the records are complete before activation reads them.
    o->SetActive(false);
    engine::MeshRenderer* r = o->AddComponent<engine::MeshRenderer>();
    TemplateLightmapData* data = o->AddComponent<TemplateLightmapData>();
    data->m_RendererInfo.push_back({r, index, {0.5f, 0.5f, 0.25f, 0}});
    for (engine::Texture2D* t : maps) data->m_Lightmaps.emplace_back(t);
    o->SetActive(true);  // the instance appears
    return r;
  }
  std::vector<std::unique_ptr<engine::Texture2D>> textures;
};

TEST_F(TemplateLightmapDataTest, PiecesShareOneListAndTheirIndicesShiftByTheirFirstLightmap) {
  engine::Texture2D* a = Texture("a");
  engine::Texture2D* b = Texture("b");
  engine::Texture2D* c = Texture("c");
  // a and b take positions 0 and 1; the base is 0, so the piece's own index 1 stays 1.
  engine::MeshRenderer* first = Piece({a, b}, 1);
  EXPECT_EQ(first->lightmapIndex, 1);
  EXPECT_EQ(first->lightmapScaleOffset, engine::Vector4(0.5f, 0.5f, 0.25f, 0));
  // c lands at position 2, which becomes the base: 0 + 2 = 2.
  engine::MeshRenderer* second = Piece({c}, 0);
  EXPECT_EQ(second->lightmapIndex, 2);
  ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 3u);
  EXPECT_EQ(engine::LightmapSettings::lightmaps()[2].lightmapColor.Get(), c);
  EXPECT_EQ(engine::LightmapSettings::lightmapsMode(), engine::LightmapsMode::NonDirectional);
  // All its lightmaps already listed: nothing is added, the offset is the first's position.
  engine::MeshRenderer* again = Piece({b, c}, 1);
  EXPECT_EQ(TemplateLightmapData::LIGHTMAP_TABLE().Count(), 3u);
  // b already sits at 1, so own index 1 becomes 1 + 1 = 2, the position of c.
  EXPECT_EQ(again->lightmapIndex, 2);

  TemplateLightmapData::ClearLightmaps();
  EXPECT_EQ(TemplateLightmapData::LIGHTMAP_TABLE().Count(), 0u);
  EXPECT_TRUE(engine::LightmapSettings::lightmaps().empty());
}

TEST_F(TemplateLightmapDataTest, APieceWithoutRecordsOrAFirstLightmapChangesNothing) {
  engine::Texture2D* a = Texture("a");
  engine::MeshRenderer* none = Piece({}, 0);
  EXPECT_EQ(none->lightmapIndex, -1);
  engine::SceneObject* o = engine::SceneObject::Create("gap");
  o->SetActive(false);
  engine::MeshRenderer* r = o->AddComponent<engine::MeshRenderer>();
  TemplateLightmapData* data = o->AddComponent<TemplateLightmapData>();
  data->m_RendererInfo.push_back({r, 0, {}});
  // With the empty reference first there is no position to shift from, though a real lightmap
  // follows.
  data->m_Lightmaps = {engine::Ref<engine::Object>(), engine::Ref<engine::Object>(a)};
  o->SetActive(true);
  EXPECT_EQ(TemplateLightmapData::LIGHTMAP_TABLE().Count(), 1u);  // a joins the table
  EXPECT_EQ(r->lightmapIndex, -1);                                 // but no base: no shift
  EXPECT_TRUE(engine::LightmapSettings::lightmaps().empty());
}

TEST_F(TemplateLightmapDataTest, TheTableAddsWithoutADuplicateTestAndFindsTheFirst) {
  MirelLightmapTable table;
  engine::Texture2D* a = Texture("a");
  EXPECT_EQ(table.Add(7, a), 0);
  // The same key gets a second slot, so a caller that wants unique entries has to ask GetIndex
  // first.
  EXPECT_EQ(table.Add(7, a), 1);
  EXPECT_EQ(table.GetIndex(7), 0);
  EXPECT_EQ(table.GetIndex(8), -1);
  EXPECT_EQ(table.ToArray().size(), 2u);
}

}  // namespace
