#pragma once

// The game's stack of at most 64 game states; entry 0 is the bottom. The stack
// owns what it holds: a popped state is destroyed and freed, so every pushed
// state comes from the engine's allocation (meta-class creation or new).

#include "Kernel/zCTStack.h"
#include "Kernel/zSTime.h"

class zIGame;
class zIGameState;
class zIMetaClass;

class zCGameStateStack
{
public:
    static constexpr zUInt c_uSizeMax = 64;

    explicit zCGameStateStack(zIGame* a_pOwner = nullptr) : m_pOwner(a_pOwner) {}
    zCGameStateStack(const zCGameStateStack&) = delete;
    zCGameStateStack& operator=(const zCGameStateStack&) = delete;
    // States still held are popped: they are the stack's to free.
    ~zCGameStateStack();

    // Enters the state on top; a state that asks to pop while entering leaves at once.
    void Push(const zSTime& a_rTime, zIGameState& a_rState);
    void Push(zIGameState& a_rState) { Push(_GetOwnerTime(), a_rState); }
    // Exits, removes and destroys the top state.
    void Pop(const zSTime& a_rTime);
    void Pop() { Pop(_GetOwnerTime()); }
    void PopAll(const zSTime& a_rTime);
    void PopAll() { PopAll(_GetOwnerTime()); }
    // The bottom state's update, which updates its chain of children.
    void Update(const zSTime& a_rTime);
    // Tells every state, from the bottom up, that the game stops.
    void StopAll();

    // From the top down: the first state of that class or a derived one.
    zIGameState* FindState(const zIMetaClass& a_rMetaClass) const;
    // From the top down: the first state of exactly that class.
    zIGameState* FindExactState(const zIMetaClass& a_rMetaClass) const;

    bool IsEmpty() const { return m_oStack.m_uSize == 0; }
    zUInt GetCount() const { return m_oStack.m_uSize; }
    zIGameState& operator[](zUInt a_uIndex) const { return *m_oStack[a_uIndex]; }
    zIGameState* GetTop() const { return IsEmpty() ? nullptr : m_oStack.GetTop(); }

    zIGame* GetOwner() const { return m_pOwner; }
    void SetOwner(zIGame* a_pOwner) { m_pOwner = a_pOwner; }

    // For the states.
    static bool _IsEngineClosing();
    bool _HasTopModal() const;

private:
    zSTime _GetOwnerTime() const;

    zCTStack<zIGameState*, c_uSizeMax> m_oStack;
    zIGame* m_pOwner;
};
