#pragma once

// The history of editing actions. Each action is executed and kept; stop points
// separate the user steps, which are undone as a whole, newest first. The oldest
// steps are dropped when the history holds more steps or more memory than its
// limits. There is no redo: undone actions are deleted.

#include "Kernel/zCTNodeList.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zIUndoAction.h"

// Told of every change to a processor's history, in the listeners' list order.
class zIUndoActionProcessorListener : public zCTNodeListNode<zIUndoActionProcessorListener, 0>
{
public:
    virtual ~zIUndoActionProcessorListener() = default;
    virtual void OnInserted(zCUndoActionProcessor& a_rProcessor, zIUndoAction& a_rAction) = 0;
    // Before the action is deleted.
    virtual void OnRemoved(zCUndoActionProcessor& a_rProcessor, zIUndoAction& a_rAction) = 0;
    virtual void OnExecuted(zCUndoActionProcessor& a_rProcessor, zIUndoAction& a_rAction) = 0;
    virtual void OnUndone(zCUndoActionProcessor& a_rProcessor, zIUndoAction& a_rAction) = 0;
    // The action that absorbed the one before it.
    virtual void OnIntegrated(zCUndoActionProcessor& a_rProcessor, zIUndoAction& a_rAction) = 0;
};

class zCUndoActionProcessor
{
public:
    static constexpr zUInt c_uMaxStopPointsDefault = 20;
    static constexpr zUInt64 c_u64MaxMemoryDefault = 209715200; // 200 MiB

    zCUndoActionProcessor() = default;
    // Clears the history; every listener must be gone.
    ~zCUndoActionProcessor();
    zCUndoActionProcessor(const zCUndoActionProcessor&) = delete;
    zCUndoActionProcessor& operator=(const zCUndoActionProcessor&) = delete;

    // Executes the action as one user step, closed by a stop point. An action may
    // not call it on its own processor (it uses ExecuteNoStopPoint).
    bool Execute(zIUndoAction& a_rAction);
    // Executes the action within the current step. A failed action is deleted,
    // with anything its execution added, and the history is as before.
    bool ExecuteNoStopPoint(zIUndoAction& a_rAction);
    // Undoes and deletes the most recent step.
    void Undo();
    void Clear();
    // An action the history does not hold is left alone.
    void RemoveAndDeleteAction(zIUndoAction& a_rAction);

    void SetMaxStopPoints(zUInt a_uVal);
    void SetMaxMemory(zUInt64 a_u64Val);
    zUInt GetMaxStopPoints() const { return m_uMaxStopPoints; }
    zUInt64 GetMaxMemory() const { return m_u64MaxMemory; }

    void AddListener(zIUndoActionProcessorListener& a_rListener) { m_lListeners.InsertLast(a_rListener); }
    void RemoveListener(zIUndoActionProcessorListener& a_rListener) { m_lListeners.Remove(a_rListener); }

    // Oldest first.
    const zCTVector<zIUndoAction*>& GetActions() const { return m_vpActions; }

    void _InsertLastAction(zIUndoAction& a_rAction);
    void _RemoveAndDeleteLastAction();
    void _TryIntegrateAction(zUInt a_uActionIndex);

private:
    // Deletes the oldest steps beyond the limits, at a stop point.
    void _Trim();
    void _RemoveAndDeleteAt(zUInt a_uIndex);

    template <class t_Notify>
    void _Notify(t_Notify a_tNotify);

    zCTNodeList<zIUndoActionProcessorListener, 0> m_lListeners;
    zCTVector<zIUndoAction*> m_vpActions;
    zUInt m_uMaxStopPoints = c_uMaxStopPointsDefault;
    zUInt64 m_u64MaxMemory = c_u64MaxMemoryDefault;
    bool m_bExecuteInProgress = false;
};
