#pragma once

// The rows of a class table, the saved class versions and the format version
// that every serializer shares.

#include "Kernel/zCTString.h"
#include "Kernel/zCVersion.h"

class zIMetaClass;

// The version a class's data was saved with: major, then minor.
struct zSClassInfo
{
    zUInt32 m_uMajor = 0;
    zUInt32 m_uMinor = 0;
};

// One row of a class table.
class zCMetaClassSaveInfo
{
public:
    static constexpr zUInt32 c_uNoParent = 0xFFFFFFFFu;

    zCMetaClassSaveInfo() = default;
    // Name, id, declared version and super class of a live class.
    explicit zCMetaClassSaveInfo(const zIMetaClass& a_rMetaClass);

    zCTString<char> m_sName;
    zUInt32 m_uId = 0;
    zUInt16 m_uVersionMaj = 0;
    zUInt16 m_uVersionMin = 0;
    zUInt32 m_uParentId = c_uNoParent;
};

// A range over the elements of an engine vector or buffer, for range-for loops.
template <class t_Vector>
auto _zItems(t_Vector& a_rtVector)
{
    struct zSRange
    {
        decltype(a_rtVector.GetBuffer()) m_pBegin;
        decltype(a_rtVector.GetBuffer()) m_pEnd;
        auto begin() const { return m_pBegin; }
        auto end() const { return m_pEnd; }
    };
    return zSRange{a_rtVector.GetBuffer(), a_rtVector.GetBuffer() + a_rtVector.GetLength()};
}
