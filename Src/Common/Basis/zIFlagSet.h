#pragma once

// A set of the 64 named flags of one family: bit i is flag i of the family's
// manager. The typed sets (zCTFlagSet over a manager class) are stored through
// their manager's singleton (zIFlagsMgr::SerializeFlags).

#include "Kernel/zCTBitField.h"
#include "Kernel/zCTString.h"
#include "Reflection/zMetaClassDeclaration.h"

class zIFlagSet
{
    zMETA_CLASS(zIFlagSet, zCNullClass, 286032703) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The id no preset may take.
    static constexpr zUInt32 uInvalidPresetId = 0xFFFFFFFFu;

    zIFlagSet() = default;
    explicit zIFlagSet(zUInt64 a_u64Mask) : m_oFlags(a_u64Mask) {}
    zIFlagSet(const zIFlagSet&) = default;
    zIFlagSet& operator=(const zIFlagSet&) = default;
    virtual zUInt32 GetMetaClassId() const { return GetMetaClass().GetId(); }
    // Pure only to keep the interface abstract.
    virtual ~zIFlagSet() = 0;

    // An index of 64 or more fails the bit field's assertion and changes nothing.
    void SetFlag(zUInt a_uIndex, bool a_bVal) { m_oFlags.SetBit(a_uIndex, a_bVal); }
    bool GetFlag(zUInt a_uIndex) const { return m_oFlags.GetBit(a_uIndex); }
    zUInt64 GetMask() const { return m_oFlags.m_uStore; }
    void SetMask(zUInt64 a_u64Mask) { m_oFlags.m_uStore = a_u64Mask; }

    bool operator==(const zIFlagSet& a_rOther) const { return m_oFlags == a_rOther.m_oFlags; }
    bool operator!=(const zIFlagSet& a_rOther) const { return !(*this == a_rOther); }

    zCTBitField<64> m_oFlags;
};

// A set of the flags of manager class M, whose singleton names them.
template <class M>
class zCTFlagSet : public zIFlagSet
{
public:
    using zTFlagsMgr = M;

    zCTFlagSet() = default;
    explicit zCTFlagSet(zUInt64 a_u64Mask) : zIFlagSet(a_u64Mask) {}
    zCTFlagSet(const zCTFlagSet&) = default;
    zCTFlagSet& operator=(const zCTFlagSet&) = default;
    ~zCTFlagSet() override = default;
};

// A mask under an id, with three texts.
class zCFlagSetPreset
{
public:
    // The id must not be zIFlagSet::uInvalidPresetId: such a preset is refused
    // after the assertion and keeps what it held.
    void Set(const zCTStr<char>& a_sFirst, const zCTStr<char>& a_sSecond, const zCTStr<char>& a_sThird, zUInt32 a_uId,
             zUInt64 a_u64Mask);

    zCTString<char> m_sFirst;
    zCTString<char> m_sSecond;
    zCTString<char> m_sThird;
    zUInt32 m_uId = zIFlagSet::uInvalidPresetId;
    zUInt64 m_u64Mask = 0;
};
