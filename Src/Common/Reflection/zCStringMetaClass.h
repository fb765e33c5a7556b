#pragma once

// The meta-class of the two owning string types: "zCTString<zCharA>" ("ASCII
// string", id 17615498) and "zCTString<zCharW>" ("Wide string", id 17615499).
// Their names are fixed at construction: setting a name or a label is refused.
// A string's full id is its kind id alone.

#include "Kernel/zCTString.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zMetaTypeParts.h"

#include <new>

class zCStringMetaClass : public zCMetaClass
{
public:
    explicit zCStringMetaClass(zUInt32 a_uId);

    // Reported; the name and the label stay.
    void SetName(const zCTStr<char>& a_sName) override;
    void SetLabel(const zCTStr<char>& a_sLabel) override;
};

template <class t_Char>
class zCTStringMetaClass : public zCStringMetaClass
{
public:
    using zTString = zCTString<t_Char>;
    static constexpr zUInt32 c_uKindId = sizeof(t_Char) == 1 ? zuStringBaseAClassId : zuStringBaseWClassId;

    zCTStringMetaClass() : zCStringMetaClass(c_uKindId) { _zSetValueObjectFunctions<zTString>(*this); }

    // Registered without StaticConstructor.
    static void InitializeMetaClass()
    {
        _zInitializeCompositeMetaClass<zCTStringMetaClass, zTString>(ms_pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
};

template <class t_Char>
struct zSTMetaClassOf<zCTString<t_Char>>
{
    using zTMetaClass = zCTStringMetaClass<t_Char>;
    static zIMetaClass*& GrabPointer() { return zTMetaClass::ms_pMetaClass; }
    static void InitializeMetaClass() { zTMetaClass::InitializeMetaClass(); }
    static const zIMetaClass& Get() { return *zTMetaClass::ms_pMetaClass; }
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId) { a_rFullId.Append(zTMetaClass::c_uKindId, false); }
};

extern template class zCTStringMetaClass<char>;
extern template class zCTStringMetaClass<wchar_t>;
