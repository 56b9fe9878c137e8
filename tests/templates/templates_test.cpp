/*
 * Loads the real interface templates with real text layout and checks what a player would meet:
 * sizes of buttons, fit of translated texts, and animations that end in the right state. The
 * checks of layout read the templates' specimens directly, while those of animation instantiate
 * the game window and run time forward. The last test needs no engine and compares the theme's
 * colours by contrast.
 */
#include "templates/templates.h"

#include <cmath>

#include "data/language/localization_mgr.h"
#include "data/tables/excel_data_mgr.h"
#include "engine/animation/animator.h"
#include "engine/resources/assets.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text/text_block.h"
#include "host/text/pango_text.h"
#include "support/engine_test.h"
#include "templates/theme/style.h"
#include "windows/widgets/localization_text.h"

namespace templates {
namespace {

using namespace engine;

class TemplatesTest : public EngineTest {
 protected:
  void Configure(Platform& platform) override {
    platform.resources = ORVELLA_RESOURCES;
    platform.text = &text_;
  }

  void SetUp() override {
    EngineTest::SetUp();
    RegisterTemplates();
    // A failed assertion here keeps the test's body from running without its tables.
    ASSERT_TRUE(ExcelDataMgr::Instance().InitData("mapinfo"));
  }

  // Gathers the components from the templates' specimens, inactive objects included, since much of
  // an interface starts hidden. The check for an empty result keeps a loop over it from passing
  // with nothing tested.
  template <class T>
  static std::vector<T*> InAllTemplates() {
    std::vector<T*> found;
    for (const auto& pattern : Assets::LoadAll<Template>("UIPrefabs")) {
      std::ranges::copy(pattern->Specimen().GetAllBelow<T>(Include::Inactive), std::back_inserter(found));
    }
    EXPECT_FALSE(found.empty());
    return found;
  }

  static SceneObject& ShowGameWindow() {
    SceneObject& root = Assets::Load<Template>("UIPrefabs/UI Root")->Instantiate();
    return Assets::Load<Template>("UIPrefabs/Common/Panel_Game")->Instantiate(&root.Child("Canvas"));
  }

 private:
  host::PangoText text_;
};

TEST_F(TemplatesTest, EveryButtonIsLargeEnoughForAFinger) {
  for (Button* button : InAllTemplates<Button>()) {
    const Vec2 size = button->Object().Rectangle().Size();
    // The shorter side counts: a button of 300 by 40 is judged by its 40.
    EXPECT_GE(std::min(size.x, size.y), kTouchSize) << button->Object().Path();
  }
}

TEST_F(TemplatesTest, EveryTextFitsItsPlaceInEveryLanguage) {
  const std::vector<LocalizationText*> labels = InAllTemplates<LocalizationText>();
  for (size_t language = 0; language < kLanguages.size(); ++language) {
    // The labels are gathered once; their texts are read again after each change of language.
    LocalizationMgr::ChangeLanguage(LanguageName(language));
    for (LocalizationText* label : labels) {
      SCOPED_TRACE(label->Object().Path() + ": " + label->Text());
      // A key without a string in this language stops the test here, before its size is measured.
      ASSERT_TRUE(LocalizationMgr::GetString(label->keyString()));
      const Vec2 room = label->Object().Rectangle().Size();
      TextStyle stillLegible = label->style;
      // Lets the text shrink to 0.7 of its size, 28 for a size of 40. A translation that would
      // need to be smaller still overflows and fails.
      stillLegible.smallestSize = stillLegible.size * 0.7f;
      const Vec2 size = TextBlock(label->Text(), stillLegible, room).Size();
      EXPECT_LE(size.x, room.x + 1);
      EXPECT_LE(size.y, room.y + 1);
    }
  }
}

TEST_F(TemplatesTest, AnExplanationLeavesNoWordAloneOnItsLastLine) {
  const std::string text = "one two three four five six seven eight nine ten";
  // A room 5% narrower than the whole line pushes just the end of the text onto a second line, the
  // case that evening out has to mend.
  const Vec2 room{TextBlock(text, {}, {}).Size().x * 0.95f, 0};
  const Vec2 ragged = TextBlock(text, {.wraps = true}, room).Size();
  const Vec2 even = TextBlock(text, {.wraps = true, .evensLines = true}, room).Size();
  EXPECT_EQ(even.y, ragged.y);
  // Equal heights mean that no line was added; a much narrower block means that the words were
  // shared out between the lines.
  EXPECT_LT(even.x, ragged.x * 0.7f);
}

TEST_F(TemplatesTest, AnOfferThatHasGoneOutComesInAgainWhenItIsNextShown) {
  SceneObject& offer = ShowGameWindow().Child("Boom_ani");
  // The second round starts from the state in which "out" left the offer, as nothing here resets
  // it.
  for (int round = 0; round < 2; ++round) {
    offer.SetActive(true);
    RunSeconds(1);
    EXPECT_TRUE(VisibleRect(offer.Child("animation")));
    offer.Require<Animator>().SetTrigger("out");
    RunSeconds(1);
    EXPECT_FALSE(VisibleRect(offer.Child("animation")));
  }
}

TEST_F(TemplatesTest, TheMagnifiersNudgePlaysWholeThoughBothItsTriggersComeAtOnce) {
  SceneObject& button = ShowGameWindow().Child("Btn_Magnifier");
  Animator& animator = button.Require<Animator>();
  // No frame runs between the two triggers, so the animator meets both in the same update. The
  // states checked after one second and after three show that the second trigger did not cut the
  // first one's motion short.
  animator.SetTrigger("set");
  animator.SetTrigger("return");
  RunSeconds(1);
  EXPECT_TRUE(animator.IsIn("New State 0"));
  RunSeconds(2);
  EXPECT_TRUE(animator.IsIn("New State"));
  EXPECT_FALSE(VisibleRect(button.Child("GameObject")));
}

TEST_F(TemplatesTest, AGainThatIsCutShortLeavesNothingOnTheScreen) {
  SceneObject& button = ShowGameWindow().Child("Btn_Boom");
  button.Require<Animator>().Play("Btn_Paintbucket");
  RunSeconds(0.5f);
  EXPECT_TRUE(VisibleRect(button.Child("fly/bomb")));
  // No frame runs after this, so the bomb must vanish through the disabling itself.
  button.Require<Animator>().SetEnabled(false);
  EXPECT_FALSE(VisibleRect(button.Child("fly/bomb")));
}

// Undoes the gamma curve of each channel, then weighs them by the eye's response. The weights add
// up to 1, so white gives 1 and black 0; alpha plays no part.
float Luminance(Color color) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

TEST(Theme, TextColoursStandOutFromTheirGrounds) {
  // The darker colour must come first, or the ratio falls below 1. Black and white give 1.05 /
  // 0.05, which is 21.
  const auto contrast = [](Color dark, Color light) { return (Luminance(light) + 0.05f) / (Luminance(dark) + 0.05f); };
  for (const Color ground : {kWhite, kMist, kLilac, kCream}) {
    EXPECT_GE(contrast(kInk, ground), 4.5f);
    EXPECT_GE(contrast(kSoftInk, ground), 4.5f);
  }
  // Here the ground is the dark one and white stands on it.
  for (const Color ground : {kViolet, kBerry, kGreen}) EXPECT_GE(contrast(ground, kWhite), 4.5f);
  EXPECT_GE(contrast(kInk, kGold), 4.5f);
  EXPECT_GE(contrast(kBerry, kMist), 4.5f);
}

}  // namespace
}  // namespace templates
