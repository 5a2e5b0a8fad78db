// Space pictures: lit planets with surfaces from noise, suns, wormholes, asteroid fields, the pirate
// hideout, space finds, map markers, scenes, explosions and cities.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/noise.h"
#include "tools/assetgen/ships.h"

namespace assetgen {
namespace {

struct Vec {
  double x, y, z;
};

double Smooth(double a, double b, double v) {
  double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A colour ramp: stops at positions 0..1, interpolated.
Rgb Ramp(std::initializer_list<std::pair<double, Rgb>> stops, double v) {
  auto it = stops.begin();
  if (v <= it->first) return it->second;
  for (auto next = it + 1; next != stops.end(); ++it, ++next)
    if (v <= next->first) return Mix(it->second, next->second, (v - it->first) / (next->first - it->first));
  return (stops.end() - 1)->second;
}

// A sphere lit from the upper left, coloured by `surface` at each point of its (turned) surface;
// the edge is anti-aliased by coverage. `tilt` leans the north pole towards the viewer and `lean`
// turns it in the picture (negative: towards the upper left), so a polar cap shows as a cap.
using Surface = std::function<Rgb(const Vec&)>;
void Sphere(Context& k, double cx, double cy, double r, double turn, const Surface& surface, double ambient = 0.05,
            double tilt = 0, double lean = 0) {
  const Vec light{-0.8, -0.38, 0.46};
  const double ct = std::cos(turn), st = std::sin(turn), cu = std::cos(tilt), su = std::sin(tilt), cl = std::cos(lean),
               sl = std::sin(lean);
  k.c.Shade(int(cx - r - 1), int(cy - r - 1), int(cx + r + 2), int(cy + r + 2), [&](int x, int y, Rgb old) {
    double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r, d = std::hypot(dx, dy);
    double cover = std::clamp((1 - d) * r + 0.5, 0.0, 1.0);
    if (cover <= 0) return old;
    double dz = std::sqrt(std::max(0.0, 1 - std::min(1.0, d * d)));
    double lambert = dx * light.x + dy * light.y + dz * light.z;
    double lit = ambient + (1 - ambient) * Smooth(-0.06, 0.4, lambert) * (0.75 + 0.25 * dz);
    const double lx = dx * cl + dy * sl, ly = -dx * sl + dy * cl;  // the pole's lean, then its tilt
    const double ty = ly * cu - dz * su, tz = ly * su + dz * cu;
    Vec p{lx * ct + tz * st, ty, -lx * st + tz * ct};
    return Mix(old, Scale(surface(p), lit), cover);
  });
}

// A thin bright rim of air on the lit side.
void Atmosphere(Context& k, double cx, double cy, double r, Rgb air) {
  cairo_t* cr = k.cr();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  RadialSource(cr, cx, cy, r * 0.86, r * 1.08, {{0, air, 0}, {0.62, air, 0.55}, {1, air, 0}},
               cx + r * 0.12, cy + r * 0.1);
  cairo_arc(cr, cx, cy, r * 1.08, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Craters as darker bowls with a bright rim, at fixed points of the sphere.
struct Craters {
  std::vector<Vec> at;
  std::vector<double> size;
  Craters(Scatter& r, int n, double big) {
    for (int i = 0; i < n; ++i) {
      double z = r.Range(-1, 1), a = r.Range(0, 2 * kPi), s = std::sqrt(1 - z * z);
      at.push_back({s * std::cos(a), s * std::sin(a), z});
      size.push_back(big * std::pow(r.Unit(), 2.2) + 0.03);
    }
  }
  double Shade(const Vec& p) const {  // 1 = untouched; below darker, above brighter
    double f = 1;
    for (std::size_t i = 0; i < at.size(); ++i) {
      double d = std::sqrt((p.x - at[i].x) * (p.x - at[i].x) + (p.y - at[i].y) * (p.y - at[i].y) +
                           (p.z - at[i].z) * (p.z - at[i].z)) / size[i];
      if (d < 0.8) f *= 0.78 + 0.1 * d;
      else if (d < 1.05) f *= 1.18;
    }
    return f;
  }
};

enum class Body { Earth, Jungle, Ocean, Desert, Mars, Moon, Dark, Toxic, Ice, Gas };

Body BodyOf(const Style& s) {
  for (auto [flag, body] : {std::pair{"jungle", Body::Jungle}, {"ocean", Body::Ocean}, {"desert", Body::Desert},
                            {"mars", Body::Mars}, {"moon", Body::Moon}, {"dark", Body::Dark},
                            {"toxic", Body::Toxic}, {"ice", Body::Ice}, {"gas", Body::Gas}})
    if (s.Has(flag)) return body;
  return Body::Earth;
}

// A faint rim all round an airless world, so a small one's dark side still shows its edge.
void Limb(Context& k, double cx, double cy, double r, Rgb colour) {
  cairo_t* cr = k.cr();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  RadialSource(cr, cx, cy, r * 0.8, r * 1.06, {{0, colour, 0}, {0.75, colour, 0.35}, {1, colour, 0}});
  cairo_arc(cr, cx, cy, r * 1.06, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// `small`: the surface of a small picture, its lava seams coarser so they read as seams, not grain.
Surface SurfaceOf(Body body, std::uint32_t seed, Rgb tint, bool small = false) {
  auto land = std::make_shared<Noise>(seed), air = std::make_shared<Noise>(seed * 7 + 3);
  Scatter r(seed);
  double shift = r.Range(-0.12, 0.12), sea = r.Range(-0.18, 0.2), f = r.Range(1.3, 2.6);
  const Rgb greens[] = {{60, 120, 50}, {95, 120, 55}, {45, 100, 60}, {130, 115, 70}, {70, 135, 75}};
  const Rgb lush = greens[r.Next() % 5];
  const double cloudiness = r.Range(0.45, 0.95);
  auto craters = std::make_shared<Craters>(r, body == Body::Moon ? 38 : 16, body == Body::Moon ? 0.3 : 0.2);
  auto clouds = [=](const Vec& p, Rgb c, double amount) {
    double q = air->Fractal(p.x * 2.2, p.y * 5.0, p.z * 2.2, 4);
    return Mix(c, Rgb{245, 248, 255}, Smooth(0.05, 0.55, q) * amount);
  };
  switch (body) {
    case Body::Earth:
    case Body::Jungle:
    case Body::Ocean:
      return [=](const Vec& p) {
        double level = body == Body::Jungle ? sea - 0.25 : body == Body::Ocean ? sea + 0.3 : sea;
        double h = land->Fractal(p.x * f, p.y * f, p.z * f, 6);
        Rgb c;
        if (h < level) {
          c = Mix(Rgb{10, 35, 95}, Rgb{30, 95, 160}, Smooth(level - 0.5, level, h));
        } else {
          Rgb green = body == Body::Jungle ? Mix(Rgb{30, 105, 40}, lush, 0.3) : lush;
          c = Ramp({{0, Rgb{190, 175, 120}}, {0.06, green}, {0.35, Mix(green, Rgb{120, 100, 60}, 0.6)},
                    {0.6, Rgb{140, 130, 120}}, {0.75, Rgb{235, 235, 240}}},
                   h - level);
        }
        double cap = std::fabs(p.y) + land->At(p.x * 4, p.y * 4, p.z * 4) * 0.08;
        if (cap > 0.86) c = Mix(c, Rgb{235, 242, 250}, Smooth(0.86, 0.9, cap));
        return clouds(p, c, body == Body::Jungle ? 0.9 : cloudiness);
      };
    case Body::Desert: {
      // Each desert world its own sand (pale, ochre, rust-tan or grey dust), dune belts at its own
      // pitch and slant, and dark rock plateaus of its own extent.
      constexpr Rgb kSands[][3] = {{{150, 95, 55}, {210, 165, 105}, {235, 205, 150}},
                                   {{120, 80, 30}, {200, 150, 60}, {240, 200, 110}},
                                   {{130, 70, 50}, {195, 125, 90}, {230, 180, 140}},
                                   {{95, 90, 80}, {170, 160, 140}, {215, 208, 190}}};
      const auto& sand = kSands[r.Next() % 4];
      const double pitch = r.Range(10, 34), slant = r.Range(-1.2, 1.2), rock = r.Range(0.15, 0.55);
      return [=](const Vec& p) {
        double h = land->Fractal(p.x * f, p.y * f, p.z * f, 5);
        double dunes = std::sin((p.y + slant * p.x) * pitch + h * 9) * 0.5 + 0.5;
        Rgb c = Ramp({{-0.6, sand[0]}, {0, sand[1]}, {0.5, sand[2]}}, h + shift);
        c = Scale(c, 0.86 + 0.2 * dunes);
        double plateau = air->Fractal(p.x * 1.6, p.y * 1.6, p.z * 1.6, 3);
        return Mix(c, Scale(sand[0], 0.6), Smooth(rock, rock + 0.08, plateau) * 0.8);
      };
    }
    case Body::Mars: {
      // Each red world its own rust (brick, orange, crimson or brown), dark lowlands of its own
      // extent, more or fewer craters, and ice caps on some.
      constexpr Rgb kRusts[][3] = {{{110, 40, 25}, {185, 80, 45}, {225, 140, 90}},
                                   {{130, 55, 15}, {215, 110, 40}, {245, 170, 90}},
                                   {{90, 20, 25}, {170, 45, 40}, {215, 100, 85}},
                                   {{80, 45, 30}, {150, 90, 60}, {200, 145, 105}}};
      const auto& rust = kRusts[r.Next() % 4];
      const double lowland = r.Range(-0.2, 0.35);
      const bool caps = r.Unit() < 0.5;
      // Each world's caps of their own size, the southern one smaller, their edges ragged.
      const double north = r.Range(0.78, 0.9), south = north + r.Range(0.03, 0.09);
      return [=](const Vec& p) {
        double h = land->Fractal(p.x * f, p.y * f, p.z * f, 5);
        Rgb c = Ramp({{-0.6, rust[0]}, {0, rust[1]}, {0.6, rust[2]}}, h + shift);
        double low = air->Fractal(p.x * 1.3, p.y * 1.3, p.z * 1.3, 3);
        c = Mix(c, Scale(rust[0], 0.7), Smooth(lowland, lowland + 0.1, low) * 0.75);
        c = Scale(c, craters->Shade(p));
        const double from = p.y < 0 ? north : south;
        if (caps && std::fabs(p.y) > from - 0.14) {  // frost round each pole, its edge frayed by the ground beneath
          const double edge = std::fabs(p.y) + land->Fractal(p.x * 4, p.y * 4 + 9, p.z * 4, 3) * 0.11;
          c = Mix(c, Rgb{228, 218, 210}, Smooth(from, from + 0.04, edge) * 0.85);
        }
        return c;
      };
    }
    case Body::Moon:
      return [=](const Vec& p) {
        double h = land->Fractal(p.x * f, p.y * f, p.z * f, 5);
        Rgb c = Ramp({{-0.6, Rgb{95, 95, 100}}, {0.1, Rgb{160, 160, 158}}, {0.6, Rgb{200, 198, 192}}}, h);
        return Scale(c, craters->Shade(p));
      };
    case Body::Dark:  // scorched rock with glowing lava seams
      return [=](const Vec& p) {
        double h = land->Fractal(p.x * f, p.y * f, p.z * f, 5);
        const double q = small ? 1.4 : 3;
        double seam = 1 - std::fabs(land->Fractal(p.x * q + 5, p.y * q, p.z * q, small ? 2 : 4));
        Rgb rock = Mix(Rgb{45, 38, 52}, Rgb{95, 85, 100}, Smooth(-0.6, 0.6, h));
        rock = Scale(rock, craters->Shade(p));
        return Mix(rock, Rgb{255, std::uint8_t(110 + 80 * shift), 30}, Smooth(small ? 0.84 : 0.9, small ? 0.95 : 0.98, seam));
      };
    case Body::Toxic:
      return [=](const Vec& p) {
        double warp = land->Fractal(p.x * 2, p.y * 2, p.z * 2, 4);
        double band = std::sin(p.y * 9 + warp * 5);
        Rgb c = Ramp({{-1, Rgb{90, 110, 20}}, {0, Rgb{175, 200, 50}}, {1, Rgb{225, 230, 120}}}, band);
        return clouds(p, c, 0.35);
      };
    case Body::Ice:
      return [=](const Vec& p) {
        double h = land->Fractal(p.x * f, p.y * f, p.z * f, 5);
        double crack = 1 - std::fabs(land->Fractal(p.x * 4, p.y * 4, p.z * 4 + 7, 3));
        Rgb c = Mix(Rgb{170, 200, 225}, Rgb{240, 248, 255}, Smooth(-0.5, 0.5, h));
        return Mix(c, Rgb{70, 120, 170}, Smooth(0.9, 0.97, crack) * 0.8);
      };
    case Body::Gas:
      return [=](const Vec& p) {
        double warp = land->Fractal(p.x * 1.5, p.y * 1.5, p.z * 1.5, 5);
        double band = std::sin(p.y * 14 + warp * 3.2) * 0.5 + 0.5;
        double fine = std::sin(p.y * 40 + warp * 6) * 0.5 + 0.5;
        Rgb light = Mix(tint, Rgb{250, 235, 205}, 0.5), dark = Scale(Mix(tint, Rgb{150, 80, 40}, 0.5), 0.75);
        return Scale(Mix(dark, light, band), 0.92 + 0.1 * fine);
      };
  }
  return [](const Vec&) { return Rgb{128, 128, 128}; };
}

Rgb AirOf(Body body) {
  switch (body) {
    case Body::Earth:
    case Body::Ocean: return Rgb{90, 160, 255};
    case Body::Jungle: return Rgb{110, 200, 170};
    case Body::Toxic: return Rgb{180, 220, 60};
    case Body::Ice: return Rgb{170, 210, 255};
    case Body::Gas: return Rgb{230, 200, 150};
    case Body::Desert: return Rgb{230, 180, 120};
    case Body::Mars: return Rgb{220, 120, 80};
    default: return kBlack;
  }
}

void Sun(Context& k, double cx, double cy, double r) {
  Rgb hot = k.main();
  cairo_t* cr = k.cr();
  // The glow fades out inside the picture, so no edge of it shows on the map.
  const double room = std::min(k.w(), k.h()) / 2 - 0.5;
  Glow(cr, cx, cy, std::min(r * 2.4, room), Scale(hot, 0.8), 0.8);
  Glow(cr, cx, cy, std::min(r * 1.5, room), hot, 0.9);
  Noise grain(Hash(k.a.label));
  k.c.Shade(int(cx - r - 1), int(cy - r - 1), int(cx + r + 2), int(cy + r + 2), [&](int x, int y, Rgb old) {
    double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r, d = std::hypot(dx, dy);
    double cover = std::clamp((1 - d) * r + 0.5, 0.0, 1.0);
    if (cover <= 0) return old;
    double g = grain.Fractal(dx * 4, dy * 4, 1.3, 4);
    Rgb c = Mix(Rgb{255, 250, 225}, hot, std::pow(d, 2.5) * 0.8 + 0.1);
    return Mix(old, Scale(c, 0.95 + 0.12 * g - 0.25 * std::pow(d, 4)), cover);
  });
}

void Wormhole(Context& k, double cx, double cy, double r) {
  Rgb t = k.main();
  // On the map the swirl fades out inside the picture, into the map's black.
  const double room = k.h() < 100 ? std::min(k.w(), k.h()) / 2 - 0.5 : 1e9;
  k.c.Shade(int(cx - r * 1.4), int(cy - r * 1.4), int(cx + r * 1.4) + 1, int(cy + r * 1.4) + 1, [&](int x, int y, Rgb old) {
    double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy) / r;
    if (d > 1.4) return old;
    double a = std::atan2(dy, dx);
    double arms = std::pow(0.5 + 0.5 * std::sin(a * 3 + std::log(d + 0.05) * 7), 3);
    double fall = Smooth(1.4, 0.35, d) * Smooth(0.1, 0.32, d) * Smooth(room, room - 4, std::hypot(dx, dy));
    Rgb light = Mix(t, Rgb{200, 230, 255}, Smooth(0.8, 0.3, d));
    Rgb out = Mix(old, light, std::clamp(fall * (0.35 + 0.75 * arms), 0.0, 1.0));
    return d < 0.22 ? Mix(out, kBlack, Smooth(0.22, 0.12, d)) : out;
  });
  Glow(k.cr(), cx, cy, r * 0.5, Rgb{230, 220, 255}, 0.25);
}

// A lumpy rock: an irregular polygon shaded from the upper left.
void Rock(cairo_t* cr, Scatter& s, double cx, double cy, double r, Rgb colour) {
  std::vector<Point> pts;
  int n = 9;
  for (int i = 0; i < n; ++i) {
    double a = i * 2 * kPi / n, rr = r * s.Range(0.7, 1.1);
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a) * 0.85});
  }
  PolygonPath(cr, pts);
  RadialSource(cr, cx, cy, 0, r * 1.2, {{0, Scale(colour, 1.35)}, {0.7, Scale(colour, 0.7)}, {1, Scale(colour, 0.3)}},
               cx - r * 0.4, cy - r * 0.4);
  cairo_fill(cr);
}

void Belt(Context& k, double cx, double cy, double r) {
  Scatter s = k.scatter(0xa57e);
  struct Piece { double x, y, size; };
  std::vector<Piece> rocks;
  for (int i = 0; i < 34; ++i) {
    double a = s.Range(0, 2 * kPi), d = r * s.Range(0.1, 1.05);
    rocks.push_back({cx + d * std::cos(a), cy + d * std::sin(a) * 0.55, r * (0.05 + 0.16 * std::pow(s.Unit(), 2))});
  }
  std::sort(rocks.begin(), rocks.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
  for (const Piece& p : rocks) Rock(k.cr(), s, p.x, p.y, std::max(p.size, 0.8), Mix(k.main(), Rgb{140, 125, 105}, 0.5));
}

// The pirates' hideout on a rusty moon: domes and a mast standing on its skyline, each upright on the
// ground under it, a walkway along the surface between them, and a docking ring round the moon whose
// far side passes behind it.
void Hideout(Context& k, double cx, double cy, double r) {
  cairo_t* cr = k.cr();
  const double R = r * 0.78, my = cy + r * 0.12;
  const Rgb metal{150, 155, 165};
  auto ring = [&](bool front) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, front ? my : 0, k.w(), front ? k.h() : my);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, my);
    cairo_rotate(cr, -0.22);
    cairo_scale(cr, 1, 0.26);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, R * 1.32, 0, 2 * kPi);
    cairo_restore(cr);
    Source(cr, Scale(metal, front ? 0.85 : 0.45));
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    cairo_stroke(cr);
    cairo_restore(cr);
  };
  ring(false);
  Style rock;
  rock.flags.emplace("moon");
  Sphere(k, cx, my, R, 1.0, SurfaceOf(BodyOf(rock), Hash(k.a.label), Rgb{}));
  Source(cr, Rgb{120, 80, 50}, 0.25);  // a rusty cast: a rock nobody keeps clean
  cairo_arc(cr, cx, my, R, 0, 2 * kPi);
  cairo_fill(cr);
  // The walkway, following the ground just inside the skyline.
  cairo_new_path(cr);
  cairo_arc(cr, cx, my, R * 0.93, kPi * 1.2, kPi * 1.72);
  Source(cr, Scale(metal, 0.7));
  cairo_set_line_width(cr, std::max(0.8, r * 0.05));
  cairo_stroke(cr);
  // Domes, each a half-dome standing on the ground at its angle round the skyline, upright along the
  // ground's normal; the nearer ones foreshortened.
  struct Dome {
    double angle, size;
  };
  for (const Dome d : {Dome{kPi * 1.27, 0.2}, Dome{kPi * 1.45, 0.27}, Dome{kPi * 1.63, 0.17}}) {
    const double dr = R * d.size, bx = cx + std::cos(d.angle) * R * 0.9, by = my + std::sin(d.angle) * R * 0.9;
    // Its footing: a dark pad sunk into the ground.
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, d.angle + kPi / 2);
    cairo_scale(cr, 1, 0.35);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, dr * 1.2, 0, 2 * kPi);
    cairo_restore(cr);
    Source(cr, Rgb{40, 36, 34}, 0.7);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, d.angle + kPi / 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, dr, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    RadialSource(cr, bx, by, 0, dr * 1.3, {{0, Scale(metal, 1.35)}, {1, Scale(metal, 0.5)}}, bx - dr * 0.5, by - dr * 0.7);
    cairo_fill(cr);
    Glow(cr, bx + std::cos(d.angle) * dr * 0.45, by + std::sin(d.angle) * dr * 0.45, std::max(1.0, dr * 0.25),
         Rgb{255, 210, 120}, 0.8);  // a lit window
  }
  // The mast, upright on the ground towards the upper right, its warning light at the top.
  const double ma = kPi * 1.82, mx = cx + std::cos(ma) * R * 0.95, myy = my + std::sin(ma) * R * 0.95;
  const Point top{mx + std::cos(ma) * R * 0.45, myy + std::sin(ma) * R * 0.45};
  Source(cr, Scale(metal, 0.9));
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_move_to(cr, mx, myy);
  cairo_line_to(cr, top.x, top.y);
  cairo_stroke(cr);
  ring(true);
  Glow(cr, top.x, top.y, std::max(2.0, r * 0.16), k.main(), 1);
  Glow(cr, cx - R * 1.25, my + R * 0.28, std::max(1.5, r * 0.12), k.main(), 0.9);  // the ring's beacon
}

void Rings(Context& k, double cx, double cy, double r, bool front) {
  cairo_t* cr = k.cr();
  Rgb t = Mix(k.main(), Rgb{240, 225, 190}, 0.5);
  cairo_save(cr);
  cairo_rectangle(cr, 0, front ? cy : 0, k.w(), front ? k.h() : cy);
  cairo_clip(cr);
  cairo_set_line_width(cr, std::max(0.6, r * 0.04));
  Scatter s = k.scatter(0x7135);
  for (double rr = r * 1.25; rr < r * 2.0; rr += std::max(0.6, r * 0.04)) {
    cairo_save(cr);  // the ring's path in the tilted frame, its stroke in the picture's
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.28);
    cairo_scale(cr, 1, 0.3);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, rr, 0, 2 * kPi);
    cairo_restore(cr);
    Source(cr, Scale(t, s.Range(0.6, 1.1)), s.Range(0.25, 0.75));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void PaintPlanet(Context& k) {
  const bool large = k.h() >= 100;
  // A small ringed world keeps its rings inside the picture.
  double w = k.w(), h = k.h(), cx = w / 2, cy = h / 2, r = std::min(w, h) * (k.s.Has("ring") ? (large ? 0.28 : 0.23) : 0.4);
  if (large) {
    Starfield(k, 0.004, true);
  } else {  // the map's own black, so that no square shows round a small world on the map
    k.c.Transform([](Rgb) { return kBlack; });
  }
  std::uint32_t seed = Hash(k.a.label);
  if (k.s.Has("star")) {
    Sun(k, cx, cy, large ? r * 0.8 : std::min(w, h) * 0.24);
  } else if (k.s.Has("hole")) {
    Wormhole(k, cx, cy, r);
  } else if (k.s.Has("belt")) {
    Belt(k, cx, cy, r);
  } else if (k.s.Has("base")) {
    Hideout(k, cx, cy, r);
  } else {
    Body body = BodyOf(k.s);
    if (k.s.Has("ring")) Rings(k, cx, cy, r, false);
    // A small picture lights the night side a little more, so the whole disc reads as a ball.
    // The red worlds' poles lean towards the viewer and the light, so their caps sit on the day side.
    // Each leans its own way, so that no two caps sit in one place.
    const bool leaning = body == Body::Mars;
    Scatter pole(seed ^ 0x901e);
    const double tilt = pole.Range(0.3, 0.6), lean = pole.Range(-0.75, -0.05);
    Sphere(k, cx, cy, r, (seed % 628) / 100.0, SurfaceOf(body, seed, k.main(), !large), large ? 0.05 : 0.16,
           leaning ? tilt : 0.0, leaning ? lean : 0.0);
    if (Rgb air = AirOf(body); air != kBlack) Atmosphere(k, cx, cy, r, air);
    else if (!large) Limb(k, cx, cy, r, body == Body::Dark ? Rgb{200, 90, 40} : Rgb{150, 150, 160});
    if (k.s.Has("ring")) Rings(k, cx, cy, r, true);
  }
}

namespace {

// An escape capsule `size` tall, tilted by `turn`: a bell-shaped hull in white and rescue orange
// over a dark heat shield, a porthole with a survivor's helmet in it, panel lines, manoeuvring jets
// and a red beacon sending rings of signal.
void Lifepod(cairo_t* cr, double cx, double cy, double size, double turn) {
  const double u = size / 100;  // drawn in a frame 100 units tall
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  cairo_scale(cr, u, u);
  const Rgb hull{232, 234, 238}, orange{235, 120, 35};
  // The beacon's signal rings above the nose.
  cairo_set_line_width(cr, 2.5);
  for (int i = 1; i <= 3; ++i) {
    cairo_arc(cr, 0, -50, 8 + i * 9, kPi * 1.2, kPi * 1.8);
    Source(cr, Rgb{255, 90, 70}, 0.75 - i * 0.2);
    cairo_stroke(cr);
  }
  // The heat shield under the hull.
  cairo_new_path(cr);
  cairo_move_to(cr, -40, 30);
  cairo_curve_to(cr, -30, 48, 30, 48, 40, 30);
  cairo_close_path(cr);
  light::Fill(cr, Rgb{70, 62, 58});
  light::Rim(cr, Rgb{120, 100, 90}, 1.5);
  cairo_new_path(cr);
  // The hull: a bell from the nose to the shield.
  auto bell = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -12, -42);
    cairo_line_to(cr, 12, -42);
    cairo_curve_to(cr, 22, -20, 34, 6, 42, 32);
    cairo_line_to(cr, -42, 32);
    cairo_curve_to(cr, -34, 6, -22, -20, -12, -42);
    cairo_close_path(cr);
  };
  bell();
  light::Fill(cr, hull, 0.8);
  light::Highlight(cr, 0.3, 0.3, 26, 0.5);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, -50, 14, 100, 9);  // the rescue band
  LinearSource(cr, -42, 0, 42, 0, {{0, Mix(orange, kWhite, 0.25)}, {0.6, orange}, {1, Scale(orange, 0.5)}});
  cairo_fill(cr);
  for (double x : {-24.0, 0.0, 24.0}) light::PanelLine(cr, x * 0.5, -40, x, 32, 1.2);
  light::PanelLine(cr, -30, -8, 30, -8, 1.2);
  cairo_restore(cr);
  bell();
  light::Rim(cr, hull, 2.5);
  cairo_new_path(cr);
  // The porthole and the survivor's helmet behind it.
  cairo_arc(cr, 0, -14, 12, 0, 2 * kPi);
  light::Fill(cr, Rgb{150, 155, 165});
  cairo_new_path(cr);
  cairo_arc(cr, 0, -14, 9, 0, 2 * kPi);
  RadialSource(cr, 0, -14, 0, 9, {{0, Rgb{40, 70, 110}}, {1, Rgb{8, 14, 30}}});
  cairo_fill(cr);
  cairo_arc(cr, 1, -12, 5.5, 0, 2 * kPi);
  light::Fill(cr, Rgb{225, 228, 232});
  cairo_new_path(cr);
  RoundedRect(cr, -3, -15, 8, 4, 2);
  Source(cr, Rgb{230, 160, 40});  // the helmet's visor
  cairo_fill(cr);
  cairo_arc(cr, -3, -18, 4, kPi * 1.1, kPi * 1.6);  // the glass's glint
  Source(cr, kWhite, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Jets on the flanks, the beacon on the nose.
  for (double side : {-1.0, 1.0}) {
    cairo_rectangle(cr, side * 36 - 4, 18, 8, 8);
    Source(cr, Rgb{80, 84, 92});
    cairo_fill(cr);
  }
  RoundedRect(cr, -6, -50, 12, 9, 3);
  light::Fill(cr, Rgb{180, 60, 50});
  cairo_new_path(cr);
  cairo_restore(cr);
  const double bx = cx + std::sin(turn) * 46 * u, by = cy - std::cos(turn) * 46 * u;
  Glow(cr, bx, by, 16 * u, Rgb{255, 70, 50}, 1.2);
}

// An open strongbox heaped with gold: coins, ingots and gems spilling over its front, the lid thrown
// back, all lit from the upper left; `size` wide, standing on its base at (cx, cy).
void Treasure(cairo_t* cr, double cx, double cy, double size, Scatter& s) {
  const double u = size / 100;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, u, u);
  const Rgb box{110, 84, 56}, band{170, 160, 150};
  Glow(cr, 0, -40, 60, kAmber, 0.6);
  // The lid, thrown back.
  PolygonPath(cr, {{-44, -38}, {44, -38}, {38, -70}, {-38, -70}});
  light::Fill(cr, Scale(box, 0.8));
  light::Rim(cr, box, 2);
  cairo_new_path(cr);
  PolygonPath(cr, {{-40, -42}, {40, -42}, {35, -66}, {-35, -66}});
  Source(cr, Scale(box, 0.4));  // its dark inside
  cairo_fill(cr);
  // The gold heaped in the box: coins as lit discs, then ingots, then gems.
  auto coin = [&](double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    RadialSource(cr, x, y, 0, r, {{0, Rgb{255, 240, 160}}, {0.7, kGold}, {1, Rgb{130, 90, 20}}}, x - r * 0.4, y - r * 0.3);
    cairo_fill(cr);
  };
  for (int i = 0; i < 40; ++i) {
    const double a = s.Range(-1, 1);
    coin(a * 40, -30 - (1 - a * a) * 16 + s.Range(0, 10), 7);
  }
  for (double x : {-18.0, 10.0}) {  // gold ingots
    PolygonPath(cr, {{x - 12, -38}, {x + 12, -38}, {x + 9, -46}, {x - 9, -46}});
    light::Fill(cr, kGold, 1.4);
    light::Rim(cr, kGold, 1);
    cairo_new_path(cr);
  }
  const Rgb gems[] = {{220, 40, 60}, {60, 200, 120}, {70, 140, 255}};
  for (int i = 0; i < 3; ++i) {
    const double x = -26 + i * 24, y = -44 + (i % 2) * 6;
    PolygonPath(cr, {{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}});
    light::Fill(cr, gems[i], 1.5);
    cairo_new_path(cr);
    Glow(cr, x - 2, y - 2, 5, kWhite, 0.6);
  }
  // The box's front with its metal bands and lock.
  cairo_rectangle(cr, -46, -38, 92, 40);
  light::Fill(cr, box);
  light::Weave(cr, 4, 0.08);
  light::Rim(cr, box, 2);
  cairo_new_path(cr);
  for (double x : {-36.0, 28.0}) {
    cairo_rectangle(cr, x, -38, 8, 40);
    light::Fill(cr, band, 1.2);
    cairo_new_path(cr);
  }
  RoundedRect(cr, -7, -30, 14, 14, 2);
  light::Fill(cr, kGold, 1.2);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -24, 2, 0, 2 * kPi);
  Source(cr, Rgb{40, 30, 10});
  cairo_fill(cr);
  // Coins spilled in front of it.
  for (int i = 0; i < 9; ++i) coin(s.Range(-50, 50), s.Range(-2, 10), 6);
  cairo_restore(cr);
}

// An alien relic: a ring of dark carved stone, its glyphs glowing, turning round a violet crystal
// that floats at its heart; `size` across.
void Artifact(cairo_t* cr, double cx, double cy, double size) {
  const double u = size / 100;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, u, u);
  const Rgb stone{78, 84, 96}, glow{180, 110, 255};
  Glow(cr, 0, 0, 60, glow, 0.7);
  auto ring = [&](double from, double to) {  // the ring's half behind or in front of the crystal
    cairo_save(cr);
    cairo_scale(cr, 1, 0.42);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 48, from, to);
    cairo_arc_negative(cr, 0, 0, 34, to, from);
    cairo_close_path(cr);
    cairo_restore(cr);
    light::Fill(cr, stone, 1.2);
    light::Rim(cr, stone, 1.5);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {  // glyphs cut in its face
      const double a = from + (to - from) * (i + 0.5) / 9, x = std::cos(a) * 41, y = std::sin(a) * 41 * 0.42;
      cairo_move_to(cr, x - 2, y - 1.5);
      cairo_line_to(cr, x + 2, y - 1.5);
      cairo_move_to(cr, x, y - 1.5);
      cairo_line_to(cr, x + (i % 2 ? 2 : -2), y + 1.5);
    }
    Source(cr, Mix(glow, kWhite, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  };
  ring(kPi, 2 * kPi);
  // The crystal: two facetted pyramids, lit from the upper left.
  const std::vector<Point> facets[] = {
      {{0, -46}, {-16, 0}, {0, 8}}, {{0, -46}, {0, 8}, {16, 0}}, {{-16, 0}, {0, 40}, {0, 8}}, {{0, 8}, {0, 40}, {16, 0}}};
  const double shades[] = {1.35, 0.85, 0.9, 0.5};
  for (int i = 0; i < 4; ++i) {
    PolygonPath(cr, facets[i]);
    Source(cr, Scale(Rgb{160, 90, 230}, shades[i]));
    cairo_fill(cr);
  }
  PolygonPath(cr, {{0, -46}, {-16, 0}, {0, 40}, {16, 0}});
  light::Rim(cr, Rgb{230, 200, 255}, 1.5);
  cairo_new_path(cr);
  Glow(cr, -4, -14, 12, Rgb{240, 220, 255}, 0.8);
  ring(0, kPi);
  cairo_restore(cr);
}

}  // namespace

// The space-find icons of the travel map: each kind its own shape.
void PaintFind(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h(), cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
  k.c.Transform([](Rgb) { return kBlack; });  // the map's own black: no square round a find
  if (k.s.Has("pod")) {  // the escape capsule of the life pod's scene, its beacon lit
    Lifepod(cr, cx, cy + r * 0.3, 1.9 * r, -0.35);
  } else if (k.s.Has("chest")) {  // the open strongbox of the treasure's scene
    Scatter coins = k.scatter(0xc015);
    Treasure(cr, cx, cy + r * 0.7, 2.2 * r, coins);
  } else if (k.s.Has("ghost")) {  // the derelict warship of the ghost-ship scene, in its green haze
    // A small, clear silhouette lying nearly level in a haze that fades out well inside the picture.
    Glow(cr, cx, cy + 1, std::min(w, h) * 0.42, Rgb{60, 200, 120}, 0.45);
    DrawSceneShip(cr, "Corsair", "Pirate_", cx, cy + 1.5, w * 0.8, 0.35, true);
    Glow(cr, cx - r * 0.15, cy - r * 0.05, r * 0.3, Rgb{140, 255, 180}, 0.7);
  } else if (k.s.Has("artifact")) {  // the ringed crystal of the alien artifact's scene
    Artifact(cr, cx, cy, 2.2 * r);
  } else {  // secret data: a data chip with gold contacts
    RoundedRect(cr, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, 2);
    LinearSource(cr, 0, cy - r, 0, cy + r, {{0, Rgb{60, 120, 220}}, {1, Rgb{20, 45, 110}}});
    cairo_fill(cr);
    Source(cr, kGold);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, cx - r * 1.05, cy - r * 0.55 + i * r * 0.45, r * 0.3, r * 0.18);
      cairo_rectangle(cr, cx + r * 0.75, cy - r * 0.55 + i * r * 0.45, r * 0.3, r * 0.18);
    }
    cairo_fill(cr);
    Glow(cr, cx, cy, r * 0.5, Rgb{120, 220, 255}, 0.9);
  }
}

// The galaxy map's system marker: a glowing star ringed in the owner's colour, the ring's shape by
// owner so that owners differ by more than colour; the war marker is two crossed blades.
void PaintBlip(Context& k) {
  cairo_t* cr = k.cr();
  Rgb t = k.main();
  double cx = k.w() / 2, cy = k.h() / 2, r = std::min(k.w(), k.h()) * 0.36;
  k.c.Transform([](Rgb) { return Rgb{3, 4, 10}; });
  Glow(cr, cx, cy, r * 1.5, t, 0.7);
  if (k.s.Has("battle")) {
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Source(cr, Rgb{255, 235, 210});
    cairo_move_to(cr, cx - r, cy - r);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_move_to(cr, cx - r, cy + r);
    cairo_line_to(cr, cx + r, cy - r);
    cairo_stroke(cr);
    return;
  }
  // Federation hexagon, Outer Rim diamond, Coalition triangle, Syndicate pentagon; an unowned
  // system a plain dashed ring.
  std::string_view owner = k.a.label;
  if (owner == "Neutral") {
    double dash[] = {2.5, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * kPi);
    Source(cr, Mix(t, kWhite, 0.2));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    return;
  }
  int sides = owner.starts_with("Fed") ? 6 : owner.starts_with("Out") ? 4 : owner.starts_with("Coal") ? 3 : 5;
  std::vector<Point> ring;
  for (int i = 0; i < sides; ++i) {
    double a = -kPi / 2 + i * 2 * kPi / sides;
    ring.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  PolygonPath(cr, ring);
  Source(cr, Mix(t, kWhite, 0.2));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  Glow(cr, cx, cy, r * 0.6, Rgb{255, 250, 235}, 1.2);
}

// The map's star-system symbol: a four-pointed star in its owner's colour. Ships and stations are
// drawn by PaintShipSymbol.
void PaintSymbol(Context& k) {
  if (!k.s.Has("system")) return PaintShipSymbol(k);
  cairo_t* cr = k.cr();
  Rgb t = Scale(LiveryColour(k, k.main()), k.s.off ? 0.55 : 1.0);
  double w = k.w(), h = k.h(), cx = w / 2, cy = h / 2;
  k.c.Transform([](Rgb) { return kBlack; });
  Glow(cr, cx, cy, std::min(w, h) * 0.5, t, 0.9);
  PolygonPath(cr, StarPoints(cx, cy, std::min(w, h) * 0.36, std::min(w, h) * 0.12, 4, 0));
  Source(cr, Mix(t, kWhite, 0.7));
  cairo_fill(cr);
}

// ---- Scenes ----------------------------------------------------------------------------------------

void PaintScene(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  Rgb t = k.main();
  Starfield(k, 0.003, true, Mix(t, Rgb{60, 40, 110}, 0.5));
  Scatter s = k.scatter(0x5ce7);
  auto planet = [&](double x, double y, double r, Rgb tint, std::string_view body) {
    Style st;
    st.flags.emplace(body);
    Sphere(k, x, y, r, s.Range(0, 6), SurfaceOf(BodyOf(st), Hash(k.a.file), tint));
    if (Rgb air = AirOf(BodyOf(st)); air != kBlack) Atmosphere(k, x, y, r, air);
  };
  if (k.s.Has("news")) {  // a newsroom hologram: a globe between screen bars
    planet(w * 0.5, h * 0.45, h * 0.28, t, "earth");
    for (int i = 0; i < 5; ++i) {
      Source(cr, Rgb{90, 180, 255}, 0.22);
      cairo_rectangle(cr, w * 0.08, h * (0.8 + 0.035 * i), w * s.Range(0.3, 0.84), 2);
      cairo_fill(cr);
    }
    Source(cr, Rgb{120, 200, 255}, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, w * 0.5, h * 0.45, h * 0.36, 0, 2 * kPi);
    cairo_stroke(cr);
  } else if (k.s.Has("treasure")) {  // an open strongbox of gold on a drifting rock
    // The rock floats whole inside the picture, pitted and lit from the upper left.
    const double rx = w * 0.5, ry = h * 0.7, rr = w * 0.27;
    Rock(cr, s, rx, ry, rr, Rgb{104, 94, 86});
    for (int i = 0; i < 26; ++i) {
      const double a = s.Range(0, 2 * kPi), d = rr * 0.62 * std::sqrt(s.Unit()), pr = rr * s.Range(0.04, 0.12);
      const double px = rx + d * std::cos(a), py = ry + d * std::sin(a) * 0.8;
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_scale(cr, 1, 0.7);
      cairo_arc(cr, 0, 0, pr, 0, 2 * kPi);
      cairo_restore(cr);
      Source(cr, Rgb{30, 26, 24}, 0.45);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_scale(cr, 1, 0.7);
      cairo_arc(cr, 0, 0, pr, 0.2, kPi * 0.8);  // the pit's far wall catches the light
      cairo_restore(cr);
      Source(cr, Rgb{190, 175, 160}, 0.35);
      cairo_set_line_width(cr, std::max(0.8, pr * 0.3));
      cairo_stroke(cr);
    }
    Treasure(cr, rx, ry - rr * 0.25, w * 0.6, s);
  } else if (k.s.Has("ghost")) {  // a derelict warship adrift in a green haze, dead and torn open
    Glow(cr, w * 0.5, h * 0.52, w * 0.62, Rgb{60, 180, 120}, 0.45);
    Glow(cr, w * 0.9, h * 0.1, w * 0.3, Rgb{200, 220, 210}, 0.25);
    DrawSceneShip(cr, "Corsair", "Pirate_", w * 0.5, h * 0.52, w * 0.78, 0.55, true);
    for (int i = 0; i < 9; ++i)  // wreckage drifting away from it
      Rock(cr, s, w * s.Range(0.15, 0.9), h * s.Range(0.15, 0.9), w * s.Range(0.008, 0.02), Rgb{80, 95, 88});
    Glow(cr, w * 0.42, h * 0.4, w * 0.05, Rgb{120, 255, 170}, 0.6);  // a last light still burning aboard
  } else if (k.s.Has("pod")) {  // an escape capsule adrift above a world, its beacon calling
    planet(w * 0.15, h * 1.05, h * 0.5, t, "earth");
    Lifepod(cr, w * 0.58, h * 0.5, h * 0.62, 0.35);
  } else if (k.s.Has("artifact")) {  // an alien relic turning in the dark
    Artifact(cr, w * 0.5, h * 0.5, w * 0.8);
  } else if (k.s.Has("fleet")) {  // a hostile battle line coming in: a battleship, cruisers, fighters
    // Any faction's fleet may be the enemy: bare steel hulls without a livery, lit by a white sun.
    Glow(cr, w * 0.75, h * 0.3, w * 0.6, Rgb{120, 140, 170}, 0.35);
    Glow(cr, w * 0.95, h * 0.05, w * 0.25, Rgb{255, 240, 220}, 0.45);
    const double turn = kPi + 0.35;  // flying left and towards the viewer
    DrawSceneShip(cr, "Shark", "", w * 0.78, h * 0.2, w * 0.26, turn);
    DrawSceneShip(cr, "Shark", "", w * 0.86, h * 0.58, w * 0.26, turn);
    DrawSceneShip(cr, "Marauder", "", w * 0.5, h * 0.45, w * 0.55, turn);
    for (auto [x, y] : {std::pair{0.2, 0.2}, {0.16, 0.7}, {0.3, 0.85}, {0.35, 0.12}})
      DrawSceneShip(cr, "Starwolf", "", w * x, h * y, w * 0.1, turn);
  } else if (k.s.Has("simulator")) {  // a holographic training grid with two ships
    Source(cr, Rgb{70, 200, 255}, 0.3);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 10; ++i) {
      double y = h * 0.55 + i * i * h * 0.0045;
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, w, y);
      cairo_move_to(cr, w * 0.5 + (i - 5) * w * 0.04, h * 0.55);
      cairo_line_to(cr, w * 0.5 + (i - 5) * w * 0.2, h);
    }
    cairo_stroke(cr);
    Glow(cr, w * 0.3, h * 0.35, w * 0.2, Rgb{70, 200, 255}, 0.3);
    Glow(cr, w * 0.72, h * 0.4, w * 0.2, Rgb{70, 200, 255}, 0.3);
    DrawSceneShip(cr, "Avenger", "Federation_", w * 0.28, h * 0.36, w * 0.3, 0.12);
    DrawSceneShip(cr, "Vorrak", "Pirate_", w * 0.74, h * 0.4, w * 0.3, kPi - 0.12);
  } else if (k.s.Has("victory")) {  // sunrise over a world, in gold
    Glow(cr, w * 0.5, h * 0.62, w * 0.7, kAmber, 0.9);
    planet(w * 0.5, h * 1.35, h * 0.8, t, "earth");
    PolygonPath(cr, StarPoints(w * 0.5, h * 0.3, h * 0.16, h * 0.065, 5));
    LinearSource(cr, 0, h * 0.14, 0, h * 0.46, {{0, Rgb{255, 240, 170}}, {1, Rgb{210, 150, 40}}});
    cairo_fill(cr);
  } else {  // a mission briefing: a world with a patrol in orbit
    planet(w * 0.62, h * 0.55, h * 0.32, t, "desert");
    DrawSceneShip(cr, "Shadowcat", "", w * 0.2, h * 0.3, w * 0.22, -0.3);
    DrawSceneShip(cr, "Starwolf", "", w * 0.34, h * 0.16, w * 0.14, -0.3);
  }
}

void PaintBurst(Context& k) {
  Starfield(k, 0.003, false);
  double cx = k.w() / 2, cy = k.h() * 0.47, r = std::min(k.w(), k.h()) * 0.45;
  Noise fire(Hash(k.a.file));
  k.c.Shade(0, 0, int(k.w()), int(k.h()), [&](int x, int y, Rgb old) {
    double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r, d = std::hypot(dx, dy);
    double n = fire.Fractal(dx * 2.5, dy * 2.5, 0.7, 5);
    double heat = std::clamp(1.15 - d * 1.3 + n * 0.55, 0.0, 1.0);
    Rgb c = Ramp({{0, kBlack}, {0.25, Rgb{120, 20, 5}}, {0.5, Rgb{240, 100, 20}}, {0.75, Rgb{255, 200, 80}},
                  {1, Rgb{255, 250, 230}}}, heat);
    return Mix(old, c, Smooth(0.0, 0.3, heat));
  });
  Scatter s = k.scatter(0xdeb5);
  for (int i = 0; i < 14; ++i) {  // flying debris
    double a = s.Range(0, 2 * kPi), d = r * s.Range(0.6, 1.1);
    Rock(k.cr(), s, cx + d * std::cos(a), cy + d * std::sin(a), r * s.Range(0.02, 0.05), Rgb{90, 80, 75});
  }
}

void PaintCity(Context& k) {
  cairo_t* cr = k.cr();
  double w = k.w(), h = k.h();
  Rgb t = k.main();
  Starfield(k, 0.002, false);
  LinearSource(cr, 0, h * 0.3, 0, h, {{0, Scale(t, 0.1), 0}, {1, Scale(t, 0.6), 0.9}});
  cairo_paint(cr);
  Glow(cr, w * 0.78, h * 0.22, h * 0.16, Rgb{230, 230, 255}, 0.7);
  Scatter s = k.scatter(0xc17e);
  for (int layer = 0; layer < 3; ++layer) {
    double shade = 0.12 + 0.1 * layer;
    for (double x = -5; x < w;) {
      double bw = s.Range(8, 22) + layer * 3, bh = h * s.Range(0.18, 0.5) * (1.1 - layer * 0.2);
      double top = h - bh;
      LinearSource(cr, x, 0, x + bw, 0, {{0, Scale(t, shade * 1.4)}, {1, Scale(t, shade * 0.6)}});
      cairo_rectangle(cr, x, top, bw - 1, bh);
      cairo_fill(cr);
      if (layer == 2 && s.Unit() < 0.3) {  // a spire with a beacon
        Source(cr, Scale(t, shade));
        cairo_rectangle(cr, x + bw / 2 - 1, top - h * 0.08, 2, h * 0.08);
        cairo_fill(cr);
        Glow(cr, x + bw / 2, top - h * 0.08, 3, Rgb{255, 80, 60}, 1);
      }
      for (double wy = top + 4; wy < h - 3; wy += 5)
        for (double wx = x + 2; wx < x + bw - 3; wx += 4)
          if (s.Unit() < 0.3 + 0.1 * layer) {
            Source(cr, Mix(Rgb{255, 215, 130}, Rgb{170, 220, 255}, s.Unit()), 0.45 + 0.2 * layer);
            cairo_rectangle(cr, wx, wy, 1.6, 1.6);
            cairo_fill(cr);
          }
      x += bw;
    }
  }
}

}  // namespace assetgen
