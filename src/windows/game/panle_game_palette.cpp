// The palette: one button for each colour number, made once and then only shown, moved and recoloured.

#include <algorithm>
#include <ranges>

#include "game/game_manager.h"
#include "windows/game/panle_game.h"
#include "windows/shortcuts.h"

using namespace engine;

namespace {

constexpr Vec2 kPaletteDrop{0, -100};
constexpr Vec2 kButtonSize{172};
constexpr float kUnselectedScale = 0.7f;
// A colour brighter than this gets a black number.
constexpr float kDarkestLightColor = 0.5f;

constexpr Vec2 kFirstSlot{100, -90};
constexpr Vec2 kSlotPitch{215, 0};
constexpr Vec2 kOffScreen{3100, 0};
constexpr float kSlideInSeconds = 0.3f;
constexpr float kCloseGapSeconds = 0.2f;

// How long the palette waits before it chooses a colour by itself.
constexpr float kPauseAfterReveal = 0.4f;
constexpr float kPauseAfterColor = 0.2f;

Vec2 PlaceOf(int slot) { return kFirstSlot + kSlotPitch * static_cast<float>(slot); }

}  // namespace

// One button

Panle_Game::ColorBlock::ColorBlock(SceneObject& object)
    : button(object.Require<Button>()),
      bg(object.Require<Image>("BG")),
      pro(object.Require<Image>("process")),
      text(object.Require<Label>("Text")) {
  object.Rectangle().extraSize = kButtonSize;
}

void Panle_Game::ColorBlock::Show(int number, Color color) {
  Object().SetActive(true);
  Object().Require<Image>().color = color;
  text->SetText(std::to_string(number));
  text->color = color.ToHsv().z > kDarkestLightColor ? kBlack : kWhite;
}

void Panle_Game::ColorBlock::SetSelected(bool selected) {
  Object().SetLocalScale(Vec3(selected ? 1 : kUnselectedScale));
  bg->SetEnabled(selected);
}

void Panle_Game::ColorBlock::MoveTO(int slot) {
  slot_ = slot;
  button->isInteractable = false;
  slide_.Kill();
  Object().Rectangle().SetAnchoredPosition(PlaceOf(slot_) + kOffScreen);
  slide_ = Tween::AnchoredPosition(Object(), PlaceOf(slot_), kSlideInSeconds);
}

// By the slot and not from where the button is, which may be half-way through closing an earlier gap.
void Panle_Game::ColorBlock::MovetoNext(bool instant) {
  slide_.Kill();
  slide_ = Tween::AnchoredPosition(Object(), PlaceOf(--slot_), instant ? 0 : kCloseGapSeconds);
}

float Panle_Game::ColorBlock::Setprogress() {
  return pro->fillAmount = nowCount < count ? static_cast<float>(nowCount) / static_cast<float>(count) : 1;
}

// The strip

void Panle_Game::InitColorBtn() {
  colorparent = Object().Child("Scroll View");
  colorparent->MoveAlongOwnAxes({kPaletteDrop, 0});
  ColorButtons = colorparent->Child("Viewport/Content");
  grid = ColorButtons->Require<GridLayout>();
  strip = colorparent->Require<ScrollView>();
  for (int number = 0; number < GameManager::kPaletteSize; ++number) {
    colorBlocks.emplace_back(MakeItem("UIPrefabs/ColorBtton", *ColorButtons)).Object().SetActive(false);
  }

  GameRespons::ReColors.Add(this, &Panle_Game::ReMoveColor);
  GameRespons::SceneFlash.Add(this, &Panle_Game::SetClick);
  GameRespons::ShotColor.Add(this, &Panle_Game::MoveBlock);
  GameRespons::ColouringOver.Add(this, &Panle_Game::ColouringOver);
}

Panle_Game::ColorBlock* Panle_Game::FindBlock(int number) {
  return number >= 0 && number < std::ssize(colorBlocks) ? &colorBlocks[number] : nullptr;
}

void Panle_Game::ReMoveColor(const ColorTable& table) {
  // From here on the buttons slide to their places by themselves.
  grid->SetEnabled(false);
  for (const ColorBlock& block : colorBlocks) block.Object().SetActive(false);

  ColorTable colors = table;
  std::ranges::sort(colors, {}, &ColorRow::number);
  for (int slot = 0; const ColorRow& row : colors) {
    ColorBlock* block = FindBlock(row.number);
    if (!block) continue;
    block->count = row.cells;
    block->nowCount = row.painted;
    if (block->Setprogress() == 1) continue;
    block->Show(row.number, row.color);
    block->MoveTO(slot++);
  }
  FitPalette();
  // A new model or layer starts at its first colour, whatever the last one was scrolled to.
  strip->SetHorizontalPosition(0);
}

// One slot wider than its buttons.
void Panle_Game::FitPalette() {
  const auto slots = static_cast<float>(std::ranges::count_if(colorBlocks, &ColorBlock::IsShown) + 1);
  ColorButtons->Rectangle().extraSize = {(grid->cellSize.x + grid->spacing.x) * slots, grid->cellSize.y};
}

void Panle_Game::SetClick(int /*layer*/) {
  for (const ColorBlock& block : colorBlocks) block.button->isInteractable = true;
  ChooseFirstColorAfter(kPauseAfterReveal);
}

void Panle_Game::MoveBlock(int number, bool layerDone, bool booming) {
  ColorBlock* block = FindBlock(number);
  if (!block || !block->IsShown()) return;
  ++block->nowCount;
  if (block->Setprogress() < 1) return;

  block->Object().SetActive(false);
  FitPalette();
  for (ColorBlock& later : colorBlocks | std::views::drop(number + 1)) later.MovetoNext(booming);
  if (!layerDone) ChooseFirstColorAfter(kPauseAfterColor);
}

void Panle_Game::ColouringOver() {
  for (ColorBlock& block : colorBlocks) block.SetSelected(false);
}

void Panle_Game::ShrinkPalette() {
  for (const ColorBlock& block : colorBlocks) block.Object().SetLocalScale(Vec3(kUnselectedScale));
}

void Panle_Game::ChooseColor(int number) {
  GameManager::Instance().ChooseNumber(number);
  ChoiceBlcok(number);
}

// The player may have scrolled the colour out of view, and should see what was chosen.
void Panle_Game::ChooseFirstColorAfter(float seconds) {
  DelayDoAction(seconds, [this] {
    const auto first = std::ranges::find_if(colorBlocks, &ColorBlock::IsShown);
    if (first == colorBlocks.end()) return;
    ChooseColor(static_cast<int>(first - colorBlocks.begin()));
    ShowWhole(*first);
  });
}

// Scrolls the strip as little as it takes to show the button's slot, and with it the ring of the chosen colour.
void Panle_Game::ShowWhole(const ColorBlock& block) {
  const float view = strip->ViewportSize().x;
  const float travel = ColorButtons->Rectangle().Size().x - view;
  if (travel <= 0) return;
  const float left = PlaceOf(block.Slot()).x - kSlotPitch.x / 2;
  const float scrolled = glm::clamp(travel * strip->NormalizedPosition().x, left + kSlotPitch.x - view, left);
  strip->SetHorizontalPosition(Clamp01(scrolled / travel));
}

void Panle_Game::ChoiceBlcok(int number) {
  for (int k = 0; ColorBlock & block : colorBlocks) block.SetSelected(k++ == number);
}
