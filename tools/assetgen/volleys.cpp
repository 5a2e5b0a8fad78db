// Gun fire, shields and missiles of the combat pictures. A volley is drawn as one straight stroke:
// the firing picture shows only the flashes at the guns, the volley picture (stretched by the combat
// screen from those guns to the struck shield, or on past a ship it missed) carries the beams the
// same width and colour all the way, and the shield picture shows the flare where they strike.
#include "tools/assetgen/volleys.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "tools/assetgen/kit.h"

namespace assetgen {

Rgb GunColour(int gun) {
  constexpr Rgb kGuns[] = {{255, 60, 50},  {255, 140, 40}, {90, 255, 110}, {80, 160, 255},
                           {200, 90, 255}, {255, 230, 70}, {60, 230, 210}, {240, 240, 255}};
  return kGuns[(std::max(gun, 1) - 1) % 8];
}

int VolleyBeams(int gun) { return 1 + gun % 3; }

namespace {

// A beam's three strokes: its wide faint glow, its body and its white-hot core, as (width share of
// kVolleyWidth, opacity, colour).
std::tuple<double, double, Rgb> BeamStroke(int layer, Rgb c) {
  switch (layer) {
    case 0: return {3.0, 0.3, c};
    case 1: return {1.4, 0.7, c};
    default: return {0.5, 1.0, Mix(c, kWhite, 0.7)};
  }
}

// Beam i of n, its offset across the volley in units of kVolleyStep.
double BeamOffset(int i, int n) { return i - (n - 1) / 2.0; }

}  // namespace

void MuzzleFlash(cairo_t* cr, double x, double y, int gun, double scale) {
  const Rgb c = GunColour(gun);
  const int n = VolleyBeams(gun);
  Glow(cr, x, y, scale * (10 + 4 * n), Mix(c, kWhite, 0.3), 1.0);
  for (int i = 0; i < n; ++i) Glow(cr, x, y + BeamOffset(i, n) * kVolleyStep * scale, scale * 6, Mix(c, kWhite, 0.6), 1.4);
}

namespace {

// The simulator's gun fire: short beams leaving the guns at `from`, spreading as they go and
// fading out before the picture's far edge.
void Beams(cairo_t* cr, Point from, double to_x, double spread, int gun, double width) {
  Rgb c = GunColour(gun);
  int count = VolleyBeams(gun);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    double dy = BeamOffset(i, count) * spread;
    for (int layer = 0; layer < 3; ++layer) {
      auto [share, a, colour] = BeamStroke(layer, c);
      cairo_set_line_width(cr, width * share);
      LinearSource(cr, from.x, 0, to_x, 0, {{0, colour, a}, {0.6, colour, a}, {0.95, colour, 0}});
      cairo_move_to(cr, from.x, from.y + dy);
      cairo_line_to(cr, to_x, from.y + dy * 1.6);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  Glow(cr, from.x, from.y, std::min(width * 5, 5.0), Mix(c, kWhite, 0.4), 1.2);  // within the 6 pixels behind the guns
}

// A volley that missed, passing a ship by: the gun's beams in its colour, bright where they come in
// and fading out behind the ship they missed.
void MissStreak(cairo_t* cr, double w, double h, int gun, bool west) {
  const Rgb c = GunColour(gun);
  const int count = VolleyBeams(gun);
  const double from = west ? w : 0, to = west ? 0 : w, spread = h * 0.26, width = std::max(1.2, h * 0.08);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int i = 0; i < count; ++i) {
    const double y = h / 2 + BeamOffset(i, count) * spread;
    for (int layer = 0; layer < 3; ++layer) {
      auto [share, a, colour] = BeamStroke(layer, c);
      cairo_set_line_width(cr, width * share);
      LinearSource(cr, from, 0, to, 0, {{0, colour, a}, {0.7, colour, a * 0.8}, {1, colour, 0}});
      cairo_move_to(cr, from, y);
      cairo_line_to(cr, to, y);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

// A gun volley as the combat screen lays it from the firing ship's guns: level (`slope` 0) to the
// shields it strikes, or climbing (-1) or falling (1) between the quarter heights of its sides, the
// way a volley that missed flies on past the ship, fading out over its last tenth. The beams run
// side by side kVolleyStep apart, each one straight along the picture's rows, so that however the
// screen stretches the picture every beam keeps its width and colour from end to end. The level
// picture is kVolleyBand high at full size (the combat screen lays it along the slope of a volley
// that climbs or falls, too); the sloped one is drawn for a place 200 pixels high.
void GapBeams(cairo_t* cr, double w, double h, int gun, bool west, int slope) {
  const Rgb c = GunColour(gun);
  const int count = VolleyBeams(gun);
  const double from_x = west ? w : 0, to_x = west ? 0 : w;
  const double scale = slope == 0 ? h / kVolleyBand : h / 200;  // the sloped one is laid at 5/3 of its height
  const double from_y = slope == 0 ? h / 2 : slope < 0 ? h * 0.75 : h * 0.25;
  const double to_y = slope == 0 ? h / 2 : slope < 0 ? h * 0.25 : h * 0.75;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int i = 0; i < count; ++i) {
    const double dy = BeamOffset(i, count) * kVolleyStep * scale;
    for (int layer = 0; layer < 3; ++layer) {
      auto [share, a, colour] = BeamStroke(layer, c);
      cairo_set_line_width(cr, kVolleyWidth * scale * share);
      if (slope == 0)
        Source(cr, colour, a);
      else
        LinearSource(cr, from_x, 0, to_x, 0, {{0, colour, a}, {0.9, colour, a}, {1, colour, 0}});
      cairo_move_to(cr, from_x, from_y + dy);
      cairo_line_to(cr, to_x, to_y + dy);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace

void Shield(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  RadialSource(cr, 0, 0, 0, 1, {{0, Rgb{60, 160, 255}, 0}, {0.75, Rgb{60, 160, 255}, 0.12}, {0.95, Rgb{120, 210, 255}, 0.6},
                                {1, Rgb{120, 210, 255}, 0}});
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A hit on the shields: the volley (which the combat screen lays up to this point) bursts on the
// bubble's front, on the ship's middle line, in a white flare with sparks, the bubble lit brightest
// around the point it struck.
void ShieldHit(Context& k, double cx, double cy, double rx, double ry, bool west) {
  cairo_t* cr = k.cr();
  const double ahead = west ? -1 : 1;
  const double ix = cx + ahead * rx * 0.96, iy = cy;
  const Rgb hot{255, 190, 110}, white{255, 250, 235};
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The struck stretch of the bubble glows.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_set_line_width(cr, 0.05);
  double mid = west ? kPi : 0;
  cairo_arc(cr, 0, 0, 0.96, mid - 0.7, mid + 0.7);
  RadialSource(cr, std::cos(mid) * 0.96, std::sin(mid) * 0.96, 0, 1.1, {{0, Rgb{170, 235, 255}, 0.95}, {1, Rgb{60, 160, 255}, 0}});
  cairo_stroke(cr);
  cairo_restore(cr);
  // Sparks thrown back from the flare, towards the ship that fired.
  Scatter s = k.scatter(0x5a4c);
  cairo_set_line_width(cr, std::max(1.0, ry * 0.025));
  for (int i = 0; i < 14; ++i) {
    double a = (west ? kPi : 0) + s.Range(-1.2, 1.2), len = ry * s.Range(0.12, 0.38);
    double x0 = ix + std::cos(a) * ry * 0.06, y0 = iy + std::sin(a) * ry * 0.06;
    // Each spark ends inside the picture, two pixels short of its edge.
    const double room = std::abs(std::cos(a)) > 0.01 ? ((std::cos(a) > 0 ? k.w() - 2 : 2) - x0) / std::cos(a) : len;
    len = std::clamp(std::min(len, room), 0.0, len);
    LinearSource(cr, x0, y0, x0 + std::cos(a) * len, y0 + std::sin(a) * len, {{0, white, 0.9}, {1, hot, 0}});
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + std::cos(a) * len, y0 + std::sin(a) * len);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The flare stays inside the picture: cut at its edge, it would show a hard seam beside the ship.
  const double room = std::min(west ? ix : k.w() - ix, iy) - 1;
  Glow(cr, ix, iy, std::min(ry * 0.45, room), hot, 1.3);
  Glow(cr, ix, iy, std::min(ry * 0.18, room * 0.8), white, 1.6);
}

// A missile's exhaust trail: how many, their half width at the flame and at the back edge (in
// shares of the picture's height), colour and opacity.
struct Trail {
  int count;
  double start, end;
  Rgb colour;
  double alpha;
};

Trail TrailOf(std::string_view missile) {
  if (missile == "ArrowMissile") return {1, 0.02, 0.04, {255, 230, 190}, 0.8};        // a thin hot streak
  if (missile == "XASMMissile") return {1, 0.05, 0.22, {200, 200, 205}, 0.6};         // a broad grey smoke
  if (missile == "Zeus") return {1, 0.07, 0.34, {150, 140, 130}, 0.75};               // a heavy dark cloud
  if (missile == "Destroyer") return {2, 0.025, 0.06, {255, 200, 140}, 0.7};          // the two stages' streaks
  if (missile.starts_with("Jalkath")) return {1, 0.04, 0.16, {120, 255, 170}, 0.55};  // a green haze
  return {1, 0.03, 0.1, {140, 190, 255}, 0.7};                                        // an ion streak
}

// A missile in flight on the combat screen's missile track: the missile at the front of the
// picture, under half a fighter's length as the combat pictures draw one, its flame behind it and
// its own trail of exhaust fading out before the back edge. The equipment's own missiles take the
// outline their launcher's picture shows; a mine sits in the middle, as large as the picture allows.
void PaintMissile(Context& k) {
  cairo_t* cr = k.cr();
  Rgb body = Mix(Rgb{200, 202, 210}, k.main(), 0.3), band = k.main();
  double w = k.w(), h = k.h(), cy = h / 2;
  k.c.Transform([](Rgb) { return kMissileTrackColour; });
  const bool mine = k.s.Has("mine");
  const bool west = k.s.Has("west");
  if (mine) {
    if (DrawOrdnanceProfile(k)) return;
    double cx = w / 2, r = std::min(w, h) * 0.28;
    Source(cr, Scale(body, 0.6));
    cairo_set_line_width(cr, r * 0.18);
    for (int i = 0; i < 8; ++i) {
      double a = i * kPi / 4;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + r * 1.45 * std::cos(a), cy + r * 1.45 * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    RadialSource(cr, cx, cy, 0, r, {{0, Mix(body, kWhite, 0.4)}, {0.7, Scale(body, 0.7)}, {1, Scale(body, 0.35)}},
                 cx - r * 0.35, cy - r * 0.4);
    cairo_fill(cr);
    Glow(cr, cx, cy, r * 0.6, band.r > band.b ? Rgb{255, 60, 40} : Rgb{255, 200, 60}, 1.2);
    return;
  }
  // Everything below is drawn facing east in a frame that the west view mirrors.
  cairo_save(cr);
  if (west) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  const double length = w * 0.42, nose = w * 0.94, tail = nose - length;
  // The exhaust trail, each missile its own (a thin streak, a broad smoke, twin streaks...), widening
  // and fading back from the flame, gone before the back edge.
  const Trail trail = TrailOf(k.a.label);
  for (int i = 0; i < trail.count; ++i) {
    const double y = cy + (trail.count == 1 ? 0 : (i - 0.5) * h * 0.16);
    PolygonPath(cr, {{tail, y - h * trail.start}, {w * 0.04, y - h * trail.end}, {w * 0.04, y + h * trail.end}, {tail, y + h * trail.start}});
    LinearSource(cr, tail, 0, w * 0.04, 0, {{0, trail.colour, trail.alpha}, {0.6, Scale(trail.colour, 0.7), trail.alpha * 0.4}, {1, Scale(trail.colour, 0.5), 0}});
    cairo_fill(cr);
  }
  // The flame, inside the picture whatever its size.
  Glow(cr, tail, cy, length * 0.28, Rgb{255, 170, 70}, 1.2);
  PolygonPath(cr, {{tail, cy - h * 0.04}, {tail - length * 0.35, cy}, {tail, cy + h * 0.04}});
  LinearSource(cr, tail - length * 0.35, 0, tail, 0, {{0, Rgb{255, 120, 40}, 0}, {1, Rgb{255, 240, 190}}});
  cairo_fill(cr);
  // The missile: the equipment's own outline scaled to the length, or the simulator's dart.
  cairo_save(cr);
  const double unit = std::min(h * 0.75, w / 2.4) * 0.9;  // the outline's unit at the picture's own size
  const double fit = length / (unit * 2.15);
  cairo_translate(cr, tail + length * 0.47, cy);
  cairo_scale(cr, fit, fit);
  if (west) cairo_scale(cr, -1, 1);  // the outline mirrors itself for the west view
  cairo_translate(cr, -w / 2, -cy);
  const bool outlined = DrawOrdnanceProfile(k);
  cairo_restore(cr);
  if (!outlined) {
    cairo_save(cr);
    cairo_translate(cr, tail, cy);
    cairo_scale(cr, length, length);
    for (double side : {-1.0, 1.0}) {
      PolygonPath(cr, {{0.0, side * 0.06}, {0.2, side * 0.06}, {0.04, side * 0.2}, {-0.02, side * 0.2}});
      Source(cr, Scale(band, 0.8));
      cairo_fill(cr);
    }
    PolygonPath(cr, {{0, -0.065}, {0.75, -0.065}, {1, 0}, {0.75, 0.065}, {0, 0.065}});
    LinearSource(cr, 0, -0.065, 0, 0.065, {{0, Mix(body, kWhite, 0.55)}, {0.45, body}, {1, Scale(body, 0.35)}});
    cairo_fill(cr);
    Source(cr, band);
    cairo_rectangle(cr, 0.58, -0.065, 0.07, 0.13);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void PaintBeam(Context& k) {
  k.c.Transform([](Rgb) { return kBlack; });
  int gun = k.s.Int("fire", 1 + int(Hash(k.a.file) % 4));
  bool west = k.s.Has("west");
  if (k.s.Has("streak")) {  // a shot that missed: the gun's beams crossing the whole picture
    MissStreak(k.cr(), k.w(), k.h(), gun, west);
    return;
  }
  if (k.s.Has("gap")) {  // the volley as the combat screen lays it from the guns
    GapBeams(k.cr(), k.w(), k.h(), gun, west, k.s.Has("Up") ? -1 : k.s.Has("Down") ? 1 : 0);
    return;
  }
  Beams(k.cr(), {west ? k.w() - 6 : 6, k.h() / 2}, west ? 0 : k.w(), k.h() * 0.22, gun, std::max(1.2, k.h() * 0.07));
}

}  // namespace assetgen
