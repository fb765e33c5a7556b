#pragma once

// A connection of a 2D node graph, from a source plug to a sink plug; it refers
// to both and owns neither.

#include "Serialization/zISerializable.h"

class zI2dGraphPlug;

class zC2dGraphConnector : public zISerializable
{
    zMETA_CLASS(zC2dGraphConnector, zISerializable, 5799) public : zC2dGraphConnector() = default;
    zC2dGraphConnector(zI2dGraphPlug* a_pFrom, zI2dGraphPlug* a_pTo) : m_pPlugFrom(a_pFrom), m_pPlugTo(a_pTo) {}
    zC2dGraphConnector(const zC2dGraphConnector& a_rVal)
        : zISerializable(), m_pPlugFrom(a_rVal.m_pPlugFrom), m_pPlugTo(a_rVal.m_pPlugTo)
    {
    }
    zC2dGraphConnector& operator=(const zC2dGraphConnector& a_rVal)
    {
        m_pPlugFrom = a_rVal.m_pPlugFrom;
        m_pPlugTo = a_rVal.m_pPlugTo;
        return *this;
    }

    // Both plugs as object pointers.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zI2dGraphPlug* m_pPlugFrom = nullptr;
    zI2dGraphPlug* m_pPlugTo = nullptr;
};
