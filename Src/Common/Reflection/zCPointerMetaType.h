#pragma once

// The type of a pointer to a type: an 8-byte value whose default is null. Its
// full id is the untyped pointer's id (13), flagged const when the pointer is to
// a constant, then the pointee's parts. Its name ("<pointee>[ const]*") and label
// ("Pointer to [constant ]<pointee>") are built at start-up, once. It edits and
// adapts as the native untyped pointer does.

#include "Reflection/zIMetaType.h"
#include "Reflection/zMetaClassOf.h"

class zCPointerMetaType : public zIMetaType
{
public:
    explicit zCPointerMetaType(const zIMetaType& a_rPointee, bool a_bConst = false);

    zUInt GetItemType() const override { return PointerType; }
    const zIMetaType& GetPointee() const { return *m_pPointee; }

    const zSSizeAlign& GetSizeAlign() const override;
    bool DefaultConstructObject(void* a_pVal) const override;
    bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const override;
    zIMetaAspect& GetDefaultAspect() const override;
    zIMetaAdapter* FindAdapter(const zIMetaClass* a_pAccessType, const zIMetaAspect* a_pAspect,
                               bool a_bRecursive) const override;
    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override;
    void AppendName(zCTString<char>& a_rsOut) const override;
    void AppendLabel(zCTString<char>& a_rsOut) const override;
    // Only while the name is still the constructor's literal.
    void BuildNames() override;
    // A kind of the untyped pointer, of a pointer to the void class, and of a
    // pointer to a type its pointee is a kind of.
    bool IsKindOf(const zIMetaType& a_rType) const override;
    // Same const flag and same pointee type.
    bool IsSameType(const zIMetaType& a_rType) const override;

private:
    const zIMetaType* m_pPointee;
};

// The one pointer meta-type of pointers to the class C, built on first use from
// C's meta-class (which must exist by then).
template <class C>
const zCPointerMetaType& zGetPointerMetaType()
{
    static const zCPointerMetaType s_oPointerMetaType(zSTMetaClassOf<C>::Get());
    return s_oPointerMetaType;
}
