#pragma once

// The owner of game-object pointers. A pointer names its target as a context, ':'
// and an object name, and asks its owner what the context holds, which of several
// namesakes to take and which contexts exist; the owner hears when one of its
// pointers gains or loses its target. Game objects, components, game calls and
// delegates are owners; objects outside a scene reach one through a relay.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTStrLiteral.h"

class zCGameObject;
class zIGoPtr;

// Why a pointer's target changes.
struct zSGoPtrResolvingChangeReason
{
    enum EType : zInt32
    {
        Assignment,  // another pointer's name was assigned
        SceneChange, // levels came or went
        Requested,   // everything else
        _Count
    };
};

// Between the context and the object name of a pointer's target name.
inline constexpr char c_cGoPtrContextSeparator = ':';

// Receives the context names an owner knows, one call each.
class zIGoPtrOwnerContextLister
{
public:
    virtual ~zIGoPtrOwnerContextLister() = default;
    virtual void AddContext(const zCTStr<char>& a_sContext) = 0;
};

class zIGoPtrOwner
{
public:
    static constexpr zCTStrLiteral<char> ContextScene{"scene"};
    static constexpr zCTStrLiteral<char> ContextLevel{"level"};
    static constexpr zCTStrLiteral<char> ContextSibling{"sib"};

    virtual ~zIGoPtrOwner() = default;

    // The game objects of the context; the pointer searches them by name.
    virtual zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const = 0;
    // The object to take when the name occurs more than once in the context, or null.
    virtual zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const = 0;
    virtual void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const = 0;
    // After one of the owner's pointers found its target.
    virtual void GoPtrResolved(zSGoPtrResolvingChangeReason::EType /*a_eReason*/, const zIGoPtr& /*a_rPtr*/) {}
    // Before one of the owner's pointers drops its target.
    virtual void GoPtrUnresolving(zSGoPtrResolvingChangeReason::EType /*a_eReason*/, const zIGoPtr& /*a_rPtr*/) {}
};

// Finds whether a pointer's context is loaded: a listed context followed by ':'
// begins the target name, and something follows it.
class _zCGoPtrContextLoadedLister : public zIGoPtrOwnerContextLister
{
public:
    explicit _zCGoPtrContextLoadedLister(const zCTStr<char>& a_rsTargetName) : m_rsTargetName(a_rsTargetName) {}

    void AddContext(const zCTStr<char>& a_sContext) override;

    const zCTStr<char>& m_rsTargetName;
    bool m_bFound = false;
};
