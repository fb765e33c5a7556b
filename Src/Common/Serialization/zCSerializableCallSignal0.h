#pragma once

// An ordered list of serializable calls that the signal owns and invokes in
// order. Every call in the list has been told AddedToSignal for this signal; the
// owner clears the signal before destroying it, and runs RelinkCalls after
// loading it.

#include "Kernel/zCTVector.h"
#include "Serialization/zISerializableCall0.h"

class zCSerializableCallSignal0
{
    zMETA_CLASS(zCSerializableCallSignal0, zCNullClass, 8231) public : zCSerializableCallSignal0() = default;
    zCSerializableCallSignal0(const zCSerializableCallSignal0&) = delete;
    zCSerializableCallSignal0& operator=(const zCSerializableCallSignal0&) = delete;
    virtual ~zCSerializableCallSignal0();

    virtual zUInt32 GetMetaClassId() const { return c_uMetaClassId; }
    // The name is not used: the version and the calls go unnamed.
    virtual zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);
    // a_bNew: the signal has just created the call.
    virtual void OnCallAdded(zISerializableCall0& /*a_rCall*/, bool /*a_bNew*/) {}
    virtual void OnCallRemoving(zISerializableCall0& /*a_rCall*/) {}

    // The signal owns the call from now on.
    void _AddCall(zISerializableCall0& a_rCall, bool a_bNew);
    void AddCall(zISerializableCall0& a_rCall) { _AddCall(a_rCall, false); }
    // The class must be a kind of zISerializableCall0; null when no call could be built.
    zISerializableCall0* AddNewCall(const zIMetaClass& a_rMetaClass);
    // A copy of the call at the index, right after it; a failed copy is logged.
    void CloneCall(zUInt a_uIndex);
    // The caller owns the returned call.
    zISerializableCall0* TakeCall(zUInt a_uIndex);
    void RemoveCall(zUInt a_uIndex);
    // Last call first.
    void Clear();
    void CallAll();
    void RelinkCalls();

    const zCTVector<zISerializableCall0*>& GetCalls() const { return m_vpCalls; }

protected:
    // Lets go of a loaded call without telling it, for a call that bad data gave to
    // another signal as well: that one keeps it.
    void _DetachLoadedCall(zUInt a_uIndex) { m_vpCalls.RemoveAt(a_uIndex); }

private:
    void _TellAdded(zISerializableCall0& a_rCall);
    void _TellRemoving(zISerializableCall0& a_rCall);

    zCTVector<zISerializableCall0*> m_vpCalls;
};
