#pragma once

// Native arrays of N elements: the count, then the elements; a loaded count
// above N reads and drops the surplus, one below N keeps the rest.
// Included by Serialization/zSTSerialize.h, which the element serializers need:
// include that one.

// The elements of a fixed set of N, with surplus entries read and dropped.
template <class E>
zCStatus _zSerializeArray(zISerializer& a_rSerializer, E* a_ptElements, zUInt a_uN, const char* a_szCountName,
                          const char* a_szElementFormat, bool a_bResetRest)
{
    if (a_rSerializer.IsSaving())
    {
        if (_zSaveCount(a_rSerializer, a_uN, a_szCountName).IsFailure())
            return zFailure;
        char acName[64] = {};
        const bool bNames = a_rSerializer._WritesNames();
        for (zUInt uIndex = 0; uIndex < a_uN; ++uIndex)
        {
            if (bNames && a_szElementFormat[0] == '%')
                zStrPrint(acName, sizeof(acName), a_szElementFormat, "<array>", zInt(uIndex));
            else if (bNames)
                zStrPrint(acName, sizeof(acName), a_szElementFormat, zInt(uIndex));
            if (zSTSerialize<E>::Serialize(a_rSerializer, a_ptElements[uIndex], acName).IsFailure())
                return _zAddErrorLinePrint(zCODE_REF, "Error saving indexed object %d/%d", zInt(uIndex), zInt(a_uN));
            a_rSerializer.AddDebug("\n");
        }
        return zSuccess;
    }
    zUInt32 uCount = 0;
    if (a_rSerializer.Serialize(uCount, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading length");
    const zUInt uRead = uCount < a_uN ? uCount : a_uN;
    for (zUInt uIndex = 0; uIndex < uRead; ++uIndex)
        if (zSTSerialize<E>::Serialize(a_rSerializer, a_ptElements[uIndex], "").IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error loading indexed object %d/%d", zInt(uIndex), zInt(a_uN));
    for (zUInt32 uIndex = a_uN; uIndex < uCount; ++uIndex)
    {
        E tScratch{};
        if (zSTSerialize<E>::Serialize(a_rSerializer, tScratch, "").IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error skipping indexed object %d/%d", zInt(uIndex), zInt(uCount));
    }
    if (a_bResetRest)
        for (zUInt uIndex = uCount; uIndex < a_uN; ++uIndex)
            a_ptElements[uIndex] = E{};
    return zSuccess;
}

template <class E, zSizeT t_stN>
struct zSTSerialize<E[t_stN]>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, E (&a_atVal)[t_stN], const char*)
    {
        return _zSerializeArray<E>(a_rSerializer, a_atVal, zUInt(t_stN), "Array.Length", "%s[%d]", false);
    }
};
