#pragma once

// A named group of adapters: one editable view of a value. Every root class owns
// one aspect, its default aspect, created when the class is initialised.

#include "Reflection/zIMetaMember.h"

class zIMetaAspect : public zIMetaMember
{
public:
    zIMetaAspect() : zIMetaMember(false, false) {}

    zUInt GetItemType() const override { return Aspect; }

    bool IsDefault() const { return m_bIsDefault; }
    void SetDefault(bool a_bVal) { m_bIsDefault = a_bVal; }

    // What a type without a default aspect answers, after the "Null reference
    // required" report: a plain aspect that belongs to no class.
    static zIMetaAspect& _GetNullAspect();

protected:
    bool m_bIsDefault = false;
};
