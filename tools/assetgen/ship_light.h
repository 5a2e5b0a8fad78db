// One light for every ship: each ship picture is lit as the planets are, by one light from the upper
// left of the picture whatever way the ship points, over hull plating of varied tone.
#pragma once

#include <cairo.h>

#include <string_view>

namespace assetgen {

// Lights the ship whose whole outline is the current path (drawn in any frame): its far side in
// shadow, a soft highlight where the light falls, the edges that face the light bright, and a thin
// cool rim light along the edges away from it, which keeps even a dark hull clear of a black sky.
// The path is used up. `strength` below 1 lights a small or distant ship more softly.
void LightShip(cairo_t* cr, double strength = 1);

// Plating: plates of slightly differing tone laid over the current clip in unit space from (x0, y0)
// to (x1, y1), `along` long and `across` high, their seams a shade darker (`line` one pixel);
// seeded by `seed` (the class), so a class keeps its plates.
void Plating(cairo_t* cr, std::string_view seed, double x0, double x1, double y0, double y1, double along, double across,
             double line);

}  // namespace assetgen
