#pragma once

// The concrete meta-class: the members of the class, its size and alignment and
// the object routines with which objects of the class are constructed, copied,
// destroyed and compared. The class owns its members and deletes them with itself
// unless their eFlagNotOwned bit is set.

#include "Reflection/zCKindMetaClass.h"

class zIResourceEditor;

class zCMetaClass : public zCKindMetaClass
{
public:
    using zTDefaultConstructFunc = void (*)(void* a_pVal);
    using zTCopyConstructFunc = void (*)(void* a_pDst, const void* a_pSrc);
    using zTDestructFunc = void (*)(void* a_pVal);
    using zTTestEqualityFunc = bool (*)(const void* a_pVal1, const void* a_pVal2);

    explicit zCMetaClass(zUInt32 a_uId = 0, bool a_bNative = false);
    ~zCMetaClass() override;

    // Also unlinks the derived classes and clears and deletes every member.
    void Clear() override;

    const zSSizeAlign& GetSizeAlign() const override { return m_oSizeAlign; }
    void SetObjectSizeAndAlign(zUInt64 a_stSize, zUInt64 a_stAlign) override;

    // Each reports a null address and does nothing. An abstract class, or one
    // without the routine, is refused with an error line: nothing is built.
    bool DefaultConstructObject(void* a_pVal) const override;
    bool CanDefaultConstructObject() const override { return !IsAbstract() && m_pfDefaultConstructObject != nullptr; }
    bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const override;
    void DestructObject(void* a_pVal) const override;
    bool TestObjectsEquality(const void* a_pVal1, const void* a_pVal2) const override;

    void SetDefaultConstructFunction(zTDefaultConstructFunc a_pfVal) { m_pfDefaultConstructObject = a_pfVal; }
    void SetCopyConstructFunction(zTCopyConstructFunc a_pfVal) { m_pfCopyConstructObject = a_pfVal; }
    void SetDestructFunction(zTDestructFunc a_pfVal) { m_pfDestructObject = a_pfVal; }
    void SetTestEqualityFunction(zTTestEqualityFunc a_pfVal) { m_pfTestObjectsEquality = a_pfVal; }
    zTDefaultConstructFunc GetDefaultConstructFunction() const { return m_pfDefaultConstructObject; }
    zTCopyConstructFunc GetCopyConstructFunction() const { return m_pfCopyConstructObject; }
    zTDestructFunc GetDestructFunction() const { return m_pfDestructObject; }

    // A root class gets its default aspect.
    void Initialize() override;

    const zCTTinyNodeList<zIMetaField, 0>& GetFieldList() const override { return m_lFields; }
    void GetFields(zCTVector<const zIMetaField*>& a_rvpFields, bool a_bRecursive) const override;
    const zCTVector<zIMetaAttribute*>& GetAttributes() const override { return m_vpAttributes; }
    const zCTVector<zIMetaProperty*>& GetProperties() const override { return m_vpProperties; }
    const zCTVector<zIMetaMethod*>& GetMethods() const override { return m_vpMethods; }
    void CollectMethods(zCTVector<const zIMetaMethod*>& a_rvpMethods, bool a_bRecursive) const override;
    const zCTVector<zIMetaFunction*>& GetFunctions() const override { return m_vpFunctions; }
    const zCTVector<zIMetaAspect*>& GetAspects() const override { return m_vpAspects; }
    const zCTNodeList<zIMetaAdapter, 0>& GetAdapters() const override { return m_lAdapters; }

    const zSMetaClassVersion& GetVersion() const override { return m_oVersion; }
    void SetVersion(zUInt16 a_u16Major, zUInt16 a_u16Minor) { m_oVersion = {a_u16Major, a_u16Minor}; }

    // Adding members (from StaticConstructors). The general form: the member joins
    // the class; a non-zero id must be free in the class and its super classes; id
    // 0 gives a member without id an automatic one; an empty name keeps the
    // member's name, or "<unnamed meta member>" when it has none.
    void AddMetaMember(zIMetaMember& a_rMember, zUInt32 a_uId, const zCTStr<char>& a_sName);
    // Fields join the field list and take the default aspect.
    void AddField(zIMetaAttribute& a_rAttribute);
    void AddProperty(zIMetaProperty& a_rProperty);
    void AddMethod(zIMetaMethod& a_rMethod);
    void AddFunction(zIMetaFunction& a_rFunction);
    // An empty name gives "<unnamed aspect>".
    void AddAspect(zIMetaAspect& a_rAspect, zUInt32 a_uId, const zCTStr<char>& a_sName);
    // Under the given aspect, or the default aspect when none is given; an empty
    // name gives "<unnamed meta adapter>". Newest first in the adapter list.
    void AddAdapter(zIMetaAdapter& a_rAdapter, zIMetaAspect* a_pAspect, zUInt32 a_uId, const zCTStr<char>& a_sName);

    // File patterns of the class's files, joined by ";"; null when none was added.
    void AddFileExtensions(const zCTStr<char>& a_sExtensions);
    const zCTString<char>* GetFileExtensions() const;
    // Description paragraphs, separated by a blank line; empty when none was added.
    void AddParagraph(const zCTStr<char>& a_sParagraph);
    zCTStr<char> GetParagraphs() const;
    // The editor of the class's resources; null when none is set.
    void SetResourceEditor(zIResourceEditor* a_pEditor);
    zIResourceEditor* GetResourceEditor() const;
    void RemoveResourceEditor();
    // Only when the hook is that editor, which is not destroyed.
    void RemoveResourceEditor(zIResourceEditor* a_pEditor);

private:
    void _AddMember(zIMetaMember& a_rMember);
    void _AddField(zIMetaField& a_rField);
    void _ReleaseMembers();

    zSMetaClassVersion m_oVersion = {1, 0};
    zCTVector<zIMetaAttribute*> m_vpAttributes;
    zCTVector<zIMetaProperty*> m_vpProperties;
    zCTTinyNodeList<zIMetaField, 0> m_lFields;
    zCTVector<zIMetaMethod*> m_vpMethods;
    zCTVector<zIMetaFunction*> m_vpFunctions;
    zCTVector<zIMetaAspect*> m_vpAspects;
    zCTNodeList<zIMetaAdapter, 0> m_lAdapters;
    zTDefaultConstructFunc m_pfDefaultConstructObject = nullptr;
    zTCopyConstructFunc m_pfCopyConstructObject = nullptr;
    zTDestructFunc m_pfDestructObject = nullptr;
    zTTestEqualityFunc m_pfTestObjectsEquality = nullptr;
    zSSizeAlign m_oSizeAlign = {0, 0};
};
