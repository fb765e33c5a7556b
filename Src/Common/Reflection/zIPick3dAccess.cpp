#include "Reflection/zIPick3dAccess.h"

#include "Math/zIntersect.h"

bool zIPick3dAccess::_GetPickableBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const
{
    a_rBox = zCOBox3();
    GetBoundingBox(a_rSubject, a_rBox);
    return !a_rBox.m_b3Box.IsUnset() && !a_rBox.m_b3Box.IsInverted();
}

zSPickResult::EType zIPick3dAccess::_ClipSegment(const zCOBox3& a_rBox, const zCVec3& a_rv3Start,
                                                 const zCVec3& a_rv3End, float& a_rfHit)
{
    const zCVec3 v3Start = a_rBox.m_m4Transform.InverseTransformPoint(a_rv3Start);
    const zCVec3 v3End = a_rBox.m_m4Transform.InverseTransformPoint(a_rv3End);
    return zIntersect::ClipSegmentToBox(v3Start, v3End, a_rBox.m_b3Box.m_v3Min, a_rBox.m_b3Box.m_v3Max, &a_rfHit)
               ? zSPickResult::Picked
               : zSPickResult::NotPicked;
}

zSPickResult::EType zIPick3dAccess::PickSegment(const zCSubject& a_rSubject, const void*, const zCVec3& a_rv3Start,
                                                const zCVec3& a_rv3End, float& a_rfHit) const
{
    zCOBox3 oBox;
    if (!_GetPickableBox(a_rSubject, oBox))
        return zSPickResult::NothingPickable;
    return _ClipSegment(oBox, a_rv3Start, a_rv3End, a_rfHit);
}

zSPickResult::EType zIPick3dAccess::PickRect(const zCSubject& a_rSubject, const void*, const zCFloatRect& a_rRect,
                                             const zCScreenProjection& a_rProjection, bool a_bAll) const
{
    zCOBox3 oBox;
    if (!_GetPickableBox(a_rSubject, oBox))
        return zSPickResult::NothingPickable;
    return oBox.IsInScreenRect(a_rRect, a_rProjection, a_bAll) ? zSPickResult::Picked : zSPickResult::NotPicked;
}

void zCFuncPick3dAccess::GetBoundingBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const
{
    zASSERT_NOT_NULL(m_pfFunc);
    if (m_pfFunc != nullptr) [[likely]]
        m_pfFunc(a_rSubject, a_rBox);
}

void zCNoPick3dAdapter::GetBoundingBox(const zCSubject&, zCOBox3& a_rBox) const
{
    a_rBox.m_b3Box.SetEmpty();
}

void zComputeSelectionBox(const zCSubject* a_aSubjects, zUInt a_uCount, zCOBox3& a_rBox)
{
    if (a_uCount == 0)
    {
        a_rBox.m_m4Transform.SetIdentity();
        a_rBox.m_b3Box.SetEmpty();
        return;
    }
    if (a_uCount == 1)
    {
        if (const zIPick3dAccess* pAccess = a_aSubjects[0].GetAccess<zIPick3dAccess>())
            pAccess->GetBoundingBox(a_aSubjects[0], a_rBox);
        return;
    }
    zCBox3 oMerged;
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        const zIPick3dAccess* pAccess = a_aSubjects[uIndex].GetAccess<zIPick3dAccess>();
        if (pAccess == nullptr)
            continue;
        zCOBox3 oBox;
        pAccess->GetBoundingBox(a_aSubjects[uIndex], oBox);
        if (oBox.m_b3Box.IsInverted())
            continue;
        zCBox3 oWorld;
        zBoxFromTransformedExtent(oWorld, oBox.m_m4Transform, oBox.m_b3Box.m_v3Min, oBox.m_b3Box.m_v3Max);
        if (oMerged.IsUnset())
        {
            oMerged = oWorld;
            continue;
        }
        for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
        {
            (&oMerged.m_v3Min.m_fX)[uAxis] = zMin((&oMerged.m_v3Min.m_fX)[uAxis], (&oWorld.m_v3Min.m_fX)[uAxis]);
            (&oMerged.m_v3Max.m_fX)[uAxis] = zMax((&oMerged.m_v3Max.m_fX)[uAxis], (&oWorld.m_v3Max.m_fX)[uAxis]);
        }
    }
    a_rBox.m_b3Box = oMerged;
}
