#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/game_respons.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/base_window.h"
#include "game/prop.h"
#include "windows/guide_highlight.h"

struct PropRow;
class TriggerforPopu;

// The window over the model that is being painted: the palette, the progress, the props and their offers.
// It follows the game's events also while it is hidden.
//
// Each section below is one source file, panle_game_<section>.cpp.
class Panle_Game : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Game"};

  // Neither has anything to do: an offer is taken by its button and leaves by its animator.
  void ClickDyProp() {}
  void Paintbucket_out() {}

 private:
  void OnInitProperty(Game::UI::UIWindowProperty&) override {}
  void OnInit() override;
  void OnBeforeShow(const Game::UI::WindowContext& showData) override;
  void OnAfterShow(const Game::UI::WindowContext& showData) override;
  void OnHide(const Game::UI::WindowContext& hideData) override;
  void OnClickCollider(engine::SceneObject& go) override;

  // ---- palette: a button for each colour that is not finished, in the order of their numbers

  class ColorBlock {
   public:
    explicit ColorBlock(engine::SceneObject& object);

    engine::SceneObject& Object() const { return button->Object(); }
    bool IsShown() const { return Object().IsActive(); }
    void Show(int number, engine::Color color);
    // Where it is going in the strip, from 0.
    int Slot() const { return slot_; }
    void SetSelected(bool selected);

    // Slides in from the right. The button takes no clicks until it is told to.
    void MoveTO(int slot);
    // Closes the gap that a colour before it has left.
    void MovetoNext(bool instant);
    // Shows how much of the colour is painted, and gives that share.
    float Setprogress();

    int count = 0, nowCount = 0;  // The colour's cells in the layer, and the painted ones.
    engine::Ref<engine::Button> button;

   private:
    engine::Ref<engine::Image> bg, pro;
    engine::Ref<engine::Label> text;
    int slot_ = 0;
    engine::Tween slide_;
  };

  void InitColorBtn();
  void ReMoveColor(const ColorTable& table);
  void SetClick(int layer);
  void MoveBlock(int number, bool layerDone, bool booming);
  void ColouringOver();
  ColorBlock* FindBlock(int number);
  void FitPalette();
  void ChooseColor(int number);
  void ChooseFirstColorAfter(float seconds);
  void ShowWhole(const ColorBlock& block);
  void ChoiceBlcok(int number);
  void ShrinkPalette();

  engine::Ref<engine::SceneObject> colorparent, ColorButtons;
  engine::Ref<engine::GridLayout> grid;
  engine::Ref<engine::ScrollView> strip;
  std::vector<ColorBlock> colorBlocks;  // By colour number.

  // ---- progress: the bar, and the buttons that recentre, leave and replay

  void InitProgress();
  void PlaceProgress();
  void ShowAllPro(float progress);
  void InitPro();
  void OnClickNavigation(const engine::SceneObject& go);

  engine::Ref<engine::SceneObject> prorect, Btn_Remove, Btn_Replay;
  engine::Ref<engine::Image> pro_vuale;
  engine::Ref<engine::Label> text_pro;
  float pro = 0;

  // ---- props: their buttons and popups, and the bucket's guide

  struct PropControls {
    // These do nothing to a prop that cannot be armed.
    void ShowArmed(bool armed) const;
    void Disarm() const;

    const PropRow* row = nullptr;
    bool hasStock = false;
    engine::Ref<engine::SceneObject> button, tip, popup, offer;
    engine::Ref<engine::Label> stock;
    engine::Ref<engine::Animator> animator;
    engine::Ref<TriggerforPopu> tick;
  };

  PropControls& Controls(Prop prop) { return props_[static_cast<size_t>(prop)]; }
  void InitProps();
  PropControls FindControls(const PropRow& row);
  void ResetProps(bool shown);
  void UsePaintbucket(int prop, const std::string& count);
  void ShowNoad() { Popup_noad->SetActive(true); }
  void ShowGain(Prop prop);

  void OnClickProps(const engine::SceneObject& go);
  void OnClickBucket();
  void OnClickMagnifier();
  void OnClickBomb();
  // Opens the prop's popup in place of its video, unless it has a stock or the player wants no popups.
  bool AskBeforeVideo(Prop prop);
  static void AnswerPopup(const PropControls& controls);
  void DisarmAllBut(Prop prop);

  // The guide first points at the bucket, and then explains it on a card until the player has confirmed that.
  void ShowpPropguide();
  void CloseProp();
  void ShowPropGuide_ani(bool show);
  void ClosePropGuide_ani();
  // Draws the eye to the magnifier whenever the player has not painted for a while.
  engine::Task ShotColor();

  std::array<PropControls, 3> props_;
  engine::Ref<engine::SceneObject> Popup_noad, Guide_Animation_Panle;
  GuideHighlight guide_;
  float time = 0;  // Seconds since the last stroke or nudge.

  // ---- offers: a prop that floats in now and then, to be had for a video

  void StartOffers();
  engine::Task Paintbucket_in_IE();
  engine::Task RunOffer(float deafShare);
  void SetAni_Paintbucket();
  void TakeOffer(const PropControls& controls);
  void HideOffers();

  Prop State = Prop::Bucket;  // The prop that was offered last.
  bool isbofang = false;      // The offer for passing half of the model has been made in this showing.
};
