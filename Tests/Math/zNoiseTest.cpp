#include "Math/zCPerlinNoise.h"
#include "Math/zGradientNoise.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cmath>
#include <set>
#include <vector>

namespace
{
zUInt32 _Channel(zUInt32 a_uPixel, zUInt a_uShift)
{
    return (a_uPixel >> a_uShift) & 0xFFu;
}

// The published integer hash in 64-bit arithmetic, reduced the same way.
float _ReferenceLattice(zInt64 a_i64N)
{
    zUInt64 u64N = zUInt64(a_i64N) & 0xFFFFFFFFu;
    u64N = ((u64N << 13) ^ u64N) & 0xFFFFFFFFu;
    const zUInt64 u64V = (u64N * ((u64N * u64N * 15731u + 789221u) & 0xFFFFFFFFu) + 1376312589u) & 0x7FFFFFFFu;
    return float(1.0 - double(u64V) / 1073741824.0);
}
} // namespace

TEST(PerlinNoise, LatticeMatchesTheReferenceHash)
{
    std::vector<zUInt32> auPixels(1);
    zCPerlinNoise2d::Generate(auPixels.data(), 0.5f, 1, 1, 1, 1, 1, 1, 0, 1.0f); // seed 0
    EXPECT_FLOAT_EQ(zComputeNoise2d(0, 0), float(1.0 - 1376312589.0 / 1073741824.0));
    EXPECT_NEAR(zComputeNoise2d(0, 0), -0.2818f, 1e-4f);
    for (zInt32 iX : {-70000, -3, 0, 1, 57, 123456})
    {
        EXPECT_EQ(zComputeNoise(iX), _ReferenceLattice(iX)) << iX;
        EXPECT_EQ(zComputeNoise2d(iX, 2), _ReferenceLattice(zInt64(iX) + 114)) << iX;
        const float fSmoothed = zComputeNoise(iX + 1) * 0.5f + zComputeNoise(iX - 1) + zComputeNoise(iX);
        EXPECT_EQ(zComputeSmoothedNoise(iX), fSmoothed);
    }
    float fCorners = 0.0f, fSides = 0.0f;
    for (zInt32 iDy : {-1, 1})
        for (zInt32 iDx : {-1, 1})
            fCorners += zComputeNoise2d(3 + iDx, 4 + iDy);
    fSides = zComputeNoise2d(2, 4) + zComputeNoise2d(4, 4) + zComputeNoise2d(3, 3) + zComputeNoise2d(3, 5);
    EXPECT_NEAR(zComputeSmoothedNoise2d(3, 4), fCorners / 16 + fSides / 8 + zComputeNoise2d(3, 4) / 4, 1e-6f);

    // Interpolation runs through the smoothed lattice values.
    EXPECT_EQ(zComputeInterpolatedNoise2d(3.0f, 4.0f), zComputeSmoothedNoise2d(3, 4));
    EXPECT_NEAR(zComputeInterpolatedNoise(2.5f), (zComputeSmoothedNoise(2) + zComputeSmoothedNoise(3)) * 0.5f, 1e-6f);
    EXPECT_EQ(zCosineInterpolate(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_NEAR(zCosineInterpolate(2.0f, 4.0f, 0.5f), 3.0f, 1e-6f);
    for (float fX = -50.0f; fX < 50.0f; fX += 0.37f)
    {
        const float fUnit = zComputeInterpolatedNoiseUnit(fX);
        EXPECT_TRUE(fUnit >= 0.0f && fUnit <= 1.0f) << fX;
    }
}

TEST(PerlinNoise, ImagesFollowTheChannelMapping)
{
    std::vector<zUInt32> auPixels(8 * 4), auAgain(8 * 4);
    zCPerlinNoise2d::Generate(auPixels.data(), 0.5f, 1, 8, 4, 1.0f, 0.5f, 0.0f, 77, 1.0f);
    const float fLevel = (zComputeSmoothedNoise2d(0, 0) + 1.0f) * 127.5f; // seed 77 is current now
    EXPECT_EQ(_Channel(auPixels[0], 16), zUInt32(zInt32(fLevel)) & 0xFFu);
    EXPECT_EQ(auPixels[0] >> 24, 0xFFu);
    EXPECT_EQ(_Channel(auPixels[0], 0), 0u);
    zCPerlinNoise2d::Generate(auAgain.data(), 0.5f, 1, 8, 4, 1.0f, 0.5f, 0.0f, 77, 1.0f);
    EXPECT_EQ(auPixels, auAgain);
    zCPerlinNoise2d::Generate(auAgain.data(), 0.5f, 1, 8, 4, 1.0f, 0.5f, 0.0f, 78, 1.0f);
    EXPECT_NE(auPixels, auAgain);

    zCPerlinNoise2d::Generate(auPixels.data(), 0.5f, 0, 8, 4, 1.0f, 0.5f, 2.0f, 1, 3.0f); // no octave: sum 0
    EXPECT_EQ(auPixels[5], 0xFF7F3FFFu);                                                  // 127, 63, 255
}

TEST(PerlinNoise, NormalizedImagesReachTheFullRange)
{
    std::vector<zUInt32> auPixels(16 * 16);
    zCPerlinNoise2d::GenerateNormalized(auPixels.data(), 0.6f, 3, 16, 16, 0.5f, 0.25f, 0.0f, 5, 4.0f);
    zUInt32 uMaxRed = 0;
    for (zUInt32 uPixel : auPixels)
    {
        if (_Channel(uPixel, 16) > uMaxRed)
        {
            uMaxRed = _Channel(uPixel, 16);
            EXPECT_EQ(_Channel(uPixel, 0), 0u);
        }
        if (_Channel(uPixel, 16) == 255u)
        {
            EXPECT_EQ(_Channel(uPixel, 8), 127u);
        }
    }
    EXPECT_EQ(uMaxRed, 255u);

    // Degenerate input paints black rather than dividing by zero.
    zCPerlinNoise2d::GenerateNormalized(auPixels.data(), 0.6f, 0, 16, 16, 0.0f, 0.0f, 0.0f, 5, 4.0f);
    EXPECT_EQ(auPixels[17], 0xFF000000u);

    zCExpectAssertions oExpect;
    zCPerlinNoise2d::Generate(auPixels.data(), 0.5f, 1, 2, 2, 1, 1, 1, 0, 0.0f);
    EXPECT_TRUE(oExpect.Has("zAbs(a_fZoom) >= zCt::fInvEpsilon"));
}

TEST(GradientNoise, PermutationFloorAndGradients)
{
    EXPECT_EQ(zGetNoisePermutation(0), 151u);
    EXPECT_EQ(zGetNoisePermutation(256), 151u);
    EXPECT_EQ(zGetNoisePermutation(255), 180u);
    EXPECT_EQ(zGetNoisePermutation(5), 15u);
    std::set<zUInt32> oValues;
    for (zUInt32 uIndex = 0; uIndex < 256; ++uIndex)
        oValues.insert(zGetNoisePermutation(uIndex));
    EXPECT_EQ(oValues.size(), 256u);
    EXPECT_EQ(*oValues.rbegin(), 255u);

    EXPECT_EQ(zFastFloor(-0.5f), -1);
    EXPECT_EQ(zFastFloor(-1.0f), -1);
    EXPECT_EQ(zFastFloor(2.7f), 2);
    EXPECT_EQ(zFastFloor(0.0f), 0);

    const float fX = 0.25f, fY = 0.5f, fZ = 2.0f;
    EXPECT_EQ(zComputeNoiseGradient(0, fX, fY, fZ), fX + fY);
    EXPECT_EQ(zComputeNoiseGradient(15, fX, fY, fZ), -fY - fZ);
    EXPECT_EQ(zComputeNoiseGradient(12, fX, fY, fZ), fY + fX);
    EXPECT_EQ(zComputeNoiseGradient(13, fX, fY, fZ), fZ - fY);
    EXPECT_EQ(zComputeNoiseGradient(16 + 5, fX, fY, fZ), -fX + fZ);
}
