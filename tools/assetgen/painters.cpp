// Panels, buttons, gauges, insignia, logos, icons and the shape table.
#include "tools/assetgen/painters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/table_shapes.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/noise.h"

namespace assetgen {
namespace {

// ---- Buttons, tabs, hot spots, frames ---------------------------------------------------------------

// A bevelled metal-and-glass plate. The lit twin is clearly brighter with a glowing rim; "on" is a
// green lamp strip along the top edge and a green cast, kept dark enough under the caption that white
// text stays readable; "off" is dull.
void PaintButton(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  Rgb tint = k.main();
  if (k.s.on) tint = Mix(tint, Rgb{20, 95, 55}, 0.6);
  if (k.s.off) tint = Desaturate(tint, 0.6);
  double light = k.s.lit ? 1.45 : k.s.off ? 0.65 : 1.0;
  // The caption's band stays dark enough for white text (a contrast of 4.5 : 1 or more).
  for (int i = 0; i < 40 && Luminance(Scale(tint, 1.1 * light)) > 0.11; ++i) tint = Scale(tint, 0.93);
  k.c.Transform([](Rgb) { return Rgb{6, 10, 18}; });
  MetalPanel(k, 0, 0, w, h, tint, light, std::min(6.0, h / 5));
  // Glass sheen over the upper half.
  RoundedRect(cr, 3, 3, w - 6, h * 0.26, std::min(4.0, h / 6));
  LinearSource(cr, 0, 3, 0, h * 0.28, {{0, kWhite, k.s.lit ? 0.22 : 0.12}, {1, kWhite, 0.0}});
  cairo_fill(cr);
  if (k.s.lit) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, std::min(6.0, h / 5));
    Source(cr, Rgb{140, 210, 255}, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  if (k.s.on) {
    RoundedRect(cr, w * 0.2, 2, w * 0.6, std::max(2.0, h * 0.08), 1.5);
    Source(cr, Rgb{120, 255, 150});
    cairo_fill(cr);
    Glow(cr, w / 2, 3, std::min(w * 0.3, h * 0.25), Rgb{80, 255, 120}, 0.35);
  }
}

// A rung of the career ladder: a button plate carrying its career's name, read from the label's rung
// number ("Rung 1" is the top, President), so the whole ladder reads from top to bottom. The others
// show it greyed; the reached rung (lit), which the screen names in gold, carries its dark shadow.
void PaintRung(Context& k) {
  static constexpr std::string_view kCareers[] = {"President", "Senator",  "Governor",   "Tycoon",     "Professor at Fleet Academy",
                                                  "Lawyer",    "Citizen",  "Shopkeeper", "Technician", "Beggar"};
  PaintButton(k);
  std::string_view label = k.a.label;
  if (!label.starts_with("Rung ")) return;
  int rung = std::atoi(std::string(label.substr(5)).c_str());
  if (rung < 1 || rung > 10) return;
  double w = k.w(), h = k.h(), size = std::min(h * 0.45, 13.5);
  if (k.s.lit) {  // the screen names the reached rung in gold on top: here its shadow, pressed in
    k.c.Text(kCareers[rung - 1], w / 2 + 1, h / 2 + 1, size, Rgb{24, 16, 6});
    return;
  }
  k.c.Text(kCareers[rung - 1], w / 2 + 1, h / 2 + 1, size, kBlack);
  k.c.Text(kCareers[rung - 1], w / 2, h / 2, size, Rgb{235, 240, 250});  // greyed with the rung
}

// Corner brackets around a dark glass field: a slot that lights when pointed at or chosen.
void PaintHotspot(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  Rgb edge = k.s.on ? kSelected : k.main();
  double light = k.s.lit ? 1.5 : k.s.on ? 1.2 : 0.8;
  LinearSource(cr, 0, 0, 0, h, {{0, Scale(edge, 0.25 * light)}, {1, Scale(edge, 0.08 * light)}});
  cairo_paint(cr);
  cairo_set_line_width(cr, k.s.lit || k.s.on ? 3 : 2);
  Source(cr, Scale(edge, light));
  CornerBrackets(cr, 2, w, h, std::min(w, h) / 3.5);
  if (k.s.lit || k.s.on) Glow(cr, w / 2, h / 2, std::max(w, h) * 0.6, edge, 0.25);
  // What the slot holds, above the caption the screen puts along its lower edge.
  static constexpr std::pair<std::string_view, std::string_view> kParts[] = {
      {"gun", "Fire_Gun"}, {"missile", "Fire_Missiles"}, {"engine", "Rage"},
      {"cargo", "CargoManager"}, {"targeting", "BountyHunter"}, {"ECM", "ECM"}};
  for (auto [part, symbol] : kParts)
    if (k.a.label == part)
      DrawIconSymbol(cr, symbol, w / 2, h * 0.36, std::min(w, h) * 0.22, Scale(Mix(edge, kWhite, 0.55), light),
                     Scale(edge, 0.2 * light));
}

// The duel screen's backdrop, 794 x 568, of which each frame piece is the part at its place
// (x=, y=): gunmetal consoles around a window onto space, the shield read-outs at the top corners,
// the message consoles at the sides, the control strip and the wells of the ability buttons below.
// Everything is placed in the backdrop's own coordinates with a fixed seed, so neighbouring pieces
// meet without a seam.
void PaintFrame(Context& k) {
  cairo_t* cr = k.cr();
  constexpr double kW = 794, kH = 568;
  cairo_translate(cr, -k.s.Int("x", 0), -k.s.Int("y", 0));
  Rgb metal = k.main();
  LinearSource(cr, 0, 0, 0, kH, {{0, Scale(metal, 0.75)}, {0.5, Scale(metal, 0.55)}, {1, Scale(metal, 0.4)}});
  cairo_paint(cr);
  Scatter grain(0xd0e1);
  for (double y = 0; y < kH; y += 2) {
    Source(cr, grain.Unit() < 0.5 ? kWhite : kBlack, 0.02 + 0.025 * grain.Unit());
    cairo_rectangle(cr, 0, y, kW, 1);
    cairo_fill(cr);
  }
  // A recessed well: darker inside, lit lower edge, shadowed upper edge.
  auto well = [&](double x, double y, double w, double h, Rgb inside, double radius) {
    RoundedRect(cr, x, y, w, h, radius);
    Source(cr, inside);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    RoundedRect(cr, x - 0.75, y - 0.75, w + 1.5, h + 1.5, radius + 1);
    LinearSource(cr, 0, y, 0, y + h, {{0, kBlack, 0.8}, {1, Scale(metal, 2.2), 0.9}});
    cairo_stroke(cr);
  };
  auto rivet = [&](double x, double y) {
    cairo_arc(cr, x, y, 2, 0, 2 * kPi);
    RadialSource(cr, x, y, 0, 2, {{0, Rgb{200, 210, 225}}, {1, Rgb{50, 60, 75}}}, x - 0.7, y - 0.7);
    cairo_fill(cr);
  };
  // Top read-outs, control strip.
  well(6, 14, 214, 84, Rgb{8, 12, 20}, 5);
  well(kW - 220, 14, 214, 84, Rgb{8, 12, 20}, 5);
  well(286, 414, 222, 36, Rgb{8, 12, 20}, 6);
  // The window onto space: one open view across the whole fight, from the player's ship on the
  // left to the enemy's on the right, rising in the middle to the missile track under the message
  // consoles; deep blue-black, a faint nebula, stars. No console edge crosses a ship, its shield or
  // a shot.
  const double ax = 228, ay = 84, aw = 347, ah = 311;  // the middle, up to the missile track
  const double bx = 6, by = 126, bw = kW - 12, bh = 269;  // the band the ships fly in
  auto window = [&] {
    RoundedRect(cr, ax, ay, aw, ah, 8);
    cairo_new_sub_path(cr);
    RoundedRect(cr, bx, by, bw, bh, 8);
  };
  // The window's rim: both outlines stroked first, the window's inside then painted over them, so
  // only the outline of the whole shows.
  RoundedRect(cr, ax - 1, ay - 1, aw + 2, ah + 2, 9);
  RoundedRect(cr, bx - 1, by - 1, bw + 2, bh + 2, 9);
  Source(cr, Rgb{90, 150, 210}, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Noise nebula(0x9e6a);
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  window();
  cairo_clip(cr);
  LinearSource(cr, 0, ay, 0, ay + ah, {{0, Rgb{5, 8, 20}}, {1, Rgb{12, 10, 28}}});
  cairo_paint(cr);
  cairo_restore(cr);
  const int ox = -k.s.Int("x", 0), oy = -k.s.Int("y", 0);
  auto inWindow = [&](double gx, double gy) {
    return (gx >= ax && gx < ax + aw && gy >= ay && gy < ay + ah) || (gx >= bx && gx < bx + bw && gy >= by && gy < by + bh);
  };
  k.c.Shade(int(bx + ox), int(ay + oy), int(bx + bw + ox), int(ay + ah + oy), [&](int x, int y, Rgb c) {
    double gx = x - ox, gy = y - oy;
    if (!inWindow(gx, gy)) return c;
    double n = nebula.Fractal(gx / 160, gy / 160, 0.5, 4);
    return Mix(c, Rgb{70, 45, 120}, std::clamp((n + 0.1) * 0.6, 0.0, 1.0) * 0.45);
  });
  cairo_save(cr);
  window();
  cairo_clip(cr);
  Scatter stars(0x57a2);
  for (int i = 0; i < 520; ++i) {
    double x = stars.Range(bx, bx + bw), y = stars.Range(ay, ay + ah), u = stars.Unit();
    Source(cr, u < 0.1 ? Rgb{200, 220, 255} : kWhite, u < 0.85 ? 0.3 + 0.4 * stars.Unit() : 0.95);
    cairo_arc(cr, x, y, u < 0.85 ? 0.5 : 1.0, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The missile track across the top of the window: a plain dark strip on which the combat screen
  // puts the volleys in flight (its panels and the missile pictures share the strip's colour).
  RoundedRect(cr, kMissileTrack.x, kMissileTrack.y, kMissileTrack.w, kMissileTrack.h, 4);
  Source(cr, kMissileTrackColour);
  cairo_fill_preserve(cr);
  Source(cr, Rgb{70, 120, 175}, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The wells of the twelve ability buttons along the bottom.
  for (int slot = 0; slot < 12; ++slot) well(11 + slot * 64, 478, 64, 64, Rgb{6, 8, 12}, 6);
  // Thin cyan trims and rivets at the seams of the consoles.
  Source(cr, Rgb{80, 140, 200}, 0.5);
  cairo_set_line_width(cr, 1);
  for (double y : {116.5}) {  // above the window's band, not across it
    cairo_move_to(cr, 0, y), cairo_line_to(cr, ax - 4, y);
    cairo_move_to(cr, ax + aw + 4, y), cairo_line_to(cr, kW, y);
  }
  cairo_move_to(cr, 0, 466.5), cairo_line_to(cr, kW, 466.5);
  cairo_stroke(cr);
  for (double x = 8; x < kW; x += 56) rivet(x, 404), rivet(x, 460);
}

// A strip of indicator lamps in a recessed plate; the lit twin has them glowing amber.
void PaintLamp(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  k.c.Transform([](Rgb) { return Rgb{8, 12, 20}; });
  RoundedRect(cr, 2, h * 0.3, w - 4, h * 0.4, h * 0.2);
  LinearSource(cr, 0, h * 0.3, 0, h * 0.7, {{0, Rgb{6, 8, 14}}, {1, Rgb{34, 44, 62}}});
  cairo_fill(cr);
  int lamps = std::max(3, int(w / 26));
  for (int i = 0; i < lamps; ++i) {
    double x = w * (i + 0.5) / lamps, y = h / 2, r = h * 0.12;
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    if (k.s.lit) {
      RadialSource(cr, x, y, 0, r, {{0, Rgb{255, 245, 200}}, {1, kAmber}});
      cairo_fill(cr);
      Glow(cr, x, y, r * 3.2, kAmber, 0.45);
    } else {
      RadialSource(cr, x, y, 0, r, {{0, Rgb{90, 70, 40}}, {1, Rgb{40, 30, 20}}}, x - r * 0.3, y - r * 0.3);
      cairo_fill(cr);
    }
  }
}

// A deck area seen from above, lit in the colour of who holds it: a room inside its walls on deck
// plates, lit from the upper left, and what the room holds. The airlock: the round outer hatch in
// hazard stripes, suit lockers and the inner door; the corridor: a narrow passage with a light strip,
// pipes and a door at each end; the cargo bay: strapped crates, barrels and the loading marks; the
// bridge: the window onto space, the console's arc and the captain's chair.
void PaintDeck(Context& k) {
  cairo_t* cr = k.cr();
  const double w = k.w(), h = k.h();
  const Rgb held = k.main(), floor = Mix(Rgb{64, 68, 76}, held, 0.15), wall = Mix(Rgb{66, 70, 80}, held, 0.4);
  Scatter s = k.scatter(0xdec4);
  // The room's floor inside its walls; `room` is the floor's box.
  auto lay_floor = [&](double x, double y, double fw, double fh, double plate) {
    cairo_rectangle(cr, x, y, fw, fh);
    light::Fill(cr, floor, 0.6);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, fw, fh);
    cairo_clip(cr);
    for (double px = x + plate; px < x + fw; px += plate) light::PanelLine(cr, px, y, px, y + fh, 1);
    for (double py = y + plate; py < y + fh; py += plate) light::PanelLine(cr, x, py, x + fw, py, 1);
    for (double px = x + plate / 2; px < x + fw; px += plate)  // rivets at the plates' corners
      for (double py = y + plate / 2; py < y + fh; py += plate) {
        cairo_arc(cr, px - plate / 2 + 2.5, py - plate / 2 + 2.5, 0.8, 0, 2 * kPi);
        Source(cr, kBlack, 0.35);
        cairo_fill(cr);
      }
    cairo_restore(cr);
  };
  // A wall block seen from above: its top lit from the upper left, a shadow cast down and right.
  auto wall_block = [&](double x, double y, double bw, double bh) {
    cairo_rectangle(cr, x + 2, y + 2, bw, bh);
    Source(cr, kBlack, 0.45);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, bw, bh);
    light::Fill(cr, wall, 0.8);
    light::Rim(cr, wall, 1.2);
    cairo_new_path(cr);
  };
  // A crate from above: its lid lit from the upper left, the straps across it, its shadow.
  auto crate = [&](double x, double y, double cw, double ch, Rgb c) {
    cairo_rectangle(cr, x + 3, y + 3, cw, ch);
    Source(cr, kBlack, 0.5);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, cw, ch);
    light::Fill(cr, c, 1.0);
    light::Rim(cr, c, 1.5);
    cairo_new_path(cr);
    light::PanelLine(cr, x + 2, y + ch / 2, x + cw - 2, y + ch / 2, 1);
    cairo_rectangle(cr, x + cw * 0.3, y, cw * 0.1, ch);
    cairo_rectangle(cr, x + cw * 0.65, y, cw * 0.1, ch);
    Source(cr, Rgb{40, 40, 44}, 0.7);
    cairo_fill(cr);
  };
  auto hazard = [&](double x, double y, double bw, double bh) {  // yellow and black stripes
    cairo_save(cr);
    cairo_rectangle(cr, x, y, bw, bh);
    cairo_clip(cr);
    Source(cr, Rgb{225, 180, 40});
    cairo_paint(cr);
    Source(cr, Rgb{25, 25, 28});
    for (double d = x - bh; d < x + bw; d += 8) PolygonPath(cr, {{d, y + bh}, {d + bh, y}, {d + bh + 4, y}, {d + 4, y + bh}}), cairo_fill(cr);
    cairo_restore(cr);
  };
  // A door in a wall: a dark slot with a lit frame and a small status light in the holder's colour.
  auto door = [&](double x, double y, double dw, double dh) {
    cairo_rectangle(cr, x, y, dw, dh);
    Source(cr, Rgb{28, 30, 36});
    cairo_fill(cr);
    light::PanelLine(cr, x + dw / 2, y + 1, x + dw / 2, y + dh - 1, 1);
    Glow(cr, x + dw / 2, y + dh / 2, 4, held, 0.9);
  };
  Source(cr, Rgb{18, 20, 24});
  cairo_paint(cr);
  const double t = 10;  // the walls' thickness
  if (k.s.Has("corridor")) {
    const double top = h * 0.28, bottom = h * 0.72;
    lay_floor(0, top, w, bottom - top, 16);
    for (double x = 3; x < w; x += 6)  // a grating down the middle
      cairo_rectangle(cr, x, h * 0.46, 3, h * 0.08);
    Source(cr, kBlack, 0.5);
    cairo_fill(cr);
    for (double y : {top + 3.0, bottom - 7.0}) {  // pipes along both walls
      cairo_rectangle(cr, 0, y, w, 4);
      LinearSource(cr, 0, y, 0, y + 4, {{0, Rgb{190, 190, 195}}, {1, Rgb{70, 72, 78}}});
      cairo_fill(cr);
      for (double x = 12; x < w; x += 30) cairo_rectangle(cr, x, y - 1, 3, 6);
      Source(cr, Rgb{60, 60, 66});
      cairo_fill(cr);
    }
    wall_block(0, top - t, w, t);
    wall_block(0, bottom, w, t);
    for (double x = 16; x < w; x += 32) {  // the light strip's lamps in the walls' edges
      Glow(cr, x, top + 1, 6, Mix(held, kWhite, 0.5), 0.5);
      Glow(cr, x, bottom - 1, 6, Mix(held, kWhite, 0.5), 0.5);
    }
    // The doors the boarding screen's passages meet: up to the cargo bay and the bridge, down to
    // the airlock, and on along the passage at both ends.
    door(w / 2 - 12, top - t + 2, 24, t - 4);
    door(w / 2 - 12, bottom + 2, 24, t - 4);
    door(0, top + 8, 4, bottom - top - 16);
    door(w - 4, top + 8, 4, bottom - top - 16);
  } else {
    lay_floor(t, t, w - 2 * t, h - 2 * t, k.s.Has("cargo") ? 24 : 18);
    if (k.s.Has("airlock")) {
      hazard(t, t, w - 2 * t, 4);
      hazard(t, h - t - 4, w - 2 * t, 4);
      // The outer hatch: a round pressure door in the left wall, its locking wheel, warning lights.
      const double hx = w * 0.3, hy = h * 0.52, hr = h * 0.27;
      cairo_arc(cr, hx + 3, hy + 3, hr + 5, 0, 2 * kPi);
      Source(cr, kBlack, 0.45);
      cairo_fill(cr);
      cairo_arc(cr, hx, hy, hr + 5, 0, 2 * kPi);
      cairo_save(cr);
      cairo_clip(cr);
      hazard(hx - hr - 5, hy - hr - 5, 2 * hr + 10, 2 * hr + 10);
      cairo_restore(cr);
      cairo_arc(cr, hx, hy, hr, 0, 2 * kPi);
      light::Fill(cr, Rgb{150, 156, 166}, 1.2);
      light::Rim(cr, Rgb{150, 156, 166}, 2);
      cairo_new_path(cr);
      cairo_set_line_width(cr, 2.5);
      cairo_arc(cr, hx, hy, hr * 0.5, 0, 2 * kPi);
      for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * kPi / 3 + 0.3;
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, hx + std::cos(a) * hr * 0.5, hy + std::sin(a) * hr * 0.5);
      }
      Source(cr, Rgb{60, 62, 70});
      cairo_stroke(cr);
      cairo_arc(cr, hx, hy, hr * 0.12, 0, 2 * kPi);
      light::Fill(cr, Rgb{200, 200, 205});
      cairo_new_path(cr);
      // Suit lockers along the right, each with a helmet's dome seen from above.
      for (int i = 0; i < 3; ++i) {
        const double lx = w * 0.62 + i * 16, ly = t + 6;
        RoundedRect(cr, lx, ly, 13, 22, 2);
        light::Fill(cr, Mix(wall, held, 0.2));
        light::Rim(cr, wall, 1);
        cairo_new_path(cr);
        cairo_arc(cr, lx + 6.5, ly + 8, 4.5, 0, 2 * kPi);
        light::Fill(cr, Rgb{220, 222, 228});
        light::Highlight(cr, 0.3, 0.3, 3, 0.6);
        cairo_new_path(cr);
      }
      Glow(cr, hx, hy - hr - 8, 6, Rgb{255, 70, 40}, 1.0);
    } else if (k.s.Has("cargo")) {
      const Rgb kCrates[] = {{150, 112, 62}, {96, 108, 86}, {120, 126, 138}, {170, 130, 60}};
      // Loading marks on the floor, then crates stacked in rows, and barrels.
      cairo_set_line_width(cr, 2);
      Source(cr, Rgb{215, 175, 45}, 0.8);
      cairo_rectangle(cr, w * 0.56, h * 0.16, w * 0.32, h * 0.68);
      cairo_stroke(cr);
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
          const double cw = 22 + s.Range(0, 6), ch = 18 + s.Range(0, 5);
          crate(t + 6 + col * 26, t + 8 + row * 40 + s.Range(0, 6), cw, ch, kCrates[s.Next() % 4]);
        }
      crate(w * 0.6, h * 0.26, 30, 26, kCrates[0]);
      for (int i = 0; i < 3; ++i) {
        const double bx = w * 0.64 + i * 14, by = h * 0.72;
        cairo_arc(cr, bx + 2, by + 2, 6, 0, 2 * kPi);
        Source(cr, kBlack, 0.45);
        cairo_fill(cr);
        cairo_arc(cr, bx, by, 6, 0, 2 * kPi);
        light::Fill(cr, Rgb{70, 120, 150});
        light::Rim(cr, Rgb{70, 120, 150}, 1);
        cairo_new_path(cr);
        cairo_arc(cr, bx, by, 3, 0, 2 * kPi);
        Source(cr, kBlack, 0.3);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    } else {  // the bridge
      // The window onto space along the top wall.
      cairo_rectangle(cr, w * 0.15, 0, w * 0.7, t + 4);
      Source(cr, Rgb{6, 8, 18});
      cairo_fill(cr);
      for (int i = 0; i < 14; ++i) {
        cairo_arc(cr, w * s.Range(0.16, 0.84), s.Range(1, t + 3), 0.6, 0, 2 * kPi);
        Source(cr, kWhite, s.Range(0.5, 1));
        cairo_fill(cr);
      }
      // The console's arc facing the window, its screens glowing.
      const double cx = w / 2, cy = h * 1.05, rr = h * 0.72;
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, rr, kPi * 1.18, kPi * 1.82);
      cairo_arc_negative(cr, cx, cy, rr - 12, kPi * 1.82, kPi * 1.18);
      cairo_close_path(cr);
      light::Fill(cr, Rgb{84, 90, 104}, 1.0);
      light::Rim(cr, Rgb{84, 90, 104}, 1.5);
      cairo_new_path(cr);
      for (int i = 0; i < 6; ++i) {
        const double a = kPi * (1.23 + 0.108 * i), x = cx + std::cos(a) * (rr - 6), y = cy + std::sin(a) * (rr - 6);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a + kPi / 2);
        cairo_rectangle(cr, -5, -3, 10, 5);
        Source(cr, i % 2 ? Rgb{90, 220, 255} : Mix(held, kWhite, 0.4));
        cairo_fill(cr);
        cairo_restore(cr);
        Glow(cr, x, y, 6, Rgb{90, 200, 255}, 0.4);
      }
      // The captain's chair in the middle, seen from above: the seat, its back and arms.
      const double sx = w / 2, sy = h * 0.68;
      cairo_arc(cr, sx + 2, sy + 2, 11, 0, 2 * kPi);
      Source(cr, kBlack, 0.45);
      cairo_fill(cr);
      RoundedRect(cr, sx - 10, sy - 9, 20, 19, 6);
      light::Fill(cr, Mix(Rgb{60, 60, 66}, held, 0.45));
      light::Rim(cr, held, 1.2);
      cairo_new_path(cr);
      RoundedRect(cr, sx - 11, sy + 6, 22, 6, 3);
      light::Fill(cr, Rgb{50, 52, 58});
      cairo_new_path(cr);
      // Side stations.
      for (double x : {t + 4, w - t - 20})
        for (double y : {h * 0.45, h * 0.7}) {
          RoundedRect(cr, x, y, 16, 12, 2);
          light::Fill(cr, Rgb{84, 90, 104});
          cairo_new_path(cr);
          cairo_rectangle(cr, x + 3, y + 3, 10, 5);
          Source(cr, Rgb{90, 220, 255}, 0.85);
          cairo_fill(cr);
        }
    }
    // The walls round the room, with a door in each side the room opens to.
    wall_block(0, 0, w, t);
    wall_block(0, h - t, w, t);
    wall_block(0, t, t, h - 2 * t);
    wall_block(w - t, t, t, h - 2 * t);
    if (k.s.Has("bridge")) {
      cairo_rectangle(cr, w * 0.15, 0, w * 0.7, t - 2);
      Source(cr, Rgb{6, 8, 18});
      cairo_fill(cr);
      for (int i = 0; i < 10; ++i) {
        cairo_arc(cr, w * s.Range(0.16, 0.84), s.Range(1, t - 3), 0.6, 0, 2 * kPi);
        Source(cr, kWhite, s.Range(0.5, 1));
        cairo_fill(cr);
      }
      Source(cr, Rgb{150, 200, 255}, 0.5);
      cairo_rectangle(cr, w * 0.15, t - 2, w * 0.7, 1);
      cairo_fill(cr);
    }
    // The door to the corridor: in the airlock's inner wall above, below the cargo bay and the bridge.
    if (k.s.Has("airlock")) {
      door(w / 2 - 12, 3, 24, t - 6);
    } else {
      door(w / 2 - 12, h - t + 3, 24, t - 6);
    }
    if (k.s.Has("cargo")) door(w - t + 3, h * 0.3, t - 6, 34);
  }
  // The room's light in its holder's colour, strongest under the lamps in the upper left.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  RadialSource(cr, w * 0.35, h * 0.35, 0, std::max(w, h) * 0.8, {{0, held, 0.14}, {1, held, 0.02}});
  cairo_paint(cr);
  cairo_restore(cr);
}

// ---- Insignia and awards ---------------------------------------------------------------------------

void GoldFill(cairo_t* cr, double y0, double y1) {
  LinearSource(cr, 0, y0, 0, y1, {{0, Rgb{255, 240, 170}}, {0.5, kGold}, {1, Rgb{150, 105, 25}}});
  cairo_fill(cr);
}

// The cloth of the faction's uniform that a medal is pinned to, round the medal's own shape, so that
// on the jacket it shows no box of another colour.
Rgb ClothOf(const Context& k) { return Scale(k.main(), 0.6); }

// Where the personal status screen lays an insignia on the faction's jacket: the picture's top left
// corner in the jacket's 300 x 300 frame, and whether it lies on the admiral's dress jacket.
struct JacketSpot {
  double left, top;
  bool dress = false;
};

// The faction's word in the picture's name ("Uni-Coal-Capt-collar.jpg", "Synd-Pilotwings.jpg").
std::string_view FactionWord(std::string_view file) {
  if (file.starts_with("Uni-")) file.remove_prefix(4);
  return file.substr(0, file.find('-'));
}

// By the rank's number among the insignia (1 ensign .. 6 captain, 7 the admirals' insignia, which
// only the rank beyond admiral wears, on the dress jacket).
JacketSpot ShoulderSpot(std::string_view faction, int n) {
  if (n >= 7) return {170, 70, true};
  if (faction == "Outerrim") return {91, 54};
  if (faction == "Coal") return {99, 62};
  if (faction == "Synd") return {98, 60};
  return {85, 55};
}

JacketSpot CollarSpot(std::string_view faction, int n) {
  if (n >= 7) return {7, 60, true};
  if (faction == "Outerrim") return {10, 60};
  if (faction == "Coal") return {6, 54};
  if (faction == "Synd") return {14, 42};
  return n <= 2 ? JacketSpot{7, 44} : n == 3 ? JacketSpot{7, 40} : n <= 5 ? JacketSpot{12, 47} : JacketSpot{6, 44};
}

// The wings are one picture laid at several places along one row of the chest; the jacket's weave
// repeats across them, so the middle place stands for all.
constexpr JacketSpot kWingsSpot{112, 152};

// Paints the men's cut of the faction's jacket as it lies under the picture at `spot`. The women's
// cut differs only in seams that run clear of the insignia.
void JacketBehind(Context& k, JacketSpot spot) {
  cairo_t* cr = k.cr();
  cairo_save(cr);
  cairo_translate(cr, -spot.left, -spot.top);
  DrawJacket(cr, k.main(), false, spot.dress);
  cairo_restore(cr);
}

// A shoulder board lying along the shoulder seam, its inner end rounded, with its shadow on the cloth.
void PaintShoulder(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  const int n = std::clamp(k.s.Int("n", 1), 1, 8);
  JacketBehind(k, ShoulderSpot(FactionWord(k.a.file), n));
  const double length = w - 9, thick = h * 0.52;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, std::atan(kShoulderSeamSlope));
  cairo_translate(cr, -length / 2, -thick / 2);
  RoundedRect(cr, 1.5, 2.5, length, thick, thick / 2);  // its shadow on the cloth
  Source(cr, kBlack, 0.4);
  cairo_fill(cr);
  RoundedRect(cr, 0, 0, length, thick, thick / 2);
  light::Fill(cr, Scale(k.main(), 0.5), 1.2);
  light::Highlight(cr, 0.2, 0.2, thick, 0.3);
  cairo_new_path(cr);
  RoundedRect(cr, 1.2, 1.2, length - 2.4, thick - 2.4, thick / 2 - 1);
  Source(cr, kGold);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_arc(cr, thick * 0.55, thick / 2, thick * 0.18, 0, 2 * kPi);  // the button at its inner end
  GoldFill(cr, thick * 0.3, thick * 0.7);
  if (n >= 7) {  // the admiral: a star
    PolygonPath(cr, StarPoints(length * 0.58, thick / 2, thick * 0.42, thick * 0.18, 5));
    GoldFill(cr, 0, thick);
  } else {
    const double step = (length - thick * 1.6) / (n + 1);
    for (int i = 1; i <= n; ++i) {
      RoundedRect(cr, thick * 1.2 + i * step - 3, 2.5, 6, thick - 5, 1);
      GoldFill(cr, 2.5, thick - 2.5);
    }
  }
  cairo_restore(cr);
}

// A rank patch sewn on the collar tab, the tab's cloth round it.
void PaintCollar(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  int n = std::clamp(k.s.Int("n", 1), 1, 9);
  JacketBehind(k, CollarSpot(FactionWord(k.a.file), n));
  RoundedRect(cr, 3, 3.5, w - 5, h - 5, 5);  // its shadow on the cloth
  Source(cr, kBlack, 0.35);
  cairo_fill(cr);
  MetalPanel(k, 2, 2, w - 5, h - 5, Scale(k.main(), 0.45), 1.0, 5);
  RoundedRect(cr, 2, 2, w - 5, h - 5, 5);  // the patch's sheen, lit from the upper left
  light::Highlight(cr, 0.2, 0.15, w * 0.5, 0.18);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 2, 2);
  w -= 5, h -= 5;
  // One to three stars for the lower ranks, on a bar from the fourth, in gold leaves for the admiral:
  // each rank its own pattern at a glance.
  if (n >= 7) {
    for (double side : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, w / 2 + side * w * 0.12, h * 0.55);
      cairo_rotate(cr, side * 0.5);
      cairo_scale(cr, w * 0.12, h * 0.3);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      GoldFill(cr, h * 0.25, h * 0.85);
    }
  }
  const int stars = n >= 7 ? 1 : n >= 4 ? n - 3 : n;
  const bool bar = n >= 4 && n < 7;
  if (bar) {
    cairo_rectangle(cr, w * 0.15, h * 0.66, w * 0.7, h * 0.14);
    GoldFill(cr, h * 0.66, h * 0.8);
  }
  const double y = n >= 7 ? h * 0.25 : bar ? h * 0.38 : h * 0.5, size = std::min(w, h) * 0.19;
  for (int i = 0; i < stars; ++i) {
    double x = w * (stars == 1 ? 0.5 : 0.2 + 0.6 * i / (stars - 1));
    PolygonPath(cr, StarPoints(x, y, size, size * 0.45, 5));
    GoldFill(cr, y - size, y + size);
  }
  cairo_restore(cr);
}

void PaintWings(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h(), cx = w / 2, cy = h / 2;
  JacketBehind(k, kWingsSpot);
  auto wing = [&](double side, double dx, double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + dx, cy - h * 0.2 + dy);
    cairo_curve_to(cr, cx + side * w * 0.2 + dx, cy - h * 0.45 + dy, cx + side * w * 0.4 + dx, cy - h * 0.45 + dy,
                   cx + side * w * 0.48 + dx, cy - h * 0.3 + dy);
    cairo_curve_to(cr, cx + side * w * 0.35 + dx, cy + dy, cx + side * w * 0.2 + dx, cy + h * 0.3 + dy, cx + dx, cy + h * 0.3 + dy);
    cairo_close_path(cr);
  };
  for (double side : {-1.0, 1.0}) {
    wing(side, 0.8, 1.2);  // its shadow on the cloth
    Source(cr, kBlack, 0.35);
    cairo_fill(cr);
    wing(side, 0, 0);
    LinearSource(cr, 0, 0, 0, h, {{0, Rgb{255, 240, 170}}, {0.5, kGold}, {1, Rgb{150, 105, 25}}});
    cairo_fill_preserve(cr);
    light::Rim(cr, kGold, 0.8);
    cairo_new_path(cr);
  }
  cairo_arc(cr, cx, cy, h * 0.32, 0, 2 * kPi);
  RadialSource(cr, cx, cy, 0, h * 0.32, {{0, Mix(k.main(), kWhite, 0.4)}, {1, Scale(k.main(), 0.6)}});
  cairo_fill(cr);
}

// Stripes with a satin sheen; the ribbon number picks the pattern, the faction the main colour.
void PaintRibbon(Context& k) {
  cairo_t* cr = k.cr();
  int n = k.s.Int("n", 1);
  double w = k.w(), h = k.h();
  Rgb a = k.main(), b = HueColour(std::uint32_t(n) * 67 + 20), c = kWhite;
  const Rgb order[] = {a, b, a, c, b, a, c, a};
  int stripes = 3 + (n * 3) % 7;
  for (int i = 0; i < stripes; ++i) {
    Source(cr, order[(i + n) % 8]);
    cairo_rectangle(cr, w * i / stripes, 0, w / stripes + 0.5, h);
    cairo_fill(cr);
  }
  if (n >= 7) {  // the higher awards: dark edges
    Source(cr, Scale(a, 0.3));
    cairo_rectangle(cr, 0, 0, w * 0.1, h);
    cairo_rectangle(cr, w * 0.9, 0, w * 0.1, h);
    cairo_fill(cr);
  }
  // Satin lit from the upper left: a sheen across the top, the shadow side below and right, the
  // woven ribs of the cloth.
  LinearSource(cr, 0, 0, w * 0.3, h, {{0, kWhite, 0.35}, {0.3, kWhite, 0.08}, {0.6, kWhite, 0.0}, {1, kBlack, 0.4}});
  cairo_paint(cr);
  for (double y = 1.5; y < h; y += 2) {
    cairo_rectangle(cr, 0, y, w, 0.6);
    Source(cr, kBlack, 0.12);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
  light::Rim(cr, Rgb{200, 200, 200}, 0.8);
  cairo_new_path(cr);
}

// A medal on its ribbon, pinned to the faction's cloth: the Silver Star in silver, the Gold Star (in
// its ring) and the Medal of Honor in gold.
void PaintMedal(Context& k) {
  cairo_t* cr = k.cr();
  const Rgb metal = k.s.Has("ring") || k.s.Has("honor") ? kGold : Rgb{205, 210, 222};
  double w = k.w(), h = k.h();
  k.c.Transform([&](Rgb) { return ClothOf(k); });
  double ribbon = k.s.Has("honor") ? h * 0.35 : h * 0.25;
  PolygonPath(cr, {{w * 0.25, 0}, {w * 0.75, 0}, {w * 0.6, ribbon}, {w * 0.4, ribbon}});
  LinearSource(cr, w * 0.25, 0, w * 0.75, 0, {{0, Rgb{30, 60, 160}}, {0.45, Rgb{50, 90, 200}}, {0.5, kWhite}, {0.55, Rgb{50, 90, 200}}, {1, Rgb{30, 60, 160}}});
  cairo_fill(cr);
  double cy = ribbon + (h - ribbon) / 2, r = std::min(w, h - ribbon) * 0.48;
  auto metalFill = [&](double rr) {
    RadialSource(cr, w / 2, cy, 0, rr, {{0, Mix(metal, kWhite, 0.6)}, {0.7, metal}, {1, Scale(metal, 0.5)}}, w / 2 - rr * 0.3, cy - rr * 0.3);
    cairo_fill(cr);
  };
  if (k.s.Has("honor")) {
    cairo_arc(cr, w / 2, cy, r, 0, 2 * kPi);
    metalFill(r);
  }
  if (k.s.Has("ring")) {
    cairo_arc(cr, w / 2, cy, r * 0.92, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.5);
    Source(cr, metal);
    cairo_stroke(cr);
  }
  double star = k.s.Has("honor") || k.s.Has("ring") ? 0.75 : 1.0;
  PolygonPath(cr, StarPoints(w / 2, cy, r * star, r * star * 0.42, 5));
  if (k.s.Has("honor")) {
    light::Fill(cr, Rgb{235, 238, 245});
  } else {
    metalFill(r * star);
    PolygonPath(cr, StarPoints(w / 2, cy, r * star, r * star * 0.42, 5));
  }
  light::Rim(cr, metal, 0.8);
  cairo_new_path(cr);
}

void PaintPlaque(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  MetalPanel(k, 0, 0, w, h, Scale(k.main(), 0.55), 1.0, 4);
  RoundedRect(cr, 3.5, 3.5, w - 7, h - 7, 3);
  Source(cr, kGold, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, 7, 7, w - 14, h - 14, 2);
  Source(cr, kBlack, 0.3);
  cairo_fill(cr);
}

// Rank insignia in gold on the faction's colour, each rank its own figure at a glance: one to three
// chevrons for the junior ranks, one to three stars over a bar for the middle ranks, a large star in
// a ring for the captain and a star in a laurel wreath for the admiral.
void PaintRankPicture(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h(), cx = w / 2;
  MetalPanel(k, 0, 0, w, h, Scale(k.main(), 0.6), 1.0, 3);
  const int n = std::clamp(k.s.Int("n", 1), 1, 8);
  auto gold = [&](double y0, double y1) {
    LinearSource(cr, 0, y0, 0, y1, {{0, Rgb{255, 244, 185}}, {0.5, kGold}, {1, Rgb{150, 105, 25}}});
  };
  auto star = [&](double x, double y, double r) {
    PolygonPath(cr, StarPoints(x, y, r, r * 0.42, 5));
    gold(y - r, y + r);
    cairo_fill_preserve(cr);
    Source(cr, Rgb{90, 60, 10}, 0.8);  // a dark edge keeps it apart from the panel
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  };
  if (n <= 3) {
    const double span = w * 0.26, gap = 7, top = h / 2 - (n - 1) * gap / 2 - 3;
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (int i = 0; i < n; ++i) {
      double y = top + i * gap;
      cairo_move_to(cr, cx - span, y);
      cairo_line_to(cr, cx, y + 6);
      cairo_line_to(cr, cx + span, y);
    }
    gold(top - 2, top + (n - 1) * gap + 8);
    cairo_stroke(cr);
  } else if (n <= 6) {
    const int stars = n - 3;
    RoundedRect(cr, w * 0.2, h * 0.68, w * 0.6, h * 0.13, 1);
    gold(h * 0.68, h * 0.81);
    cairo_fill(cr);
    for (int i = 0; i < stars; ++i) star(cx + (i - (stars - 1) / 2.0) * w * 0.22, h * 0.4, h * 0.2);
  } else {
    if (n == 7) {
      cairo_arc(cr, cx, h / 2, h * 0.38, 0, 2 * kPi);
      gold(h * 0.1, h * 0.9);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    } else {  // a laurel wreath: leaves along two arcs
      for (double side : {-1.0, 1.0})
        for (int i = 0; i < 5; ++i) {
          double a = kPi / 2 + side * (0.5 + i * 0.42), x = cx + std::cos(a) * h * 0.36, y = h * 0.5 + std::sin(a) * h * 0.36;
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, a + side * kPi / 2);
          cairo_scale(cr, h * 0.09, h * 0.04);
          cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
          cairo_restore(cr);
          gold(y - 3, y + 3);
          cairo_fill(cr);
        }
    }
    star(cx, h / 2, h * (n == 7 ? 0.28 : 0.3));
  }
}

// ---- Logos and tiles -------------------------------------------------------------------------------

// A name as lettering: "OuterRim" reads "OUTER RIM".
std::string Lettering(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) && std::islower(static_cast<unsigned char>(name[i - 1])))
      out += ' ';
    out += char(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return out;
}

// A faction's emblem at (cx, cy), radius r: each faction its own figure.
void Emblem(cairo_t* cr, int figure, double cx, double cy, double r, Rgb t) {
  switch (figure % 4) {
    case 0:  // a star in a ring
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      cairo_set_line_width(cr, r * 0.14);
      Source(cr, t);
      cairo_stroke(cr);
      PolygonPath(cr, StarPoints(cx, cy, r * 0.75, r * 0.3, 5));
      break;
    case 1:  // a world in its orbit
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, -0.4);
      cairo_scale(cr, 1, 0.38);
      cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
      cairo_restore(cr);
      cairo_set_line_width(cr, r * 0.12);
      Source(cr, t);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * kPi);
      break;
    case 2:  // a triangle in a hexagon
      PolygonPath(cr, StarPoints(cx, cy, r, r * 0.866, 6, 0));
      cairo_set_line_width(cr, r * 0.12);
      Source(cr, t);
      cairo_stroke(cr);
      PolygonPath(cr, {{cx, cy - r * 0.65}, {cx + r * 0.58, cy + r * 0.4}, {cx - r * 0.58, cy + r * 0.4}});
      break;
    default:  // a diamond eye
      PolygonPath(cr, {{cx, cy - r}, {cx + r * 0.8, cy}, {cx, cy + r}, {cx - r * 0.8, cy}});
      cairo_set_line_width(cr, r * 0.12);
      Source(cr, t);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, 1, 0.5);
      cairo_arc(cr, 0, 0, r * 0.5, 0, 2 * kPi);
      cairo_restore(cr);
  }
  RadialSource(cr, cx, cy, 0, r, {{0, Mix(t, kWhite, 0.6)}, {1, t}}, cx - r * 0.3, cy - r * 0.3);
  cairo_fill(cr);
}

int FactionFigure(std::string_view name) {
  if (name.starts_with("Fed")) return 0;
  if (name.starts_with("Out") || name.starts_with("OR")) return 1;
  if (name.starts_with("Coal")) return 2;
  return 3;
}

void PaintLogo(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  Rgb t = k.main();
  RadialSource(cr, w / 2, h * 0.4, 0, w * 0.75, {{0, Scale(t, 0.35)}, {1, Rgb{8, 10, 18}}});
  cairo_paint(cr);
  Glow(cr, w / 2, h * 0.4, w * 0.4, t, 0.35);
  Emblem(cr, FactionFigure(k.a.label), w / 2, h * 0.4, std::min(w, h) * 0.27, Mix(t, kWhite, 0.15));
  k.c.Text(Lettering(k.a.label), w / 2, h * 0.85, h * 0.12, Mix(t, kWhite, 0.7));
}

// A figure for a profession or mission, drawn from its name's words.
void Figure(cairo_t* cr, std::string_view name, double cx, double cy, double r, Rgb c) {
  auto has = [&](std::string_view word) { return name.find(word) != std::string_view::npos; };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, r * 0.16);
  Source(cr, c);
  auto crosshair = [&] {
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
    for (double a = 0; a < 2 * kPi; a += kPi / 2)
      cairo_move_to(cr, cx + r * 0.35 * std::cos(a), cy + r * 0.35 * std::sin(a)),
          cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_stroke(cr);
  };
  auto crate = [&] {
    cairo_rectangle(cr, cx - r * 0.7, cy - r * 0.55, r * 1.4, r * 1.1);
    cairo_move_to(cr, cx - r * 0.7, cy - r * 0.55), cairo_line_to(cr, cx + r * 0.7, cy + r * 0.55);
    cairo_move_to(cr, cx + r * 0.7, cy - r * 0.55), cairo_line_to(cr, cx - r * 0.7, cy + r * 0.55);
    cairo_stroke(cr);
  };
  auto blades = [&] {
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, cx - s * r * 0.8, cy - r * 0.8), cairo_line_to(cr, cx + s * r * 0.6, cy + r * 0.6);
      cairo_move_to(cr, cx + s * r * 0.35, cy + r * 0.75), cairo_line_to(cr, cx + s * r * 0.75, cy + r * 0.35);
    }
    cairo_stroke(cr);
  };
  auto arrows = [&](int n) {
    for (int i = 0; i < n; ++i) {
      double y = cy - r * 0.5 + i * r * 0.5;
      cairo_move_to(cr, cx - r * 0.6, y - r * 0.3), cairo_line_to(cr, cx, y + r * 0.1), cairo_line_to(cr, cx + r * 0.6, y - r * 0.3);
    }
    cairo_stroke(cr);
  };
  auto bolt = [&] {
    PolygonPath(cr, {{cx + r * 0.2, cy - r}, {cx - r * 0.55, cy + r * 0.1}, {cx - r * 0.05, cy + r * 0.1},
                     {cx - r * 0.25, cy + r}, {cx + r * 0.55, cy - r * 0.15}, {cx + r * 0.05, cy - r * 0.15}});
    cairo_fill(cr);
  };
  auto star = [&] {
    PolygonPath(cr, StarPoints(cx, cy, r, r * 0.42, 5));
    cairo_fill(cr);
  };
  auto eye = [&] {
    cairo_move_to(cr, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.7, cx + r * 0.4, cy - r * 0.7, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.4, cy + r * 0.7, cx - r * 0.4, cy + r * 0.7, cx - r, cy);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.28, 0, 2 * kPi);
    cairo_fill(cr);
  };
  auto radar = [&] {
    for (double rr : {0.35, 0.7, 1.0}) cairo_new_sub_path(cr), cairo_arc(cr, cx, cy, r * rr, -kPi * 0.9, -kPi * 0.1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.15, 0, 2 * kPi);
    cairo_fill(cr);
  };
  auto shield = [&] {
    PolygonPath(cr, {{cx - r * 0.75, cy - r * 0.8}, {cx + r * 0.75, cy - r * 0.8}, {cx + r * 0.75, cy}, {cx, cy + r},
                     {cx - r * 0.75, cy}});
    cairo_stroke(cr);
  };
  auto ship = [&] {
    PolygonPath(cr, {{cx + r, cy}, {cx - r * 0.6, cy - r * 0.7}, {cx - r * 0.25, cy}, {cx - r * 0.6, cy + r * 0.7}});
    cairo_fill(cr);
  };
  auto skull = [&] {
    cairo_arc(cr, cx, cy - r * 0.15, r * 0.7, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - r * 0.4, cy + r * 0.3, r * 0.8, r * 0.45);
    cairo_fill(cr);
    Source(cr, kBlack, 0.8);
    for (double s : {-1.0, 1.0}) cairo_arc(cr, cx + s * r * 0.28, cy - r * 0.15, r * 0.2, 0, 2 * kPi), cairo_fill(cr);
  };
  auto scales = [&] {
    cairo_move_to(cr, cx, cy - r), cairo_line_to(cr, cx, cy + r * 0.8);
    cairo_move_to(cr, cx - r * 0.8, cy - r * 0.6), cairo_line_to(cr, cx + r * 0.8, cy - r * 0.6);
    cairo_move_to(cr, cx - r * 0.5, cy + r * 0.8), cairo_line_to(cr, cx + r * 0.5, cy + r * 0.8);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) cairo_arc(cr, cx + s * r * 0.65, cy - r * 0.1, r * 0.3, 0, kPi), cairo_fill(cr);
  };
  auto bomb = [&] {
    cairo_arc(cr, cx - r * 0.1, cy + r * 0.15, r * 0.65, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, cx + r * 0.3, cy - r * 0.35), cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.8, cx + r * 0.8, cy - r * 0.6, cx + r * 0.9, cy - r * 0.9);
    cairo_stroke(cr);
  };
  auto tower = [&] {
    PolygonPath(cr, {{cx - r * 0.8, cy + r * 0.8}, {cx - r * 0.8, cy - r * 0.6}, {cx - r * 0.45, cy - r * 0.6}, {cx - r * 0.45, cy - r * 0.3},
                     {cx - r * 0.15, cy - r * 0.3}, {cx - r * 0.15, cy - r * 0.6}, {cx + r * 0.15, cy - r * 0.6}, {cx + r * 0.15, cy - r * 0.3},
                     {cx + r * 0.45, cy - r * 0.3}, {cx + r * 0.45, cy - r * 0.6}, {cx + r * 0.8, cy - r * 0.6}, {cx + r * 0.8, cy + r * 0.8}});
    cairo_fill(cr);
  };
  auto person = [&] {
    cairo_arc(cr, cx, cy - r * 0.5, r * 0.35, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + r * 0.75, r * 0.7, kPi, 2 * kPi);
    cairo_fill(cr);
  };
  auto route = [&] {
    double dash[] = {r * 0.2, r * 0.2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, cx + r * 0.8, cy, r * 0.2, 0, 2 * kPi);
    cairo_fill(cr);
  };
  auto plus = [&] {
    cairo_rectangle(cr, cx - r * 0.25, cy - r * 0.8, r * 0.5, r * 1.6);
    cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.25, r * 1.6, r * 0.5);
    cairo_fill(cr);
  };
  auto flanks = [&] {
    for (double s : {-1.0, 1.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy + s * r * 0.1, r * 0.8, s < 0 ? kPi * 1.1 : kPi * 0.1, s < 0 ? kPi * 1.9 : kPi * 0.9);
    }
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * kPi);
    cairo_fill(cr);
  };
  auto guns = [&] {
    for (int i = -1; i <= 1; ++i) {
      double y = cy + i * r * 0.55;
      cairo_move_to(cr, cx - r * 0.9, y), cairo_line_to(cr, cx + r * 0.3, y);
    }
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i) cairo_arc(cr, cx + r * 0.65, cy + i * r * 0.55, r * 0.16, 0, 2 * kPi), cairo_fill(cr);
  };
  auto beam = [&] {
    cairo_move_to(cr, cx - r, cy - r * 0.7), cairo_line_to(cr, cx + r * 0.5, cy);
    cairo_line_to(cr, cx - r, cy + r * 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, cx + r * 0.6, cy, r * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
  };
  auto magnet = [&] {
    cairo_arc_negative(cr, cx, cy, r * 0.6, 0, kPi);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) cairo_rectangle(cr, cx + s * r * 0.6 - r * 0.15, cy - r * 0.8, r * 0.3, r * 0.8);
    cairo_fill(cr);
  };
  // Most specific words first.
  if (has("SearchandDestroy") || has("Bounty") || has("Lock") || has("Mark")) return crosshair();
  if (has("Fire_Gun")) return guns();
  if (has("Focus_Beam")) return beam();
  if (has("Tractor")) return magnet();
  if (has("AttackCap") || has("Flagship")) return ship(), star();
  if (has("CombatTrader")) return crate(), blades();
  if (has("Trader") || has("Tycoon")) return scales();
  if (has("Transport") || has("Supply") || has("Cargo") || has("Raid")) return crate();
  if (has("Mercenary") || has("Battle") || has("Combat") || has("Rage")) return blades();
  if (has("Pirate") || has("Mutilate") || has("Evil")) return skull();
  if (has("Smuggler") || has("Infiltrate") || has("Cloak") || has("Disguise") || has("Spy") || has("Hacker")) return eye();
  if (has("Recon") || has("Analysis") || has("Radio") || has("Track") || has("Rumor") || has("ECM") || has("SOS")) return radar();
  if (has("Patrol") || has("Escort")) return route();
  if (has("Blitz") || has("Overload") || has("EMP") || has("Recharge") || has("Heroic")) return bolt();
  if (has("Suppression") || has("Discipline") || has("Reinforcements")) return arrows(3);
  if (has("Bombing") || has("Missile") || has("Missle")) return bomb();
  if (has("Siege")) return tower();
  if (has("Marine") || has("VIP") || has("Evacuation") || has("Connections") || has("Taunt")) return person();
  if (has("Flanking") || has("Ambush") || has("Evading") || has("Flee")) return flanks();
  if (has("Shield") || has("Deflect") || has("Reflect") || has("Calm") || has("Clean") || has("Amnesty")) return shield();
  if (has("Report") || has("Legend") || has("Reward")) return star();
  if (has("Sacrifice") || has("Fast")) return plus();
  switch (Hash(name) % 6) {
    case 0: return star();
    case 1: return bolt();
    case 2: return ship();
    case 3: return radar();
    case 4: return shield();
    default: return plus();
  }
}

// A profession's shield badge or a mission's tile; lit brighter with a glowing rim, selected framed
// in green.
void PaintTile(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  Rgb t = k.main();
  MetalPanel(k, 0, 0, w, h, Scale(Mix(k.base, t, 0.25), 1.0), k.s.lit ? 1.6 : 1.0, 8);
  double cx = w / 2, cy = h * 0.48, r = std::min(w, h) * 0.26;
  if (k.s.shape == "emblem") {
    PolygonPath(cr, {{cx - w * 0.32, h * 0.12}, {cx + w * 0.32, h * 0.12}, {cx + w * 0.32, h * 0.5}, {cx, h * 0.88},
                     {cx - w * 0.32, h * 0.5}});
    LinearSource(cr, 0, h * 0.12, 0, h * 0.88, {{0, Mix(t, kWhite, 0.25)}, {1, Scale(t, 0.45)}});
    cairo_fill_preserve(cr);
    Source(cr, Mix(t, kWhite, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Figure(cr, k.a.label, cx, h * 0.44, r * 0.8, Rgb{250, 250, 245});
  } else {
    cairo_arc(cr, cx, cy, r * 1.35, 0, 2 * kPi);
    RadialSource(cr, cx, cy, 0, r * 1.35, {{0, Scale(t, 0.7)}, {1, Scale(t, 0.25)}});
    cairo_fill(cr);
    const Rgb ink = Mix(t, kWhite, 0.75);
    if (!DrawMissionSymbol(cr, k.a.label, cx, cy, r, ink)) Figure(cr, k.a.label, cx, cy, r, ink);
  }
  if (k.s.on) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 7);
    Source(cr, kSelected);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  } else if (k.s.lit) {
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 7);
    Source(cr, Rgb{150, 215, 255});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// ---- Gauges ----------------------------------------------------------------------------------------

// A sunken trough with a glossy fill up to the fraction, in segments.
void PaintBar(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  Rgb t = k.main();
  RoundedRect(cr, 0, 0, w, h, h / 3);
  LinearSource(cr, 0, 0, 0, h, {{0, Rgb{8, 10, 14}}, {1, Rgb{34, 38, 46}}});
  cairo_fill(cr);
  double inner = w - 4, filled = inner * k.s.Fraction("fill", 0);
  if (filled > 0) {
    RoundedRect(cr, 2, 2, filled, h - 4, (h - 4) / 3);
    LinearSource(cr, 0, 2, 0, h - 2, {{0, Mix(t, kWhite, 0.55)}, {0.45, t}, {1, Scale(t, 0.55)}});
    cairo_fill(cr);
  }
  Source(cr, kBlack, 0.55);
  for (int i = 1; i < 10; ++i) cairo_rectangle(cr, 2 + inner * i / 10, 2, 1, h - 4);
  cairo_fill(cr);
  RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, h / 3);
  Source(cr, Rgb{110, 125, 145}, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void PaintPips(Context& k) {
  cairo_t* cr = k.cr();
  Rgb t = k.main();
  int of = std::max(1, k.s.Int("of", 5)), n = std::clamp(k.s.Int("n", 0), 0, of);
  k.c.Transform([](Rgb) { return Rgb{10, 12, 18}; });
  double step = k.w() / of, r = std::min(step, k.h()) * 0.32, cy = k.h() / 2;
  for (int i = 0; i < of; ++i) {
    double cx = step * (i + 0.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    if (i < n) {
      RadialSource(cr, cx, cy, 0, r, {{0, Mix(t, kWhite, 0.7)}, {0.6, t}, {1, Scale(t, 0.5)}}, cx - r * 0.3, cy - r * 0.3);
      cairo_fill(cr);
      Glow(cr, cx, cy, r * 1.6, t, 0.35);
    } else {
      Source(cr, Scale(t, 0.18));
      cairo_fill_preserve(cr);
      Source(cr, Scale(t, 0.45));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
}

// ---- The shape table -------------------------------------------------------------------------------

using Painter = void (*)(Context&);
struct Shape {
  std::string_view name;
  Rgb base;
  Painter paint;
  std::set<std::string, std::less<>> flags;
  std::set<std::string, std::less<>> params;
  bool lettering = false;  // the picture is lettering by nature
};

const std::vector<Shape>& Shapes() {
  static const std::set<std::string, std::less<>> kFactions{"Pirate_", "Federation_", "Outerrim_", "Coalition_",
                                                            "Syndicate_"};
  auto ship_flags = kFactions;
  ship_flags.insert({"east", "west", "scene", "top", "side", "shield", "empty"});
  auto symbol_flags = kFactions;
  symbol_flags.insert({"ship", "station", "system", "left", "right"});
  static const std::vector<Shape> shapes = {
      {"button", kSteel, PaintButton, {}, {}},
      {"rung", {96, 78, 50}, PaintRung, {}, {}, true},
      {"tab", {40, 96, 110}, PaintButton, {}, {}},
      {"hotspot", {220, 150, 50}, PaintHotspot, {}, {}},
      {"scene", {40, 50, 120}, PaintScene, {"news", "mission", "treasure", "ghost", "pod", "artifact", "fleet", "simulator", "victory"}, {}},
      {"burst", {230, 90, 20}, PaintBurst, {}, {}},
      {"deck", {130, 135, 140}, PaintDeck, {"airlock", "corridor", "cargo", "bridge"}, {}},
      {"frame", {50, 62, 82}, PaintFrame, {}, {"x", "y"}},
      {"lamp", {255, 190, 80}, PaintLamp, {}, {}},
      {"portrait", {110, 80, 60}, PaintPortrait, {"droid", "pilot"}, {"age"}},
      {"ship", {150, 155, 165}, PaintShip, ship_flags, {"fire", "hull"}},
      {"missile", {190, 190, 200}, PaintMissile, {"east", "west", "mine"}, {}},
      {"beam", {255, 120, 60}, PaintBeam, {"east", "west", "streak", "gap", "Up", "Down"}, {"fire"}},
      {"planet", {128, 128, 128}, PaintPlanet,
       {"star", "ring", "hole", "belt", "base", "gas", "earth", "jungle", "ocean", "desert", "mars", "moon", "dark", "toxic", "ice"}, {}},
      {"city", {60, 60, 110}, PaintCity, {}, {}},
      {"find", {230, 230, 120}, PaintFind, {"pod", "chest", "ghost", "artifact", "data"}, {}},
      {"blip", {200, 200, 200}, PaintBlip, {"battle"}, {}},
      {"uniform", {40, 50, 80}, PaintUniform, {"com", "fem"}, {}},
      {"shoulder", {40, 40, 80}, PaintShoulder, {}, {"n"}},
      {"collar", {40, 40, 80}, PaintCollar, {}, {"n"}},
      {"wings", {230, 195, 60}, PaintWings, {}, {}},
      {"ribbon", {150, 30, 30}, PaintRibbon, {}, {"n"}},
      {"medal", {200, 200, 200}, PaintMedal, {"star", "ring", "honor"}, {}},
      {"plaque", {120, 80, 40}, PaintPlaque, {}, {}},
      {"rankpic", {70, 70, 110}, PaintRankPicture, {}, {"n"}},
      {"logo", {200, 200, 220}, PaintLogo, {}, {}, true},
      {"emblem", {45, 40, 70}, PaintTile, {}, {}},
      {"mission", {30, 60, 50}, PaintTile, {}, {}},
      {"bar", {60, 200, 90}, PaintBar, {}, {"fill"}},
      {"pips", {230, 200, 70}, PaintPips, {}, {"n", "of"}},
      {"symbol", {200, 200, 200}, PaintSymbol, symbol_flags, {}},
      {"ability", {230, 90, 50}, PaintIcon, {}, {}},
      {"skill", {80, 140, 240}, PaintIcon, {}, {}},
      {"equipment", {150, 160, 170}, PaintEquipment, {}, {}},
      {"pointer", {255, 205, 70}, PaintPointer, {"left", "right", "up", "down"}, {}},
  };
  return shapes;
}

const Shape& FindShape(std::string_view kind) {
  std::string_view name = kind.substr(0, kind.find('.'));
  for (const Shape& s : Shapes())
    if (s.name == name) return s;
  throw std::invalid_argument("no picture shape '" + std::string(name) + "'");
}

}  // namespace

Style PictureStyle(const Asset& asset, const Catalogue& catalogue) {
  const Shape& shape = FindShape(asset.kind);
  return ParseStyle(asset.kind, catalogue, shape.flags, shape.params);
}

bool ShapeCarriesText(std::string_view shape) {
  for (const Shape& s : Shapes())
    if (s.name == shape) return s.lettering;
  return false;
}

Canvas Paint(const Asset& asset, const Catalogue& catalogue) {
  const Shape& shape = FindShape(asset.kind);
  Style style = ParseStyle(asset.kind, catalogue, shape.flags, shape.params);
  Canvas canvas(asset.width, asset.height, kBlack);
  Context k{canvas, style, asset, shape.base};
  cairo_save(canvas.cr());
  shape.paint(k);
  cairo_restore(canvas.cr());
  if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(canvas.cr())));
  if (style.dim)  // greyed out: a rung not reached, a promised planet not granted, a lost victory
    canvas.Transform([](Rgb c) { return Scale(Desaturate(c, 0.9), 0.6); });
  return canvas;
}

}  // namespace assetgen
