#pragma once

// A type of the serial type registry, known by its id. It belongs to at most one
// type set, which owns it; the set keeps the link in m_pSet.

#include "Kernel/zTypes.h"

class zCSerialTypeSet;

// The common base of the registry's items.
class zISerialItem
{
};

class zISerialType : public zISerialItem
{
public:
    explicit zISerialType(zUInt32 a_uId) : m_uId(a_uId) {}
    virtual ~zISerialType() = default;
    zISerialType(const zISerialType&) = delete;
    zISerialType& operator=(const zISerialType&) = delete;

    zUInt32 GetId() const { return m_uId; }
    zCSerialTypeSet* _GetTypeSet() const { return m_pSet; }
    // A type joins one set at a time; leaving (null) is always allowed.
    void _SetTypeSet(zCSerialTypeSet* a_pSet);

private:
    zUInt32 m_uId;
    zCSerialTypeSet* m_pSet = nullptr;
};
