#pragma once

// The type of a reference to a type: stored as the referred address (8 bytes),
// always const. Its full id is the reference marker (20, flagged) followed by the
// referred type's parts; it prints "<referred>&".

#include "Reflection/zIMetaType.h"

class zCReferenceMetaType : public zIMetaType
{
public:
    explicit zCReferenceMetaType(const zIMetaType& a_rType);

    zUInt GetItemType() const override { return ReferenceType; }
    const zIMetaType& GetReferredType() const { return *m_pType; }

    const zSSizeAlign& GetSizeAlign() const override;
    // Both do nothing on a null destination.
    bool DefaultConstructObject(void* a_pVal) const override;
    bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const override;
    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override;
    void AppendName(zCTString<char>& a_rsOut) const override;
    void AppendLabel(zCTString<char>& a_rsOut) const override;
    // Only against another reference type, then as the referred types.
    bool IsKindOf(const zIMetaType& a_rType) const override;
    bool IsSameType(const zIMetaType& a_rType) const override;

private:
    const zIMetaType* m_pType;
};
