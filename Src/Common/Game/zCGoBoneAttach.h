#pragma once

// A bone follow that also moves a second game object onto the bone: per-axis
// position, optional rotation, local and world offsets. Registered as a class of
// its own, not as a kind of bone follow.

#include "Game/zCGoBoneFollow.h"
#include "Math/zCQuaternion.h"
#include "Math/zCVec3.h"

class zCGoBoneAttach : public zCGoBoneFollow
{
    zMETA_VALUE_CLASS(zCGoBoneAttach, zCNullClass, 120078117) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zUInt32 c_uVersion = 3;

    zCGoBoneAttach() = default;
    zCGoBoneAttach(const zCGoBoneAttach& a_rOther) : zCGoBoneFollow() { *this = a_rOther; }
    // Member-wise; the pointers through their assignment, by name.
    zCGoBoneAttach& operator=(const zCGoBoneAttach& a_rOther) = default;

    // A version word (none in files older than minor version 7, read as 0), the
    // bone-follow part, the attached pointer, then what each version added.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    zCTGoPtr<zCGameObject> m_pAttachedGo;
    bool m_bFollowX = true;
    bool m_bFollowY = true;
    bool m_bFollowZ = true;
    bool m_bApplyRotation = true;
    zCVec3 m_v3LocalTranslation = zCVec3(0.0f, 0.0f, 0.0f);
    zCQuaternion m_qLocalRotation = zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
    zCVec3 m_v3PositionOffset = zCVec3(0.0f, 0.0f, 0.0f);
    zCQuaternion m_qRotationOffset = zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
};
