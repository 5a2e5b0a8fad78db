// The window: what is drawn and where the mouse lands go through one mapping, windowed, full
// screen and resized; the window's own mouse events reach the control drawn under them.
#include "platform_fixture.h"

#include "platform/canvas.h"
#include "platform/shrink_paths.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace platform_test {
namespace {

constexpr Color kCornerColour = Rgb(255, 0, 0);
constexpr Color kButtonColour = Rgb(0, 0, 255);

// A full-screen form: a marker in the top-left corner and a button near the bottom-right one, so
// a picture or a mouse shifted or scaled wrongly misses one of them.
constexpr const char* kLayout = R"(
form W : TW  width 1280 height 720 color black
  shape Corner  left 0 top 0 width 120 height 60  brush #ff0000 pen #ff0000  OnClick CornerClick
  shape Button  left 1100 top 620 width 140 height 60  brush #0000ff pen #0000ff  OnClick ButtonClick
)";

class Window : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    form = std::make_unique<LoggingForm>("W", kLayout, log);
    form->Show();
    App().SetPresenting(true);
    Settle();
    ASSERT_NE(App().WindowId(), 0u) << "no window under the dummy video driver";
  }
  void TearDown() override {
    if (App().Fullscreen()) App().ToggleFullscreen();
    App().ResizeWindow(921, 518);
    Settle();
    App().SetPresenting(false);
    form.reset();
    PlatformTest::TearDown();
  }
  static void Settle() {
    App().ProcessMessages();
    App().Invalidate();
    App().ProcessMessages();
  }
  // The colour the window shows at a window point.
  static Color Shown(int wx, int wy) {
    SDL_Window* window = SDL_GetWindowFromID(App().WindowId());
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    return PixelAt(surface, wx * surface->w / ww, wy * surface->h / wh);
  }
  static void PushButton(Uint32 type, int wx, int wy) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.windowID = App().WindowId();
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = wx;
    ev.button.y = wy;
    SDL_PushEvent(&ev);
  }
  // For each component: the window point where its middle and its corners are mapped shows its
  // colour, and a click of the window's mouse there reaches it.
  void ExpectDrawingAndMouseAgree() {
    struct Target {
      const char* name;
      Color colour;
    };
    for (const Target& t : {Target{"Corner", kCornerColour}, Target{"Button", kButtonColour}}) {
      SCOPED_TRACE(t.name);
      const Rect r = form->Get<Shape>(t.name).ScreenRect();
      const std::pair<int, int> points[] = {{r.x + r.w / 2, r.y + r.h / 2},
                                            {r.x + 4, r.y + 4},
                                            {r.x + r.w - 5, r.y + r.h - 5}};
      for (auto [x, y] : points) {
        int wx = 0, wy = 0;
        ASSERT_TRUE(App().LogicalToWindow(x, y, wx, wy));
        EXPECT_EQ(Shown(wx, wy), t.colour) << "logical " << x << "," << y;
        log.clear();
        PushButton(SDL_MOUSEBUTTONDOWN, wx, wy);
        PushButton(SDL_MOUSEBUTTONUP, wx, wy);
        App().ProcessMessages();
        EXPECT_EQ(log, std::vector<std::string>{std::string(t.name) + ":" + t.name + "Click"});
      }
    }
  }

  std::vector<std::string> log;
  std::unique_ptr<LoggingForm> form;
};

TEST_F(Window, ThePictureAndTheMouseAgreeInEveryWindowState) {
  {
    SCOPED_TRACE("windowed");
    ExpectDrawingAndMouseAgree();
  }
  App().PressKey(Key::F11);
  Settle();
  EXPECT_TRUE(App().Fullscreen());
  {
    SCOPED_TRACE("full screen");
    ExpectDrawingAndMouseAgree();
  }
  App().PressKey(Key::F11);
  Settle();
  EXPECT_FALSE(App().Fullscreen());
  {
    SCOPED_TRACE("windowed again");
    ExpectDrawingAndMouseAgree();
  }
  const std::pair<int, int> sizes[] = {{1000, 400}, {500, 700}, {1280, 720}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE("resized to " + std::to_string(w) + "x" + std::to_string(h));
    ASSERT_TRUE(App().ResizeWindow(w, h));
    Settle();
    ExpectDrawingAndMouseAgree();
  }
}

TEST_F(Window, PointsOnTheBarsBesideThePictureMapOffTheScreen) {
  ASSERT_TRUE(App().ResizeWindow(1000, 300));  // wide: bars left and right
  Settle();
  int x = 0, y = 0;
  ASSERT_TRUE(App().WindowToLogical(2, 150, x, y));
  EXPECT_LT(x, 0);
  ASSERT_TRUE(App().WindowToLogical(997, 150, x, y));
  EXPECT_GE(x, kScreenWidth);
  EXPECT_EQ(Shown(2, 150), colors::Black);
}

// A window of the screen's own size shows the screen's pixels exactly, and a larger one repeats
// them, whichever way they reach it (the whole frame, or only a changed part).
TEST_F(Window, AWindowAtTheScreensSizeOrLargerShowsTheScreensOwnColours) {
  std::string layout = "form Colours : TColours  width 1280 height 720 color #102030\n";
  // Bands of colours that a conversion or a stretch from the wrong place would get wrong.
  for (int k = 0; k < 32; ++k)
    layout += "  shape Band" + std::to_string(k) + " left " + std::to_string(k * 40) +
              " top 0 width 40 height 720 brush #" + std::string(k % 2 ? "f0" : "0f") +
              (k % 3 ? "80" : "17") + (k % 5 ? "c3" : "3c") + " pen #fefdfc\n";
  LoggingForm colours("Colours", layout, log);
  colours.SetBounds(0, 0, kScreenWidth, kScreenHeight);
  colours.Show();
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    ASSERT_TRUE(App().ResizeWindow(w, h));
    Settle();
    for (const bool part : {false, true}) {
      if (part) {
        colours.Get<Shape>("Band7").SetBrush(Rgb(1, 2, 3));
        App().ProcessMessages();  // only the changed band goes to the window
      }
      SDL_Surface* screen = App().RenderScreen();
      SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(App().WindowId()));
      ASSERT_EQ(surface->w, w);
      int differing = 0;
      for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; ++x)
          if (!(PixelAt(surface, x, y) == PixelAt(screen, x * kScreenWidth / w, y * kScreenHeight / h)))
            ++differing;
      EXPECT_EQ(differing, 0);
    }
  }
}

// A screen whose every pixel names itself: pixel (x, y) has the colour x + 2048 y.
class PixelNamesForm : public Form {
 public:
  PixelNamesForm()
      : Form("PixelNames", ParseLayout("form PixelNames : TPixelNames  width 1280 height 720 color black\n",
                                       "PixelNames.layout")),
        names_(SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888)) {
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(names_->pixels) + y * names_->pitch);
      for (int x = 0; x < kScreenWidth; ++x) row[x] = 0xff000000u | Uint32(Named(x, y));
    }
    SetBounds(0, 0, kScreenWidth, kScreenHeight);
  }
  ~PixelNamesForm() override { SDL_FreeSurface(names_); }
  static int Named(int x, int y) { return x + 2048 * y; }
  void Paint(Canvas& canvas) override { canvas.Draw(names_, Rect{0, 0, kScreenWidth, kScreenHeight}); }

 private:
  SDL_Surface* names_;
};

// In a window larger than the screen every window pixel shows one screen pixel, and a click on it
// reaches that very pixel, whatever the scale (one and a half, where a window pixel in three lies
// across two screen pixels; others, where the window's pixels fall elsewhere on the screen's), with
// bars beside the picture or without, and for a changed part drawn alone as for the whole frame.
TEST_F(Window, AWindowPixelOfAnEnlargedWindowShowsThePixelAClickThereReaches) {
  PixelNamesForm names;
  names.Show();
  const std::pair<int, int> sizes[] = {{1920, 1080}, {1600, 900}, {2000, 1125}, {1300, 760}, {2600, 1462}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    ASSERT_TRUE(App().ResizeWindow(w, h));
    Settle();
    for (const bool part : {false, true}) {
      SCOPED_TRACE(part ? "a part drawn alone" : "the whole frame");
      if (part) {
        App().Invalidate(Rect{333, 111, 77, 55});
        App().ProcessMessages();
      }
      SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(App().WindowId()));
      ASSERT_EQ(surface->w, w);
      int differing = 0, shown = 0;
      std::string first;
      for (int wy = 0; wy < h; ++wy)
        for (int wx = 0; wx < w; ++wx) {
          int x = 0, y = 0;
          ASSERT_TRUE(App().WindowToLogical(wx, wy, x, y));
          if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) continue;
          if (part && !Rect{333, 111, 77, 55}.Contains(x, y)) continue;
          ++shown;
          const Color c = PixelAt(surface, wx, wy);
          const int named = c.r << 16 | c.g << 8 | c.b;
          if (named == PixelNamesForm::Named(x, y)) continue;
          if (differing++ == 0)
            first = "window " + std::to_string(wx) + "," + std::to_string(wy) + " shows " +
                    std::to_string(named % 2048) + "," + std::to_string(named / 2048) +
                    ", a click there reaches " + std::to_string(x) + "," + std::to_string(y);
        }
      EXPECT_GT(shown, 0);
      EXPECT_EQ(differing, 0) << first;
    }
  }
}

// The brightest channel of a colour.
int Brightness(Color c) {
  return std::max({int(c.r), int(c.g), int(c.b)});
}

// The strokes of `area` on the logical screen: groups of touching pixels brighter than the ground.
std::vector<std::vector<std::pair<int, int>>> StrokesIn(SDL_Surface* screen, Rect area) {
  std::vector<std::vector<std::pair<int, int>>> strokes;
  std::vector<bool> seen(static_cast<std::size_t>(area.w * area.h));
  const auto ink = [&](int x, int y) { return Brightness(PixelAt(screen, x, y)) > 60; };
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (seen[static_cast<std::size_t>((y - area.y) * area.w + x - area.x)] || !ink(x, y)) continue;
      std::vector<std::pair<int, int>> stroke, todo{{x, y}};
      seen[static_cast<std::size_t>((y - area.y) * area.w + x - area.x)] = true;
      while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        stroke.emplace_back(px, py);
        for (auto [nx, ny] : {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) {
          if (!area.Contains(nx, ny)) continue;
          auto at = static_cast<std::size_t>((ny - area.y) * area.w + nx - area.x);
          if (seen[at] || !ink(nx, ny)) continue;
          seen[at] = true;
          todo.emplace_back(nx, ny);
        }
      }
      strokes.push_back(std::move(stroke));
    }
  return strokes;
}

// A window smaller than the screen shows every stroke, however thin: a line one pixel wide, a
// hyphen, the dots of a colon, a period and a question mark, wherever they fall between the
// window's pixels (the strokes lie one pixel apart from each other's places across and down).
TEST_F(Window, ThinStrokesStayInAWindowSmallerThanTheScreen) {
  std::string layout = "form Strokes : TStrokes  width 1280 height 720 color black\n";
  for (int k = 0; k < 8; ++k) {
    const std::string n = std::to_string(k), x = std::to_string(100 + k * 140 + k);
    layout += "  shape Across" + n + " left " + x + " top " + std::to_string(100 + k) +
              " width 40 height 1 brush white pen white\n";
    layout += "  shape Down" + n + " left " + std::to_string(120 + k * 140 + k) + " top 140" +
              " width 1 height 40 brush white pen white\n";
    // The news lines' thin characters, each alone, so that nothing else lies beside its strokes.
    const char* characters[] = {"-", ":", "?", "."};
    for (int c = 0; c < 4; ++c)
      for (int column = 0; column < 4; ++column)
        layout += "  label Character" + n + std::to_string(c) + std::to_string(column) + " left " +
                  std::to_string(100 + k * 140 + column * 30 + column % 2 + k) + " top " +
                  std::to_string(200 + c * 100 + k + column / 2) + " caption \"" + characters[c] +
                  "\" font \"Arial\" 8 white transparent\n";
  }
  LoggingForm strokes("Strokes", layout, log);
  strokes.SetBounds(0, 0, kScreenWidth, kScreenHeight);
  strokes.Show();
  const std::pair<int, int> sizes[] = {{1000, 600}, {800, 450}, {1100, 700}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    ASSERT_TRUE(App().ResizeWindow(w, h));
    Settle();
    SDL_Surface* screen = App().RenderScreen();
    int strokesSeen = 0;
    for (const auto& child : strokes.Children()) {
      for (const auto& stroke : StrokesIn(screen, child->ScreenRect())) {
        // The brightest pixel of the stroke, and the brightest the window shows where it lies.
        int logical = 0, shown = 0;
        for (auto [x, y] : stroke) {
          logical = std::max(logical, Brightness(PixelAt(screen, x, y)));
          int wx = 0, wy = 0;
          ASSERT_TRUE(App().LogicalToWindow(x, y, wx, wy));
          shown = std::max(shown, Brightness(Shown(wx, wy)));
        }
        ++strokesSeen;
        // A stroke dropped between two samples leaves the ground's black; one averaged in keeps at
        // least a share of its light as large as the part of a window pixel it covers.
        EXPECT_GE(shown * 10, logical) << child->Name() << ": the stroke at " << stroke.front().first
                                       << "," << stroke.front().second << " is gone";
      }
    }
    // The lines, the hyphens and the periods one stroke each, the colons and question marks two.
    EXPECT_EQ(strokesSeen, 8 * (2 + 4 * 6)) << "every line and character drawn";
  }
}

// In a window smaller than the screen a window pixel shows the average of the screen pixels it
// covers; a click on it reaches the one that shows brightest there. A line one pixel thin, down
// at every screen column and across at every screen row in turn: wherever a click reaches the
// line, the window shows the line at its brightest, at every scale a window takes (just under the
// screen, two thirds, about half, and sizes whose pixels fall at other places on the screen's).
TEST_F(Window, AClickInAShrunkWindowReachesThePixelThatShowsBrightestThere) {
  LoggingForm lines("Lines",
                    "form Lines : TLines  width 1280 height 720 color black\n"
                    "  shape Down  left 0 top 0 width 1 height 720  brush white pen white\n"
                    "  shape Across  left 0 top 0 width 1280 height 1  brush white pen white\n",
                    log);
  lines.SetBounds(0, 0, kScreenWidth, kScreenHeight);
  lines.Show();
  Shape& down = lines.Get<Shape>("Down");
  Shape& across = lines.Get<Shape>("Across");
  const std::pair<int, int> sizes[] = {{1279, 719}, {853, 480}, {1000, 562}, {921, 518}, {641, 361}, {1100, 700}};
  for (const auto& size : sizes) {
    const int w = size.first, h = size.second;  // named, not bound, so that the check can take them
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    ASSERT_TRUE(App().ResizeWindow(w, h));
    Settle();
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(App().WindowId()));
    int faults = 0, reached = 0;
    std::string first;
    // Along one axis: the line at screen pixel `at`, seen along the window's middle row or column.
    const auto check = [&](bool columns, int at) {
      const int length = columns ? w : h;
      std::vector<int> brightness(static_cast<std::size_t>(length));
      for (int p = 0; p < length; ++p)
        brightness[static_cast<std::size_t>(p)] =
            Brightness(columns ? PixelAt(surface, p, h / 2) : PixelAt(surface, w / 2, p));
      const int brightest = *std::max_element(brightness.begin(), brightness.end());
      for (int p = 0; p < length; ++p) {
        int x = 0, y = 0;
        ASSERT_TRUE(App().WindowToLogical(columns ? p : w / 2, columns ? h / 2 : p, x, y));
        if ((columns ? x : y) != at) continue;
        ++reached;
        // Two pixels that cover the line alike may round a shade apart.
        if (brightness[static_cast<std::size_t>(p)] + 2 >= brightest && brightest > 0) continue;
        if (faults++ == 0)
          first = std::string(columns ? "column " : "row ") + std::to_string(p) + " reaches " +
                  std::to_string(at) + " and shows it at " +
                  std::to_string(brightness[static_cast<std::size_t>(p)]) + ", " +
                  std::to_string(brightest) + " elsewhere";
      }
    };
    across.SetVisible(false);
    for (int x = 0; x < kScreenWidth; ++x) {
      down.SetBounds(x, 0, 1, kScreenHeight);
      App().ProcessMessages();
      check(true, x);
    }
    down.SetVisible(false);
    across.SetVisible(true);
    for (int y = 0; y < kScreenHeight; ++y) {
      across.SetBounds(0, y, kScreenWidth, 1);
      App().ProcessMessages();
      check(false, y);
    }
    down.SetVisible(true);
    EXPECT_EQ(faults, 0) << first;
    EXPECT_GT(reached, (w + h) / 2);
  }
}

// The shrunk picture of a part is the same part of the whole picture shrunk (the screen sends
// only its changed area), in the window surface's own format or through a conversion, and a plain
// area keeps its exact colour.
TEST(DrawShrunk, APartMatchesTheWholeInEveryFormatAndPlainAreasKeepTheirColour) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(screen, nullptr);
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 10, 20, 30));
  // A pattern left of x = 640, a plain colour right of it.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < 640; ++x)
      static_cast<Uint32*>(screen->pixels)[y * kScreenWidth + x] =
          0xff000000u | Uint32((x * 7 + y * 3) % 256) << 16 | Uint32((x * y) % 256) << 8 | Uint32(y % 256);
  const Rect frame{3, 19, 1000, 562};
  const Rect part{200, 100, 137, 91};  // odd places and sizes, inside the pattern
  for (Uint32 format : {Uint32(SDL_PIXELFORMAT_RGB888), Uint32(SDL_PIXELFORMAT_ARGB8888),
                        Uint32(SDL_PIXELFORMAT_BGR888), Uint32(SDL_PIXELFORMAT_RGB565)}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    const int bits = int(SDL_BITSPERPIXEL(format));
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 1006, 600, bits, format);
    SDL_Surface* parts = SDL_CreateRGBSurfaceWithFormat(0, 1006, 600, bits, format);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(parts, nullptr);
    DrawShrunk(screen, whole, frame, frame);
    DrawShrunk(screen, parts, frame, part);
    int differing = 0;
    for (int y = part.y; y < part.y + part.h; ++y)
      for (int x = part.x; x < part.x + part.w; ++x)
        if (!(PixelAt(whole, x, y) == PixelAt(parts, x, y))) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(PixelAt(parts, part.x - 1, part.y), Rgb(0, 0, 0)) << "nothing drawn beside the part";
    // Sixteen bits keep fewer shades: there the colour is whatever the format makes of it.
    Color plain = Rgb(10, 20, 30);
    if (bits == 16) {
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(SDL_MapRGB(whole->format, 10, 20, 30), whole->format, &r, &g, &b);
      plain = Rgb(r, g, b);
    }
    EXPECT_EQ(PixelAt(whole, 900, 300), plain);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(parts);
  }
  SDL_FreeSurface(screen);
}


// An enlarged picture is the same in every format of the window's surface, a part drawn alone as
// the whole: each target pixel the screen pixel SourcePixelUnder names, converted to the format.
TEST(DrawEnlarged, EveryFormatShowsTheScreenPixelUnderEachPixelsMiddle) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(screen, nullptr);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      static_cast<Uint32*>(screen->pixels)[y * kScreenWidth + x] =
          0xff000000u | Uint32((x * 7 + y * 3) % 256) << 16 | Uint32((x * y) % 256) << 8 | Uint32(y % 256);
  const Rect frame{5, 3, 1600, 900};
  const Rect part{201, 99, 137, 91};
  for (Uint32 format : {Uint32(SDL_PIXELFORMAT_RGB888), Uint32(SDL_PIXELFORMAT_ARGB8888),
                        Uint32(SDL_PIXELFORMAT_BGR888), Uint32(SDL_PIXELFORMAT_RGB565)}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    const int bits = int(SDL_BITSPERPIXEL(format));
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 1610, 906, bits, format);
    SDL_Surface* parts = SDL_CreateRGBSurfaceWithFormat(0, 1610, 906, bits, format);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(parts, nullptr);
    DrawEnlarged(screen, whole, frame, frame);
    DrawEnlarged(screen, parts, frame, part);
    int differing = 0, wrong = 0;
    for (int y = frame.y; y < frame.y + frame.h; y += 7)
      for (int x = frame.x; x < frame.x + frame.w; ++x) {
        const int sx = SourcePixelUnder(x - frame.x, frame.w, kScreenWidth);
        const int sy = SourcePixelUnder(y - frame.y, frame.h, kScreenHeight);
        const Uint32 source = static_cast<Uint32*>(screen->pixels)[sy * kScreenWidth + sx];
        // What the format makes of the screen pixel's colour (sixteen bits keep fewer shades).
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(SDL_MapRGB(whole->format, Uint8(source >> 16), Uint8(source >> 8), Uint8(source)),
                   whole->format, &r, &g, &b);
        if (!(PixelAt(whole, x, y) == Rgb(r, g, b))) ++wrong;
      }
    for (int y = part.y; y < part.y + part.h; ++y)
      for (int x = part.x; x < part.x + part.w; ++x)
        if (!(PixelAt(whole, x, y) == PixelAt(parts, x, y))) ++differing;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(parts);
  }
  SDL_FreeSurface(screen);
}

// Every way the shrink can run here (plain, SSE2, AVX2 where the processor has it) draws the same
// bits: the window shows the same picture on every machine. The screen holds noise in all four
// bytes, with black and white stretches for the sums' extremes; the window sizes give every
// column width the vector paths take (two, four and six source columns) and the plain one alone
// (more), at shares that fall at different places within a screen pixel; each is drawn whole at
// an odd place and as a part that starts at an odd column and ends with a pixel left over.
TEST(DrawShrunk, EveryPathThisMachineRunsDrawsTheSameBits) {
  const std::vector<ShrinkPath> paths = ShrinkPathsHere();
  ASSERT_FALSE(paths.empty());
  ASSERT_EQ(paths.front(), ShrinkPath::Plain);
  std::string ran;
  for (ShrinkPath path : paths) ran += std::string(ran.empty() ? "" : ", ") + std::string(ShrinkPathName(path));
  RecordProperty("shrink_paths", ran);
  if (paths.size() < 2) GTEST_SKIP() << "only the plain path runs here";

  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(screen, nullptr);
  std::mt19937 noise(4);
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch);
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool stretch = (y / 37) % 5 == 1 && (x / 53) % 3 != 2;
      row[x] = stretch ? ((x / 53) % 2 ? 0xffffffffu : 0u) : Uint32(noise());
    }
  }

  struct Case {
    int w, h, x, y;  // the frame in a window of (w + x + 3) x (h + y + 2)
  };
  const Case cases[] = {
      {1280, 720, 0, 0},                                         // the screen's own size
      {1279, 719, 0, 1},  {640, 360, 5, 7},                      // two source columns
      {1000, 562, 3, 19}, {921, 518, 1, 0}, {853, 480, 2, 3},  {427, 240, 1, 1},  // up to four
      {300, 169, 0, 2},   {256, 144, 4, 0},                      // up to six
      {200, 113, 3, 3},                                          // more: the plain path alone
  };
  for (const Case& c : cases) {
    const Rect frame{c.x, c.y, c.w, c.h};
    const Rect part{c.x + 1 + c.w / 3, c.y + c.h / 4, (c.w / 3) | 1, c.h / 2};
    for (const Rect& drawn : {frame, part}) {
      SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.x) +
                   "," + std::to_string(c.y) + (drawn.w == frame.w ? ", whole" : ", a part"));
      std::vector<std::vector<Uint32>> drawings;
      for (ShrinkPath path : paths) {
        SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, c.w + c.x + 3, c.h + c.y + 2, 32,
                                                             SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(window, nullptr);
        SDL_FillRect(window, nullptr, 0x12345678u);
        DrawShrunkAlong(path, screen, window, frame, drawn);
        std::vector<Uint32> pixels(static_cast<std::size_t>(window->w) * window->h);
        for (int y = 0; y < window->h; ++y)
          std::memcpy(&pixels[static_cast<std::size_t>(y) * window->w],
                      static_cast<Uint8*>(window->pixels) + y * window->pitch, window->w * 4u);
        SDL_FreeSurface(window);
        drawings.push_back(std::move(pixels));
      }
      for (std::size_t k = 1; k < paths.size(); ++k) {
        int differing = 0;
        std::size_t first = 0;
        for (std::size_t i = drawings[0].size(); i-- > 0;)
          if (drawings[k][i] != drawings[0][i]) {
            ++differing;
            first = i;
          }
        const int width = c.w + c.x + 3;
        EXPECT_EQ(differing, 0) << ShrinkPathName(paths[k]) << " against plain, first at ("
                                << first % width << ", " << first / width << "): " << std::hex
                                << drawings[k][first] << " for " << drawings[0][first];
      }
      // The part's first pixel was drawn, the one right of its end was not.
      const std::size_t start = static_cast<std::size_t>(drawn.y) * (c.w + c.x + 3) + drawn.x;
      EXPECT_NE(drawings[0][start], 0x12345678u);
      EXPECT_EQ(drawings[0][start + drawn.w], 0x12345678u);
    }
  }
  SDL_FreeSurface(screen);
}

}  // namespace
}  // namespace platform_test
