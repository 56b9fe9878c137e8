/*
 * Checks that faces merged into large quads over an atlas lose nothing against the single faces
 * they came from. Terrain makes a fixed grid and Faces meshes it twice, with shaded corners and
 * plain. The first test compares data, looking up each texel's face by its corners; the second
 * renders both forms and compares the pictures pixel by pixel.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/light.h"
#include "engine/rendering/mesh_view.h"
#include "engine/resources/template.h"
#include "engine/scene/scene_object.h"
#include "support/screen_test.h"
#include "voxel/meshing/merge_faces.h"
#include "voxel/meshing/to_mesh.h"

using namespace engine;
using namespace VoxelEngine2;

namespace {

// The part of its light that a shaded corner loses: it keeps 0.8 of its colour. The mesher and the
// atlas material must be given the same value for the pictures to agree.
constexpr float kShade = 0.2f;

// Terraces, towers and holes in two colours, so that most faces have shaded corners and the colours change often.
VoxelGrid Terrain() {
  constexpr int kSide = 16;
  // The fixed seed gives the same terrain on each run.
  std::mt19937 random(3);
  VoxelGrid grid({kSide, 8, kSide});
  for (int column = 0; column < kSide * kSide; ++column) {
    const Vec2i at(column % kSide, column / kSide);
    // One column in nine is a hole, one in seven of the rest a tower of 6, and the others are
    // terraces of 1 to 3: a column at (10, 12) gets 1 + 1 + 1. None reaches the grid's height of
    // 8.
    const int height = random() % 9 == 0 ? 0 : random() % 7 == 0 ? 6 : 1 + (at.x > 8) + (at.y > 10);
    // The comparison gives 0 or 1, which is the colour's index in the palette.
    for (int y = 0; y < height; ++y) grid.Set({at.x, y, at.y}, random() % 3 == 0);
  }
  return grid;
}

const Palette kPalette{Color::Hex(0xe8a050), Color::Hex(0x58b848)};

// The first mesh has shaded corners and the second the bare colours. The tests read both with the
// same quad index, so the two must list their faces in the same order.
std::pair<SubMesh, SubMesh> Faces(const VoxelGrid& grid) {
  VoxelHelper mesher(grid, kPalette);
  mesher.setDebugInfo(false, true, kBlack, kShade);
  return mesher.BuildChunkAndPlainChunk();
}

using Corners = std::array<int, 3 * kQuadVertices>;

// A cell's face by the places of its corners, in the order of its vertices.
Corners CornersOf(const SubMesh& mesh, int quad, Vec2i cell = {0, 0}) {
  const Vec3* positions = &mesh.positions[quad * kQuadVertices];
  const Vec3i origin = glm::round(positions[0]);
  const Vec3i up = Vec3i(glm::round(positions[1])) - origin, right = Vec3i(glm::round(positions[3])) - origin;
  // Each edge runs along a single axis, so the sum of its components is its length. An edge of (0,
  // 0, 3) gives 3, and dividing by that gives the step of one cell, (0, 0, 1).
  const Vec2i size(right.x + right.y + right.z, up.x + up.y + up.z);
  Corners corners;
  for (int vertex = 0; vertex < kQuadVertices; ++vertex) {
    const Vec2i at = cell + kQuadCorners[vertex];
    const Vec3i corner = origin + right / size.x * at.x + up / size.y * at.y;
    std::ranges::copy(std::array{corner.x, corner.y, corner.z}, corners.begin() + 3 * vertex);
  }
  return corners;
}

TEST(MergeOverAtlasTest, EachFaceReadsItsColourAndItsShadedCornersAndTheMarginsRepeatTheEdges) {
  const auto [faces, plain] = Faces(Terrain());
  std::map<Corners, Color8> expected;
  int shadedFaces = 0;
  for (int quad = 0; quad < faces.FaceCount(); ++quad) {
    Color8 texel = Color8::From(plain.colors[quad * kQuadVertices]);
    // From here on the alpha holds no opacity but one bit for each shaded corner: corners 0 and 2
    // give 1 + 4 = 5.
    texel.a = 0;
    for (int corner = 0; corner < kQuadVertices; ++corner) {
      const Color shaded = faces.colors[quad * kQuadVertices + corner];
      if (shaded == plain.colors[quad * kQuadVertices + corner]) continue;
      // A corner that differs from the plain colour must differ by exactly the shade.
      ASSERT_EQ(Color8::From(shaded), Color8::From((Color(texel) * (1 - kShade)).WithAlpha(1)));
      texel.a |= 1 << corner;
    }
    shadedFaces += texel.a != 0;
    expected.emplace(CornersOf(faces, quad), texel);
  }
  // Makes sure that the terrain puts the shading to the test.
  ASSERT_GT(shadedFaces, faces.FaceCount() / 3);

  const auto [quads, atlas] = MergeOverAtlas(faces, plain);
  EXPECT_TRUE(quads.colors.empty());
  // With the colours moved into the atlas, they no longer stop a merge, so there are as many quads
  // as when the shape alone is merged.
  EXPECT_EQ(quads.FaceCount(), MergeShape(faces).FaceCount());
  size_t covered = 0;
  for (int quad = 0; quad < quads.FaceCount(); ++quad) {
    const Vec2* uv = &quads.uv[quad * kQuadVertices];
    // The coordinates count whole texels; corners 0 and 2 lie opposite each other, so their
    // difference is the quad's size in cells.
    const Vec2i first(uv[0]), size = Vec2i(uv[2]) - first;
    for (int corner = 0; corner < kQuadVertices; ++corner)
      EXPECT_EQ(uv[corner], Vec2(first + kQuadCorners[corner] * size));
    // Goes one texel beyond the quad on each side, where the margin must repeat the nearest cell.
    // A quad of 3 by 2 has 5 by 4 texels checked.
    for (int y = -1; y <= size.y; ++y) {
      for (int x = -1; x <= size.x; ++x) {
        const Vec2i cell = glm::clamp(Vec2i(x, y), Vec2i(0), size - 1);
        const auto face = expected.find(CornersOf(quads, quad, cell));
        ASSERT_NE(face, expected.end()) << "quad " << quad << " covers no face at " << cell.x << ", " << cell.y;
        ASSERT_EQ(atlas.At(first.x + x, first.y + y), face->second) << "quad " << quad << " at " << x << ", " << y;
        // Counts cells but not margins. As each cell must also match a known face, a gap or an
        // overlap by itself would upset the total.
        covered += cell == Vec2i(x, y);
      }
    }
  }
  EXPECT_EQ(covered, expected.size());
}

class AtlasPictures : public ScreenTest {};

// Shaded corners shade the half of a face that their own quad's triangles give them: any other cut, order of corners
// or colour would change many pixels.
TEST_F(AtlasPictures, APieceDrawnFromItsAtlasLooksLikeItsFaces) {
  Node("sun").Rotation({50, 40, 0}).With<Light>([](Light& light) { light.shadows = Shadows::Hard; }).Instantiate();
  Camera& camera = Node("camera").Position({14, 17, -14}).Rotation({38, -40, 0}).Instantiate().Add<Camera>();
  camera.background = kBlack;
  const VoxelGrid grid = Terrain();
  const auto [faces, plain] = Faces(grid);

  const auto shoot = [&](std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                         std::shared_ptr<Mesh> shape = nullptr) {
    SceneObject& piece = SceneObject::Create("piece");
    // Centres the grid on the origin, where both pictures are taken from the same camera.
    piece.SetLocalPosition(-Vec3(grid.Size()) / 2.0f);
    MeshView& view = piece.Add<MeshView>();
    view.mesh = std::move(mesh);
    view.shadowMesh = std::move(shape);
    view.material = std::move(material);
    const Picture picture = Shoot();
    // Removed at once, or the next picture would show both pieces.
    piece.DestroyNow();
    return picture;
  };
  // Joined where colours allow, and casting the shadow of the shape.
  const Picture unitFaces =
      shoot(ToMesh(MergeFaces(faces)), Material::Of(shaders::kStandard), ToShape(MergeShape(faces)));
  auto [quads, atlas] = MergeOverAtlas(faces, plain);
  auto material = Material::Of(shaders::kAtlasVoxels);
  material->SetTexture("_MainTex", std::make_shared<Texture>(std::move(atlas), Texture::Sampling::Exact));
  material->SetFloat("_CornerShade", kShade);
  const Picture fromAtlas = shoot(ToMesh(std::move(quads)), material);

  // Where quads meet, an edge pixel may fall to either side: a pixel is only wrong when none around it matches.
  const auto near = [](Color8 a, Color8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 4;
  };
  int drawn = 0, wrong = 0;
  // Leaves out the border, so that the nine pixels around each one lie inside the picture.
  for (int y = 1; y + 1 < unitFaces.height; ++y) {
    for (int x = 1; x + 1 < unitFaces.width; ++x) {
      // The background is black, so a pixel of another colour belongs to the piece.
      drawn += unitFaces.At(x, y) != Color8{0, 0, 0, 255};
      bool matched = false;
      for (int around = 0; around < 9 && !matched; ++around) {
        // Walks the 3 by 3 square row by row: 0 is (-1, -1), 4 the pixel itself and 5 is (1, 0).
        matched = near(unitFaces.At(x + around % 3 - 1, y + around / 3 - 1), fromAtlas.At(x, y));
      }
      wrong += !matched;
    }
  }
  // Guards against two pictures that agree because little is in them.
  EXPECT_GT(drawn, unitFaces.width * unitFaces.height / 4);
  // With 100000 pixels drawn, fewer than 20 may differ.
  EXPECT_LT(wrong, drawn / 5000) << wrong << " of " << drawn << " pixels differ";
}

}  // namespace
