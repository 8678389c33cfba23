#pragma once
// The transcendental functions the game's state is computed with. Each
// platform's own maths library rounds some results otherwise (the
// browser's and a desktop's part in the last bit now and then), and a
// recording replays exactly only where every value comes out the same, so
// these are our own: range reduction and polynomials in double precision
// of nothing but +, -, *, / and sqrt, which IEEE arithmetic rounds alike
// everywhere, then rounded once to float. The same input gives the same
// bits on x86-64, aarch64 and WebAssembly (the build forbids fused
// multiply-adds); results are within one unit in the last place of the
// exact value, and most are the correctly rounded one.
//
// Edge cases follow the C library's (signed zeros, infinities, NaN in and
// out; a NaN out is always the one quiet NaN).
//
// Anything that can move, show or hide a scene object or reach a dump
// uses these; only code whose results are pixels or sound samples (GL
// shaders, icon rasterising, skin previews, synthesis and mixing) and the
// offline checks keep <cmath> (scripts/check-portable-maths holds the list).

namespace engine::math {

float Sin(float x);
float Cos(float x);
// Sin(x) and Cos(x), bit for bit, with one reduction.
void SinCos(float x, float& sine, float& cosine);
float Tan(float x);
float Asin(float x);
float Acos(float x);
float Atan(float x);
float Atan2(float y, float x);
float Exp(float x);
float Exp2(float x);
float Log(float x);
float Log2(float x);
float Pow(float x, float y);

}  // namespace engine::math
