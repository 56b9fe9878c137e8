// A still screen is free: the window keeps its picture and the device does nothing. Any change draws at once.

#include <GLES3/gl3.h>

#include "engine/animation/tween.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/light.h"
#include "engine/rendering/line_painter.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/particle_effect.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shapes.h"
#include "engine/tasks/threads.h"
#include "engine/ui/label.h"
#include "support/interface_nodes.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
// Half the screen's size.
constexpr Vec2i kWindow{540, 960};

// Two by two pixels of one colour, so that a change of the texture shows wherever the sprite is
// sampled.
Picture Plain(Color color) { return Picture(2, 2, Color8::From(color)); }

// A level line across its object.
struct Level : LinePainter {
  // Reads the height and the object's matrix anew at each call, so a plain write to the field must
  // show without a setter that reports it.
  Lines OnDrawLines(const Camera&) override {
    return {Material::Of(shaders::kLines), Object().WorldMatrix(), {{-1, height, 0}, {1, height, 0}}};
  }

  float height = 0;
};

// A lit cube that casts a shadow on a plane, under an interface of a picture, a box and a text.
class StillScreen : public ScreenTest {
 protected:
  // Builds the scene and then runs it to rest, so each test begins with a picture in the window
  // and nothing left to draw. A test that adds to this scene must settle it again before it
  // expects a still frame.
  void SetUp() override {
    ScreenTest::SetUp();
    camera = &Node("camera").Position({0, 6, -10}).With<Camera>().Instantiate().Require<Camera>();
    camera->Object().LookAt({0, 0, 0});
    camera->background = kBlue;
    sun = &Node("sun").Rotation({45, 90, 0}).With<Light>().Instantiate().Require<Light>();
    sun->shadows = Shadows::Hard;
    CreateShape(Shape::Plane);
    cube = &CreateShape(Shape::Cube).Require<MeshView>();
    cube->Object().SetPosition({0, 1, 0});
    // A mesh of the cube's own: the tests rewrite its colours and positions, which must not reach
    // other holders of the shape's mesh.
    cube->mesh = std::make_shared<Mesh>(*cube->mesh);
    cube->material = Material::Of(shaders::kStandard);

    // Kept in a member as well as in the sprite, so that a test can change the pixels behind the
    // image's back.
    picture = std::make_shared<Texture>(Plain(kWhite));
    interface = &ShowInterface(Area("picture", {{40, 40}, {300, 300}}).With<Image>([this](Image& image) {
      image.sprite = std::make_shared<Sprite>(picture);
    }),
                               Box("box", {{700, 40}, {1000, 300}}, kRed),
                               Area("words", {{40, 1500}, {1040, 1880}}).With<Label>([](Label& label) {
                                 label.SetText("Still");
                                 label.style.size = 150;
                               }));
    box = &interface->Find("box")->Require<Image>();
    words = &interface->Find("words")->Require<Label>();
    Settle();
  }

  // Runs a frame as the window does, and gives whether it drew.
  bool Frame(Vec2i window = kWindow) {
    // Stays false when the runner never calls the drawing function, so a skipped call also counts
    // as a frame that was not drawn.
    bool isDrawn = false;
    // Work on other threads is finished first; otherwise its results could arrive some frames
    // later and make a still screen draw by chance of timing.
    Worker::WaitUntilIdle();
    runner->RunFrame(kFrameSeconds, [&] { isDrawn = Renderer::DrawFrame(window); });
    return isDrawn;
  }

  // Until a frame draws nothing.
  void Settle() {
    // The first frame that draws nothing ends the wait. Ten drawn frames in a row are reported as
    // a failure instead of looping for ever, which something that moves by itself would cause.
    for (int frame = 0; frame < 10; ++frame) {
      if (!Frame()) return;
    }
    ADD_FAILURE() << "the screen does not come to rest";
  }

  // What the window shows: offscreen, it has one buffer, which holds the picture that was drawn last.
  Picture Shown() {
    Picture shown(kWindow.x, kWindow.y);
    // Framebuffer 0 is the window's own. The area read is kWindow even if the last frame was drawn
    // for another size.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, kWindow.x, kWindow.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
    return shown;
  }

  // These point into the scene and own nothing, except for the shared texture. SetUp fills them
  // anew for each test.
  Camera* camera;
  Light* sun;
  MeshView* cube;
  std::shared_ptr<Texture> picture;
  SceneObject* interface;
  Image* box;
  Label* words;
};

// The device's counters are compared before and after ten frames. Both pictures are read outside
// that span, so reading them back cannot disturb the counts.
TEST_F(StillScreen, AStillFrameAsksNothingOfTheDeviceAndLeavesThePicture) {
  const Picture before = Shown();
  const host::Statistics work = window.GetStatistics();
  for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(Frame());
  const host::Statistics still = window.GetStatistics();
  EXPECT_EQ(still.passes, work.passes);
  EXPECT_EQ(still.drawnIndices, work.drawnIndices);
  EXPECT_EQ(still.uploadedBytes, work.uploadedBytes);
  EXPECT_EQ(still.shadowMaps, work.shadowMaps);
  EXPECT_TRUE(Shown().pixels == before.pixels);
}

TEST_F(StillScreen, EachKindOfChangeShowsInTheFrameInWhichItHappens) {
  // The entries run from top to bottom on one scene, and each starts from what the earlier ones
  // left. Their order matters: an object can be brought back only after it was put away, and the
  // lines can move only after they were added.
  const struct {
    const char* change;
    std::function<void()> make;
  } kChanges[] = {
      {"a move", [&] { cube->Object().SetPosition({1, 1, 0}); }},
      {"a turn", [&] { cube->Object().Turn(kUp, 30); }},
      {"a scale", [&] { cube->Object().SetLocalScale(Vec3(1.5f)); }},
      {"an object put away", [&] { cube->Object().SetActive(false); }},
      {"an object brought back", [&] { cube->Object().SetActive(true); }},
      {"a view switched off", [&] { cube->SetEnabled(false); }},
      {"a view switched on", [&] { cube->SetEnabled(true); }},
      {"a mesh's colours", [&] { cube->mesh->SetColors(std::vector(cube->mesh->VertexCount(), kRed)); }},
      {"a mesh's colours changed in place", [&] { std::ranges::fill(cube->mesh->EditColors(), kBlue); }},
      {"a mesh's shape",
       [&] {
         // Edits a copy and hands it back through SetPositions. Halving each position shrinks the
         // cube about its own origin.
         std::vector<Vec3> positions = cube->mesh->Positions();
         for (Vec3& position : positions) position *= 0.5f;
         cube->mesh->SetPositions(std::move(positions));
       }},
      {"another mesh", [&] { cube->mesh = ShapeMesh(Shape::Sphere); }},
      {"a material's value", [&] { cube->material->SetColor("_Color", kGreen); }},
      {"a view's own value", [&] { cube->overrides.SetColor("_Color", kBlue); }},
      {"another material", [&] { cube->material = Material::Of(shaders::kUnlit); }},
      {"a texture's pixels", [&] { picture->SetPixels(Plain(kGreen)); }},
      {"an image's colour", [&] { box->color = kGreen; }},
      {"an image's place", [&] { box->Object().Rectangle().SetAnchoredPosition({500, 900}); }},
      {"a text", [&] { words->SetText("Moved"); }},
      {"a text's colour", [&] { words->color = kRed; }},
      {"a canvas put away", [&] { interface->SetActive(false); }},
      {"a canvas brought back", [&] { interface->SetActive(true); }},
      {"a camera's background", [&] { camera->background = kGreen; }},
      {"a camera's field of view", [&] { camera->fieldOfView = 40; }},
      {"a camera's move", [&] { camera->Object().MoveAlongOwnAxes({1, 0, 0}); }},
      {"a light's brightness", [&] { sun->intensity = 0.2f; }},
      {"a light's turn", [&] { sun->Object().Turn(kUp, 90); }},
      {"the ambient light", [&] { Environment::Current().ambient = kRed; }},
      {"fog",
       [&] {
         // The camera stands about 11.7 from the origin by now, so the objects near it lie inside
         // the range from 0 to 20.
         Environment::Current().hasFog = true;
         Environment::Current().fogStart = 0;
         Environment::Current().fogEnd = 20;
       }},
      {"lines", [&] { cube->Object().Add<Level>(); }},
      {"lines that move", [&] { cube->Object().Require<Level>().height = 0.5f; }},
      {"a camera's layers", [&] { camera->layerMask = 2; }},
      {"a second camera",
       [&] {
         // The first camera's background is green by now, so a red one tells the two apart.
         Camera& other = Node("other").Position({0, 0, -10}).With<Camera>().Instantiate().Require<Camera>();
         other.background = kRed;
         other.order = 1;
       }},
  };
  // A new entry must keep to three rules: it changes pixels that are visible at this point of the
  // list, it shows in the very next frame, and it is at rest one frame later.
  for (const auto& [change, make] : kChanges) {
    SCOPED_TRACE(change);
    // Taken just before the change, so the comparison covers this entry alone and not the ones
    // before it.
    const Picture before = Shown();
    make();
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Shown().pixels == before.pixels);
    EXPECT_FALSE(Frame()) << "the screen is still again";
  }
}

TEST_F(StillScreen, WhatMovesByItselfDrawsEachFrameUntilItStops) {
  const auto drawnFrames = [&](int frames) {
    int drawn = 0;
    // A drawn frame adds 1 and a still one 0.
    for (int frame = 0; frame < frames; ++frame) drawn += Frame();
    return drawn;
  };
  Tween::Value(*box, kRed, kGreen, 0.5f, [this](Color color) { box->color = color; });
  // Twenty frames must fit into the tween's half second and forty must outlast it, which holds for
  // a frame of roughly 0.0125 to 0.025 seconds. The second twenty are not checked, since the tween
  // ends somewhere among them.
  EXPECT_EQ(drawnFrames(20), 20);
  drawnFrames(20);
  EXPECT_EQ(drawnFrames(10), 0);

  auto& effect = SceneObject::Create("effect").Add<ParticleEffect>();
  effect.bursts = {{.count = 20, .speed = {0.5f, 0.5f}}};
  effect.size = {0.1f, 0.1f};
  effect.Play();
  // Fifty frames stay within the flakes' life and seventy go beyond it, so the frame's length may
  // be neither much above 0.02 nor below about 0.0143 seconds.
  EXPECT_EQ(drawnFrames(50), 50);
  // The flakes live for a second.
  drawnFrames(20);
  EXPECT_EQ(drawnFrames(10), 0);
}

// Nothing in the scene changes here. The frames draw because the window's picture can no longer be
// relied on, or no longer fits the window.
TEST_F(StillScreen, ACaptureALostPictureAndAnotherWindowSizeDrawTheNextFrame) {
  Shoot();
  EXPECT_TRUE(Frame());
  Renderer::ForgetWindowPicture();
  EXPECT_TRUE(Frame());
  const Picture whole = Shown();
  // A height of 900 leaves a screen 900 * 9 / 16 = 506.25 wide, so about 17 of the 540 pixels go
  // dark on each side.
  EXPECT_TRUE(Frame({540, 900}));
  EXPECT_FALSE(Shown().pixels == whole.pixels) << "bars on both sides";
  // Back at the usual size, which is again a change of size and draws once; the frame after it
  // rests.
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
}

}  // namespace
