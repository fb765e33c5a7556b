#pragma once

// The engine's pseudo-random generator: a 32-bit linear congruential state with the
// constants of the classic C run-time rand. Each owner keeps its own state, so a
// fixed state gives a repeatable sequence. Not locked: one thread at a time.

#include "Kernel/zAssert.h"

#include <bit>

// The largest raw output.
constexpr zUInt32 zuRandomMax = 0x7FFF;

class zCRandom
{
public:
    // 1 / 32767 in single precision (bits 0x38000100).
    static constexpr float c_fInvRandomMax = 3.0518509e-05f;

    static_assert(std::bit_cast<zUInt32>(c_fInvRandomMax) == 0x38000100u);

    constexpr zCRandom() = default;
    constexpr explicit zCRandom(zUInt32 a_uState) : m_uState(a_uState) {}

    // Advances the state; the new state.
    static zUInt32 NextState(zUInt32& a_ruState)
    {
        a_ruState = a_ruState * 214013u + 2531011u;
        return a_ruState;
    }
    // Advances the state; the raw output, 0 to zuRandomMax.
    static zUInt32 Next(zUInt32& a_ruState) { return (NextState(a_ruState) >> 16) & zuRandomMax; }
    // 0 to a_iMax, both included; a_iMax from 0 to 32766.
    static zInt32 GetInt(zUInt32& a_ruState, zInt32 a_iMax)
    {
        zASSERT((zUInt(a_iMax)) < (zuRandomMax));
        const zUInt32 uRaw = Next(a_ruState);
        // A maximum of -1 (after a failed check) would divide by zero.
        const zUInt32 uCount = zUInt32(a_iMax) + 1;
        return uCount != 0 ? zInt32(uRaw % uCount) : 0;
    }

    zUInt32 NextState() { return NextState(m_uState); }
    zUInt32 Next() { return Next(m_uState); }
    zInt32 GetInt(zInt32 a_iMax) { return GetInt(m_uState, a_iMax); }
    // a_iMin to a_iMax, both included.
    zInt32 GetInt(zInt32 a_iMin, zInt32 a_iMax) { return a_iMin + GetInt(a_iMax - a_iMin); }
    // 0 to 1, both included.
    float GetFloat() { return float(Next()) * c_fInvRandomMax; }
    float GetFloat(float a_fMax) { return float(Next()) * c_fInvRandomMax * a_fMax; }
    float GetFloat(float a_fMin, float a_fMax) { return a_fMin + (a_fMax - a_fMin) * float(Next()) * c_fInvRandomMax; }
    // -a_fSpread to a_fSpread.
    float GetFloatSymmetric(float a_fSpread)
    {
        return float(Next()) * c_fInvRandomMax * (2.0f * a_fSpread) - a_fSpread;
    }
    float GetFloatAround(float a_fCentre, float a_fSpread)
    {
        const float fLow = a_fCentre - a_fSpread;
        const float fHigh = a_fCentre + a_fSpread;
        return fLow + float(Next()) * c_fInvRandomMax * (fHigh - fLow);
    }
    bool GetBool() { return (Next() & 1) != 0; }

    zUInt32 GetState() const { return m_uState; }
    void SetState(zUInt32 a_uState) { m_uState = a_uState; }

private:
    zUInt32 m_uState = 0;
};
