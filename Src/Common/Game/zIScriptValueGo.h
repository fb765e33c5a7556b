#pragma once

// The saved states of the script values: the current value of a bool, int or
// float script value, stored positionally by the saves. The three instances of
// the state template share one reflection record, "zCTScriptValueGOState",
// built by whichever of them is reached first.

#include "Basis/zIGoState.h"
#include "Serialization/zISerializer.h"

template <class T>
class zCTScriptValueGOState : public zIGoState
{
    zMETA_CLASS_NAMED(zCTScriptValueGOState, zIGoState, 236447326, "zCTScriptValueGOState") public
        : zCTScriptValueGOState() = default;
    explicit zCTScriptValueGOState(T a_tVal) : m_tValue(a_tVal) {}

    // The base part, then the value, unnamed.
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIGoState::Serialize(a_rSerializer).IsFailure())
            return _zAddParentClassErrorLine(a_rSerializer, "zIGoState", zCODE_REF);
        if (a_rSerializer.Serialize(m_tValue, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    T m_tValue = T(0);
};

class zCBoolScriptValueGOState : public zCTScriptValueGOState<bool>
{
    zMETA_CLASS(zCBoolScriptValueGOState, zCTScriptValueGOState<bool>, 236448340) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    using zCTScriptValueGOState<bool>::zCTScriptValueGOState;
};

class zCIntScriptValueGOState : public zCTScriptValueGOState<zInt32>
{
    zMETA_CLASS(zCIntScriptValueGOState, zCTScriptValueGOState<zInt32>, 236450181) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    using zCTScriptValueGOState<zInt32>::zCTScriptValueGOState;
};

class zCFloatScriptValueGOState : public zCTScriptValueGOState<float>
{
    zMETA_CLASS(zCFloatScriptValueGOState, zCTScriptValueGOState<float>, 236450232) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    using zCTScriptValueGOState<float>::zCTScriptValueGOState;
};
