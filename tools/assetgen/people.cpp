// People: stylised busts in uniform colours that differ in face, hair, skin and age; droids; the
// uniform jackets of the personal status screen.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

#include "tools/assetgen/kit.h"

namespace assetgen {
namespace {

constexpr Rgb kSkins[] = {{240, 205, 175}, {225, 180, 140}, {195, 145, 105}, {150, 105, 75}, {105, 72, 52}};
constexpr Rgb kHairs[] = {{45, 30, 22}, {90, 60, 35}, {170, 120, 60}, {215, 180, 110}, {25, 22, 26}, {140, 50, 30}};

struct Face {
  Rgb skin, hair;
  int hairStyle;  // 0 short, 1 side part, 2 long, 3 bun, 4 cropped, 5 bald
  bool beard;
  double age;     // years
  Rgb young;      // the hair's colour before it greys
  double build;   // shoulders' breadth: the young are slighter
  bool longHaired = false;      // wears the hair long (worn up from the mid-thirties)
  bool stubble = false;         // a day's beard on the jaw, from the mid-thirties
  bool readingGlasses = false;  // half-rims from fifty
  double width;   // face width factor
  Rgb eyes;
  bool glasses;
  int ribbons;    // ribbon bars on the chest, 0..3
  int backdrop;   // 0 bridge lights, 1 window onto space, 2 plain studio
  // The person's own features, the same at every age.
  int jaw = 0;            // 0 rounded, 1 square, 2 narrow with a pointed chin
  int nose = 0;           // 0 straight, 1 broad, 2 long and hooked
  double tall = 1;        // the head's height against its width
  double eyeSize = 1;     // the eyes' size
  double eyeGap = 0.38;   // the eyes' distance from the middle, of the face's half-width
  double mouth = 0.25;    // the mouth's half-width, of the face's half-width
  double parting = 0;     // where the hair parts, of the face's half-width from the middle
  double browWeight = 1;  // the brows' thickness
};

Face FaceOf(const Context& k) {
  // The player's portraits of one person at every age share the person's seed.
  std::string person = k.s.Text("hue");
  Scatter r(Hash(person.empty() ? k.a.file : person) ^ 0xface);
  Face f;
  f.skin = kSkins[r.Next() % 5];
  f.hair = kHairs[r.Next() % 6];
  f.hairStyle = int(r.Next() % 6);
  f.beard = f.hairStyle != 2 && f.hairStyle != 3 && r.Unit() < 0.35;
  f.age = k.s.Int("age", 25 + int(r.Next() % 40));
  f.width = r.Range(0.9, 1.08);
  constexpr Rgb kEyes[] = {{60, 85, 110}, {70, 110, 60}, {90, 60, 35}, {45, 40, 35}, {80, 120, 150}};
  f.eyes = kEyes[r.Next() % 5];
  f.glasses = Hash(person + "glasses") % 4 == 0;
  Scatter own(Hash((person.empty() ? k.a.file : person) + "features"));
  f.jaw = int(own.Next() % 3);
  f.nose = int(own.Next() % 3);
  f.tall = own.Range(0.94, 1.1);
  f.eyeSize = own.Range(0.85, 1.15);
  f.eyeGap = own.Range(0.34, 0.42);
  f.mouth = own.Range(0.19, 0.3);
  f.parting = own.Range(-0.4, 0.4);
  f.browWeight = own.Range(0.8, 1.5);
  const bool readsInGlasses = own.Unit() < 0.2;  // reading glasses are one person's habit, not age's
  f.ribbons = int(r.Next() % 4);
  f.backdrop = int(r.Next() % 3);
  // Age shows in the hair (grey at the temples in the mid-thirties, greying at fifty, white at
  // seventy, gone at the very last), the build (face and shoulders fill out), the hairline (it
  // recedes), a day's beard on the men's jaws and, late, a long white beard.
  const bool longHaired = f.hairStyle == 2 || f.hairStyle == 3;
  f.longHaired = longHaired;
  f.young = f.hair;
  f.hair = Mix(f.hair, Rgb{185, 182, 176}, f.age < 35 ? 0.0 : f.age < 50 ? 0.3 : 0.75);
  if (f.age >= 70) f.hair = Rgb{228, 226, 222};
  if (f.hairStyle == 5 && f.age < 70) f.hairStyle = 4;
  if (f.age >= 70 && f.hairStyle == 4) f.hairStyle = 5;
  if (f.age >= 120 && !longHaired) f.hairStyle = 5;
  f.stubble = !longHaired && !f.beard && f.age >= 35 && f.age < 120;
  if (!longHaired && f.age >= 120) f.beard = true;
  f.readingGlasses = !f.glasses && readsInGlasses && f.age >= 50;
  f.width *= 0.9 + 0.2 * std::clamp((f.age - 20) / 45, 0.0, 1.0);
  f.build = 0.88 + 0.14 * std::clamp((f.age - 20) / 40, 0.0, 1.0);
  // Skin pales with great age.
  f.skin = Mix(f.skin, Rgb{200, 196, 192}, std::clamp((f.age - 60) / 90, 0.0, 1.0) * 0.45);
  return f;
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void Torso(cairo_t* cr, double w, double h, double cx, Rgb cloth, double top, double broad = 1.0);

// Shoulders in the uniform's cloth, lit from the upper left as the uniform pictures are: lapels in a
// lighter facing, the shirt collar, gold shoulder boards, the rank bar and a few ribbon bars.
void Shoulders(cairo_t* cr, double w, double h, double cx, Rgb cloth, double top, const Face& f) {
  Torso(cr, w, h, cx, cloth, top);
  // Folds of the cloth.
  Source(cr, Scale(cloth, 0.55), 0.6);
  cairo_set_line_width(cr, std::max(1.0, w * 0.01));
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * w * 0.34, top + h * 0.05);
    cairo_curve_to(cr, cx + side * w * 0.3, top + h * 0.12, cx + side * w * 0.33, h - h * 0.05, cx + side * w * 0.3, h);
  }
  cairo_stroke(cr);
  // Shirt and collar in the opening.
  PolygonPath(cr, {{cx - w * 0.11, top}, {cx, top + h * 0.17}, {cx + w * 0.11, top}});
  Source(cr, Rgb{225, 228, 234});
  cairo_fill(cr);
  // Lapels.
  for (double side : {-1.0, 1.0}) {
    PolygonPath(cr, {{cx + side * w * 0.11, top}, {cx + side * w * 0.2, top + h * 0.01}, {cx + side * w * 0.14, top + h * 0.16},
                     {cx + side * w * 0.02, top + h * 0.26}, {cx, top + h * 0.17}});
    LinearSource(cr, cx, top, cx + side * w * 0.2, top + h * 0.2,
                 {{0, Mix(cloth, kWhite, side < 0 ? 0.35 : 0.15)}, {1, Scale(cloth, side < 0 ? 1.1 : 0.7)}});
    cairo_fill(cr);
  }
  // Shoulder boards in gold.
  for (double side : {-1.0, 1.0}) {
    double x = cx + side * w * 0.36;
    cairo_save(cr);
    cairo_translate(cr, x, top + h * 0.04);
    cairo_rotate(cr, side * 0.22);
    RoundedRect(cr, -w * 0.09, -h * 0.018, w * 0.18, h * 0.036, h * 0.015);
    LinearSource(cr, 0, -h * 0.018, 0, h * 0.018, {{0, Rgb{255, 240, 170}}, {0.5, kGold}, {1, Rgb{140, 100, 25}}});
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The rank bar, and ribbon bars over the heart.
  RoundedRect(cr, cx + w * 0.2, top + h * 0.1, w * 0.12, h * 0.028, 1);
  LinearSource(cr, 0, top + h * 0.1, 0, top + h * 0.13, {{0, Rgb{255, 240, 170}}, {1, Scale(kGold, 0.7)}});
  cairo_fill(cr);
  for (int i = 0; i < f.ribbons; ++i) {
    double x = cx - w * 0.31 + i * w * 0.065, y = top + h * 0.11;
    Rgb a = HueColour(Hash(std::to_string(i) + "ribbon") ^ std::uint32_t(f.skin.r));
    cairo_rectangle(cr, x, y, w * 0.06, h * 0.025);
    LinearSource(cr, x, 0, x + w * 0.06, 0, {{0, a}, {0.45, a}, {0.5, kWhite}, {0.55, a}, {1, Scale(a, 0.6)}});
    cairo_fill(cr);
  }
}

// What a person wears, by what he is (the row's label): the officers and the player in uniform,
// everyone else in the clothes of his trade.
enum class Outfit { Officer, Pilot, Hero, Pirate, Rogue, Barman, Trader, Crewman, Marine, Droid };

Outfit OutfitOf(std::string_view label) {
  if (label.find("pilot") != std::string_view::npos || label.find("Pilot") != std::string_view::npos) return Outfit::Pilot;
  if (label == "Pirate") return Outfit::Pirate;
  if (label == "Rogue") return Outfit::Rogue;
  if (label == "Barman") return Outfit::Barman;
  if (label == "Trader") return Outfit::Trader;
  if (label == "Crewman") return Outfit::Crewman;
  if (label == "Marine") return Outfit::Marine;
  if (label == "Droids") return Outfit::Droid;
  return Outfit::Officer;
}

// The plain outline of shoulders and chest, in cloth lit from the upper left: the weave of the
// cloth, a highlight on the near shoulder, a rim of light along the lit edge, the shadow side.
void Torso(cairo_t* cr, double w, double h, double cx, Rgb cloth, double top, double broad) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.5 * broad, h);
  cairo_curve_to(cr, cx - w * 0.48 * broad, top + h * 0.06, cx - w * 0.32 * broad, top, cx - w * 0.1, top);
  cairo_line_to(cr, cx + w * 0.1, top);
  cairo_curve_to(cr, cx + w * 0.32 * broad, top, cx + w * 0.48 * broad, top + h * 0.06, cx + w * 0.5 * broad, h);
  cairo_close_path(cr);
  light::Fill(cr, cloth);
  light::Weave(cr, std::max(2.0, w * 0.014), 0.07);
  light::Highlight(cr, 0.2, 0.15, w * 0.18, 0.22);
  light::Rim(cr, cloth, std::max(1.0, w * 0.012));
  cairo_new_path(cr);
}

void Opening(cairo_t* cr, double cx, double top, double half, double depth, Rgb colour) {
  PolygonPath(cr, {{cx - half, top}, {cx, top + depth}, {cx + half, top}});
  Source(cr, colour);
  cairo_fill(cr);
}

// Everything but the officer's uniform, which Shoulders draws.
void Clothes(cairo_t* cr, Outfit outfit, double w, double h, double cx, Rgb tint, double top, const Face& f) {
  double lw = std::max(1.0, w * 0.012);
  switch (outfit) {
    case Outfit::Pilot: {  // a flight suit: ribbed collar ring, zip, a patch on the shoulder, harness straps
      Torso(cr, w, h, cx, Mix(Scale(tint, 0.55), Rgb{70, 78, 70}, 0.45), top);
      RoundedRect(cr, cx - w * 0.13, top - h * 0.01, w * 0.26, h * 0.06, h * 0.03);
      Source(cr, Rgb{40, 42, 46});
      cairo_fill(cr);
      Source(cr, Rgb{30, 30, 32});
      cairo_set_line_width(cr, lw * 2.2);
      for (double side : {-1.0, 1.0}) cairo_move_to(cr, cx + side * w * 0.2, top + h * 0.02), cairo_line_to(cr, cx + side * w * 0.16, h);
      cairo_stroke(cr);
      Source(cr, Rgb{190, 190, 195});
      cairo_set_line_width(cr, lw);
      cairo_move_to(cr, cx, top + h * 0.05), cairo_line_to(cr, cx, h);
      cairo_stroke(cr);
      cairo_arc(cr, cx - w * 0.36, top + h * 0.1, w * 0.05, 0, 2 * kPi);
      Source(cr, tint);
      cairo_fill(cr);
      break;
    }
    case Outfit::Hero: {  // the player's own flight jacket: charcoal and silver, no faction's colour
      const Rgb charcoal{66, 69, 76}, silver{196, 200, 208};
      Torso(cr, w, h, cx, charcoal, top, 1.02);
      // Shoulder yokes in a darker panel, stitched to the body.
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * w * 0.12, top);
        cairo_curve_to(cr, cx + side * w * 0.3, top, cx + side * w * 0.45, top + h * 0.04, cx + side * w * 0.49, top + h * 0.14);
        cairo_line_to(cr, cx + side * w * 0.16, top + h * 0.09);
        cairo_close_path(cr);
        light::Fill(cr, Scale(charcoal, 0.78), 0.6);
        cairo_new_path(cr);
        light::PanelLine(cr, cx + side * w * 0.16, top + h * 0.09, cx + side * w * 0.49, top + h * 0.14, std::max(0.6, lw * 0.7));
      }
      // A ribbed stand-up collar, the zip, the chest's wing patch in silver.
      RoundedRect(cr, cx - w * 0.14, top - h * 0.02, w * 0.28, h * 0.065, h * 0.03);
      light::Fill(cr, Rgb{44, 46, 52});
      cairo_new_path(cr);
      Source(cr, kBlack, 0.35);
      cairo_set_line_width(cr, std::max(0.5, lw * 0.5));
      for (double x = cx - w * 0.12; x < cx + w * 0.13; x += std::max(1.5, w * 0.02))
        cairo_move_to(cr, x, top - h * 0.01), cairo_line_to(cr, x, top + h * 0.04);
      cairo_stroke(cr);
      Source(cr, silver);
      cairo_set_line_width(cr, lw);
      cairo_move_to(cr, cx + w * 0.02, top + h * 0.045), cairo_line_to(cr, cx + w * 0.02, h);
      cairo_stroke(cr);
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx - w * 0.27, top + h * 0.13);
        cairo_curve_to(cr, cx - w * 0.27 + side * w * 0.04, top + h * 0.1, cx - w * 0.27 + side * w * 0.09, top + h * 0.1,
                       cx - w * 0.27 + side * w * 0.11, top + h * 0.115);
        cairo_line_to(cr, cx - w * 0.27 + side * w * 0.02, top + h * 0.14);
        cairo_close_path(cr);
      }
      LinearSource(cr, 0, top + h * 0.1, 0, top + h * 0.15, {{0, kWhite}, {1, Scale(silver, 0.6)}});
      cairo_fill(cr);
      break;
    }
    case Outfit::Pirate: {  // a worn leather coat over an open shirt, a bandolier across the chest
      Torso(cr, w, h, cx, Rgb{92, 62, 40}, top, 1.04);
      Opening(cr, cx, top, w * 0.13, h * 0.22, Rgb{225, 215, 190});
      Opening(cr, cx, top, w * 0.07, h * 0.16, Scale(f.skin, 0.85));
      cairo_move_to(cr, cx - w * 0.34, top + h * 0.02), cairo_line_to(cr, cx + w * 0.3, h);
      Source(cr, Rgb{55, 38, 24});
      cairo_set_line_width(cr, w * 0.06);
      cairo_stroke(cr);
      for (int i = 0; i < 4; ++i) {
        double t = 0.2 + i * 0.2;
        cairo_rectangle(cr, cx - w * 0.34 + t * w * 0.64 - w * 0.012, top + h * 0.02 + t * (h - top) - h * 0.03, w * 0.024, h * 0.05);
      }
      Source(cr, Rgb{210, 175, 80});
      cairo_fill(cr);
      break;
    }
    case Outfit::Rogue: {  // a long dark coat with its collar turned up high, a gold chain
      Torso(cr, w, h, cx, Rgb{34, 30, 40}, top, 1.02);
      Opening(cr, cx, top, w * 0.1, h * 0.2, Scale(tint, 0.5));
      for (double side : {-1.0, 1.0}) {
        PolygonPath(cr, {{cx + side * w * 0.08, top + h * 0.04}, {cx + side * w * 0.16, top - h * 0.12},
                         {cx + side * w * 0.3, top - h * 0.04}, {cx + side * w * 0.24, top + h * 0.12}});
        LinearSource(cr, cx, top - h * 0.12, cx + side * w * 0.3, top + h * 0.1, {{0, Rgb{70, 62, 80}}, {1, Rgb{20, 18, 24}}});
        cairo_fill(cr);
      }
      cairo_move_to(cr, cx - w * 0.2, top + h * 0.12);
      cairo_curve_to(cr, cx - w * 0.1, top + h * 0.22, cx + w * 0.1, top + h * 0.22, cx + w * 0.2, top + h * 0.12);
      Source(cr, kGold);
      cairo_set_line_width(cr, lw * 1.5);
      cairo_stroke(cr);
      break;
    }
    case Outfit::Barman: {  // a white shirt with rolled sleeves' folds, a waistcoat and a bow tie
      Torso(cr, w, h, cx, Rgb{228, 226, 220}, top);
      for (double side : {-1.0, 1.0}) {
        PolygonPath(cr, {{cx + side * w * 0.06, top + h * 0.06}, {cx + side * w * 0.3, top + h * 0.02}, {cx + side * w * 0.36, h},
                         {cx + side * w * 0.02, h}});
        Source(cr, Scale(tint, 0.55));
        cairo_fill(cr);
      }
      for (double side : {-1.0, 1.0})
        PolygonPath(cr, {{cx, top + h * 0.04}, {cx + side * w * 0.09, top - h * 0.0}, {cx + side * w * 0.09, top + h * 0.08}}),
            Source(cr, Rgb{20, 20, 24}), cairo_fill(cr);
      break;
    }
    case Outfit::Trader: {  // a civilian suit: jacket, white shirt and a tie
      Torso(cr, w, h, cx, Rgb{70, 64, 58}, top);
      Opening(cr, cx, top, w * 0.12, h * 0.24, Rgb{240, 240, 236});
      PolygonPath(cr, {{cx - w * 0.025, top + h * 0.01}, {cx + w * 0.025, top + h * 0.01}, {cx + w * 0.035, top + h * 0.2},
                       {cx, top + h * 0.24}, {cx - w * 0.035, top + h * 0.2}});
      Source(cr, Scale(tint, 0.85));
      cairo_fill(cr);
      for (double side : {-1.0, 1.0}) {
        PolygonPath(cr, {{cx + side * w * 0.12, top}, {cx + side * w * 0.2, top + h * 0.02}, {cx + side * w * 0.05, top + h * 0.28}});
        Source(cr, Rgb{55, 50, 45});
        cairo_fill(cr);
      }
      break;
    }
    case Outfit::Crewman: {  // work overalls: a zip, a chest pocket, shoulder seams
      Torso(cr, w, h, cx, Rgb{120, 128, 140}, top);
      Opening(cr, cx, top, w * 0.08, h * 0.1, Rgb{60, 62, 70});
      Source(cr, Rgb{60, 62, 70});
      cairo_set_line_width(cr, lw);
      cairo_move_to(cr, cx, top + h * 0.1), cairo_line_to(cr, cx, h);
      for (double side : {-1.0, 1.0}) cairo_move_to(cr, cx + side * w * 0.22, top + h * 0.01), cairo_line_to(cr, cx + side * w * 0.42, top + h * 0.12);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx + w * 0.1, top + h * 0.1, w * 0.14, h * 0.1);
      Source(cr, Rgb{90, 96, 106});
      cairo_fill(cr);
      cairo_rectangle(cr, cx - w * 0.26, top + h * 0.1, w * 0.14, h * 0.04);
      Source(cr, Rgb{230, 180, 60});
      cairo_fill(cr);
      break;
    }
    case Outfit::Marine: {  // body armour: a chest plate and round shoulder plates
      Torso(cr, w, h, cx, Rgb{60, 72, 58}, top, 1.06);
      RoundedRect(cr, cx - w * 0.22, top + h * 0.03, w * 0.44, h, w * 0.08);
      LinearSource(cr, cx - w * 0.22, 0, cx + w * 0.22, 0, {{0, Rgb{120, 135, 110}}, {1, Rgb{50, 60, 46}}});
      cairo_fill(cr);
      for (double side : {-1.0, 1.0}) {
        Ellipse(cr, cx + side * w * 0.38, top + h * 0.08, w * 0.14, h * 0.08);
        LinearSource(cr, 0, top, 0, top + h * 0.16, {{0, Rgb{130, 145, 120}}, {1, Rgb{45, 55, 42}}});
        cairo_fill(cr);
      }
      break;
    }
    case Outfit::Droid: {  // plated metal shoulders and a chest light
      Torso(cr, w, h, cx, Rgb{130, 136, 148}, top);
      Source(cr, Rgb{60, 64, 72});
      cairo_set_line_width(cr, lw);
      for (int i = 1; i < 4; ++i) cairo_move_to(cr, cx - w * 0.45, top + i * h * 0.07), cairo_line_to(cr, cx + w * 0.45, top + i * h * 0.07);
      cairo_stroke(cr);
      Glow(cr, cx, top + h * 0.14, w * 0.05, Rgb{90, 200, 255}, 1.2);
      break;
    }
    case Outfit::Officer: break;
  }
}

// What a person wears on the head, drawn over it: the pilot's headset, the pirate's bandana and eye
// patch, the rogue's hat and scar, the marine's helmet.
void Headgear(cairo_t* cr, Outfit outfit, const Face& f, double cx, double cy, double r, Rgb tint) {
  double rx = r * 0.78 * f.width, ry = r, lw = std::max(1.0, r * 0.08);
  switch (outfit) {
    case Outfit::Pilot:
      cairo_arc(cr, cx, cy, rx * 1.08, kPi * 1.08, kPi * 1.92);
      Source(cr, Rgb{40, 42, 46});
      cairo_set_line_width(cr, lw * 1.5);
      cairo_stroke(cr);
      for (double side : {-1.0, 1.0}) {
        Ellipse(cr, cx + side * rx * 1.02, cy + ry * 0.05, rx * 0.2, ry * 0.26);
        Source(cr, Rgb{50, 52, 58});
        cairo_fill(cr);
      }
      cairo_move_to(cr, cx - rx * 1.0, cy + ry * 0.2);
      cairo_curve_to(cr, cx - rx * 0.9, cy + ry * 0.6, cx - rx * 0.6, cy + ry * 0.65, cx - rx * 0.3, cy + ry * 0.55);
      cairo_set_line_width(cr, lw * 0.8);
      cairo_stroke(cr);
      break;
    case Outfit::Pirate:
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy - ry * 0.05, rx * 1.06, kPi, 2 * kPi);
      cairo_line_to(cr, cx + rx * 1.06, cy - ry * 0.25);
      cairo_curve_to(cr, cx + rx * 0.5, cy - ry * 0.45, cx - rx * 0.5, cy - ry * 0.45, cx - rx * 1.06, cy - ry * 0.25);
      cairo_close_path(cr);
      Source(cr, tint);
      cairo_fill(cr);
      PolygonPath(cr, {{cx + rx * 0.95, cy - ry * 0.35}, {cx + rx * 1.45, cy - ry * 0.1}, {cx + rx * 1.3, cy + ry * 0.15}});
      cairo_fill(cr);
      Ellipse(cr, cx - rx * 0.38, cy - ry * 0.05, rx * 0.24, ry * 0.16);
      Source(cr, Rgb{15, 12, 10});
      cairo_fill(cr);
      cairo_move_to(cr, cx - rx * 0.95, cy - ry * 0.3), cairo_line_to(cr, cx + rx * 0.3, cy - ry * 0.2);
      cairo_set_line_width(cr, lw * 0.6);
      cairo_stroke(cr);
      break;
    case Outfit::Rogue:
      Ellipse(cr, cx, cy - ry * 0.7, rx * 1.6, ry * 0.22);
      Source(cr, Rgb{28, 24, 30});
      cairo_fill(cr);
      RoundedRect(cr, cx - rx * 0.85, cy - ry * 1.35, rx * 1.7, ry * 0.7, rx * 0.3);
      cairo_fill(cr);
      cairo_rectangle(cr, cx - rx * 0.85, cy - ry * 0.85, rx * 1.7, ry * 0.12);
      Source(cr, Scale(tint, 0.8));
      cairo_fill(cr);
      cairo_move_to(cr, cx + rx * 0.45, cy - ry * 0.05), cairo_line_to(cr, cx + rx * 0.65, cy + ry * 0.4);
      Source(cr, Rgb{150, 70, 70});
      cairo_set_line_width(cr, lw * 0.5);
      cairo_stroke(cr);
      break;
    case Outfit::Marine:
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy - ry * 0.1, rx * 1.2, kPi * 0.85, kPi * 2.15);
      cairo_arc_negative(cr, cx, cy + ry * 0.05, rx * 0.95, kPi * 2.05, kPi * 0.95);
      cairo_close_path(cr);
      LinearSource(cr, 0, cy - ry * 1.3, 0, cy + ry * 0.5, {{0, Rgb{135, 150, 120}}, {1, Rgb{45, 55, 42}}});
      cairo_fill(cr);
      break;
    default: break;
  }
}

// A head drawn in layers, back to front, each layer one function over the face and the head's
// measures: its middle, its radius, the face's half-widths across and down, and where the eyes sit.
struct HeadPainter {
  HeadPainter(cairo_t* cr, const Face& f, double cx, double cy, double r)
      : cr(cr), f(f), cx(cx), cy(cy), r(r), rx(r * 0.78 * f.width), ry(r * f.tall), ey(cy - ry * 0.05), ex(rx * f.eyeGap),
        lw(std::max(0.8, r * 0.05)) {}

  // The face's outline: the crown and temples round, the jaw by the person's shape.
  void FacePath() const {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    const double jaw = f.jaw == 1 ? 0.93 : f.jaw == 2 ? 0.66 : 0.82, corner = f.jaw == 1 ? 0.7 : 0.6,
                 chin = f.jaw == 1 ? 0.4 : f.jaw == 2 ? 0.12 : 0.3;
    cairo_curve_to(cr, cx + rx, cy + ry * 0.3, cx + rx * jaw, cy + ry * (corner - 0.12), cx + rx * jaw * 0.92, cy + ry * corner);
    cairo_curve_to(cr, cx + rx * jaw * 0.78, cy + ry * 0.93, cx + rx * chin, cy + ry, cx, cy + ry);
    cairo_curve_to(cr, cx - rx * chin, cy + ry, cx - rx * jaw * 0.78, cy + ry * 0.93, cx - rx * jaw * 0.92, cy + ry * corner);
    cairo_curve_to(cr, cx - rx * jaw, cy + ry * (corner - 0.12), cx - rx, cy + ry * 0.3, cx - rx, cy);
    cairo_close_path(cr);
  }

  // How far above the middle the hairline runs, of the face's half-height: it recedes with the years
  // on the short-haired.
  double Hairline() const {
    const double base = f.hairStyle == 4 ? 0.6 : f.longHaired ? 0.46 : 0.52;
    return base + (f.longHaired ? 0.06 : 0.3) * std::clamp((f.age - 30) / 40, 0.0, 1.0);
  }

  // The hair on top: over the whole crown, from just below the temples round the top of the skull,
  // down to the hairline across the forehead, which rises to the parting.
  void CapPath() const {
    const double line = Hairline(), part = cx + f.parting * rx;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - ry * 0.02);
    cairo_scale(cr, rx * 1.07, ry * 1.08);
    cairo_arc(cr, 0, 0, 1, kPi - 0.12, 2 * kPi + 0.12);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx * 0.93, cy - ry * 0.12);
    cairo_curve_to(cr, cx + rx * 0.88, cy - ry * (line + 0.08), part + rx * 0.35, cy - ry * (line + 0.02), part, cy - ry * (line + 0.06));
    cairo_curve_to(cr, part - rx * 0.35, cy - ry * (line + 0.02), cx - rx * 0.88, cy - ry * (line + 0.08), cx - rx * 0.93, cy - ry * 0.12);
    cairo_close_path(cr);
  }

  void Paint() const {
    HairBehind();
    NeckAndEars();
    Skin();
    Beard();
    HairOnTop();
    Eyes();
    NoseAndMouth();
    AgeLines();
    Glasses();
    VeryOld();
  }

  // The hair behind the head: long hair worn loose when young, cut to the shoulder in the thirties
  // and pinned up in a knot at the nape from fifty.
  void HairBehind() const {
    if (f.hairStyle != 2) return;
    if (f.age < 30) {
      RoundedRect(cr, cx - rx * 1.2, cy - ry * 0.8, rx * 2.4, ry * 2.1, rx * 0.9);
    } else if (f.age < 50) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx - rx * 1.16, cy - ry * 0.3);
      cairo_curve_to(cr, cx - rx * 1.25, cy + ry * 0.5, cx - rx * 1.3, cy + ry * 0.8, cx - rx * 1.05, cy + ry * 0.95);
      cairo_line_to(cr, cx + rx * 1.05, cy + ry * 0.95);
      cairo_curve_to(cr, cx + rx * 1.3, cy + ry * 0.8, cx + rx * 1.25, cy + ry * 0.5, cx + rx * 1.16, cy - ry * 0.3);
      cairo_close_path(cr);
    } else {
      Ellipse(cr, cx + rx * 0.78, cy + ry * 0.28, rx * 0.34, ry * 0.3);  // the knot, showing past the cheek
    }
    LinearSource(cr, 0, cy - ry, 0, cy + ry * 1.3, {{0, Scale(f.hair, 1.1)}, {1, Scale(f.hair, 0.55)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Source(cr, Scale(f.hair, 0.6), 0.6);
    cairo_set_line_width(cr, std::max(0.6, r * 0.022));
    for (int i = -5; i <= 5; ++i) {
      const double x = cx + i * rx * 0.24;
      cairo_move_to(cr, x, cy - ry * 0.8);
      cairo_curve_to(cr, x + rx * 0.1, cy, x - rx * 0.08, cy + ry * 0.6, x + rx * 0.05, cy + ry * 1.4);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
  }

  // The neck and the ears.
  void NeckAndEars() const {
    cairo_rectangle(cr, cx - rx * 0.42, cy + ry * 0.5, rx * 0.84, ry * 0.75);
    LinearSource(cr, cx - rx * 0.42, 0, cx + rx * 0.42, 0, {{0, Scale(f.skin, 0.85)}, {1, Scale(f.skin, 0.6)}});
    cairo_fill(cr);
    // The chin's shadow on the neck.
    Ellipse(cr, cx, cy + ry * 0.78, rx * 0.5, ry * 0.22);
    Source(cr, Scale(f.skin, 0.45), 0.7);
    cairo_fill(cr);
    if (f.age >= 120) {  // a life-support collar round the neck
      RoundedRect(cr, cx - rx * 0.62, cy + ry * 0.85, rx * 1.24, ry * 0.42, ry * 0.1);
      LinearSource(cr, 0, cy + ry * 0.85, 0, cy + ry * 1.27, {{0, Rgb{210, 215, 225}}, {1, Rgb{80, 85, 95}}});
      cairo_fill(cr);
      for (int i = 0; i < 3; ++i) Glow(cr, cx - rx * 0.35 + i * rx * 0.35, cy + ry * 1.06, ry * 0.08, Rgb{90, 200, 255}, 1.2);
    }
    for (double side : {-1.0, 1.0}) {
      Ellipse(cr, cx + side * rx * 0.98, cy + ry * 0.08, rx * 0.14, ry * 0.2);
      Source(cr, Scale(f.skin, 0.88));
      cairo_fill(cr);
    }
  }

  // The face, lit from the upper left.
  void Skin() const {
    FacePath();
    RadialSource(cr, cx, cy, r * 0.1, r * 1.1, {{0, Mix(f.skin, kWhite, 0.18)}, {0.7, f.skin}, {1, Scale(f.skin, 0.7)}},
                 cx - rx * 0.35, cy - ry * 0.35);
    cairo_fill_preserve(cr);
    light::Rim(cr, f.skin, lw * 0.9);  // the rim of light on the lit cheek, the shadow under the jaw
    cairo_new_path(cr);
    // The shadow side of the face, the cheekbones and the light on the brow.
    cairo_save(cr);
    FacePath();
    cairo_clip(cr);
    RadialSource(cr, cx + rx * 0.9, cy + ry * 0.2, 0, rx * 1.1, {{0, Scale(f.skin, 0.55), 0.55}, {1, Scale(f.skin, 0.55), 0}});
    cairo_paint(cr);
    for (double side : {-1.0, 1.0}) {
      Ellipse(cr, cx + side * rx * 0.55, cy + ry * 0.28, rx * 0.28, ry * 0.14);
      Source(cr, side < 0 ? Mix(f.skin, Rgb{230, 140, 130}, 0.25) : Scale(f.skin, 0.8), 0.5);
      cairo_fill(cr);
    }
    Ellipse(cr, cx - rx * 0.2, cy - ry * 0.45, rx * 0.45, ry * 0.18);
    Source(cr, kWhite, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
  }

  // The beard, the moustache and the day's stubble.
  void Beard() const {
    if (f.beard) {  // a trimmed beard: a crisp edge, darker than the hair's sheen, its hairs drawn
      const Rgb beard = Mix(Scale(f.hair, 0.7), Rgb{60, 45, 35}, Luminance(f.hair) > 0.3 && f.age < 70 ? 0.35 : 0.0);
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy + ry * 0.05, rx * 0.98, 0.15, kPi - 0.15);
      cairo_arc_negative(cr, cx, cy + ry * 0.35, rx * 0.45, kPi - 0.3, 0.3);
      cairo_close_path(cr);
      LinearSource(cr, cx - rx, cy, cx + rx, cy + ry, {{0, Mix(beard, kWhite, 0.15)}, {1, Scale(beard, 0.65)}});
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      Source(cr, Scale(beard, 0.55), 0.8);
      cairo_set_line_width(cr, std::max(0.5, r * 0.02));
      for (int i = 0; i < 15; ++i) {
        const double a = 0.25 + i * (kPi - 0.5) / 14, x = cx + std::cos(a) * rx * 0.85, y = cy + ry * 0.05 + std::sin(a) * ry * 0.85;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - std::cos(a) * rx * 0.18, y - std::sin(a) * ry * 0.12);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      Source(cr, Scale(beard, 0.5), 0.9);
      cairo_set_line_width(cr, std::max(0.6, r * 0.025));
      cairo_stroke(cr);
      if (f.age >= 120) {  // grown long and white
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx * 0.75, cy + ry * 0.55);
        cairo_curve_to(cr, cx - rx * 0.6, cy + ry * 1.4, cx + rx * 0.6, cy + ry * 1.4, cx + rx * 0.75, cy + ry * 0.55);
        cairo_close_path(cr);
        Source(cr, Scale(f.hair, 0.95));
        cairo_fill(cr);
      }
    }
    if (f.stubble && f.age >= 50) {  // the day's beard kept as a moustache
      cairo_new_path(cr);
      cairo_move_to(cr, cx - rx * 0.36, cy + ry * 0.5);
      cairo_curve_to(cr, cx - rx * 0.3, cy + ry * 0.32, cx + rx * 0.3, cy + ry * 0.32, cx + rx * 0.36, cy + ry * 0.5);
      cairo_curve_to(cr, cx + rx * 0.2, cy + ry * 0.42, cx - rx * 0.2, cy + ry * 0.42, cx - rx * 0.36, cy + ry * 0.5);
      Source(cr, Scale(f.hair, 0.9));
      cairo_fill(cr);
    }
    if (f.stubble) {  // a day's beard: a faint shade on the jaw, grained with dots of hair
      cairo_save(cr);
      FacePath();
      cairo_clip(cr);
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy + ry * 0.05, rx * 0.97, 0.2, kPi - 0.2);
      cairo_arc_negative(cr, cx, cy + ry * 0.3, rx * 0.5, kPi - 0.35, 0.35);
      cairo_close_path(cr);
      cairo_save(cr);
      Source(cr, Scale(f.hair, 0.5), 0.22);
      cairo_fill_preserve(cr);
      cairo_clip(cr);
      Scatter grain(std::uint32_t(f.skin.r) * 131 + std::uint32_t(f.age));
      Source(cr, Scale(f.hair, 0.45), 0.55);
      for (int i = 0; i < 90; ++i) {
        cairo_rectangle(cr, cx + grain.Range(-rx, rx), cy + grain.Range(ry * 0.2, ry * 1.05), std::max(0.5, r * 0.018),
                        std::max(0.5, r * 0.018));
      }
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_restore(cr);
    }
  }

  // The hair on top, lit from the upper left: strands combed from the parting, grey coming in at the
  // temples before the whole head turns, and the bun seated on the crown.
  void HairOnTop() const {
    if (f.hairStyle == 5) return;
    CapPath();
    LinearSource(cr, cx - rx, cy - ry, cx + rx, cy, {{0, Mix(f.hair, kWhite, 0.2)}, {1, Scale(f.hair, 0.6)}});
    cairo_fill_preserve(cr);
    light::Rim(cr, f.hair, lw * 0.8);
    cairo_save(cr);
    cairo_clip(cr);
    if (f.age >= 35 && f.age < 70)  // grey at the temples, inside the hair
      for (double side : {-1.0, 1.0}) {
        RadialSource(cr, cx + side * rx * 0.95, cy - ry * 0.2, 0, rx * 0.45,
                     {{0, Rgb{212, 210, 206}, std::clamp((f.age - 25) / 30, 0.4, 0.9)}, {1, Rgb{212, 210, 206}, 0}});
        cairo_paint(cr);
      }
    const double part = cx + f.parting * rx, top = cy - ry * 1.08, line = Hairline();
    const Rgb dark = Scale(f.hair, Luminance(f.hair) > 0.6 ? 0.72 : 0.55), bright = Mix(f.hair, kWhite, 0.35);
    cairo_set_line_width(cr, std::max(0.6, r * 0.022));
    for (const auto& [colour, offset, alpha] : {std::tuple{dark, 0.0, 0.7}, std::tuple{bright, 0.06, 0.35}}) {
      Source(cr, colour, alpha);
      for (double side : {-1.0, 1.0})
        for (int j = 1; j <= 7; ++j) {
          const double t = (j + offset) / 7.5, endX = part + side * (rx * 1.1 + side * (cx - part)) * t;
          const double endY = cy - ry * 0.12 - ry * (line - 0.1) * (1 - t * t);
          cairo_move_to(cr, part + side * rx * 0.02, top + ry * 0.1);
          cairo_curve_to(cr, part + side * rx * 0.5 * t, top + ry * 0.02, endX, top + ry * (0.3 + 0.2 * t), endX, endY);
        }
      cairo_stroke(cr);
    }
    Source(cr, Scale(f.hair, 0.4), 0.8);  // the parting
    cairo_set_line_width(cr, std::max(0.6, r * 0.02));
    cairo_move_to(cr, part, cy - ry * (line + 0.06));
    cairo_curve_to(cr, part, cy - ry * 0.8, part - f.parting * rx * 0.2, top + ry * 0.2, part - f.parting * rx * 0.3, top);
    cairo_stroke(cr);
    Ellipse(cr, cx - rx * 0.35, cy - ry * 0.82, rx * 0.35, ry * 0.09);  // the sheen
    Source(cr, kWhite, 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    if (f.hairStyle == 3) {  // the bun, seated on the crown with its shadow under it
      const double bx = cx + f.parting * rx * 0.2, by = cy - ry * 1.12;
      Ellipse(cr, bx + rx * 0.03, by + ry * 0.12, rx * 0.4, ry * 0.14);
      Source(cr, Scale(f.hair, 0.35), 0.7);
      cairo_fill(cr);
      Ellipse(cr, bx, by, rx * 0.38, ry * 0.27);
      RadialSource(cr, bx, by, 0, rx * 0.45, {{0, Mix(f.hair, kWhite, 0.25)}, {1, Scale(f.hair, 0.55)}}, bx - rx * 0.12, by - ry * 0.1);
      cairo_fill(cr);
      Source(cr, Scale(f.hair, 0.5), 0.7);
      cairo_set_line_width(cr, std::max(0.6, r * 0.02));
      for (int i = 0; i < 3; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, bx, by + ry * 0.02, rx * (0.12 + 0.09 * i), kPi * 1.1, kPi * 1.9);
      }
      cairo_stroke(cr);
    }
  }

  // The eyes and the brows.
  void Eyes() const {
    for (double side : {-1.0, 1.0}) {
      const double e = f.eyeSize;
      Ellipse(cr, cx + side * ex, ey, rx * 0.17 * e, ry * 0.075 * e);
      Source(cr, Rgb{245, 245, 240});
      cairo_fill(cr);
      cairo_arc(cr, cx + side * ex + rx * 0.02, ey, ry * 0.065 * e, 0, 2 * kPi);
      Source(cr, f.eyes);
      cairo_fill(cr);
      cairo_arc(cr, cx + side * ex + rx * 0.02, ey, ry * 0.03 * e, 0, 2 * kPi);
      Source(cr, Rgb{12, 12, 14});
      cairo_fill(cr);
      cairo_arc(cr, cx + side * ex, ey - ry * 0.025, ry * 0.018, 0, 2 * kPi);
      Source(cr, kWhite, 0.9);
      cairo_fill(cr);
      // The upper lid.
      Source(cr, Scale(f.skin, 0.6));
      cairo_set_line_width(cr, lw * 0.9);
      cairo_arc(cr, cx + side * ex, ey + ry * 0.05, rx * 0.18, kPi * 1.15, kPi * 1.85);
      cairo_stroke(cr);
      Source(cr, Scale(f.hair, 0.8));
      cairo_set_line_width(cr, lw * 1.2 * f.browWeight);
      cairo_move_to(cr, cx + side * ex - rx * 0.18, ey - ry * 0.16);
      cairo_line_to(cr, cx + side * ex + rx * 0.18, ey - ry * (0.18 + 0.02 * side));
      cairo_stroke(cr);
    }
  }

  // The nose's shadow, then its line, by the person's nose; the mouth, of the person's width.
  void NoseAndMouth() const {
    const double length = f.nose == 2 ? 0.4 : 0.32, wide = f.nose == 1 ? 0.2 : 0.12;
    PolygonPath(cr, {{cx + rx * 0.02, ey + ry * 0.08}, {cx + rx * (wide + 0.02), ey + ry * length}, {cx + rx * 0.02, ey + ry * (length + 0.02)}});
    Source(cr, Scale(f.skin, 0.7), 0.6);
    cairo_fill(cr);
    Source(cr, Scale(f.skin, 0.7));
    cairo_set_line_width(cr, lw);
    cairo_move_to(cr, cx, ey + ry * 0.05);
    if (f.nose == 2) {  // a bridge that bows out, the tip hooked down
      cairo_curve_to(cr, cx - rx * 0.1, ey + ry * 0.2, cx - rx * 0.12, ey + ry * 0.36, cx - rx * 0.04, ey + ry * 0.41);
      cairo_line_to(cr, cx + rx * 0.06, ey + ry * 0.38);
    } else {
      cairo_line_to(cr, cx - rx * 0.08, ey + ry * (length - 0.02));
      cairo_line_to(cr, cx + rx * 0.05, ey + ry * length);
    }
    cairo_stroke(cr);
    if (f.nose == 1)  // broad nostrils
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * rx * 0.13, ey + ry * 0.3, rx * 0.07, side < 0 ? kPi * 0.4 : kPi * -0.4, side < 0 ? kPi * 1.4 : kPi * 0.6);
        cairo_stroke(cr);
      }
    Source(cr, Mix(f.skin, Rgb{150, 60, 60}, 0.5));
    cairo_set_line_width(cr, lw * 1.3);
    const double m = f.mouth;
    cairo_move_to(cr, cx - rx * m, cy + ry * 0.5);
    cairo_curve_to(cr, cx - rx * m * 0.4, cy + ry * (0.55 - 0.02 * (f.age < 40)), cx + rx * m * 0.4, cy + ry * 0.55,
                   cx + rx * m, cy + ry * 0.48);
    cairo_stroke(cr);
  }

  // Age: from the mid-thirties bags under the eyes and lines from nose to mouth; from fifty a
  // furrowed brow, crow's feet and heavier jowls; all deepening with the years.
  void AgeLines() const {
    if (f.age >= 35) {
      cairo_save(cr);  // the lines and shades lie on the face, whatever its jaw
      FacePath();
      cairo_clip(cr);
      double depth = std::clamp((f.age - 25) / 45, 0.3, 1.0);
      Source(cr, Scale(f.skin, 0.55), depth);
      cairo_set_line_width(cr, lw * (0.8 + 0.5 * depth));
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * rx * 0.22, cy + ry * 0.2);
        cairo_curve_to(cr, cx + side * rx * 0.42, cy + ry * 0.32, cx + side * rx * 0.42, cy + ry * 0.45, cx + side * rx * 0.34,
                       cy + ry * 0.6);
        cairo_move_to(cr, cx + side * (ex - rx * 0.14), ey + ry * 0.13);
        cairo_curve_to(cr, cx + side * ex, ey + ry * 0.2, cx + side * (ex + rx * 0.1), ey + ry * 0.18,
                       cx + side * (ex + rx * 0.16), ey + ry * 0.1);
      }
      cairo_stroke(cr);
      if (f.age >= 50) {
        const double brow = f.longHaired ? 0.3 : 0.4, step = f.longHaired ? 0.07 : 0.1;
        for (int i = 0; i < (f.longHaired ? 2 : 3); ++i) {
          cairo_move_to(cr, cx - rx * 0.42, cy - ry * (brow + step * i));
          cairo_curve_to(cr, cx - rx * 0.15, cy - ry * (brow + 0.04 + step * i), cx + rx * 0.15, cy - ry * (brow + 0.04 + step * i),
                         cx + rx * 0.42, cy - ry * (brow + step * i));
        }
        for (double side : {-1.0, 1.0})
          for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + side * rx * 0.62, ey + i * ry * 0.05);
            cairo_line_to(cr, cx + side * rx * 0.8, ey + i * ry * 0.09);
          }
        cairo_stroke(cr);
        for (double side : {-1.0, 1.0}) {
          Ellipse(cr, cx + side * rx * 0.66, cy + ry * 0.64, rx * 0.24, ry * 0.18);
          Source(cr, Scale(f.skin, 0.6), 0.35 * depth);
          cairo_fill(cr);
          Ellipse(cr, cx + side * ex, ey + ry * 0.15, rx * 0.18, ry * 0.06);
          Source(cr, Scale(f.skin, 0.6), 0.4 * depth);
          cairo_fill(cr);
        }
      }
      cairo_restore(cr);
    }
  }

  // Glasses, or reading glasses' half-rims.
  void Glasses() const {
    if (f.glasses) {
      Source(cr, Rgb{40, 40, 46});
      cairo_set_line_width(cr, lw * 0.9);
      for (double side : {-1.0, 1.0}) RoundedRect(cr, cx + side * ex - rx * 0.24, ey - ry * 0.13, rx * 0.48, ry * 0.26, ry * 0.08);
      cairo_move_to(cr, cx - ex + rx * 0.24, ey - ry * 0.02), cairo_line_to(cr, cx + ex - rx * 0.24, ey - ry * 0.02);
      cairo_stroke(cr);
      for (double side : {-1.0, 1.0}) {
        RoundedRect(cr, cx + side * ex - rx * 0.2, ey - ry * 0.11, rx * 0.2, ry * 0.08, ry * 0.04);
        Source(cr, kWhite, 0.25);
        cairo_fill(cr);
      }
    }
    if (f.readingGlasses) {  // half-rims low on the nose
      Source(cr, Rgb{70, 50, 30});
      cairo_set_line_width(cr, lw * 1.5);
      for (double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * ex, ey + ry * 0.02, rx * 0.24, 0.1, kPi - 0.1);
        cairo_move_to(cr, cx + side * (ex + rx * 0.24), ey + ry * 0.04);
        cairo_line_to(cr, cx + side * rx * 0.98, ey - ry * 0.02);
      }
      cairo_move_to(cr, cx - ex + rx * 0.22, ey + ry * 0.06), cairo_line_to(cr, cx + ex - rx * 0.22, ey + ry * 0.06);
      cairo_stroke(cr);
    }
  }

  void VeryOld() const {
    if (f.age >= 120) {  // very old: hollow cheeks, a skull plate and a cybernetic eyepiece keep them going
      cairo_save(cr);
      FacePath();
      cairo_clip(cr);
      for (double side : {-1.0, 1.0}) {
        Ellipse(cr, cx + side * rx * 0.55, cy + ry * 0.35, rx * 0.2, ry * 0.16);
        Source(cr, Scale(f.skin, 0.6), 0.35);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      RoundedRect(cr, cx - rx * 0.95, cy - ry * 0.75, rx * 0.6, ry * 0.45, rx * 0.12);
      LinearSource(cr, 0, cy - ry * 0.75, 0, cy - ry * 0.3, {{0, Rgb{200, 205, 215}}, {1, Rgb{90, 95, 105}}});
      cairo_fill(cr);
      Glow(cr, cx - rx * 0.65, cy - ry * 0.52, rx * 0.14, Rgb{90, 200, 255}, 1.2);
      cairo_arc(cr, cx + ex, ey, ry * 0.16, 0, 2 * kPi);
      Source(cr, Rgb{120, 125, 135});
      cairo_fill(cr);
      Glow(cr, cx + ex, ey, ry * 0.14, Rgb{255, 60, 40}, 1.2);
    }
  }

  cairo_t* cr;
  const Face& f;
  double cx, cy, r, rx, ry;
  double ey, ex;  // the eyes' height and their distance from the middle
  double lw;      // the width of the face's lines
};

void Head(cairo_t* cr, const Face& f, double cx, double cy, double r) { HeadPainter(cr, f, cx, cy, r).Paint(); }

// The droid's head on a ribbed neck that reaches down into its collar ring at `shoulders`.
void Droid(cairo_t* cr, double cx, double cy, double r, double shoulders) {
  Rgb metal{170, 178, 190};
  const double neckTop = cy + r * 0.6, neckBottom = shoulders + r * 0.12;
  cairo_rectangle(cr, cx - r * 0.3, neckTop, r * 0.6, neckBottom - neckTop);
  LinearSource(cr, cx - r * 0.3, 0, cx + r * 0.3, 0, {{0, Scale(metal, 0.8)}, {0.3, Mix(metal, kWhite, 0.2)}, {1, Scale(metal, 0.35)}});
  cairo_fill(cr);
  for (double y = neckTop + r * 0.12; y < neckBottom; y += r * 0.14) light::PanelLine(cr, cx - r * 0.3, y, cx + r * 0.3, y, std::max(0.8, r * 0.04));
  Ellipse(cr, cx, shoulders + r * 0.1, r * 0.62, r * 0.2);  // the collar ring the neck turns in
  light::Fill(cr, Scale(metal, 0.8));
  light::Rim(cr, metal, std::max(1.0, r * 0.04));
  cairo_new_path(cr);
  Ellipse(cr, cx, shoulders + r * 0.08, r * 0.36, r * 0.1);
  Source(cr, Rgb{20, 22, 28});
  cairo_fill(cr);
  cairo_rectangle(cr, cx - r * 0.3, neckTop + r * 0.3, r * 0.6, shoulders + r * 0.08 - neckTop - r * 0.3);
  LinearSource(cr, cx - r * 0.3, 0, cx + r * 0.3, 0, {{0, Scale(metal, 0.7)}, {0.3, metal}, {1, Scale(metal, 0.3)}});
  cairo_fill(cr);
  RoundedRect(cr, cx - r * 0.8, cy - r * 0.9, r * 1.6, r * 1.7, r * 0.5);
  light::Fill(cr, metal);
  light::Highlight(cr, 0.25, 0.15, r * 0.5, 0.45);
  light::Rim(cr, metal, std::max(1.0, r * 0.05));
  cairo_new_path(cr);
  light::PanelLine(cr, cx - r * 0.8, cy + r * 0.2, cx + r * 0.8, cy + r * 0.2, std::max(0.8, r * 0.03));
  light::PanelLine(cr, cx, cy - r * 0.9, cx, cy - r * 0.3, std::max(0.8, r * 0.03));
  RoundedRect(cr, cx - r * 0.6, cy - r * 0.25, r * 1.2, r * 0.3, r * 0.15);
  Source(cr, Rgb{20, 20, 28});
  cairo_fill(cr);
  Glow(cr, cx - r * 0.25, cy - r * 0.1, r * 0.25, Rgb{255, 60, 40}, 1.3);
  Glow(cr, cx + r * 0.25, cy - r * 0.1, r * 0.25, Rgb{255, 60, 40}, 1.3);
  Source(cr, Scale(metal, 0.5));
  for (int i = 0; i < 4; ++i) cairo_rectangle(cr, cx - r * 0.35 + i * r * 0.22, cy + r * 0.35, r * 0.12, r * 0.25);
  cairo_fill(cr);
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  cairo_move_to(cr, cx + r * 0.4, cy - r * 0.9);
  cairo_line_to(cr, cx + r * 0.55, cy - r * 1.35);
  cairo_stroke(cr);
  Glow(cr, cx + r * 0.55, cy - r * 1.35, r * 0.15, Rgb{90, 200, 255}, 1.2);
}

}  // namespace

void PaintPortrait(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h(), cx = w / 2;
  // The player's own portraits stand in a neutral studio: whatever his faction, no colour of another.
  Rgb uniform = k.s.Has("pilot") ? Rgb{118, 122, 132} : k.main();
  Face f = FaceOf(k);
  // The backdrop: a dark studio lit in the uniform's colour, with a ship's bridge lights or a window
  // onto space behind, and a vignette.
  RadialSource(cr, cx * 0.8, h * 0.3, 0, std::max(w, h) * 0.85,
               {{0, Mix(Scale(uniform, 0.5), Rgb{40, 50, 70}, 0.5)}, {1, Rgb{6, 8, 14}}});
  cairo_paint(cr);
  Scatter s = k.scatter(0xb4c);
  if (f.backdrop == 0) {
    for (int i = 0; i < 10; ++i) {
      double x = s.Range(0, w), y = s.Range(h * 0.05, h * 0.6);
      Glow(cr, x, y, std::max(w, h) * s.Range(0.02, 0.05), i % 3 ? Rgb{90, 170, 255} : Rgb{255, 170, 80}, 0.6);
    }
  } else if (f.backdrop == 1) {
    RoundedRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.5, 6);
    Source(cr, Rgb{4, 6, 14}, 0.85);
    cairo_fill(cr);
    for (int i = 0; i < int(w * h / 250); ++i) {
      cairo_arc(cr, s.Range(w * 0.07, w * 0.93), s.Range(h * 0.07, h * 0.55), s.Unit() < 0.9 ? 0.5 : 1.0, 0, 2 * kPi);
      Source(cr, kWhite, s.Range(0.3, 0.9));
      cairo_fill(cr);
    }
    RoundedRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.5, 6);
    Source(cr, Rgb{120, 130, 150}, 0.6);
    cairo_set_line_width(cr, std::max(1.5, w * 0.015));
    cairo_stroke(cr);
  }
  double r = std::min(w * 0.28, h * 0.23), cy = h * 0.43;
  const Outfit outfit = k.s.Has("droid") ? Outfit::Droid : k.s.Has("pilot") ? Outfit::Hero : OutfitOf(k.a.label);
  cairo_save(cr);
  cairo_translate(cr, cx, h);
  cairo_scale(cr, f.build, 1);
  cairo_translate(cr, -cx, -h);
  if (outfit == Outfit::Officer)
    Shoulders(cr, w, h, cx, Scale(uniform, 0.75), h * 0.72, f);
  else
    Clothes(cr, outfit, w, h, cx, uniform, h * 0.72, f);
  cairo_restore(cr);
  if (outfit == Outfit::Droid) {
    Droid(cr, cx, cy, r, h * 0.72);
  } else {
    Head(cr, f, cx, cy, r);
    Headgear(cr, outfit, f, cx, cy, r, uniform);
  }
  // A rim of the uniform's light on the left edge, and the vignette.
  RadialSource(cr, cx, h * 0.45, std::min(w, h) * 0.45, std::max(w, h) * 0.75, {{0, kBlack, 0}, {1, kBlack, 0.55}});
  cairo_paint(cr);
}

// A uniform jacket seen three-quarter from its wearer's left, as the personal status screen dresses
// it: the collar tab with its rank patch by the neck on the left, the left shoulder running across
// the top (where the shoulder board sits), the left breast below it (wings, ribbons, medals), the
// sleeve on the right, the front edge and its buttons on the left. Drawn in a 300 x 300 frame and
// scaled to the picture. The admiral's dress jacket adds gold trim, an epaulette and cuff braid,
// and the award board on the wall behind; the women's cut is shaped by curved seams.
void PaintUniform(Context& k) {
  cairo_t* cr = k.cr();
  cairo_save(cr);
  cairo_scale(cr, k.w() / 300.0, k.h() / 300.0);
  DrawJacket(cr, k.main(), k.s.Has("fem"), k.s.Has("com"));
  cairo_restore(cr);
}

void DrawJacket(cairo_t* cr, Rgb colour, bool fem, bool com) {
  const Rgb cloth = Scale(colour, 0.6), facing = Mix(cloth, kWhite, 0.18), sleeve = Scale(cloth, 0.82);
  LinearSource(cr, 0, 0, 300, 300, {{0, Rgb{50, 55, 64}}, {1, Rgb{14, 16, 20}}});
  cairo_paint(cr);
  // The wall behind: locker panels.
  for (double x = 75; x < 300; x += 75) light::PanelLine(cr, x, 0, x, 300, 1.5);
  if (com) {  // the award board on the wall, behind the plaque the screen hangs on it
    RoundedRect(cr, 170, 2, 128, 62, 4);
    light::Fill(cr, Rgb{70, 58, 40});
    light::Rim(cr, Rgb{150, 120, 70}, 1.5);
    cairo_new_path(cr);
  }
  auto stitch = [&](std::initializer_list<Point> points, double alpha) {
    const double dash[] = {2.5, 2};
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 0.9);
    cairo_new_path(cr);
    for (Point p : points) cairo_line_to(cr, p.x, p.y);
    Source(cr, Mix(cloth, kWhite, 0.45), alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
  };
  // The body: the shoulder line from the neck across to the shoulder's point, down to the hem.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 96);
  cairo_line_to(cr, 58, 30);
  cairo_curve_to(cr, 120, 36, 200, 44, 262, 58);
  cairo_curve_to(cr, 285, 64, 298, 80, 300, 110);
  cairo_line_to(cr, 300, 300);
  cairo_line_to(cr, 0, 300);
  cairo_close_path(cr);
  // Lit from above: one row of the chest is of one shade, so the wings laid along it at several places
  // show the cloth under each. The highlight on the shoulder and the rim keep the light's left side.
  LinearSource(cr, 0, 30, 0, 300, {{0, Mix(cloth, kWhite, 0.36)}, {0.4, cloth}, {0.75, Scale(cloth, 0.7)}, {1, Scale(cloth, 0.45)}});
  cairo_fill_preserve(cr);
  light::Weave(cr, 3, 0.06);
  light::Highlight(cr, 0.4, 0.1, 90, 0.18);  // the top of the shoulder catches the light
  light::Rim(cr, cloth, 3);
  cairo_new_path(cr);
  // The top of the shoulder, a shade lighter, down to the shoulder seam the boards lie along; for the
  // women's cut, curved seams from under the lapel and from the seam down the front, clear of the
  // wings and ribbons.
  auto seam = [](double x) { return kShoulderSeamY + kShoulderSeamSlope * x; };
  cairo_move_to(cr, 58, 30);
  cairo_curve_to(cr, 120, 36, 200, 44, 262, 58);
  cairo_line_to(cr, 262, seam(262));
  cairo_line_to(cr, 58, seam(58));
  cairo_close_path(cr);
  Source(cr, kWhite, 0.05);
  cairo_fill(cr);
  light::PanelLine(cr, 62, seam(62), 250, seam(250), 1.2);
  if (fem) {
    cairo_move_to(cr, 52, 120);
    cairo_curve_to(cr, 62, 190, 54, 250, 60, 300);
    cairo_move_to(cr, 214, seam(214));
    cairo_curve_to(cr, 230, 150, 200, 240, 215, 300);
    Source(cr, kBlack, 0.4);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The breast pocket's flap below the medals.
  RoundedRect(cr, 92, 278, 100, 16, 3);
  light::Fill(cr, Scale(cloth, 0.95), 0.6);
  light::Rim(cr, cloth, 1.2);
  cairo_new_path(cr);
  stitch({{95, 292}, {189, 292}}, 0.5);
  // The sleeve, in front of the body's side.
  cairo_new_path(cr);
  cairo_move_to(cr, 240, 58);
  cairo_curve_to(cr, 272, 60, 296, 76, 300, 112);
  cairo_line_to(cr, 300, 300);
  cairo_line_to(cr, 238, 300);
  cairo_curve_to(cr, 242, 230, 236, 150, 226, 104);
  cairo_curve_to(cr, 222, 84, 228, 66, 240, 58);
  cairo_close_path(cr);
  light::Fill(cr, sleeve, 0.8);
  light::Weave(cr, 3, 0.06);
  light::Rim(cr, sleeve, 2.5);
  cairo_new_path(cr);
  light::PanelLine(cr, 228, 110, 238, 300, 1.2);  // the sleeve's fold
  cairo_move_to(cr, 262, 120);
  cairo_curve_to(cr, 268, 170, 262, 230, 268, 300);
  Source(cr, kBlack, 0.25);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (com)  // gold braid round the cuff
    for (double y : {262.0, 274.0}) {
      cairo_move_to(cr, 240, y);
      cairo_curve_to(cr, 260, y + 4, 285, y + 4, 300, y - 2);
      LinearSource(cr, 240, 0, 300, 0, {{0, Rgb{255, 240, 170}}, {0.6, kGold}, {1, Rgb{140, 100, 25}}});
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    }
  // The neck's opening: the inside of the collar behind, in the cloth's shade, and the shirt's collar
  // in front of it, folded down over the jacket's collar tab.
  PolygonPath(cr, {{0, 0}, {58, 0}, {60, 32}, {0, 40}});
  LinearSource(cr, 0, 0, 58, 40, {{0, Rgb{30, 32, 38}}, {1, Rgb{12, 13, 16}}});
  cairo_fill(cr);
  PolygonPath(cr, {{0, 4}, {52, 0}, {57, 15}, {0, 19}});
  light::Fill(cr, Scale(cloth, 0.55), 0.5);
  cairo_new_path(cr);
  PolygonPath(cr, {{0, 19}, {57, 14}, {61, 30}, {0, 36}});
  light::Fill(cr, Rgb{226, 228, 234});
  light::Rim(cr, Rgb{226, 228, 234}, 1.5);
  cairo_new_path(cr);
  // The collar tab with the lapel below it, in the facing.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 34);
  cairo_line_to(cr, 62, 28);
  if (fem) {
    cairo_curve_to(cr, 72, 60, 74, 96, 64, 116);
    cairo_curve_to(cr, 50, 136, 20, 150, 0, 156);
  } else {
    cairo_line_to(cr, 68, 114);
    cairo_line_to(cr, 40, 126);
    cairo_line_to(cr, 20, 152);
    cairo_line_to(cr, 0, 158);
  }
  cairo_close_path(cr);
  light::Fill(cr, facing, 1.1);
  light::Rim(cr, facing, 2);
  if (com) {
    Source(cr, kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
  stitch({{4, 40}, {58, 34}, {63, 110}}, 0.45);
  // The front edge and its buttons.
  cairo_move_to(cr, 22, 152);
  cairo_curve_to(cr, 30, 200, 28, 250, 34, 300);
  Source(cr, com ? kGold : Scale(cloth, 0.4));
  cairo_set_line_width(cr, com ? 2.5 : 1.6);
  cairo_stroke(cr);
  for (double y : {178.0, 222.0, 266.0}) {
    const double x = 40 + (y - 178) * 0.04;
    cairo_arc(cr, x + 1, y + 1.5, 4.6, 0, 2 * kPi);  // its shadow on the cloth
    Source(cr, kBlack, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, x, y, 4.5, 0, 2 * kPi);
    RadialSource(cr, x, y, 0, 4.5, {{0, Rgb{255, 246, 200}}, {0.5, kGold}, {1, Rgb{120, 85, 20}}}, x - 1.6, y - 1.6);
    cairo_fill(cr);
  }
  if (com) {  // the epaulette on the shoulder, its fringe hanging over the sleeve's top
    cairo_save(cr);
    cairo_translate(cr, 218, 76);
    cairo_rotate(cr, 0.12);
    for (int i = 0; i < 14; ++i) {
      cairo_move_to(cr, -44 + i * 6.8, 8);
      cairo_line_to(cr, -44 + i * 6.8 + 1, 30);
    }
    LinearSource(cr, 0, 8, 0, 30, {{0, Rgb{240, 210, 110}}, {1, Rgb{130, 90, 20}}});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, -50, -14, 100, 26, 10);
    light::Fill(cr, kGold, 1.3);
    light::Rim(cr, kGold, 1.5);
    cairo_new_path(cr);
    cairo_restore(cr);
  }
}

}  // namespace assetgen
