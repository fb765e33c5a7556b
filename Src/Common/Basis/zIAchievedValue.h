#pragma once

// The game's progress toward one achievement, as a flag, as a counter with a
// target or as a float with a target. Each value owns its zCAchievement and asks
// it to complete when the progress reaches the target; the progress operations
// need the value registered. Only the progress is stored: names, targets and the
// completion cache come back from the progression and the manager. A progress
// operation on an unregistered value fails its assertion and changes nothing.

#include "Basis/zCAchievement.h"
#include "Serialization/zISerializable.h"

struct zEAchievementKind
{
    enum EType : zUInt32
    {
        Bool,
        Float,
        UInt,
        // No kind.
        _Count
    };
};

class zIAchievedValue : public zISerializable, public zCTNodeListNode<zIAchievedValue, 0>
{
    zMETA_CLASS(zIAchievedValue, zISerializable, 148903184) public : zIAchievedValue() = default;
    explicit zIAchievedValue(const zCAchievement& a_rDefinition) : m_oAchievement(a_rDefinition) {}
    zIAchievedValue(const zIAchievedValue&) = default;
    zIAchievedValue& operator=(const zIAchievedValue&) = delete;

    // The base part only.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    virtual bool IsAchieved() const = 0;
    // Forgets the completion; the kinds also start their progress over.
    virtual void Reset();
    // Progress at the target.
    virtual void SetAchieved() = 0;

    bool IsRegistered() const { return m_oAchievement.IsRegistered(); }
    void Register() { m_oAchievement.Register(); }
    void Unregister() { m_oAchievement.Unregister(); }
    // Sends the completion when the progress is at the target; what TryComplete
    // answers, false when not at the target.
    bool TryCompleteIfAchieved();

    const zCAchievement& GetAchievement() const { return m_oAchievement; }
    zCAchievement& GrabAchievement() { return m_oAchievement; }

    zCAchievement m_oAchievement;
};

class zCAchievedBool : public zIAchievedValue
{
    zMETA_CLASS(zCAchievedBool, zIAchievedValue, 148903187) public : zCAchievedBool() = default;
    explicit zCAchievedBool(const zCAchievement& a_rDefinition) : zIAchievedValue(a_rDefinition) {}

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    bool IsAchieved() const override { return m_bCurrent; }
    void Reset() override;
    void SetAchieved() override { SetCurrent(true); }

    // The flag becomes true, whatever is given; then the completion is sent
    // unless the manager has it.
    void SetCurrent(bool a_bVal);
    bool GetCurrent() const { return m_bCurrent; }

    bool m_bCurrent = false;
};

class zCAchievedUInt : public zIAchievedValue
{
    zMETA_CLASS(zCAchievedUInt, zIAchievedValue, 148903186) public : zCAchievedUInt() = default;
    zCAchievedUInt(const zCAchievement& a_rDefinition, zUInt32 a_uTarget)
        : zIAchievedValue(a_rDefinition), m_uTarget(a_uTarget)
    {
    }

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    bool IsAchieved() const override { return m_uCurrent >= m_uTarget; }
    void Reset() override;
    void SetAchieved() override { SetCurrent(m_uTarget); }

    // Stores the count; at or past the target the completion is sent.
    void SetCurrent(zUInt32 a_uVal);
    // A completed counter stops counting; the count never wraps.
    void Increment(zUInt32 a_uAmount = 1);
    zUInt32 GetCurrent() const { return m_uCurrent; }
    zUInt32 GetTarget() const { return m_uTarget; }

    zUInt32 m_uTarget = 0xFFFFFFFFu;
    zUInt32 m_uCurrent = 0;
};

class zCAchievedFloat : public zIAchievedValue
{
    zMETA_CLASS(zCAchievedFloat, zIAchievedValue, 148903185) public : zCAchievedFloat() = default;
    zCAchievedFloat(const zCAchievement& a_rDefinition, float a_fTarget)
        : zIAchievedValue(a_rDefinition), m_fTarget(a_fTarget)
    {
    }

    // After a load the last submitted value is forgotten.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    bool IsAchieved() const override { return m_fCurrent >= m_fTarget; }
    // The last submitted value stays.
    void Reset() override;
    void SetAchieved() override { SetCurrent(m_fTarget); }

    // Stores the value; at or past the target, and further than the minimum step
    // from the last value sent, the value is sent.
    void SetCurrent(float a_fVal);
    // A completed value stops growing.
    void Increment(float a_fAmount);
    float GetCurrent() const { return m_fCurrent; }
    float GetTarget() const { return m_fTarget; }

    float m_fMinDelta = 0.0f;
    float m_fLastSubmitted = 0.0f;
    float m_fTarget = 3.4028235e38f;
    float m_fCurrent = 0.0f;
};
