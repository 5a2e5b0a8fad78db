// The combat pictures' fire and shields, and the one place every combat picture gives its ship, so
// that the combat screen can lay a gun volley from one ship's guns to the other's shields as one
// straight stroke over whatever gap lies between them.
#pragma once

#include <cairo.h>

#include "tools/assetgen/kit.h"

namespace assetgen {

// Where a combat picture holds its ship, in shares of the picture's width whatever its height (the
// tall pictures keep their extra height below the ship), for a ship facing east; a ship facing west
// is the mirror image. The guns (the lead ship's nose) stand kGunsAlong from the back edge on the
// ship's middle line, kMiddleDown below the top edge. The shields are an ellipse round the
// picture's middle column on that line, kShieldAcross and kShieldHigh its half axes; a volley
// strikes them on the middle line at their front, kShieldStruck from the back edge.
inline constexpr double kGunsAlong = 0.78, kMiddleDown = 2.0 / 7;
inline constexpr double kShieldAcross = 0.45, kShieldHigh = 0.27, kShieldStruck = 0.5 + kShieldAcross * 0.96;

// A volley at full size: the level volley picture (GunBeam_*) is kVolleyBand pixels high for a
// ship picture drawn at its own size, its beams kVolleyStep apart where they leave the guns, each
// beam's glow, body and core kVolleyWidth times 3, 1.4 and 0.5 wide.
inline constexpr double kVolleyBand = 48, kVolleyStep = 8, kVolleyWidth = 2.4;

// The colour of gun type `gun` (1..8) and how many beams a volley of it has (1..3).
Rgb GunColour(int gun);
int VolleyBeams(int gun);

// The muzzle flashes of a volley of `gun` at the guns (x, y), `scale` the picture's size against a
// full-sized combat picture.
void MuzzleFlash(cairo_t* cr, double x, double y, int gun, double scale);

// The shield bubble round (cx, cy), and a hit bursting on its front: `west` for a ship facing west,
// whose front is on the left.
void Shield(cairo_t* cr, double cx, double cy, double rx, double ry);
void ShieldHit(Context& k, double cx, double cy, double rx, double ry, bool west);

}  // namespace assetgen
