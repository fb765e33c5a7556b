#pragma once

// A call without arguments stored in data: a small polymorphic object that a
// signal owns and invokes. Subclasses are created through their meta-class.

#include "Serialization/zISerializable.h"

class zCSerializableCallSignal0;

class zISerializableCall0 : public zISerializable
{
    zMETA_CLASS(zISerializableCall0, zISerializable, 8230) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // Data saved before version 1.1 has no m_bEnable.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    virtual void Call() = 0;
    // The signal now holds the call; a loaded signal tells its calls again.
    virtual void AddedToSignal(zCSerializableCallSignal0& /*a_rSignal*/) {}
    virtual void RemovingFromSignal(const zCSerializableCallSignal0& /*a_rSignal*/) {}

    bool m_bEnable = true;
};
