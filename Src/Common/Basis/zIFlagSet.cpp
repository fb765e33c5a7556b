#include "Basis/zIFlagSet.h"

#include "Kernel/zCTStrLiteral.h"

void zIFlagSet::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Flag set"));
}

zIFlagSet::~zIFlagSet() = default;

void zCFlagSetPreset::Set(const zCTStr<char>& a_sFirst, const zCTStr<char>& a_sSecond, const zCTStr<char>& a_sThird,
                          zUInt32 a_uId, zUInt64 a_u64Mask)
{
    zASSERT_OP_AS(a_uId, !=, zUInt32(zIFlagSet::uInvalidPresetId), "a_uId", "zUInt(zIFlagSet::uInvalidPresetId)");
    if (a_uId == zIFlagSet::uInvalidPresetId) [[unlikely]]
        return;
    m_sFirst = a_sFirst;
    m_sSecond = a_sSecond;
    m_sThird = a_sThird;
    m_uId = a_uId;
    m_u64Mask = a_u64Mask;
}
