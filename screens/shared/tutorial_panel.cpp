#include "screens/shared/tutorial_panel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "screens/shared/doors.h"
#include "state/tutorial_state.h"

namespace screens {

namespace {

// The panel's distance from the edges of its form.
constexpr int kEdge = 8;

// The helpers alive now: every screen's panel and arrow, for HideAllTutorialGuidance. The list is
// never destroyed: a helper may outlive the end of main (its form is destroyed by whoever ends the
// process, in whatever order), and its destructor still takes itself out.
template <class T>
std::vector<T*>& Alive() {
  static auto* alive = new std::vector<T*>;
  return *alive;
}

template <class T>
void Forget(T* helper) {
  auto& alive = Alive<T>();
  alive.erase(std::remove(alive.begin(), alive.end(), helper), alive.end());
}

// Whether `c` is `holder` or lies inside it.
bool Within(const platform::Control& c, const platform::Control& holder) {
  for (const platform::Control* p = &c; p; p = p->Parent())
    if (p == &holder) return true;
  return false;
}

}  // namespace

TutorialPanel::TutorialPanel(platform::Form& form)
    : form_(form),
      panel_(form.Get<platform::Panel>("TutorialPanel")),
      minimized_(form.Get<platform::Panel>("TutorialMinimizedPanel")),
      text1_(form.Get<platform::Label>("TutorialText1")),
      text2_(form.Get<platform::Label>("TutorialText2")),
      frame_(form.Get<platform::Shape>("TutorialFrame")),
      layoutPlace_(panel_.Bounds()),
      layoutTwinPlace_(minimized_.Bounds()),
      heading_(form.Get<platform::Label>("TutorialHeading")),
      minimizeButton_(*form.Find("TutorialMinimizeButton")),
      cancelButton_(*form.Find("TutorialCancelButton")),
      layoutMinimize_(minimizeButton_.Bounds()),
      layoutCancel_(cancelButton_.Bounds()) {
  form.Bind("OnTutorialMinimizeClick", [this](platform::Sender) {
    audio::PlayButtonSound();
    Minimize();
  });
  form.Bind("OnTutorialShowClick", [this](platform::Sender) {
    audio::PlayButtonSound();
    Restore();
  });
  form.Bind("OnTutorialCancelClick", [](platform::Sender) {
    audio::PlayButtonSound();
    AskTurnOffTutorial();
  });
  Alive<TutorialPanel>().push_back(this);
}

TutorialPanel::~TutorialPanel() { Forget(this); }

void TutorialPanel::Fill(std::string_view text1, std::string_view text2) {
  text1_.SetCaption(std::string(text1));
  text2_.SetCaption(std::string(text2));
  SetPanelWidth(layoutPlace_.w);
}

void TutorialPanel::ShowAt(const platform::Rect& place, int twinLeft, int twinTop) {
  Shrink();
  if (place.x + panel_.Width() > form_.Width()) {
    grownFrom_ = form_.Width();
    form_.SetWidth(place.x + panel_.Width() + kEdge);
    form_.SetPaintedWidth(*grownFrom_);  // the panel stands beside the screen, not on a slab
  }
  panel_.SetBounds(place.x, place.y, panel_.Width(), panel_.Height());
  minimized_.SetBounds(twinLeft, twinTop, minimized_.Width(), minimized_.Height());
  minimized_.Hide();
  panel_.Show();
  panel_.BringToFront();
}

bool TutorialPanel::Holds(const platform::Control& c) const {
  return Within(c, panel_) || Within(c, minimized_);
}

void TutorialPanel::SetPanelWidth(int width) {
  const int grow = width - panel_.Width();
  if (grow != 0) {
    panel_.SetWidth(width);
    frame_.SetWidth(frame_.Width() + grow);
    for (platform::Control* c : {static_cast<platform::Control*>(&text1_),
                                 static_cast<platform::Control*>(&heading_),
                                 static_cast<platform::Control*>(&text2_)})
      c->SetWidth(c->Width() + grow);
  }
  FitToTexts();
}

void TutorialPanel::FitToTexts() {
  constexpr int kGap = 8;
  auto below = [](const platform::Control& c, int gap) { return c.Top() + c.Height() + gap; };
  auto place = [](platform::Control& c, int top, int height) {
    c.SetBounds(c.Left(), top, c.Width(), height);
  };
  place(text1_, text1_.Top(), std::max(text1_.TextHeight(), 14));
  place(heading_, below(text1_, kGap), heading_.Height());
  place(text2_, below(heading_, 2), std::max(text2_.TextHeight(), 14));
  // A panel made wide enough holds its buttons at the right of its topic, and is lower by them.
  const platform::Rect& minimize = layoutMinimize_;
  const platform::Rect& cancel = layoutCancel_;
  const int rowWidth = cancel.x + cancel.w - minimize.x;
  const bool buttonsBesideTopic = panel_.Width() >= layoutPlace_.w + rowWidth;
  int height = 0;
  if (buttonsBesideTopic) {
    const int right = panel_.Width() - (layoutPlace_.w - (cancel.x + cancel.w));
    cancelButton_.SetBounds(right - cancel.w, 4, cancel.w, cancel.h);
    minimizeButton_.SetBounds(right - rowWidth, 4, minimize.w, minimize.h);
    height = below(text2_, 10);
  } else {
    minimizeButton_.SetBounds(minimize.x, below(text2_, kGap), minimize.w, minimize.h);
    cancelButton_.SetBounds(cancel.x, below(text2_, kGap), cancel.w, cancel.h);
    height = below(cancelButton_, 10);
  }
  panel_.SetBounds(panel_.Left(), panel_.Top(), panel_.Width(), height);
  frame_.SetBounds(frame_.Left(), frame_.Top(), frame_.Width(), height);
}

void TutorialPanel::Shrink() {
  if (grownFrom_) {
    form_.SetWidth(*grownFrom_);
    form_.SetPaintedWidth(std::nullopt);
  }
  grownFrom_.reset();
}

void TutorialPanel::Hide() {
  panel_.Hide();
  minimized_.Hide();
  Shrink();
}

void TutorialPanel::Minimize() {
  panel_.Hide();
  minimized_.Show();
  minimized_.BringToFront();
}

void TutorialPanel::Restore() {
  minimized_.Hide();
  panel_.Show();
  panel_.BringToFront();
}

TutorialArrow::TutorialArrow(platform::Form& form)
    : form_(form),
      arrow_(form.Get<platform::Image>("TutorialArrow")),
      timer_(form.Get<platform::Timer>("TutorialArrowTimer")) {
  form.Bind("OnTutorialArrowTimer", [this](platform::Sender) {
    if (state::TutorialActive == 1) arrow_.SetVisible(!arrow_.Visible());
  });
  Alive<TutorialArrow>().push_back(this);
}

TutorialArrow::~TutorialArrow() { Forget(this); }

bool TutorialArrow::Blinking() const { return timer_.Enabled(); }

void TutorialArrow::ShowAt(const char* picture, const platform::Rect& place, bool shownNow) {
  MoveTo(picture, place);
  arrow_.SetVisible(shownNow);
  arrow_.BringToFront();
  timer_.SetEnabled(true);
}

void TutorialArrow::MoveTo(const char* picture, const platform::Rect& place) {
  Shrink();
  if (place.y + place.h > form_.Height()) {
    const int face = form_.Height();
    form_.SetHeight(place.y + place.h);
    form_.SetPaintedHeight(face);  // the pointer stands below the screen, not on a slab
    grown_ = true;
  }
  arrow_.LoadPicture(picture);
  arrow_.SetBounds(place.x, place.y, place.w, place.h);
}

void TutorialArrow::Shrink() {
  // The face's height, which the screen may have changed meanwhile (SetTopAndFaceHeight).
  if (grown_) {
    const int face = form_.PaintedHeight();
    form_.SetPaintedHeight(std::nullopt);
    form_.SetHeight(face);
  }
  grown_ = false;
}

void TutorialArrow::Stop() {
  timer_.SetEnabled(false);
  arrow_.Hide();
  Shrink();
}

TutorialPanel* FindTutorialPanel(std::string_view formName) {
  for (TutorialPanel* panel : Alive<TutorialPanel>())
    if (panel->Owner().Name() == formName) return panel;
  return nullptr;
}

TutorialArrow* FindTutorialArrow(std::string_view formName) {
  for (TutorialArrow* arrow : Alive<TutorialArrow>())
    if (arrow->Owner().Name() == formName) return arrow;
  return nullptr;
}

void HideAllTutorialGuidance() {
  for (TutorialPanel* panel : Alive<TutorialPanel>()) panel->Hide();
  for (TutorialArrow* arrow : Alive<TutorialArrow>()) arrow->Stop();
}

}  // namespace screens
