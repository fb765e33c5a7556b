#pragma once

// A game state that shows something for a while and pops itself: when its time is
// over (the derived state decides) or when the player skips it. A skip is a key of
// the skip list struck this frame and not eaten by another handler, or the skip
// predicate answering true; none is taken on the first update after entering, nor
// before the minimum time has passed. The state registers no key actions of its own.

#include "Engine/zIGameState.h"
#include "Input/zSInputKey.h"
#include "Kernel/zCTCall0.h"
#include "Kernel/zCTVector.h"

class zIAutoPopGs : public zIGameState
{
    zMETA_CLASS_ABSTRACT(zIAutoPopGs, zIGameState, 138715761) public : zIAutoPopGs();

    void OnEnter(const zSTime& a_rTime) override;
    void PreUpdate(const zSTime& a_rTime) override;
    virtual bool ShouldSkip();

    // Set by the code that pushes the state.
    zCTVector<zSInputKey::EType>& GetSkipKeys() { return m_veSkipKeys; }
    void SetSkipPredicate(const zCTCall0<bool>& a_rPredicate) { m_oSkipPredicate = a_rPredicate; }
    void SetMinTime(float a_fSeconds) { m_fMinTime = a_fSeconds; }
    float GetMinTime() const { return m_fMinTime; }
    float GetEnterTime() const { return m_fEnterTime; }

private:
    zCTVector<zSInputKey::EType> m_veSkipKeys;
    zCTCall0<bool> m_oSkipPredicate;
    float m_fMinTime = 0.0f;
    float m_fEnterTime = 0.0f;
    bool m_bFirstUpdate = false;
};
