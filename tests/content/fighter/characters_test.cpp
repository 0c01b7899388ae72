/*
 * Builds the catalog and checks each character's model for shared meshes, a bound on triangles and
 * finite vertices, and that the victory move alone loops.
 */
#include "content/catalog_art.h"
#include "data/data_manager.h"
#include "engine/anim/clip.h"
#include "engine/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using Characters = SceneTest;

// Raw pointers, because the test compares the identity of the meshes: two copies of a fighter must
// give the same addresses in the same order.
std::vector<const Mesh*> MeshesOf(const Template& fighter) {
    std::vector<const Mesh*> meshes;
    const SceneObject& model = fighter.MakeInactive().transform.FindDeep("Model")->object;
    for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) meshes.push_back(part->mesh.get());
    return meshes;
}

TEST_F(Characters, EachOneInTheCatalogIsLightWholeAndSharesItsMeshes) {
    for (const auto& character : BuildData(GameCatalogArt()).data.characterDatas->list) {
        SCOPED_TRACE(character->id);
        const auto meshes = MeshesOf(character->gameObject);
        EXPECT_EQ(meshes, MeshesOf(character->gameObject));
        int triangles = 0;
        for (const Mesh* mesh : meshes) {
            triangles += mesh->TriangleCount();
            EXPECT_TRUE(std::ranges::all_of(mesh->Vertices(), [](const MeshVertex& vertex) {
                // One product tests six numbers: a NaN or an infinity in the position or the
                // normal leaves the sum not finite.
                return std::isfinite(glm::dot(vertex.position, vertex.normal));
            }));
        }
        EXPECT_LE(triangles, 2650);
        for (const CharacterAnimData& move : character->anims) {
            EXPECT_EQ(move.clip->loops, move.name == CharacterAnimEnum::Victory);
        }
    }
}

}  // namespace
}  // namespace kb
