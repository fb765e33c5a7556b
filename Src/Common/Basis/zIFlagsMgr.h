#pragma once

// The 64 named flags of one flag family. A manager holds one definition per flag
// (a name, two options and a display colour) and is listed, while it exists, in
// the program-wide list of flag managers. Each family is a class over
// zCTFlagsMgr whose one registered instance names the flags of the family's sets:
//
//     class zCObjectFlagsMgr : public zCTFlagsMgr<zCObjectFlagsMgr> { ... };
//     class zCObjectFlagSet : public zCTFlagSet<zCObjectFlagsMgr> { ... };
//
// A new manager names its flags "Flag 0" to "Flag 63". At shutdown every listed
// manager forgets its names.

#include "Basis/zIFlagSet.h"
#include "Kernel/zCColor.h"
#include "Kernel/zCTGlobalListNode.h"
#include "Kernel/zCTSingleton.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zISerializer.h"

// One flag's definition; stored positionally: name, the two options, colour.
class zCFlagDef : public zISerializable
{
    zMETA_CLASS(zCFlagDef, zISerializable, 339500574) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // The flag's name.
    void GetDebugName(zCTString<char>& a_rsOut) const override;

    zCTString<char> m_sName;
    // Stored and loaded; nothing reads it.
    bool m_bFirstOption = false;
    // Makes the family's flags depend on the performance profile.
    bool m_bProfileDependent = false;
    zCColor m_cColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
};

class zIFlagsMgr;
zDECLARE_GLOBAL_NODE_LIST(zIFlagsMgr, 0)

    class zIFlagsMgr : public zISerializable,
                       public zCTGlobalListNode<zIFlagsMgr, 0>
{
    zMETA_CLASS(zIFlagsMgr, zISerializable, 339493421) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zUInt c_uFlagsCount = 64;
    static constexpr zUInt32 c_uNoFlag = 0xFFFFFFFFu;

    // Listed first, then the definitions are built and named.
    zIFlagsMgr();
    // Listed first, then the other manager's definitions are copied.
    zIFlagsMgr(const zIFlagsMgr& a_rOther);
    zIFlagsMgr& operator=(const zIFlagsMgr& a_rOther);
    ~zIFlagsMgr() override = default;

    // The base part, then the 64 definitions as a fixed array: surplus stored
    // definitions are read and dropped, missing ones keep their values.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Empties every name; options and colours stay.
    virtual void ClearFlagNames();
    // A set of this family, positionally: a 32-bit 0, the mask, a 64-bit 0 and a
    // 32-bit 0; the three zeros are ignored on loading. The texts are not used.
    virtual zCStatus SerializeFlags(zISerializer& a_rSerializer, zIFlagSet& a_rSet, const char* a_szTypeName,
                                    const char* a_szSecondText) const;

    // The first flag of exactly that name (length and bytes), or c_uNoFlag.
    zUInt32 FindFlagIndex(const zCTStr<char>& a_sName) const;
    // Whether a definition makes the family depend on the performance profile.
    bool HasProfileDependentFlag() const;
    const zCFlagDef& GetFlagDef(zUInt a_uIndex) const { return m_aoFlagDefs[_Checked(a_uIndex)]; }
    zCFlagDef& GrabFlagDef(zUInt a_uIndex) { return m_aoFlagDefs[_Checked(a_uIndex)]; }

    // The managers, newest first, while any exists; else null.
    static zCGlobalList* GetGlobalList() { return GetBuiltGlobalList(); }
    // The stored form of a set, with no manager to ask.
    static zCStatus _SerializeFlagSet(zISerializer& a_rSerializer, zIFlagSet& a_rSet);

    zCFlagDef m_aoFlagDefs[c_uFlagsCount];

private:
    // An index of 64 or more is reported and reads the first definition.
    static zUInt _Checked(zUInt a_uIndex);
};

// A manager class M that is a family of its own: its one registered instance
// names the flags of the sets over M. Destroying the registered instance clears
// the registration; another instance leaves it alone.
template <class M>
class zCTFlagsMgr : public zIFlagsMgr, public zCTSingleton<M, 0>
{
public:
    zCTFlagsMgr() = default;
    zCTFlagsMgr(const zCTFlagsMgr& a_rOther) : zIFlagsMgr(a_rOther), zCTSingleton<M, 0>() {}
    zCTFlagsMgr& operator=(const zCTFlagsMgr& a_rOther)
    {
        zIFlagsMgr::operator=(a_rOther);
        return *this;
    }
    ~zCTFlagsMgr() override { this->UnsetAsSingleIfSet(); }
};

// The basis module's entry in the kernel's list of global functions (priority
// 1750): at shutdown every listed manager forgets its names, so that no name
// outlives the string pools; nothing at start-up.
void _zBasisGlobalFunction(bool a_bInit);

// A set of a family is stored through the family's registered manager.
template <class T>
requires std::is_base_of_v<zIFlagSet, T> && requires
{
    typename T::zTFlagsMgr;
}
struct zSTSerialize<T>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, T& a_rtVal, const char*)
    {
        using zTFlagsMgr = typename T::zTFlagsMgr;
        if (zTFlagsMgr* pMgr = zTFlagsMgr::GetSinglePtr())
            return pMgr->SerializeFlags(a_rSerializer, a_rtVal, "typeof(_zCTFlagSet)", nullptr);
        return zIFlagsMgr::_SerializeFlagSet(a_rSerializer, a_rtVal);
    }
};
