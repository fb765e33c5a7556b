#pragma once

// Game variables: small serializable values with an initial value (stored and
// edited) and a current value (what changes while the game runs), optionally tied
// to the atom that owns them. The kinds are a float, an unsigned 32-bit integer
// and a delay, a duration in seconds run against the caller's clock:
//
//     zCDelayGameVar oCooldown(2.0f);
//     oCooldown.Start(fNow);                  // runs until fNow + 2
//     if (oCooldown.IsElapsed(fLater)) ...    // no update call needed
//
// Only the initial value is stored; the current value keeps what the
// constructor gave it until ResetToInitialValue. Variables are never copied.

#include "Kernel/zCTTinyNodeList.h"
#include "Serialization/zISerializable.h"

class zIGameAtom;

class zIGameVar : public zISerializable, public zCTTinyNode<zIGameVar, 0>
{
    zMETA_CLASS(zIGameVar, zISerializable, 45512958) public : zIGameVar() = default;
    explicit zIGameVar(zIGameAtom* a_pOwner) : m_pOwner(a_pOwner) {}
    zIGameVar(const zIGameVar&) = delete;
    zIGameVar& operator=(const zIGameVar&) = delete;
    // The variable must have left its owner's list.
    ~zIGameVar() override;

    // No recorded change of a variable's layout is known.
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;
    // Nothing here: a bare variable, which reflection can build, has no value.
    virtual void ResetToInitialValue() {}

    zIGameAtom* GetOwner() const { return m_pOwner; }

private:
    zIGameAtom* m_pOwner = nullptr;
};

template <class T>
class zCTGameVar : public zIGameVar
{
public:
    zCTGameVar() = default;
    explicit zCTGameVar(T a_tVal) : m_tInitial(a_tVal), m_tCurrent(a_tVal) {}
    zCTGameVar(zIGameAtom* a_pOwner, T a_tVal) : zIGameVar(a_pOwner), m_tInitial(a_tVal), m_tCurrent(a_tVal) {}

    // The base part, then the initial value alone, unnamed.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void ResetToInitialValue() override { m_tCurrent = m_tInitial; }

    T GetInitialValue() const { return m_tInitial; }
    // Leaves the current value alone.
    void SetInitialValue(T a_tVal) { m_tInitial = a_tVal; }
    T GetValue() const { return m_tCurrent; }
    void SetValue(T a_tVal) { m_tCurrent = a_tVal; }

protected:
    T m_tInitial = T(0);
    T m_tCurrent = T(0);
};

extern template class zCTGameVar<float>;
extern template class zCTGameVar<zUInt32>;

class zCFloatGameVar : public zCTGameVar<float>
{
    zMETA_CLASS(zCFloatGameVar, zIGameVar, 45513959) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    using zCTGameVar<float>::zCTGameVar;
};

// Reflected directly under the serializable base: reflection does not count it
// as a kind of zIGameVar, although it is one.
class zCUIntGameVar : public zCTGameVar<zUInt32>
{
    zMETA_CLASS(zCUIntGameVar, zISerializable, 45513961) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    using zCTGameVar<zUInt32>::zCTGameVar;

    // Clamped steps: never past the bound, and never wrapping.
    void Increase(zUInt32 a_uAmount, zUInt32 a_uMax);
    void Decrease(zUInt32 a_uAmount, zUInt32 a_uMin);
};

// A duration in seconds, never negative, started against a clock the caller
// reads. While it is not running its end time is the lowest float, so that every
// clock reading counts as elapsed.
class zCDelayGameVar : public zCTGameVar<float>
{
    zMETA_CLASS(zCDelayGameVar, zIGameVar, 45512978) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr float c_fNotRunning = -3.4028235e38f;

    // One second, as reflection builds it.
    zCDelayGameVar() : zCTGameVar<float>(1.0f) {}
    explicit zCDelayGameVar(float a_fInit);
    zCDelayGameVar(zIGameAtom* a_pOwner, float a_fInit);

    // A loaded duration that is negative or not a number is taken as 0, with a
    // warning: a delay never runs backwards, and a NaN one would never elapse.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Also stops the delay.
    void ResetToInitialValue() override;

    void Start(float a_fTime) { m_fEndTime = a_fTime + m_tCurrent; }
    // Restarts only a delay that has elapsed at that time.
    void StartIfElapsed(float a_fTime);
    void Stop() { m_fEndTime = c_fNotRunning; }
    bool IsElapsed(float a_fTime) const { return a_fTime >= m_fEndTime; }
    bool IsRunning(float a_fTime) const { return m_fEndTime > a_fTime; }
    float GetRemainingTime(float a_fTime) const { return m_fEndTime > a_fTime ? m_fEndTime - a_fTime : 0.0f; }
    float GetEndTime() const { return m_fEndTime; }
    // Only while running: the end moves by the extra time and the duration grows
    // with it until the next reset.
    void Extend(float a_fTime, float a_fExtra);

private:
    float m_fEndTime = c_fNotRunning;
};
