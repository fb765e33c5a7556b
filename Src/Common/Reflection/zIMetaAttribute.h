#pragma once

// A stored data member: its byte offset within the object and its value type. A
// read hands out a variant that refers to the storage (no copy); the generic
// write destroys the stored value and copy-constructs the new one in place.
// Element i of an indexed attribute lies i value sizes after the offset; 0 and
// the whole-value index both address the first.

#include "Reflection/zIMetaField.h"

class zCRecSubject;

class zIMetaAttribute : public zIMetaField
{
public:
    zIMetaAttribute() : zIMetaField(false, true) {}

    zUInt GetItemType() const override { return Attribute; }
    // A data breakpoint on the element's storage.
    zCStatus AddMutationBreakPoint(void* a_pObject, zUInt a_uIndex) override;

    void _GetValue(void* a_pObject, zCVariant& a_rValue, zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const override;
    void _SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32 a_uFieldIndex,
                   zUInt32 a_uAspectIndex) const override;

    zUInt64 GetOffset() const { return m_u64Offset; }
    void SetOffset(zUInt64 a_u64Offset) { m_u64Offset = a_u64Offset; }
    void* GetElementAddress(void* a_pObject, zUInt32 a_uFieldIndex) const;
    // The subjects an editor shows below the attribute: one per adapter aspect of
    // a class value (none without adapters), else one in the default aspect.
    // They refer to the storage and are linked into no tree.
    virtual void GetChildren(void* a_pObject, zCTVector<zCRecSubject>& a_rvChildren) const;

protected:
    // Reports an aspect index other than 0.
    bool _CheckAspectIndex(zUInt32 a_uAspectIndex) const;
    // The error line of a write refused because the value type has no copy.
    void _RefuseValueWithoutCopy() const;

    zUInt64 m_u64Offset = 0;
};

// A fixed-size C array of elements inside the object, addressed element by element.
class zINativeArrayMetaAttribute : public zIMetaAttribute
{
public:
    explicit zINativeArrayMetaAttribute(zUInt32 a_uElementCount) : m_uElementCount(a_uElementCount) {}

    bool IsIndexed() const override { return true; }
    zUInt32 _GetIndexMax(const void*) const override { return m_uElementCount; }
    zUInt32 GetElementCount() const { return m_uElementCount; }
    // One subject per element, in the default aspect, with its element index.
    void GetChildren(void* a_pObject, zCTVector<zCRecSubject>& a_rvChildren) const override;
    // The whole array must lie inside an object of the owning class.
    bool _CheckSize(zUInt64 a_stElementSize) const;

protected:
    zUInt32 m_uElementCount;
};
