#pragma once

// A member that names a game object and one bone of its animated geometry.
// Owners serialize it through its Serialize and copy it as a whole: the target
// pointer is copied by name, unresolved.

#include "Engine/zCGameObject.h"
#include "Engine/zCTGoPtr.h"
#include "Reflection/zMetaClassDeclaration.h"

class zISerializer;

class zCGoBoneFollow
{
    zMETA_VALUE_CLASS(zCGoBoneFollow, zCNullClass, 120078116) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCGoBoneFollow() = default;
    zCGoBoneFollow(const zCGoBoneFollow& a_rOther) { *this = a_rOther; }
    // Member-wise; the pointers through their assignment, by name.
    zCGoBoneFollow& operator=(const zCGoBoneFollow& a_rOther) = default;

    // The target pointer, then the bone name, both unnamed; the name is accepted
    // and not written.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    zCTGoPtr<zCGameObject> m_pGo;
    zCTString<char> m_sBoneName;
    zUInt32 m_uBoneIndex = zCt::uMax;
    void* m_pGraphicObject = nullptr; // the animated graphic object read, not owned
};
