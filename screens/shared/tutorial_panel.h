// The tutorial's guidance on a screen, laid out once in resources/tutorial_panel.inc and
// resources/tutorial_arrow.inc and included by every screen that takes part:
//
// - TutorialPanel: the message panel (topic "Tutorial", the step's text, "How to continue:", what
//   to do, "Minimize" and "Cancel tutorial") and its minimised twin with "Show tutorial".
// - TutorialArrow: the blinking pointer beside the control to press, pointing at it, with its
//   1000 ms timer; each tick shows or hides it while the tutorial runs.
//
// These are the guidance's pieces only: they show where they are told. Where a step's panel and
// pointer go is decided in one place, screens/tutorial/tutorial_places.cpp.
//
// A screen holds one of each it shows as members; the helpers bind the included handlers
// themselves. Every helper alive is known to HideAllTutorialGuidance, so turning the tutorial off
// or moving on to a step on another screen leaves no stale panel or arrow anywhere.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/form.h"
namespace screens {

// Which side of its control the arrow would rather sit on, pointing at it; the screen takes
// another side where that one would cover a caption or leave the screen.
enum class ArrowSide { Above, Below, Left, Right };

class TutorialPanel {
 public:
  explicit TutorialPanel(platform::Form& form);
  ~TutorialPanel();
  TutorialPanel(const TutorialPanel&) = delete;
  TutorialPanel& operator=(const TutorialPanel&) = delete;

  // Fills the texts at the layout's width, the height following them; the panel stays hidden.
  void Fill(std::string_view text1, std::string_view text2);
  // Makes the panel `width` wide, its frame and texts with it, the height following the texts
  // (the buttons stand beside the topic in a panel wide enough for both).
  void SetPanelWidth(int width);
  // Shows the panel at `place` of the form (its size as filled), its minimised twin hidden and
  // waiting at (twinLeft, twinTop). A place past the form's right edge widens the form to hold
  // the panel beside the screen, which keeps its own face.
  void ShowAt(const platform::Rect& place, int twinLeft, int twinTop);
  // Hides the panel and its twin, and gives back the room the form took for the panel.
  void Hide();

  // "Minimize" and "Show tutorial".
  void Minimize();
  void Restore();

  const platform::Form& Owner() const { return form_; }
  // Where the panel stands, in screen coordinates.
  platform::Rect ScreenRect() const { return panel_.ScreenRect(); }
  // The panel's and its twin's size now, and the layout's width of the panel.
  int Width() const { return panel_.Width(); }
  int Height() const { return panel_.Height(); }
  int TwinWidth() const { return minimized_.Width(); }
  int TwinHeight() const { return minimized_.Height(); }
  int LayoutWidth() const { return layoutPlace_.w; }
  // Where the layout put the panel and its twin.
  const platform::Rect& LayoutPlace() const { return layoutPlace_; }
  const platform::Rect& LayoutTwinPlace() const { return layoutTwinPlace_; }
  // The form's own width, without the room it took for the panel.
  int FormWidth() const { return grownFrom_ ? *grownFrom_ : form_.Width(); }
  // Whether the screen had no room for it and widened to hold it beside itself.
  bool StandsBeside() const { return grownFrom_.has_value(); }
  bool Shown() const { return panel_.Visible() || minimized_.Visible(); }
  // Whether `c` is part of the panel or its twin.
  bool Holds(const platform::Control& c) const;

 private:
  void FitToTexts();
  // Gives back the room the form took for the panel, if it took any.
  void Shrink();

  platform::Form& form_;
  platform::Panel& panel_;
  platform::Panel& minimized_;
  platform::Label& text1_;
  platform::Label& text2_;
  platform::Shape& frame_;
  const platform::Rect layoutPlace_, layoutTwinPlace_;  // where the layout put the panels
  std::optional<int> grownFrom_;  // the form's width before it widened for the panel
  platform::Label& heading_;
  platform::Control& minimizeButton_;
  platform::Control& cancelButton_;
  const platform::Rect layoutMinimize_, layoutCancel_;  // the buttons' places in the layout
};

class TutorialArrow {
 public:
  explicit TutorialArrow(platform::Form& form);
  ~TutorialArrow();
  TutorialArrow(const TutorialArrow&) = delete;
  TutorialArrow& operator=(const TutorialArrow&) = delete;

  // Shows `picture` (the pointer turned towards its control) at `place` of the form and starts
  // its blinking; `shownNow` shows it at once, else the first tick does. A place below the form's
  // foot makes the form grow downwards to hold it, keeping its own face.
  void ShowAt(const char* picture, const platform::Rect& place, bool shownNow);
  // Moves it to `place` without touching its blinking.
  void MoveTo(const char* picture, const platform::Rect& place);
  // Stops the blinking and hides the pointer.
  void Stop();

  const platform::Form& Owner() const { return form_; }
  // Where the pointer stands, in screen coordinates.
  platform::Rect ScreenRect() const { return arrow_.ScreenRect(); }
  bool Blinking() const;
  // The form's own height, without the room it took for the pointer.
  int FormHeight() const { return form_.PaintedHeight(); }

 private:
  // Gives back the room the form took for the pointer at its foot, if it took any.
  void Shrink();

  platform::Form& form_;
  platform::Image& arrow_;
  platform::Timer& timer_;
  bool grown_ = false;  // whether the form grew below its face for the pointer
};

// Hides every tutorial panel and twin and stops and hides every tutorial arrow of every screen.
void HideAllTutorialGuidance();

// The panel or arrow of the form named `formName`; null when it has none.
TutorialPanel* FindTutorialPanel(std::string_view formName);
TutorialArrow* FindTutorialArrow(std::string_view formName);

}  // namespace screens
