#include "Basis/zCEditorMemoCamera.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zSTSerialize.h"

void zCEditorMemoCameraSlot::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
}

zCStatus zCEditorMemoCameraSlot::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_sName, "").IsFailure() || a_rSerializer.SerializeValue(m_v3First, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_v3Second, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCEditorMemoCamera::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 3);
}

zCStatus zCEditorMemoCamera::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const bool bLoading = a_rSerializer.IsLoading();
    const zUInt32 uMinor = bLoading ? a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor : 3;
    // Before minor 3 the main slot's two vectors came first, and minors 1 and 2
    // followed them with six more that nothing reads any longer.
    zCVec3 v3LegacyFirst, v3LegacySecond;
    const bool bLegacy = bLoading && uMinor <= 2;
    if (bLegacy && (a_rSerializer.SerializeValue(v3LegacyFirst, "").IsFailure() ||
                    a_rSerializer.SerializeValue(v3LegacySecond, "").IsFailure()))
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (bLegacy && uMinor >= 1)
    {
        for (zUInt uIndex = 0; uIndex < 6; ++uIndex)
        {
            zCVec3 v3Dropped;
            if (a_rSerializer.SerializeValue(v3Dropped, "").IsFailure())
                return _zAddMemberTextErrorLine(a_rSerializer, "\"\" attribute ", zCODE_REF);
        }
    }
    if ((!bLoading || uMinor >= 2) && a_rSerializer.SerializeValue(m_voSlots, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (bLegacy)
    {
        zCEditorMemoCameraSlot& rMainSlot = GetOrCreateMainSlot();
        rMainSlot.m_v3First = v3LegacyFirst;
        rMainSlot.m_v3Second = v3LegacySecond;
    }
    return zSuccess;
}

zCEditorMemoCameraSlot* zCEditorMemoCamera::FindMainSlot()
{
    const zCTStr<char> sMainName(c_szMainSlotName);
    for (zUInt uIndex = 0; uIndex < m_voSlots.GetLength(); ++uIndex)
        if (m_voSlots[uIndex].m_sName == sMainName)
            return &m_voSlots[uIndex];
    return nullptr;
}

zCEditorMemoCameraSlot& zCEditorMemoCamera::GetOrCreateMainSlot()
{
    if (zCEditorMemoCameraSlot* pSlot = FindMainSlot())
        return *pSlot;
    zCEditorMemoCameraSlot& rSlot = m_voSlots.Add();
    rSlot.m_sName = c_szMainSlotName;
    return rSlot;
}
