#pragma once

// A type that stands for another type with a const flag of its own: it forwards
// the object operations to the wrapped type and prints "<wrapped> const" when
// const.

#include "Reflection/zIMetaType.h"

class zCPlainMetaType : public zIMetaType
{
public:
    zCPlainMetaType(const zIMetaType& a_rType, bool a_bConst);

    zUInt GetItemType() const override { return PlainType; }
    const zIMetaType& GetWrappedType() const { return *m_pType; }

    // The wrapped type's id, flagged with the const flag.
    void AppendFullId(zCMetaTypeFullId& a_rFullId) const override;
    void AppendName(zCTString<wchar_t>& a_rsOut) const override;
    void AppendName(zCTString<char>& a_rsOut) const override;
    void AppendLabel(zCTString<wchar_t>& a_rsOut) const override;
    void AppendLabel(zCTString<char>& a_rsOut) const override;
    // Another plain type wrapping the same type object.
    bool IsSameType(const zIMetaType& a_rType) const override;
    // Another plain type whose wrapped type this one's is a kind of.
    bool IsKindOf(const zIMetaType& a_rType) const override;
    zIMetaAspect& GetDefaultAspect() const override;
    zIMetaAdapter* FindAdapter(const zIMetaClass* a_pAccessType, const zIMetaAspect* a_pAspect,
                               bool a_bRecursive) const override;
    const zIMetaType& GetObjectBestMetaClass(const void* a_pVal) const override;
    void* AllocateObject() const override;
    void FreeObject(void* a_pVal) const override;
    bool DefaultConstructObject(void* a_pVal) const override;
    bool CanDefaultConstructObject() const override { return m_pType->CanDefaultConstructObject(); }
    bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const override;
    void DestructObject(void* a_pVal) const override;
    // The wrapped class's version (the null version for other types).
    const zSMetaClassVersion& GetTypeVersion() const override;

private:
    template <class t_Char>
    void _AppendText(zCTString<t_Char>& a_rsOut, bool a_bLabel) const;

    const zIMetaType* m_pType;
};
