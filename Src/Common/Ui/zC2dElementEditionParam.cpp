#include "Ui/zC2dElementEditionParam.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

namespace
{
constexpr zUInt32 c_uMinorVersion = 3;
} // namespace

void zC2dElementEditionParam::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Edition Params"));
    a_rMetaClass.SetVersion(1, c_uMinorVersion);
}

zCStatus zC2dElementEditionParam::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const zUInt32 uMinor =
        a_rSerializer.IsSaving() ? c_uMinorVersion : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (uMinor >= 3 && a_rSerializer.SerializeValue(m_oEditSize1, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.SerializeValue(m_oEditSize2, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_oEditSize3, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uMinor >= 1 && a_rSerializer.Serialize(m_bEditFlag, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uMinor >= 2 && a_rSerializer.Serialize(m_fEditRatio, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
