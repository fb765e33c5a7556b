#include "Serialization/zCGameObjectVectorSerializable.h"

#include "Serialization/zSTSerialize.h"

zCStatus zCGameObjectVectorSerializable::Serialize(zISerializer& a_rSerializer)
{
    if (a_rSerializer.SerializeValue(m_vpObjects, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
