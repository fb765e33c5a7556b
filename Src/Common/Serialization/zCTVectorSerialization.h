#pragma once

// Growable vectors: the count, then the elements; loading is bounded by the
// element limit and allocates no more than the data backs.
// Included by Serialization/zSTSerialize.h, which the element serializers need:
// include that one.

// The count read of a growable vector, with its old embedded-object header.
// a_rbEndMarker: an end marker follows the elements.
zCStatus _zReadVectorCount(zISerializer& a_rSerializer, zUInt32& a_ruCount, bool& a_rbEndMarker);
zCStatus _zReadVectorEndMarker(zISerializer& a_rSerializer);
zCStatus _zSaveCount(zISerializer& a_rSerializer, zUInt a_uCount, const char* a_szName);

// Numbers whose bytes on file are their bytes in memory on this little-endian
// host: a serializer reading from a byte stream takes a vector of them in blocks.
template <class E>
constexpr bool c_bIsPlainSerialValue =
    std::is_same_v<E, float> || std::is_same_v<E, zInt32> || std::is_same_v<E, zUInt32> || std::is_same_v<E, zInt64> ||
    std::is_same_v<E, zUInt64>;
static_assert(std::endian::native == std::endian::little);

// Reads up to a_uCount elements in blocks of the preallocation size, the vector
// growing block by block, and returns how many were read. A block the stream
// cannot give is not read (the memory stream reads all or nothing): the rest is
// left to the element-by-element reads, which report the failure.
template <class E, class t_Allocator, zInt t_iN>
zUInt _zReadPlainValues(zISerializer& a_rSerializer, zCTVector<E, t_Allocator, t_iN>& a_rvVal, zUInt a_uCount)
{
    zIReadBinaryStream* pStream = a_rSerializer._GetPlainValueStream();
    if (pStream == nullptr)
        return 0;
    constexpr zUInt c_uBlockCount = zUInt(c_u64SerializedValuesPreallocMax / sizeof(E));
    const zUInt uPrealloc = a_rvVal.GetLength();
    zUInt uRead = 0;
    while (uRead < a_uCount)
    {
        const zUInt uBlock = a_uCount - uRead < c_uBlockCount ? a_uCount - uRead : c_uBlockCount;
        if (a_rvVal.GetLength() < uRead + uBlock && a_rvVal._InsertAt(uRead, uBlock) == nullptr) [[unlikely]]
            break;
        if (pStream->Read(&a_rvVal[uRead], zUInt64(uBlock) * sizeof(E)).IsFailure())
        {
            _zSilentError();
            break;
        }
        uRead += uBlock;
    }
    // Back to what the caller had allocated, so that a count the data does not
    // back leaves no block of its size.
    const zUInt uKept = uRead > uPrealloc ? uRead : uPrealloc;
    if (a_rvVal.GetLength() > uKept)
        a_rvVal.Resize(uKept);
    if (a_rvVal.GetLength() > uRead)
        zMemZero(&a_rvVal[uRead], zSizeT(a_rvVal.GetLength() - uRead) * sizeof(E));
    return uRead;
}

template <class E, class t_Allocator, zInt t_iN>
struct zSTSerialize<zCTVector<E, t_Allocator, t_iN>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTVector<E, t_Allocator, t_iN>& a_rvVal, const char*)
    {
        if (a_rSerializer.IsSaving())
        {
            const zUInt uCount = a_rvVal.GetLength();
            if (_zSaveCount(a_rSerializer, uCount, "Vector.Length").IsFailure())
                return zFailure;
            char acName[32] = {};
            const bool bNames = a_rSerializer._WritesNames();
            for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            {
                if (bNames)
                    zStrPrint(acName, sizeof(acName), "Vector[%d]", zInt(uIndex));
                if (zSTSerialize<E>::Serialize(a_rSerializer, a_rvVal[uIndex], acName).IsFailure())
                    return _zAddErrorLinePrint(zCODE_REF, "Error saving indexed object %d/%d", zInt(uIndex),
                                               zInt(uCount));
            }
            return zSuccess;
        }
        a_rvVal.Clear();
        zUInt32 uCount = 0;
        bool bEndMarker = false;
        if (_zReadVectorCount(a_rSerializer, uCount, bEndMarker).IsFailure())
            return zFailure;
        if (uCount > c_uSerializedElementsMax)
            return _zStartError(zCODE_REF, zCTString<char>("Error loading vector : Size too big ({0} > {1})", uCount,
                                                           c_uSerializedElementsMax));
        if constexpr (std::is_base_of_v<zISerializable, E>)
        {
            // Objects held by value may register for post-load, so they must not
            // move once read: one block for all of them, of a bounded size, since
            // the count alone sizes it.
            if (zUInt64(uCount) * sizeof(E) > c_u64SerializedObjectsBytesMax)
                return _zStartError(zCODE_REF, zCTString<char>("Error loading vector : Size too big ({0} > {1})",
                                                               uCount, c_u64SerializedObjectsBytesMax / sizeof(E)));
            a_rvVal.Resize(uCount);
            for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
                if (zSTSerialize<E>::Serialize(a_rSerializer, a_rvVal[uIndex], "").IsFailure())
                    return _zAddErrorLine(zCODE_REF,
                                          zCTString<char>("Error loading vector, entry {0}/{1}", uIndex, uCount));
        }
        else
        {
            // Values grow the vector as they are read, so that a count the data
            // does not back allocates little more than the data read.
            if (zUInt64(uCount) * sizeof(E) <= c_u64SerializedValuesPreallocMax)
                a_rvVal.Resize(uCount);
            zUInt uRead = 0;
            if constexpr (c_bIsPlainSerialValue<E>)
                uRead = _zReadPlainValues(a_rSerializer, a_rvVal, uCount);
            for (zUInt uIndex = uRead; uIndex < uCount; ++uIndex)
            {
                E& rtElement = uIndex < a_rvVal.GetLength() ? a_rvVal[uIndex] : a_rvVal.Add();
                if (zSTSerialize<E>::Serialize(a_rSerializer, rtElement, "").IsFailure())
                    return _zAddErrorLine(zCODE_REF,
                                          zCTString<char>("Error loading vector, entry {0}/{1}", uIndex, uCount));
            }
        }
        if (bEndMarker && _zReadVectorEndMarker(a_rSerializer).IsFailure())
            return zFailure;
        // A loaded vector holds its elements in a block of exactly their count.
        if (a_rvVal.m_uAlloc != a_rvVal.GetLength())
            a_rvVal.Resize(a_rvVal.GetLength());
        return zSuccess;
    }
};
