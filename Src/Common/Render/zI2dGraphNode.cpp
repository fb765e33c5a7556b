#include "Render/zI2dGraphNode.h"

#include "Render/zC2dGraphConnector.h"

#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

void zI2dGraphPlug::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
}

zCStatus zI2dGraphPlug::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_eSide, "").IsFailure())
        return _zAddMemberTextErrorLine(a_rSerializer, "m_eSide attribute ", zCODE_REF);
    if (a_rSerializer.Serialize(m_sName, "").IsFailure() || a_rSerializer.SerializeValue(m_pOwner, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsSaving() || a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor >= 1)
        if (a_rSerializer.Serialize(m_sComment, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zI2dGraphNode::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 2);
}

zI2dGraphNode::~zI2dGraphNode()
{
    DeletePlugs();
}

zCStatus zI2dGraphNode::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    if (!bSaving)
        DeletePlugs();
    if (a_rSerializer.SerializeValue(m_vpPlugsIn, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_vpPlugsOut, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_v2Position, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_v2Size, "").IsFailure() || a_rSerializer.Serialize(m_sName, "").IsFailure())
    {
        _DropOwnedRepeats();
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    if (!bSaving && !_DropOwnedRepeats())
        return _zStartError(zCODE_REF, "Error loading node : a plug is named twice");
    const zUInt32 uMinor = bSaving ? 2 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (uMinor == 0)
    {
        zCTString<char> sDropped;
        if (a_rSerializer.Serialize(sDropped, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    if (uMinor >= 2)
        if (a_rSerializer.Serialize(m_sDocLink, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zI2dGraphPlug& zI2dGraphNode::AddPlugIn(zI2dGraphPlug& a_rPlug, const zCTStr<char>& a_sName)
{
    return _AddPlug(m_vpPlugsIn, 0, a_rPlug, a_sName);
}

zI2dGraphPlug& zI2dGraphNode::AddPlugOut(zI2dGraphPlug& a_rPlug, const zCTStr<char>& a_sName)
{
    return _AddPlug(m_vpPlugsOut, 1, a_rPlug, a_sName);
}

zI2dGraphPlug& zI2dGraphNode::_AddPlug(zCTVector<zI2dGraphPlug*>& a_rvpPlugs, zUInt32 a_eSide, zI2dGraphPlug& a_rPlug,
                                       const zCTStr<char>& a_sName)
{
    a_rPlug.m_eSide = a_eSide;
    a_rPlug.m_sName = a_sName;
    a_rPlug.m_pOwner = this;
    a_rvpPlugs.AddCopy(&a_rPlug);
    return a_rPlug;
}

void zI2dGraphNode::DeletePlugs()
{
    for (zUInt uIndex = 0; uIndex < m_vpPlugsIn.GetLength(); ++uIndex)
        delete m_vpPlugsIn[uIndex];
    for (zUInt uIndex = 0; uIndex < m_vpPlugsOut.GetLength(); ++uIndex)
        delete m_vpPlugsOut[uIndex];
    m_vpPlugsIn.Clear();
    m_vpPlugsOut.Clear();
}

bool zI2dGraphNode::_DropOwnedRepeats()
{
    bool bUnique = _DropRepeated(m_vpPlugsIn) & _DropRepeated(m_vpPlugsOut);
    for (zUInt uIndex = 0; uIndex < m_vpPlugsOut.GetLength();)
    {
        if (m_vpPlugsIn.Contains(m_vpPlugsOut[uIndex]))
        {
            m_vpPlugsOut.RemoveAt(uIndex);
            bUnique = false;
        }
        else
            ++uIndex;
    }
    return bUnique;
}

bool zI2dGraphNode::HasPlug(const zI2dGraphPlug& a_rPlug) const
{
    zI2dGraphPlug* pPlug = const_cast<zI2dGraphPlug*>(&a_rPlug);
    return m_vpPlugsIn.Contains(pPlug) || m_vpPlugsOut.Contains(pPlug);
}

zCStatus zC2dGraphConnector::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_pPlugFrom, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_pPlugTo, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
