#pragma once

// Performance samples taken while the game runs, kept in a collection that owns
// them. The capture itself comes with the statistics collector.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Serialization/zISerializable.h"

class zCStatisticsSample : public zISerializable
{
    zMETA_CLASS(zCStatisticsSample, zISerializable, 352572780) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCTString<char> m_sName;
    // No profile.
    zUInt32 m_ePerformanceProfile = 13;
    float m_fFramesPerSecond = 0.0f;
};

class zCStatisticsCollection : public zISerializable
{
    zMETA_CLASS(zCStatisticsCollection, zISerializable, 320426293) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStatisticsCollection() = default;
    zCStatisticsCollection(const zCStatisticsCollection&) = delete;
    zCStatisticsCollection& operator=(const zCStatisticsCollection&) = delete;
    ~zCStatisticsCollection() override { Clear(); }

    // Deletes every sample.
    void Clear();

    zCTString<char> m_sName;
    zCTVector<zCStatisticsSample*> m_vpSamples;
};
