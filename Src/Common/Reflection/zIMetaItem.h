#pragma once

// The base of every description the reflection system holds at run time: a type,
// a class, a member of a class, an argument of a method, a value of an
// enumeration. It carries a name, a display label, a 32-bit id, a flag word, the
// source position where it was registered and its keyed user data, which it owns.
//
// Meta items come from the basic allocator (class-level new and delete), so an
// item deleted through its virtual destructor returns its block there.

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCCodeRef.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Reflection/zIMetaItemUserData.h"
#include "Reflection/zMetaTypeIds.h"

#include <type_traits>

class zIMetaItem
{
public:
    // Bits of m_uFlags. Bits 0 to 2 apply to every item, the others to the kinds named.
    enum EFlag : zUInt
    {
        eFlagNotOwned = 0,      // a member that its class neither clears for good nor deletes
        eFlagConstruction1 = 1, // first construction flag
        eFlagConstruction2 = 2, // second construction flag
        eFlagConst = 3,         // types: the value is constant
        eFlagInitialized = 4,   // meta-classes
        eFlagNative = 5,        // meta-classes; fields: read-only
        eFlagAbstract = 6,      // meta-classes
    };
    static constexpr zUInt eFlagReadOnly = eFlagNative;

    // What GetItemType answers, fixed by the item's class (1 and 12 are unused).
    enum EItemType : zUInt
    {
        Class = 0,
        PointerType = 2,
        ReferenceType = 3,
        Property = 4,
        Attribute = 5,
        Function = 6,
        Method = 7,
        Argument = 8,
        Adapter = 9,
        Aspect = 10,
        EnumValue = 11,
        PlainType = 13,
    };

    zIMetaItem(bool a_bConstructionFlag1, bool a_bConstructionFlag2, zUInt32 a_uId = 0);
    virtual ~zIMetaItem();
    zIMetaItem(const zIMetaItem&) = delete;
    zIMetaItem& operator=(const zIMetaItem&) = delete;

    // Frees name and label and deletes every user-data entry after its release hook.
    virtual void Clear();
    virtual zUInt GetItemType() const = 0;
    virtual void SetName(const zCTStr<char>& a_sName);
    virtual void SetLabel(const zCTStr<char>& a_sLabel);

    const zCTString<char>& GetName() const { return m_sName; }
    // The label, or the name when the label is empty.
    const zCTString<char>& GetLabel() const { return m_sLabel.IsNotEmpty() ? m_sLabel : m_sName; }
    bool HasLabel() const { return m_sLabel.IsNotEmpty(); }

    zUInt32 GetId() const { return m_uId; }
    void SetId(zUInt32 a_uId) { m_uId = a_uId; }

    const zCCodeRef& GetCodeRef() const { return m_oCodeRef; }
    void SetCodeRef(const zCCodeRef& a_rCodeRef) { m_oCodeRef = a_rCodeRef; }

    // A bit index of 32 or more is reported and changes or reads nothing.
    void _SetFlagTrue(zUInt a_uFlagIndex);
    void _SetFlagFalse(zUInt a_uFlagIndex);
    bool _GetFlag(zUInt a_uFlagIndex) const;
    void SetFlag(zUInt a_uFlagIndex, bool a_bVal);
    zUInt32 GetFlags() const { return m_uFlags; }

    // The first entry with that key, in insertion order; null when none.
    zIMetaItemUserData* FindUserData(zUInt32 a_uId) const;
    const zCTVector<zIMetaItemUserData*>& GetUserData() const { return m_vpUserData; }
    // A new entry of class T under the key, appended and returned. A key may occur
    // once: a second one is reported, appended all the same and never found.
    template <class T>
    T& AddUserData(zUInt32 a_uId) const
    {
        _CheckNewUserDataKey(a_uId, zCODE_REF);
        T* ptUserData = new T(a_uId);
        m_vpUserData.AddCopy(ptUserData);
        return *ptUserData;
    }
    // A new entry holding a copy of the value; returns the stored copy.
    template <class T>
    T& AddUserDataValue(zUInt32 a_uId, const T& a_rtValue) const
    {
        _CheckNewUserDataKey(a_uId, zCODE_REF);
        zCTMetaItemUserData<T>* pUserData = new zCTMetaItemUserData<T>(a_uId, a_rtValue);
        m_vpUserData.AddCopy(pUserData);
        return pUserData->m_tValue;
    }
    // The stored value of the entry under the key, which holds a T by the key's
    // contract; null when there is none.
    template <class T>
    T* FindUserDataValue(zUInt32 a_uId) const
    {
        zCTMetaItemUserData<T>* pUserData = static_cast<zCTMetaItemUserData<T>*>(FindUserData(a_uId));
        return pUserData != nullptr ? &pUserData->m_tValue : nullptr;
    }
    // Deletes the first entry under the key, keeping the order of the others;
    // nothing when there is none.
    void RemoveUserData(zUInt32 a_uId) const;

    // The entry under c_uIconTextureMetaItemUserDataId, or null. The icon data
    // class belongs to the render side, which reads its own class out of the entry.
    // Asserts that the render side's icon interface is installed.
    zIMetaItemUserData* GetIconData() const;

    static void* operator new(zSizeT a_stSize) { return zCBasicAllocator::Allocate(a_stSize, 8); }
    static void operator delete(void* a_pBlock) { zCBasicAllocator::Free(a_pBlock); }

protected:
    void _ReleaseUserData();
    void _CheckNewUserDataKey(zUInt32 a_uId, const zCCodeRef& a_rCodeRef) const;

    zCTString<char> m_sName;
    zCTString<char> m_sLabel;
    zUInt32 m_uId;
    zUInt32 m_uFlags;
    zCCodeRef m_oCodeRef;
    // Mutable: entries are attached to otherwise immutable descriptions.
    mutable zCTVector<zIMetaItemUserData*> m_vpUserData;
};

// "{0}" of a meta item: the code, or "l(i)" when it is empty, read letter by
// letter: 'i' the id, 'l' the label (the name when it is empty), 'n' the name,
// 'x' the item's address in sixteen lower-case hexadecimal digits; any other
// character is copied.
template <class t_Char>
void _zStringFormatMetaItem(const zIMetaItem& a_rItem, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class T, class t_Char>
void _zStringFormatMetaItemT(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam)
{
    _zStringFormatMetaItem<t_Char>(*static_cast<const T*>(a_pValue), a_rsOut, a_rParam);
}

template <class T, class t_Char>
struct zSTStringFormat<T, t_Char, std::enable_if_t<std::is_base_of_v<zIMetaItem, T>>>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatMetaItemT<T, t_Char>;
};
