// Where each step of the tutorial shows its guidance: on which screen its message panel stands and
// where, and which control its blinking arrow points at; and the one place that decides, from
// those rows and what the screens show, where the panel and the arrow go. The texts and what a
// step does are the rules' (rules/tutorial.h); the panel and arrow themselves, which show where
// they are told, are screens/shared/tutorial_panel.h's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

#include "screens/shared/tutorial_panel.h"
#include "state/tutorial_steps.h"

namespace screens {

// Where a step's guidance is shown.
enum class TutorialScreen {
  None,
  FactionSelection,
  NameSelection,
  ProfessionSelection,
  Travel,
  TradeWindow,
  MissionBoard,
  ShipCombat,
  Planet,
  GalaxyMap,
  Sensors,
  SaveLoad,
  ShipStatus,
  PersonalStatus,
};

struct TutorialPlaces {
  // The message panel; none when `panelOn` is None.
  TutorialScreen panelOn = TutorialScreen::None;
  bool panelAtLayoutPlace = false;  // else at (panelLeft, panelTop)
  int panelLeft = 0, panelTop = 0;
  int minimizedLeft = 0, minimizedTop = 8;
  // The blinking arrow; none when `arrowOn` is None. It points at the named control of that
  // screen, or on the combat screen at the button that holds the named ability;
  // `arrowShownAtOnce` false leaves showing it to the first blink.
  TutorialScreen arrowOn = TutorialScreen::None;
  std::string arrowAt;
  std::string arrowAtAbility;
  ArrowSide arrowSide = ArrowSide::Above;
  bool arrowShownAtOnce = true;
  // What the step's words name, which the panel leaves free besides the arrow and its control:
  // controls of the panel's screen by name, or a whole screen by its form's name; a name ending
  // in "*" stands for every visible control so named, "[Name]" for the control's whole box
  // (whatever text it holds now).
  std::vector<std::string> keepClear;
  // What the panel leaves free too where there is room for it: what the step's words do not name
  // but the player may like to see (the map beside the trade window, the control panel).
  std::vector<std::string> ratherClear;
};

// The step's places as the game stands (the tutorial body, the ship's place). A step without a
// row (None) has none.
TutorialPlaces PlacesOfTutorialStep(tutorial::Step step);

// The form that shows guidance on a tutorial screen (empty for None).
std::string_view FormOf(TutorialScreen screen);

// Shows the step's guidance with its texts: the arrow first, beside its control on a side where it
// covers no other control and no caption (reaching into its own control's edge where every side
// is taken, or below a screen that grows for it), then the panel where it leaves free the arrow,
// its control, what the step's words name (the lists the buttons they name open there too, open
// yet or not) and what the player reads on that screen (made wider where only a wider panel finds
// room, beside a screen too full for it, and on the trade window where the travel screen beside
// it has none), its minimised twin where it covers no text.
void ShowTutorialGuidance(tutorial::Step step, std::string_view text1, std::string_view text2);
// Moves the step's arrow on to the control it points at next (Buy, once Supplies are chosen),
// without touching its blinking.
void MoveTutorialArrowOnward(tutorial::Step step);
// Points `arrow` at the control `control` of its form from `side`, or from the first other side
// where it covers nothing (as ShowTutorialGuidance says), and starts its blinking; `shownNow`
// shows it at once, else the first tick does. False when the form has no such control.
bool PointTutorialArrow(TutorialArrow& arrow, std::string_view control, ArrowSide side,
                        bool shownNow = true);

// Whether `a` and `b` overlap.
bool Overlap(const platform::Rect& a, const platform::Rect& b);
// The screen rectangle of what a control shows: the text of a label or button with a caption,
// else the whole control.
platform::Rect ShownRect(platform::Control& c);
// The screen rectangles of the form's visible captions: labels and buttons showing a text.
std::vector<platform::Rect> CaptionRects(const platform::Form& form);
// The screen rectangles of what the form shows the player besides `target` and the pointer: the
// texts of its captions, the pictures the player clicks, its gauges and its other controls; not
// the frames, panels and pictures of its face, nor a control that holds all of the target (a
// backdrop).
std::vector<platform::Rect> OtherControls(const platform::Form& form, const platform::Control& target);

}  // namespace screens
