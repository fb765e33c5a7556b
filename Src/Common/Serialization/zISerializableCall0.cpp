#include "Serialization/zISerializableCall0.h"

#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zISerializableCall0::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
    zMETA_ATTRIBUTE(5234, m_bEnable);
}

zCStatus zISerializableCall0::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsSaving() || a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor >= 1)
        if (a_rSerializer.Serialize(m_bEnable, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
