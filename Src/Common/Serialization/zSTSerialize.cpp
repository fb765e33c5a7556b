#include "Serialization/zSTSerialize.h"

#include "Reflection/zIMetaClass.h"

zCStatus _zSerializeObjectPointer(zISerializer& a_rSerializer, zISerializable*& a_rpObject,
                                  const zIMetaClass& a_rExpectedClass, const char* a_szName)
{
    if (a_rSerializer.IsLoading())
        a_rpObject = nullptr;
    if (a_rSerializer.Serialize(a_rpObject, a_szName).IsFailure())
        return zFailure;
    if (a_rSerializer.IsLoading() && a_rpObject != nullptr && !a_rpObject->GetMetaClass().IsKindOf(a_rExpectedClass))
    {
        const zIMetaClass& rFound = a_rpObject->GetMetaClass();
        a_rpObject = nullptr;
        return _zStartError(zCODE_REF, zCTString<char>("Pointer '{0}' to an object of class {1} where {2} is expected",
                                                       a_szName != nullptr ? a_szName : "", rFound.GetName(),
                                                       a_rExpectedClass.GetName()));
    }
    return zSuccess;
}

zCStatus _zSerializeFloats(zISerializer& a_rSerializer, float* a_pfValues, zUInt a_uCount, const char*)
{
    static const char* const s_aszNames[4] = {"x", "y", "z", "w"};
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        const char* szName = a_uCount <= 4 ? s_aszNames[uIndex] : "m";
        if (a_rSerializer.Serialize(a_pfValues[uIndex], szName).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, szName, zCODE_REF);
    }
    return zSuccess;
}

zCStatus zSTSerialize<zCUInt2>::Serialize(zISerializer& a_rSerializer, zCUInt2& a_rVal, const char*)
{
    if (a_rSerializer.Serialize(a_rVal.m_uX, "x").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "x", zCODE_REF);
    if (a_rSerializer.Serialize(a_rVal.m_uY, "y").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "y", zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCIntRect>::Serialize(zISerializer& a_rSerializer, zCIntRect& a_rVal, const char*)
{
    zInt32* apiValues[4] = {&a_rVal.m_i2TopLeft.m_iX, &a_rVal.m_i2TopLeft.m_iY, &a_rVal.m_i2Size.m_iX,
                            &a_rVal.m_i2Size.m_iY};
    static const char* const s_aszNames[4] = {"left", "top", "width", "height"};
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        if (a_rSerializer.Serialize(*apiValues[uIndex], s_aszNames[uIndex]).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, s_aszNames[uIndex], zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCSphere>::Serialize(zISerializer& a_rSerializer, zCSphere& a_rVal, const char* a_szName)
{
    if (zSTSerialize<zCVec3>::Serialize(a_rSerializer, a_rVal.m_v3Center, a_szName).IsFailure() ||
        a_rSerializer.Serialize(a_rVal.m_fRadius, "").IsFailure() ||
        a_rSerializer.Serialize(a_rVal.m_fSquaredRadius, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCCylinder>::Serialize(zISerializer& a_rSerializer, zCCylinder& a_rVal, const char* a_szName)
{
    if (zSTSerialize<zCVec3>::Serialize(a_rSerializer, a_rVal.m_v3Center, a_szName).IsFailure() ||
        a_rSerializer.Serialize(a_rVal.m_fRadius, "").IsFailure() ||
        a_rSerializer.Serialize(a_rVal.m_fTop, "").IsFailure() ||
        a_rSerializer.Serialize(a_rVal.m_fBottom, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCStatus _zSaveEnumValue(zISerializer& a_rSerializer, zInt32& a_riVal, const char* a_szName, zInt32 a_iMin,
                         zInt32 a_iMax)
{
    zASSERT_OP_AS(a_riVal, >=, a_iMin, "a_rtObj", "a_iMin");
    zASSERT_OP_AS(a_riVal, <, a_iMax, "a_rtObj", "a_iMax");
    if (a_rSerializer.Serialize(a_riVal, a_szName).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving enum value");
    return zSuccess;
}

zCStatus _zLoadEnumValue(zISerializer& a_rSerializer, zInt32& a_riVal, const char* a_szName, zInt32 a_iMin,
                         zInt32 a_iMax)
{
    if (a_rSerializer.Serialize(a_riVal, a_szName).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading enum as zInt");
    if (a_riVal >= a_iMin && a_riVal < a_iMax)
        return zSuccess;
    return _zStartError(
        zCODE_REF, zCTString<char>("Enum loaded value ({0}) is out of enum range [{1}..{2}[", a_riVal, a_iMin, a_iMax));
}

zCStatus _zAddEnumErrorLine(const zISerializer& a_rSerializer, const zIMetaClass& a_rEnumClass)
{
    return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} enum value for {1}", a_rSerializer.GetDirectionText(),
                                                     a_rEnumClass.GetName()));
}

zCStatus _zSaveCount(zISerializer& a_rSerializer, zUInt a_uCount, const char* a_szName)
{
    zUInt32 uCount = a_uCount;
    if (a_rSerializer.Serialize(uCount, a_szName).IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error saving length with value '%d'", zInt(a_uCount));
    return zSuccess;
}

zCStatus _zReadVectorCount(zISerializer& a_rSerializer, zUInt32& a_ruCount, bool& a_rbEndMarker)
{
    a_rbEndMarker = false;
    if (a_rSerializer.Serialize(a_ruCount, "").IsFailure())
    {
        _zSilentError();
        if (a_rSerializer.Serialize(a_ruCount, "").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading length");
    }
    if (a_ruCount != zISerializer::ms_uBeginBlock)
        return zSuccess;
    // The vector was saved as an embedded object of the old binary layout.
    zCTString<char> sClassName;
    zUInt32 uMajor = 0, uMinor = 0;
    const auto _Silent = [](const zCStatus& a_rStatus)
    {
        if (a_rStatus.IsFailure())
            _zSilentError();
    };
    _Silent(a_rSerializer.Serialize(sClassName, ""));
    _Silent(a_rSerializer.Serialize(uMajor, ""));
    _Silent(a_rSerializer.Serialize(uMinor, ""));
    if (!(sClassName == zCTStrLiteral<char>("zISerializable")))
    {
        _Silent(a_rSerializer.Serialize(sClassName, ""));
        _Silent(a_rSerializer.Serialize(uMajor, ""));
        _Silent(a_rSerializer.Serialize(uMinor, ""));
    }
    if (a_rSerializer.Serialize(a_ruCount, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading length");
    a_rbEndMarker = true;
    return zSuccess;
}

void _zReadVectorEndMarker(zISerializer& a_rSerializer)
{
    zUInt32 uMarker = 0;
    if (a_rSerializer.Serialize(uMarker, "").IsFailure())
        _zSilentError();
    zASSERT(uMarker == zISerializer::ms_uEndBlock);
}

zCStatus zSTSerialize<zCTBitField<64>>::Serialize(zISerializer& a_rSerializer, zCTBitField<64>& a_rVal, const char*)
{
    a_rSerializer.AddDebug("typeof(_zCTBitField)");
    zUInt64 u64Store = a_rVal.m_uStore;
    if (a_rSerializer.Serialize(u64Store, "").IsFailure())
        return _zAddMemberTextErrorLine(a_rSerializer, "uStore attribute ", zCODE_REF);
    a_rVal.m_uStore = u64Store;
    return zSuccess;
}

zCStatus zSTSerialize<zCMetaTypeFullId>::Serialize(zISerializer& a_rSerializer, zCMetaTypeFullId& a_rVal,
                                                   const char* /*a_szName*/)
{
    if (a_rSerializer.IsSaving())
    {
        zUInt32 uCount = zUInt32(a_rVal.GetLength());
        if (a_rSerializer.Serialize(uCount, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        for (zUInt uIndex = 0; uIndex < a_rVal.GetLength(); ++uIndex)
        {
            zUInt32 uValue = a_rVal.GetValue(uIndex);
            bool bFlag = a_rVal.GetFlag(uIndex);
            if (a_rSerializer.Serialize(uValue, "").IsFailure() || a_rSerializer.Serialize(bFlag, "").IsFailure())
                return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        }
        return zSuccess;
    }
    a_rVal.Clear();
    zUInt32 uCount = 0xFFFFFFFFu;
    if (a_rSerializer.Serialize(uCount, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    // A count beyond the parts a full id holds comes from bad data.
    if (uCount > zCMetaTypeFullId::mc_uValuesCountMax)
        return _zStartError(zCODE_REF, "Error loading full type id: too many parts");
    for (zUInt32 uIndex = 0; uIndex < uCount; ++uIndex)
    {
        zUInt32 uValue = 0xFFFFFFFFu;
        bool bFlag = false;
        if (a_rSerializer.Serialize(uValue, "").IsFailure() || a_rSerializer.Serialize(bFlag, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        a_rVal.Append(uValue, bFlag);
    }
    return zSuccess;
}

zCStatus zSTSerialize<zCColor>::Serialize(zISerializer& a_rSerializer, zCColor& a_rVal, const char* /*a_szName*/)
{
    float* apfChannels[] = {&a_rVal.m_fR, &a_rVal.m_fG, &a_rVal.m_fB, &a_rVal.m_fA};
    for (float* pfChannel : apfChannels)
        if (a_rSerializer.Serialize(*pfChannel, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCColor4u>::Serialize(zISerializer& a_rSerializer, zCColor4u& a_rVal, const char* /*a_szName*/)
{
    zUInt8* apuChannels[] = {&a_rVal.m_uR, &a_rVal.m_uG, &a_rVal.m_uB, &a_rVal.m_uA};
    for (zUInt8* puChannel : apuChannels)
        if (a_rSerializer.Serialize(*puChannel, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCUniqueId>::Serialize(zISerializer& a_rSerializer, zCUniqueId& a_rVal, const char* /*a_szName*/)
{
    const struct
    {
        zUInt32* m_pu32Val;
        const char* m_szName;
    } aMembers[] = {{&a_rVal.m_u32Val1, "m_u32Val1"},
                    {&a_rVal.m_u32Val2, "m_u32Val2"},
                    {&a_rVal.m_u32Val3, "m_u32Val3"},
                    {&a_rVal.m_u32Val4, "m_u32Val4"}};
    for (const auto& rMember : aMembers)
        if (a_rSerializer.Serialize(*rMember.m_pu32Val, rMember.m_szName).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, rMember.m_szName, zCODE_REF);
    return zSuccess;
}
