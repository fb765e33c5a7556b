#pragma once

// Value noise on an integer lattice: a 32-bit hash per lattice point, smoothing
// over the neighbours, cosine interpolation between points, and octaves of
// doubling frequency weighted by powers of a persistence. The 2D images paint it
// in colour; the 1D form is sampled over time by camera shake and other wobbles.

#include "Math/zMathBase.h"

// The 2D lattice reads a process-wide seed that each image generation sets first:
// two images must not be generated at once on different threads.
class zCPerlinNoise2d
{
public:
    // Fills width x height pixels 0xAARRGGBB, row after row, alpha 0xFF: each
    // channel is (octave sum + 1) * factor * 127.5, truncated to its low 8 bits.
    static void Generate(zUInt32* a_puPixels, float a_fPersistence, zInt32 a_iOctaves, zUInt32 a_uWidth,
                         zUInt32 a_uHeight, float a_fRed, float a_fGreen, float a_fBlue, zInt32 a_iSeed, float a_fZoom);
    // The same after stretching the sums over the full range: the strongest
    // channel factor reaches 255 at the largest sum.
    static void GenerateNormalized(zUInt32* a_puPixels, float a_fPersistence, zInt32 a_iOctaves, zUInt32 a_uWidth,
                                   zUInt32 a_uHeight, float a_fRed, float a_fGreen, float a_fBlue, zInt32 a_iSeed,
                                   float a_fZoom);
};

// The raw lattice value in (-1, 1], with the current 2D seed.
float zComputeNoise2d(zInt32 a_iX, zInt32 a_iY);
float zComputeSmoothedNoise2d(zInt32 a_iX, zInt32 a_iY);
float zComputeInterpolatedNoise2d(float a_fX, float a_fY);

// The 1D lattice has a constant seed and may be sampled from any thread.
float zComputeNoise(zInt32 a_iX);
// Weights 0.5, 1 and 1 on x + 1, x - 1 and x: the result lies in [-2.5, 2.5].
float zComputeSmoothedNoise(zInt32 a_iX);
float zComputeInterpolatedNoise(float a_fX);
// zComputeInterpolatedNoise mapped from [-2.5, 2.5] onto [0, 1].
float zComputeInterpolatedNoiseUnit(float a_fX);

// a (1 - f) + b f with f = (1 - cos(t pi)) / 2.
float zCosineInterpolate(float a_fA, float a_fB, float a_fT);
