#pragma once

// Script values: logic objects that hold an initial and a current value which
// data reads and changes through their script methods. The value templates add
// no reflection record of their own: every instance answers the record of
// zIScriptValueGO, so the concrete classes name it as their super-class.
//
// Their saved states: the current value of a bool, int or float script value,
// stored positionally by the saves. The three instances of the state template
// share one reflection record, "zCTScriptValueGOState", built by whichever of
// them is reached first.

#include "Basis/zIGoState.h"
#include "Engine/zIImmaterialGo.h"
#include "Serialization/zISerializer.h"

#include <type_traits>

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

class zIScriptValueGO : public zIImmaterialGo
{
    zMETA_CLASS_ABSTRACT(zIScriptValueGO, zIImmaterialGo, 0x2A15451) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

template <class T>
class zCTScriptValueGO : public zIScriptValueGO
{
public:
    T GetInitial() const { return m_tInitialValue; }
    T GetCurrent() const { return m_tCurrentValue; }
    void SetInitial(T a_tVal) { m_tInitialValue = a_tVal; }
    void SetCurrent(T a_tVal) { m_tCurrentValue = a_tVal; }

    bool Sc_GetCurrentIsInitial() const { return m_tCurrentValue == m_tInitialValue; }
    void Sc_Reset() { m_tCurrentValue = m_tInitialValue; }

protected:
    T m_tInitialValue = T(0);
    T m_tCurrentValue = T(0);
};

// Integers work in two's complement: they wrap and are never clamped, and the
// most negative value negates to itself.
template <class T>
class zCTScalarScriptValueGO : public zCTScriptValueGO<T>
{
public:
    void Sc_Increment(T a_tAmount) { this->m_tCurrentValue = _Add(this->m_tCurrentValue, a_tAmount); }
    void Sc_Decrement(T a_tAmount) { this->m_tCurrentValue = _Add(this->m_tCurrentValue, _Negated(a_tAmount)); }
    void Sc_Negate() { this->m_tCurrentValue = _Negated(this->m_tCurrentValue); }

private:
    static T _Add(T a_tLeft, T a_tRight)
    {
        if constexpr (std::is_integral_v<T>)
        {
            using zTUnsigned = std::make_unsigned_t<T>;
            return T(zTUnsigned(zTUnsigned(a_tLeft) + zTUnsigned(a_tRight)));
        }
        else
            return a_tLeft + a_tRight;
    }
    static T _Negated(T a_tVal)
    {
        if constexpr (std::is_integral_v<T>)
        {
            using zTUnsigned = std::make_unsigned_t<T>;
            return T(zTUnsigned(zTUnsigned(0) - zTUnsigned(a_tVal)));
        }
        else
            return -a_tVal;
    }
};

class zCBoolScriptValueGO : public zCTScriptValueGO<bool>
{
    zMETA_CLASS(zCBoolScriptValueGO, zCTScriptValueGO<bool>, 5488624) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCIntScriptValueGO : public zCTScalarScriptValueGO<zInt32>
{
    zMETA_CLASS(zCIntScriptValueGO, zCTScalarScriptValueGO<zInt32>, 5488625) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
