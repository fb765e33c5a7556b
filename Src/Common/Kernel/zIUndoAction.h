#pragma once

// An editing action that knows how to do and undo one change. Actions handed to
// the undo processor belong to it from then on: it destroys them and gives their
// memory back to the basic allocator, so they are allocated there.

#include "Kernel/zCTString.h"

class zCUndoActionProcessor;

class zIUndoAction
{
public:
    virtual ~zIUndoAction() = default;

    // A copy of the type name unless an action says better.
    virtual zCTString<char> GetName() const;
    virtual const zCTStr<char>& GetTypeName() const = 0;
    // The icon of the editor's history list.
    virtual const zCTStr<char>& GetIcon() const;
    // The bytes the action holds, counted against the history's budget.
    virtual zUInt64 GetMemorySize() const { return 16; }
    // True on success.
    virtual bool Execute() = 0;
    virtual void Undo() = 0;
    // Given the action executed just before this one: true when this one absorbed
    // it (the processor then deletes it), false to keep both.
    virtual bool Integrate(zIUndoAction& a_rPrevious);

    bool IsStopPoint() const;
    zCUndoActionProcessor* GetProcessor() const { return m_pProcessor; }

private:
    friend class zCUndoActionProcessor;

    zCUndoActionProcessor* m_pProcessor = nullptr;
};

// The separator between two user steps.
class zCStopPointUndoAction : public zIUndoAction
{
public:
    zCTString<char> GetName() const override { return zCTString<char>("StopPoint"); }
    const zCTStr<char>& GetTypeName() const override;
    bool Execute() override { return true; }
    void Undo() override {}
};
