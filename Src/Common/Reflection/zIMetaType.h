#pragma once

// The description of one type of value: every type (native values, classes,
// enumerations, strings, containers, pointers, references) has exactly one
// zIMetaType, linked into the global list of meta-types for as long as it lives.
// It allocates, constructs, copies, destroys and compares objects of its type,
// appends its parts to a full type id and prints its name.

#include "Kernel/zCTGlobalListNode.h"
#include "Reflection/zCMetaTypeFullId.h"
#include "Reflection/zIMetaItem.h"

class zIMetaType;
class zIMetaAspect;
class zIMetaAdapter;
class zIMetaClass;

zDECLARE_GLOBAL_NODE_LIST(zIMetaType, 0)

    // What GetSizeAlign answers: the object size and alignment in bytes.
    struct zSSizeAlign
{
    zUInt64 m_stSize;
    zUInt64 m_stAlign;
};

// A version recorded with a class in serialized files: major, then minor.
struct zSMetaClassVersion
{
    zUInt16 m_u16Major;
    zUInt16 m_u16Minor;

    bool operator==(const zSMetaClassVersion&) const = default;
    bool IsNull() const { return m_u16Major == 0 && m_u16Minor == 0; }
};

class zIMetaType : public zIMetaItem, public zCTGlobalListNode<zIMetaType, 0>
{
public:
    zIMetaType(zUInt32 a_uId, bool a_bConst);
    ~zIMetaType() override;

    bool IsConst() const { return _GetFlag(eFlagConst); }

    // Appends one part: the type's id with a clear flag.
    virtual void AppendFullId(zCMetaTypeFullId& a_rFullId) const;
    virtual void AppendName(zCTString<wchar_t>& a_rsOut) const;
    virtual void AppendName(zCTString<char>& a_rsOut) const;
    virtual void AppendLabel(zCTString<wchar_t>& a_rsOut) const;
    virtual void AppendLabel(zCTString<char>& a_rsOut) const;
    // Types with derived names (pointers, containers) build them here, at start-up.
    virtual void BuildNames() {}
    virtual void ClearNames();
    virtual bool IsKindOf(const zIMetaType& a_rType) const = 0;
    virtual bool IsSameType(const zIMetaType& a_rType) const = 0;
    // The base reports "Null reference required".
    virtual const zSSizeAlign& GetSizeAlign() const;
    virtual zIMetaAspect& GetDefaultAspect() const;
    virtual zIMetaAdapter* FindAdapter(const zIMetaClass* a_pAccessType, const zIMetaAspect* a_pAspect,
                                       bool a_bRecursive) const;
    // The type that describes the object best: its dynamic class for classes.
    virtual const zIMetaType& GetObjectBestMetaClass(const void* a_pVal) const;
    // An uninitialised block of the type's size and alignment; null, after the
    // report, for a type without size or alignment.
    virtual void* AllocateObject() const;
    virtual void FreeObject(void* a_pVal) const;
    // Both answer whether an object was built: a type that cannot build one
    // reports it and leaves the block untouched.
    virtual bool DefaultConstructObject(void* a_pVal) const = 0;
    // Whether DefaultConstructObject would build an object: asked before building
    // one of a type named by outside data, so that a wrong name is an error, not
    // a report.
    virtual bool CanDefaultConstructObject() const { return true; }
    virtual bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const = 0;
    virtual void DestructObject(void* /*a_pVal*/) const {}
    // Byte-wise over the size.
    virtual bool TestObjectsEquality(const void* a_pVal1, const void* a_pVal2) const;
    virtual const zSMetaClassVersion& GetTypeVersion() const;
    virtual zIMetaItemUserData* GetIconData() const { return zIMetaItem::GetIconData(); }

    // Allocation and construction in one; null, with nothing left allocated, when
    // no object could be built.
    void* CreateObject() const;
    void* CreateObjectCopy(const void* a_pSrc) const;
    // Destruction and release in one.
    void DeleteObject(void* a_pVal) const;

    static const zSMetaClassVersion& GetNullVersion();
};

// The list of every meta-type, newest first; the second form is null while no
// meta-type exists.
zCTNodeList<zIMetaType, 0>& zGetMetaTypeList();
zCTNodeList<zIMetaType, 0>* zGetBuiltMetaTypeList();
