// One light for every ship, and the plating it falls on.
#include "tools/assetgen/ship_light.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit.h"

namespace assetgen {

namespace {

constexpr Rgb kRimLight{150, 190, 240};

// Fills the part of `outline` (a path in device space) that the same outline moved by (dx, dy)
// does not cover, in `colour` at `alpha`: a band along the edges facing away from the move.
void EdgeBand(cairo_t* cr, const cairo_path_t* outline, double dx, double dy, Rgb colour, double alpha) {
  cairo_push_group(cr);
  Source(cr, colour);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(cr);
  cairo_translate(cr, dx, dy);
  cairo_append_path(cr, outline);
  cairo_identity_matrix(cr);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

void LightShip(cairo_t* cr, double strength) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_path_t* outline = cairo_copy_path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_clip(cr);
  const double size = std::max(x1 - x0, y1 - y0), edge = std::clamp(size * 0.016, 0.8, 2.6);
  LinearSource(cr, x0, y0, x1, y1, {{0, kWhite, 0.2 * strength}, {0.4, kWhite, 0}, {0.58, kBlack, 0}, {1, kBlack, 0.5 * strength}});
  cairo_paint(cr);
  const double hx = x0 + (x1 - x0) * 0.33, hy = y0 + (y1 - y0) * 0.3;
  RadialSource(cr, hx, hy, 0, size * 0.42, {{0, kWhite, 0.17 * strength}, {1, kWhite, 0}});
  cairo_paint(cr);
  EdgeBand(cr, outline, edge, edge, kWhite, 0.42 * strength);             // edges facing the light
  EdgeBand(cr, outline, -edge * 2.2, -edge * 2.2, kBlack, 0.28 * strength);  // the shadow side's edge
  EdgeBand(cr, outline, -edge * 0.8, -edge * 0.8, kRimLight, 0.7 * strength);  // the rim light
  cairo_path_destroy(outline);
  cairo_restore(cr);
}

void Plating(cairo_t* cr, std::string_view seed, double x0, double x1, double y0, double y1, double along, double across,
             double line) {
  Scatter s(Hash(seed) ^ 0x91a7);
  for (double y = y0; y < y1; y += across)
    for (double x = x0 + (int((y - y0) / across) % 2) * along * 0.5 - along; x < x1; x += along) {
      const double tone = s.Range(-1, 1);
      Source(cr, tone > 0 ? kWhite : kBlack, std::abs(tone) * 0.09);
      cairo_rectangle(cr, x, y, along, across);
      cairo_fill(cr);
    }
  Source(cr, kBlack, 0.22);
  cairo_set_line_width(cr, line * 0.8);
  for (double y = y0; y < y1; y += across) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
  }
  cairo_stroke(cr);
}

}  // namespace assetgen
