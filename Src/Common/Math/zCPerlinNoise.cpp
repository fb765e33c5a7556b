#include "Math/zCPerlinNoise.h"

#include <cmath>
#include <vector>

namespace
{
zInt32 g_iNoise2dSeed = 0;
constexpr zInt32 c_iNoise1dSeed = 0;

// The integer noise hash, in wrapping 32-bit arithmetic.
float _ComputeLatticeValue(zUInt32 a_uN)
{
    const zUInt32 uN = (a_uN << 13) ^ a_uN;
    const zUInt32 uV = (uN * (uN * uN * 15731u + 789221u) - 771171059u) & 0x7FFFFFFFu;
    return float(1.0 - double(uV) / 1073741824.0);
}

zUInt32 _GetLatticeIndex2d(zInt32 a_iX, zInt32 a_iY, zInt32 a_iSeed)
{
    return zUInt32(a_iX) + 57u * zUInt32(a_iY) + zUInt32(a_iSeed);
}

float _ComputeSmoothed2d(zInt32 a_iX, zInt32 a_iY, zInt32 a_iSeed)
{
    const zUInt32 uN = _GetLatticeIndex2d(a_iX, a_iY, a_iSeed);
    const float fCorners = (_ComputeLatticeValue(uN - 58u) + _ComputeLatticeValue(uN - 56u) +
                            _ComputeLatticeValue(uN + 56u) + _ComputeLatticeValue(uN + 58u)) /
                           16.0f;
    const float fSides = (_ComputeLatticeValue(uN - 1u) + _ComputeLatticeValue(uN + 1u) +
                          _ComputeLatticeValue(uN - 57u) + _ComputeLatticeValue(uN + 57u)) /
                         8.0f;
    return fCorners + fSides + _ComputeLatticeValue(uN) / 4.0f;
}

// The lattice cell of a coordinate, truncated toward zero; coordinates beyond the
// 32-bit lattice wrap around it instead of overflowing.
zInt32 _TruncateToLattice(float a_fVal)
{
    if (!(zAbs(a_fVal) < 9.2e18f))
        return 0;
    return zInt32(zUInt32(zUInt64(zInt64(a_fVal))));
}

zInt32 _GetNextLattice(zInt32 a_iVal)
{
    return zInt32(zUInt32(a_iVal) + 1u);
}

float _ComputeCosineWeight(float a_fT)
{
    return (1.0f - std::cos(a_fT * zCt::fPi)) * 0.5f;
}

float _ComputeInterpolated2d(float a_fX, float a_fY, zInt32 a_iSeed)
{
    const zInt32 iX = _TruncateToLattice(a_fX);
    const zInt32 iY = _TruncateToLattice(a_fY);
    const float fWeightX = _ComputeCosineWeight(a_fX - float(iX));
    const float fWeightY = _ComputeCosineWeight(a_fY - float(iY));
    const zInt32 iNextX = _GetNextLattice(iX);
    const zInt32 iNextY = _GetNextLattice(iY);
    const float fBottom =
        _ComputeSmoothed2d(iX, iY, a_iSeed) * (1.0f - fWeightX) + _ComputeSmoothed2d(iNextX, iY, a_iSeed) * fWeightX;
    const float fTop = _ComputeSmoothed2d(iX, iNextY, a_iSeed) * (1.0f - fWeightX) +
                       _ComputeSmoothed2d(iNextX, iNextY, a_iSeed) * fWeightX;
    return fBottom * (1.0f - fWeightY) + fTop * fWeightY;
}

float _ComputeOctaveSum(zUInt32 a_uColumn, zUInt32 a_uRow, float a_fPersistence, zInt32 a_iOctaves, float a_fZoom,
                        zInt32 a_iSeed)
{
    float fSum = 0.0f;
    float fFrequency = 1.0f;
    float fAmplitude = 1.0f;
    for (zInt32 iOctave = 0; iOctave < a_iOctaves; ++iOctave)
    {
        fSum += _ComputeInterpolated2d(float(a_uColumn) * fFrequency / a_fZoom, float(a_uRow) * fFrequency / a_fZoom,
                                       a_iSeed) *
                fAmplitude;
        fFrequency *= 2.0f;
        fAmplitude *= a_fPersistence;
    }
    return fSum;
}

// Truncation toward zero keeping the low 8 bits; values beyond 64 bits (or NaN) give 0
// rather than an undefined conversion.
zUInt32 _ToChannel(float a_fVal)
{
    if (!(zAbs(a_fVal) < 9.2e18f))
        return 0;
    return zUInt32(zInt64(a_fVal)) & 0xFFu;
}

zUInt32 _PackPixel(float a_fRed, float a_fGreen, float a_fBlue)
{
    return 0xFF000000u | _ToChannel(a_fRed) << 16 | _ToChannel(a_fGreen) << 8 | _ToChannel(a_fBlue);
}
} // namespace

void zCPerlinNoise2d::Generate(zUInt32* a_puPixels, float a_fPersistence, zInt32 a_iOctaves, zUInt32 a_uWidth,
                               zUInt32 a_uHeight, float a_fRed, float a_fGreen, float a_fBlue, zInt32 a_iSeed,
                               float a_fZoom)
{
    zASSERT(zAbs(a_fZoom) >= zCt::fInvEpsilon);
    g_iNoise2dSeed = a_iSeed;
    for (zUInt32 uRow = 0; uRow < a_uHeight; ++uRow)
    {
        for (zUInt32 uColumn = 0; uColumn < a_uWidth; ++uColumn)
        {
            const float fLevel = _ComputeOctaveSum(uColumn, uRow, a_fPersistence, a_iOctaves, a_fZoom, a_iSeed) + 1.0f;
            a_puPixels[zSizeT(uRow) * a_uWidth + uColumn] =
                _PackPixel(fLevel * a_fRed * 127.5f, fLevel * a_fGreen * 127.5f, fLevel * a_fBlue * 127.5f);
        }
    }
}

void zCPerlinNoise2d::GenerateNormalized(zUInt32* a_puPixels, float a_fPersistence, zInt32 a_iOctaves, zUInt32 a_uWidth,
                                         zUInt32 a_uHeight, float a_fRed, float a_fGreen, float a_fBlue, zInt32 a_iSeed,
                                         float a_fZoom)
{
    zASSERT(zAbs(a_fZoom) >= zCt::fInvEpsilon);
    g_iNoise2dSeed = a_iSeed;
    const zSizeT stCount = zSizeT(a_uWidth) * a_uHeight;
    std::vector<float> afSums(stCount);
    // Both ends start at 0, so the range always holds 0.
    float fLargest = 0.0f;
    float fSmallest = 0.0f;
    for (zUInt32 uRow = 0; uRow < a_uHeight; ++uRow)
    {
        for (zUInt32 uColumn = 0; uColumn < a_uWidth; ++uColumn)
        {
            const float fSum = _ComputeOctaveSum(uColumn, uRow, a_fPersistence, a_iOctaves, a_fZoom, a_iSeed);
            afSums[zSizeT(uRow) * a_uWidth + uColumn] = fSum;
            fLargest = zMax(fLargest, fSum);
            fSmallest = zMin(fSmallest, fSum);
        }
    }
    // Degenerate input (no positive factor, or every sum 0) paints black instead of
    // dividing by zero.
    const float fFactorMax = zMax(zMax(a_fRed, a_fGreen), a_fBlue);
    const float fRed = fFactorMax > 0.0f ? a_fRed / fFactorMax : 0.0f;
    const float fGreen = fFactorMax > 0.0f ? a_fGreen / fFactorMax : 0.0f;
    const float fBlue = fFactorMax > 0.0f ? a_fBlue / fFactorMax : 0.0f;
    const float fRange = fLargest - fSmallest;
    for (zSizeT stIndex = 0; stIndex < stCount; ++stIndex)
    {
        const float fT = fRange > 0.0f ? (afSums[stIndex] - fSmallest) / fRange : 0.0f;
        a_puPixels[stIndex] = _PackPixel(fT * fRed * 255.0f, fT * fGreen * 255.0f, fT * fBlue * 255.0f);
    }
}

float zComputeNoise2d(zInt32 a_iX, zInt32 a_iY)
{
    return _ComputeLatticeValue(_GetLatticeIndex2d(a_iX, a_iY, g_iNoise2dSeed));
}

float zComputeSmoothedNoise2d(zInt32 a_iX, zInt32 a_iY)
{
    return _ComputeSmoothed2d(a_iX, a_iY, g_iNoise2dSeed);
}

float zComputeInterpolatedNoise2d(float a_fX, float a_fY)
{
    return _ComputeInterpolated2d(a_fX, a_fY, g_iNoise2dSeed);
}

float zComputeNoise(zInt32 a_iX)
{
    return _ComputeLatticeValue(zUInt32(a_iX) + zUInt32(c_iNoise1dSeed));
}

float zComputeSmoothedNoise(zInt32 a_iX)
{
    const zUInt32 uX = zUInt32(a_iX);
    return zComputeNoise(_GetNextLattice(a_iX)) * 0.5f + zComputeNoise(zInt32(uX - 1u)) + zComputeNoise(a_iX);
}

float zComputeInterpolatedNoise(float a_fX)
{
    const zInt32 iX = _TruncateToLattice(a_fX);
    return zCosineInterpolate(zComputeSmoothedNoise(iX), zComputeSmoothedNoise(_GetNextLattice(iX)), a_fX - float(iX));
}

float zComputeInterpolatedNoiseUnit(float a_fX)
{
    return zComputeInterpolatedNoise(a_fX) * 0.2f + 0.5f;
}

float zCosineInterpolate(float a_fA, float a_fB, float a_fT)
{
    const float fWeight = _ComputeCosineWeight(a_fT);
    return a_fA * (1.0f - fWeight) + a_fB * fWeight;
}
