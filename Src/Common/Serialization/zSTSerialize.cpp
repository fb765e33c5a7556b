#include "Serialization/zSTSerialize.h"

#include "Reflection/zIMetaClass.h"

zCStatus _zSerializeObjectPointer(zISerializer& a_rSerializer, zISerializable*& a_rpObject,
                                  const zIMetaClass& a_rExpectedClass, const char* a_szName)
{
    const bool bLoading = a_rSerializer.IsLoading();
    if (bLoading)
    {
        a_rpObject = nullptr;
        a_rSerializer.m_pHandedOutClass = nullptr;
    }
    if (a_rSerializer.Serialize(a_rpObject, a_szName).IsFailure())
        return zFailure;
    if (!bLoading || a_rpObject == nullptr)
        return zSuccess;
    // The class the loader's table keeps beside the object, when the pointer took
    // one of its objects: the target itself is not read.
    const zIMetaClass* pClass = a_rSerializer.m_pHandedOutClass;
    if (pClass == nullptr)
        pClass = &a_rpObject->GetMetaClass();
    if (!pClass->IsKindOf(a_rExpectedClass))
    {
        const zIMetaClass& rFound = *pClass;
        a_rSerializer.UnmarkObjectHandedOut(a_rpObject);
        a_rpObject = nullptr;
        return _zStartError(zCODE_REF, zCTString<char>("Pointer '{0}' to an object of class {1} where {2} is expected",
                                                       a_szName != nullptr ? a_szName : "", rFound.GetName(),
                                                       a_rExpectedClass.GetName()));
    }
    return zSuccess;
}

zCStatus _zSerializeFloats(zISerializer& a_rSerializer, float* a_pfValues, zUInt a_uCount, const char* a_szName)
{
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        if (a_rSerializer.Serialize(a_pfValues[uIndex], a_szName).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, a_szName, zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCUInt2>::Serialize(zISerializer& a_rSerializer, zCUInt2& a_rVal, const char*)
{
    if (a_rSerializer.Serialize(a_rVal.m_uX, "").IsFailure() || a_rSerializer.Serialize(a_rVal.m_uY, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCIntRect>::Serialize(zISerializer& a_rSerializer, zCIntRect& a_rVal, const char*)
{
    a_rSerializer.AddDebug("typeof(zCIntRect)");
    zCInt2* ai2Halves[2] = {&a_rVal.m_i2TopLeft, &a_rVal.m_i2Size};
    static const char* const s_aszNames[2] = {"TopLeft", "Size"};
    for (zUInt uIndex = 0; uIndex < 2; ++uIndex)
        if (a_rSerializer.Serialize(ai2Halves[uIndex]->m_iX, "").IsFailure() ||
            a_rSerializer.Serialize(ai2Halves[uIndex]->m_iY, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, s_aszNames[uIndex], zCODE_REF);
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

zCStatus zSTSerialize<zCDate>::Serialize(zISerializer& a_rSerializer, zCDate& a_rVal, const char* /*a_szName*/)
{
    zUInt16* apu16Fields[] = {&a_rVal.m_u16Year,       &a_rVal.m_u16Month,       &a_rVal.m_u16DayOfWeek,
                              &a_rVal.m_u16DayOfMonth, &a_rVal.m_u16Hour,        &a_rVal.m_u16Minute,
                              &a_rVal.m_u16Second,     &a_rVal.m_u16Milliseconds};
    for (zUInt16* pu16Field : apu16Fields)
        if (a_rSerializer.Serialize(*pu16Field, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCVersion>::Serialize(zISerializer& a_rSerializer, zCVersion& a_rVal, const char* /*a_szName*/)
{
    if (a_rSerializer.Serialize(a_rVal.m_u16Major, "m_u16Major").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_u16Major", zCODE_REF);
    if (a_rSerializer.Serialize(a_rVal.m_u16Minor, "m_u16Minor").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_u16Minor", zCODE_REF);
    return zSuccess;
}

zCStatus zSTSerialize<zCHashId>::Serialize(zISerializer& a_rSerializer, zCHashId& a_rVal, const char* /*a_szName*/)
{
    zCTString<char> sName = a_rVal.GetName();
    if (a_rSerializer.Serialize(sName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsSaving())
        return zSuccess;
    // A name from a file that the hash id would refuse is a load error.
    if (sName.GetLength() > Z_MAX_HASHID_LENGTH)
        return _zStartError(zCODE_REF, zCTString<char>("Error loading hash id : Name too long ({0} > {1})",
                                                       sName.GetLength(), Z_MAX_HASHID_LENGTH));
    a_rVal.SetName(sName);
    return zSuccess;
}

zCStatus _zSerializeBitsVector(zISerializer& a_rSerializer, zCBitsVector& a_rVal, const char* /*a_szName*/)
{
    a_rSerializer.AddDebug("zCBitsVector");
    if (a_rSerializer.IsSaving())
    {
        zUInt32 uCount = zUInt32(a_rVal.GetBitsCount());
        if (a_rSerializer.Serialize(uCount, "BitsCount").IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error saving bits count with value '%d'", zInt(uCount));
        if (uCount == 0)
            return zSuccess;
        const zUInt uBytes = zUInt((zUInt64(uCount) + 7) / 8);
        if (a_rSerializer.Serialize(a_rVal.GrabBytes(), uBytes, "Bytes").IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error saving buffer with length '%d'", zInt(uBytes));
        return zSuccess;
    }
    zUInt32 uCount = 0;
    if (a_rSerializer.Serialize(uCount, "BitsCount").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading bits count");
    if (uCount == 0)
        return zSuccess;
    // The count alone sizes the block: bounded like the elements of a vector.
    const zUInt64 u64BitsMax = zUInt64(c_uSerializedElementsMax) * 8;
    if (uCount > u64BitsMax)
        return _zStartError(
            zCODE_REF, zCTString<char>("Error loading bits vector : Size too big ({0} > {1})", uCount, u64BitsMax));
    a_rVal.SetBitsCount(uCount);
    const zUInt uBytes = zUInt((zUInt64(uCount) + 7) / 8);
    if (a_rSerializer.Serialize(a_rVal.GrabBytes(), uBytes, "Bytes").IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error loading buffer with length '%d'", zInt(uBytes));
    return zSuccess;
}

namespace
{
// The characters of a shared string. Narrow text goes through the character
// array slot, into a buffer of the stored length. Wide text goes through the wide
// string slot, whose binary layout is that of the wide array slot but which the
// text format stores too (the text saver writes no wide array).
zCStatus _zSerializeSharedChars(zISerializer& a_rSerializer, zCTString<char>& a_rsText, zUInt32 a_uLength)
{
    if (a_rSerializer.IsSaving())
        return a_rSerializer.Serialize(a_rsText.GrabBuffer(), a_uLength, "Buffer");
    // The length alone sizes the buffer, and comes from the file: bounded.
    if (a_uLength > c_uSerializedElementsMax)
        return _zStartError(zCODE_REF, zCTString<char>("Error loading shared string : Size too big ({0} > {1})",
                                                       a_uLength, c_uSerializedElementsMax));
    zCTVector<char> vBuffer;
    vBuffer.Resize(a_uLength + 1);
    if (a_rSerializer.Serialize(vBuffer.GetBuffer(), a_uLength + 1, "Buffer").IsFailure())
        return zFailure;
    a_rsText = zCTStr<char>(vBuffer.GetBuffer(), zStrLen(vBuffer.GetBuffer()));
    return zSuccess;
}

zCStatus _zSerializeSharedChars(zISerializer& a_rSerializer, zCTString<wchar_t>& a_rsText, zUInt32)
{
    return a_rSerializer.Serialize(a_rsText, "Buffer");
}
} // namespace

template <class C>
zCStatus _zSerializeSharedString(zISerializer& a_rSerializer, zCTSharedString<C>& a_rsVal, const char* /*a_szName*/)
{
    zUInt32 uVersion = 0;
    if (a_rSerializer.Serialize(uVersion, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsSaving())
    {
        zUInt32 uLength = zUInt32(a_rsVal.GetLength());
        if (a_rSerializer.Serialize(uLength, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        if (uLength == 0)
            return zSuccess;
        zUInt64 u64Value = a_rsVal.GetData()->GetKey();
        if (a_rSerializer.Serialize(u64Value, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        // A terminated copy: the shared text need not end with a zero.
        zCTString<C> sText(static_cast<const zCTStr<C>&>(a_rsVal));
        if (_zSerializeSharedChars(a_rSerializer, sText, uLength).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error saving buffer");
        return zSuccess;
    }
    zUInt32 uLength = zCt::uMax;
    if (a_rSerializer.Serialize(uLength, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uLength == 0)
    {
        a_rsVal.Clear();
        return zSuccess;
    }
    zUInt64 u64Value = 0;
    if (a_rSerializer.Serialize(u64Value, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    zCTString<C> sText;
    if (_zSerializeSharedChars(a_rSerializer, sText, uLength).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading buffer");
    a_rsVal = zCTSharedString<C>(zCTStr<C>(sText.GetBuffer(), sText.GetLength()));
    return zSuccess;
}

template zCStatus _zSerializeSharedString<char>(zISerializer&, zCTSharedString<char>&, const char*);
template zCStatus _zSerializeSharedString<wchar_t>(zISerializer&, zCTSharedString<wchar_t>&, const char*);
