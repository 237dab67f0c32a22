#pragma once
// The benchmark's yardstick: what bare SDL takes for one opaque and one translucent full-picture copy on the
// software renderer. Frame figures are given as multiples of it, so they mean the same on a faster machine.

namespace engine::sdl {

// Mean milliseconds of one opaque plus one translucent width x height texture copy into a software renderer's
// surface of that size, flushed each time, over the given number of iterations; a negative value when SDL cannot
// make the surface, renderer or textures. Call it while no other part of the game has SDL started.
double measureBlitFloor(int width, int height, int iterations);

}  // namespace engine::sdl
