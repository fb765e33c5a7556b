#pragma once

// The bones a mesh vertex follows: four bone indices, each with its weight.

#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTString.h"

// Bone indices stay below this.
inline constexpr zUInt MAX_BONES_FOR_ENGINE = 64;

template <class T>
struct zSTSkinningWeights
{
    static constexpr zUInt c_uCount = 4;

    // Every index and weight 0.
    zSTSkinningWeights()
    {
        for (zUInt uSlot = 0; uSlot < c_uCount; ++uSlot)
        {
            m_atBones[uSlot] = 0;
            m_afWeights[uSlot] = 0.0f;
        }
    }

    // The vertex follows bone 0 alone.
    void Reset()
    {
        for (zUInt uSlot = 0; uSlot < c_uCount; ++uSlot)
        {
            m_atBones[uSlot] = 0;
            m_afWeights[uSlot] = uSlot == 0 ? 1.0f : 0.0f;
        }
    }

    // 2 blended (a positive or NaN weight past slot 0, or a bone past slot 0), 1
    // rigid on a bone other than 0, 0 rigid on bone 0. The counter grows by the
    // trailing slots, from 3 down, whose weight is not positive.
    zUInt ComputeBindKind(zUInt& a_ruCounter) const
    {
        for (zUInt uSlot = c_uCount - 1; uSlot > 0; --uSlot)
        {
            const float fWeight = m_afWeights[uSlot];
            if (fWeight > 0.0f || fWeight != fWeight)
                return 2;
            ++a_ruCounter;
        }
        for (zUInt uSlot = 1; uSlot < c_uCount; ++uSlot)
            if (m_atBones[uSlot] != 0)
                return 2;
        return m_atBones[0] != 0 ? 1 : 0;
    }

    // "(" then "#<bone>=<weight>," for every positive weight, then ")".
    template <class t_Char>
    void ToString(zCTString<t_Char>& a_rsOut) const
    {
        a_rsOut += t_Char('(');
        for (zUInt uSlot = 0; uSlot < c_uCount; ++uSlot)
        {
            if (!(m_afWeights[uSlot] > 0.0f))
                continue;
            if constexpr (sizeof(t_Char) == 1)
                a_rsOut.AddPrint("#%u=%g,", unsigned(m_atBones[uSlot]), double(m_afWeights[uSlot]));
            else
                a_rsOut.AddPrint(L"#%u=%g,", unsigned(m_atBones[uSlot]), double(m_afWeights[uSlot]));
        }
        a_rsOut += t_Char(')');
    }

    zCTArrayBase<T, c_uCount> m_atBones;
    zCTArrayBase<float, c_uCount> m_afWeights;
};
