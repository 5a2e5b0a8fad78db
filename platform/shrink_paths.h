// The ways the window's shrink (DrawShrunk, platform/canvas.h) can run: plain C++, the SSE2 vector
// unit, or AVX2 where the processor has it. DrawShrunk always takes the fastest this build and this
// processor run; the others are here so that a test can hold every path to the same bits.
#pragma once

#include "platform/types.h"

#include <string_view>
#include <vector>

struct SDL_Surface;

namespace platform {

// Ordered from the slowest to the fastest.
enum class ShrinkPath { Plain, Sse2, Avx2 };

std::string_view ShrinkPathName(ShrinkPath path);  // "plain", "SSE2", "AVX2"

// The paths this build and this processor can run, slowest first: the last is DrawShrunk's.
std::vector<ShrinkPath> ShrinkPathsHere();

// DrawShrunk along `path`; a path this machine cannot run is taken as the fastest it can.
void DrawShrunkAlong(ShrinkPath path, SDL_Surface* source, SDL_Surface* target, Rect frame, Rect part);

}  // namespace platform
