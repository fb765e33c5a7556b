#include "Ui/zC2dElementEditionParam.h"

#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

void zC2dElementEditionParam::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Edition Params"));
    a_rMetaClass.SetVersion(1, 3);
}

zCStatus zC2dElementEditionParam::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uVersion = bSaving ? 3 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if ((bSaving || uVersion >= 3) && a_rSerializer.SerializeValue(m_oEditSize1, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.SerializeValue(m_oEditSize2, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_oEditSize3, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if ((bSaving || uVersion >= 1) && a_rSerializer.Serialize(m_bEditFlag, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if ((bSaving || uVersion >= 2) && a_rSerializer.Serialize(m_fEditRatio, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
