#pragma once

// A subject recorded with the way it was reached: the member of the parent's
// object that yields it (a field, or a method), the element index in that field
// and its place in a tree of subjects that mirrors a reflected object graph. An
// edit of a leaf is written into the parent's object through the field and then
// carried up through every ancestor whose value is a copy (a property's value),
// by its own setter. The tree owns no node: children are removed before they
// or their parent die.

#include "Kernel/zCTNodeHierarchy.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zIMetaField.h"
#include "Reflection/zIMetaMethod.h"

class zCRecSubject : public zCSubject, public zCTHierarchyNode<zCRecSubject, 1>
{
public:
    zCRecSubject() = default;
    zCRecSubject(const zCVariant& a_rvValue, const zIMetaAspect* a_pAspect, zUInt32 a_uAspectIndex,
                 zIMetaField* a_pField, zUInt32 a_uFieldIndex);
    explicit zCRecSubject(const zCSubject& a_rSubject) : zCSubject(a_rSubject) {}
    // A copy is a detached node: no parent, no children.
    zCRecSubject(const zCRecSubject& a_rSubject)
        : zCSubject(a_rSubject), zCTHierarchyNode<zCRecSubject, 1>(), m_pMember(a_rSubject.m_pMember),
          m_pField(a_rSubject.m_pField), m_uFieldIndex(a_rSubject.m_uFieldIndex)
    {
    }
    zCRecSubject& operator=(const zCRecSubject& a_rSubject);

    // The field's adapter under the subject's aspect first, then the value type's.
    void* GetAccess(const zIMetaClass& a_rAccessClass, bool a_bRecursive = true) const override;
    using zCSubject::GetAccess;

    void Set(const zCVariant& a_rvValue, const zIMetaAspect* a_pAspect, zIMetaField* a_pField, zUInt32 a_uFieldIndex);
    void Set(void* a_pValue, const zIMetaType& a_rType, const zIMetaAspect* a_pAspect, zIMetaField* a_pField,
             zUInt32 a_uFieldIndex);
    void SetMethod(const zIMetaMethod& a_rMethod);

    // The value as the field hands it out of the parent's object; without a field,
    // a copy of the subject's variant.
    void GetValue(zCVariant& a_rvValue) const;
    // Writes into the parent's object through the field, then sets every owning
    // ancestor back into its own parent.
    void SetValue(const zCVariant& a_rvValue) const;
    // False, without writing, when there is no field or it cannot be set.
    bool TrySetValue(const zCVariant& a_rvValue) const;
    // Adds the child and reads its value out of this subject's value through the child's field.
    void BuildFieldChild(zCRecSubject& a_rChild);

    bool HasParent() const { return GetParent() != nullptr; }
    bool HasField() const { return m_pField != nullptr; }
    bool HasMethod() const { return m_pMember != nullptr && m_pMember->GetItemType() == zIMetaItem::Method; }
    bool IsIndexedField() const { return m_uFieldIndex != zIMetaField::mc_uInvalidIndex; }
    const zIMetaMember* GetMember() const { return m_pMember; }
    zIMetaField* GetField() const { return m_pField; }
    zUInt32 GetFieldIndex() const { return m_uFieldIndex; }
    const zIMetaMethod* GetMethod() const;
    // Invokes the method on the parent's object.
    void InvokeMethod(const zCTBuffer<zCVariant>& a_rvArguments, zCVariant* a_pResult) const;

    // The units of the nearest field up the path that declares some, stopping at
    // the first subject without a field; none otherwise.
    zCUnitConvert GetUnitConvert() const;
    // The member's label, else the value type's; empty without value.
    zCTStr<char> GetName() const;
    // The names from the root down to this subject, joined by the separator.
    void AppendPath(zCTString<char>& a_rsOut, const zCTStr<char>& a_sSeparator) const;
    // Tells the member-notification accesses from this subject up to the root,
    // the field's before the value type's at each level.
    void NotifyChange(zUInt32 a_uCode) const;

private:
    void* _GetParentObject() const;

    const zIMetaMember* m_pMember = nullptr;
    zIMetaField* m_pField = nullptr;
    zUInt32 m_uFieldIndex = zIMetaField::mc_uInvalidIndex;
};

// "{" path joined by "." "}".
template <class t_Char>
void _zStringFormatRecSubject(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zCRecSubject, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatRecSubject<t_Char>;
};

// A variant remembered with the field it was read from.
class zCRecVariant
{
public:
    void CopyTo(zCVariant& a_rvOut) const { a_rvOut = m_vValue; }
    bool CanSetValue() const { return m_pField != nullptr && m_pField->CanSetValue(); }
    // Writes the value into the object through the field, which must be set.
    void SetValue(void* a_pObject) const;

    zCVariant m_vValue;
    const zIMetaField* m_pField = nullptr;
};
