#include "Game/zCStatisticsCollection.h"

#include "Reflection/zMetaMemberDeclaration.h"

void zCStatisticsSample::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 2);
}

void zCStatisticsCollection::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(352562781, m_vpSamples);
}

void zCStatisticsCollection::Clear()
{
    for (zUInt uIndex = 0; uIndex < m_vpSamples.GetLength(); ++uIndex)
        delete m_vpSamples[uIndex];
    m_vpSamples.Clear();
}
