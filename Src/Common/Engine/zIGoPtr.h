#pragma once

// A game-object pointer: the stored reference from level data to a game object.
// It never stores an address: it holds a target name, a context, ':' and an
// object name ("level:Door"; without ':' the name is looked up in the scene),
// and is resolved lazily against the objects its owner offers for the context.
// The resolved object must be of the target class; it is kept until something
// unresolves the pointer, and the owner hears every resolution and
// unresolution with its reason.
//
//     inactive  --Resolve--> active, unresolved --(found)--> resolved
//     resolved  --SetTargetName / SceneChanged--> active, unresolved (or another object)
//     any       --Unresolve / destruction--> inactive
//
// Contexts: "scene" (every object of the owner's scene), "level" (the objects of
// the owner's own level), "sib" (siblings, which no owner offers) and any other
// word, the short name of a loaded streamed level. Typed forms: zCTGoPtr.h.

#include "Basis/zBasisCommon.h"
#include "Basis/zIGoPtrOwner.h"
#include "Kernel/zCTString.h"
#include "Kernel/zStatus.h"
#include "Reflection/zMetaClassDeclaration.h"

class zCGameObject;
class zISerializer;

// The context a pointer is created with chooses its first target name.
struct zSGoPtrContext
{
    enum EType : zInt32
    {
        Scene,   // "scene:"
        Level,   // "level:"
        Sibling, // "sib:"
        _Count   // the default target name
    };
};

class zIGoPtr
{
    zMETA_CLASS_ABSTRACT(zIGoPtr, zCNullClass, 36607958) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // Copy-constructs a pointer of the source's own form at the destination.
    using zTCopyConstructFunction = void (*)(void* a_pDst, const zIGoPtr& a_rSrc);

    // Target class zCGameObject, no owner, the default target name.
    zIGoPtr();
    explicit zIGoPtr(const zIMetaClass& a_rTargetType);
    zIGoPtr(const zIMetaClass& a_rTargetType, zIGoPtrOwner* a_pOwner, zSGoPtrContext::EType a_eContext);
    // The other pointer's owner and name with the given type; unresolved, inactive.
    zIGoPtr(const zIMetaClass& a_rTargetType, const zIGoPtr& a_rOther);
    zIGoPtr(const zIGoPtr& a_rOther) = delete;
    virtual ~zIGoPtr();

    virtual zUInt32 GetClassId() const { return c_uMetaClassId; }
    virtual zTCopyConstructFunction GetCopyConstructFunction() const { return nullptr; }

    // Takes the other pointer's target name only; an active pointer re-resolves.
    zIGoPtr& operator=(const zIGoPtr& a_rOther);
    bool operator==(const zIGoPtr& a_rOther) const { return m_sTargetName == a_rOther.m_sTargetName; }
    bool operator!=(const zIGoPtr& a_rOther) const { return !(*this == a_rOther); }

    void SetOwner(zIGoPtrOwner* a_pOwner);
    zIGoPtrOwner* GetOwner() const { return m_pOwner; }
    bool HasOwner() const { return m_pOwner != nullptr; }
    // Unresolved only; the new type derives from the current one.
    void SetTargetType(const zIMetaClass& a_rType);
    // The new type derives from the current one; unresolves and resets the name.
    void SpecializeTargetType(const zIMetaClass& a_rType);
    const zIMetaClass& GetTargetType() const { return *m_pTargetedType; }
    void SetTargetName(const zCTStr<char>& a_sName);
    // The object's streamed level short name (or the default context), ':' and its name.
    void SetTargetName(const zCGameObject& a_rGo, zSGoPtrContext::EType a_eContext = zSGoPtrContext::_Count);
    void ResetTargetName();
    const zCTString<char>& GetTargetName() const { return m_sTargetName; }

    bool IsResolved() const { return m_pResolved != nullptr; }
    bool HasTriedToResolve() const { return m_bTriedToResolve; }
    zCGameObject* GetResolved() const { return m_pResolved; }
    // Empty: no name, or a bare context ("level:").
    bool IsEmpty() const;
    bool IsNotEmpty() const { return !IsEmpty(); }
    // The text after the first ':', or the whole name.
    zCTStr<char> GetGoNameOnly() const;
    void GetContextName(zCTString<char>& a_rsOut) const;
    bool IsContextScene() const;
    bool IsContextLevel() const;
    bool IsContextSibling() const;
    bool IsContextEqualTo(const zCTStr<char>& a_sContext) const;
    // One of the owner's contexts is the pointer's.
    bool IsContextLoaded() const;
    // The lookup, without changing the pointer.
    zCGameObject* TestResolve() const;
    zCGameObject* TestResolve(const zCTStr<char>& a_sName) const;
    const zIMetaClass& GetTargetBestMetaClass() const;
    // For the game report's checks.
    bool IsTargetFound() const;
    bool IsUsingSceneInsteadOfLevel() const;
    // A registered editor extender offers the name for the pointer's context.
    bool IsNameKnownToUiExtenders() const;

    zCGameObject* Resolve();
    // Unresolves and makes the pointer inactive.
    void Unresolve();
    // After levels came or went; true when the resolved object changed.
    bool SceneChanged();

    // A version (2), then the whole target name; nothing else is stored.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    zCGameObject* _TryToResolve(zSGoPtrResolvingChangeReason::EType a_eReason);
    bool _FillResolvedPtr(zCGameObject*& a_rpOut, const zCTStr<char>& a_sName) const;
    void _SetResolved(zSGoPtrResolvingChangeReason::EType a_eReason, zCGameObject& a_rResolved);
    void _SetUnresolved(zSGoPtrResolvingChangeReason::EType a_eReason);

    // The process-wide defaults: "level", "level:" and the empty name.
    static const zCTStr<char>& GetDefaultContext();
    static const zCTStr<char>& GetDefaultContextColon();
    static const zCTStr<char>& GetDefaultTargetName();
    // "", "level", "sib" or "scene", as a constant string.
    static void SetDefaultContext(const zCTStr<char>& a_sVal);
    // The first name a pointer of that context gets.
    static const zCTStr<char>& GetInitialTargetName(zSGoPtrContext::EType a_eContext);
    // The owner part of a game object, null for none.
    static zIGoPtrOwner* _GetOwnerOf(zCGameObject* a_pGo);

protected:
    // Rebuilds the pointer in place for an owner: the previous name is lost. False
    // (and nothing changed) for a pointer that has an owner or is resolved.
    bool _Reinitialize(const zIMetaClass& a_rTargetType, zIGoPtrOwner* a_pOwner, zSGoPtrContext::EType a_eContext);

    const zIMetaClass* m_pTargetedType;
    zCGameObject* m_pResolved = nullptr;
    zIGoPtrOwner* m_pOwner = nullptr;
    zCTString<char> m_sTargetName;
    bool m_bTriedToResolve = false;
    // Bound to an owner: the typed forms can then be copied (zCTGoPtr.h).
    bool m_bBound = false;
};

// Builds a copy of a pointer's own form through its copy function; reflection
// copies pointer values this way.
void _zIGoPtrCopyConstruct(void* a_pDst, const zIGoPtr& a_rSrc);
