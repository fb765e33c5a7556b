#pragma once

// The input module: one static instance, an engine module whose step (priority
// 200 on the engine's main scheduler) updates the key states, rebuilds the
// modifiers held and updates every registered key action, newest first. It
// keeps one key state per key and the registry of key actions with their
// priorities: an action that disables lower priorities silences every
// lower-priority action sharing one of its key slots while it stays registered.
//
// The keyboard, mouse and pads are polled through the platform window and the
// pad drivers; until those exist the key states and the first pad's state are
// set by whoever feeds the module (headless runs and tests):
//
//     zCInputModule::GetKeyState(zSInputKey::P).Update(oTime, true);
//     zCInputModule::GrabSingle()._UpdateModule(oTime);

#include "Input/zCInputKeyAction.h"
#include "Input/zCInputKeyState.h"
#include "Input/zCInputPadState.h"
#include "Kernel/zCTSingleton.h"
#include "Kernel/zIScheduleStep.h"
#include "Math/zCVec2.h"
#include "Serialization/zIEngineModule.h"

class zCInputModule : public zIEngineModule, public zIScheduleStep, public zCTSingleton<zCInputModule>
{
public:
    static constexpr zInt c_iStepPriority = 200;

    zCInputModule();
    ~zCInputModule() override;
    zCInputModule(const zCInputModule&) = delete;
    zCInputModule& operator=(const zCInputModule&) = delete;

    void InitializeModule() override;
    void TerminateModule() override;
    const char* GetModuleName() const override { return "Input module"; }
    void StepRun(const zSTime& a_rTime) override { _UpdateModule(a_rTime); }
    // The frame step: modifiers from the key states, then the actions.
    void _UpdateModule(const zSTime& a_rTime);

    static zCInputKeyState& GetKeyState(zSInputKey::EType a_eKey);
    static void SetKeyStateEatenThisFrame(zSInputKey::EType a_eKey);
    // Every key is eaten at its updates of the next frames.
    static void EatAllKeys(zUInt32 a_uFrames) { ms_uEatAllKeysFrames = a_uFrames; }
    static zUInt32 GetEatAllKeysFrames() { return ms_uEatAllKeysFrames; }
    static const zCInputKeyModifierFlags& GetKeyModifiers() { return ms_oKeyModifiers; }
    static zUInt32 GetActionMask() { return ms_uActionMask; }
    // Recomputes every registered action's masked flag.
    static void SetMask(zUInt32 a_uMask);

    // Registering an action twice does nothing.
    static void AddKeyAction(zCInputKeyAction& a_rAction);
    // With the priority above every registered action's.
    static void AddKeyActionOnTop(zCInputKeyAction& a_rAction);
    // Nothing for an action that is not registered.
    static void RemoveKeyAction(zCInputKeyAction& a_rAction);
    static void _ApplyKeyActionPriority(zCInputKeyAction& a_rAction);
    static void _UnapplyKeyActionPriority(zCInputKeyAction& a_rAction);
    // The action and every registered action with a slot on one of its keys,
    // whatever the modifiers, are eaten until their next update.
    static void InvalidateActionsSharingKeys(zCInputKeyAction& a_rAction);
    static zUInt32 GetHighestPriority() { return ms_uHighestPriority; }
    static zUInt GetKeyActionsCount();

    // The main window's mouse, once a frame, in pixels: its position and the
    // window's client size; the movement of the frame is measured from the
    // previous position.
    void UpdateMouse(const zCVec2& a_rv2Pos, const zCVec2& a_rv2ClientSize)
    {
        m_v2MouseMove = zCVec2(a_rv2Pos.m_fX - m_v2MousePos.m_fX, a_rv2Pos.m_fY - m_v2MousePos.m_fY);
        m_v2MousePos = a_rv2Pos;
        m_v2ClientSize = a_rv2ClientSize;
    }
    const zCVec2& GetMousePos() const { return m_v2MousePos; }
    const zCVec2& GetMouseMove() const { return m_v2MouseMove; }
    const zCVec2& GetMouseClientSize() const { return m_v2ClientSize; }
    // The mouse-lock switch: while it is off and the cursor mode is 2, the engine
    // keeps the mouse off the UI.
    static void SetMouseLocked(bool a_bVal) { ms_bMouseLocked = a_bVal; }
    static bool IsMouseLocked() { return ms_bMouseLocked; }

    // The first pad's state, null without a pad.
    const zCInputPadState* GetFirstPadState() const { return m_pFirstPadState; }
    void _SetFirstPadState(const zCInputPadState* a_pState) { m_pFirstPadState = a_pState; }
    // The first pad's model label (from the pad layout files), which picks the
    // icons shown for its buttons; meaningful while there is a first pad.
    const zCTString<char>& GetFirstPadModelLabel() const { return m_sFirstPadModelLabel; }
    void _SetFirstPadModelLabel(const zCTStr<char>& a_sLabel) { m_sFirstPadModelLabel = a_sLabel; }
    // What a pad at rest reports.
    static const zCInputPadState& GetNeutralPadState();

private:
    static void _CheckUniqueConflict(const zCInputKeyAction& a_rUnique, const zCInputKeyAction& a_rOther);

    const zCInputPadState* m_pFirstPadState = nullptr;
    zCTString<char> m_sFirstPadModelLabel;
    zCVec2 m_v2MousePos{0.0f, 0.0f};
    zCVec2 m_v2MouseMove{0.0f, 0.0f};
    zCVec2 m_v2ClientSize{0.0f, 0.0f};

    static inline zUInt32 ms_uEatAllKeysFrames = 0;
    static inline zUInt32 ms_uActionMask = ~0u;
    static inline zUInt32 ms_uHighestPriority = 0;
    static inline bool ms_bMouseLocked = false;
    static inline zCInputKeyModifierFlags ms_oKeyModifiers;
};
