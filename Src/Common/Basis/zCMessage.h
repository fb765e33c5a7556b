#pragma once

// Deferred calls. Game code that must not act at once (an entity asking to be
// despawned while the entity phases run) posts a message, a call of one value
// argument, into a queue; the queue's owner dispatches it at a fixed point of its
// frame, in posting order. A message posted while the queue dispatches runs in the
// same dispatch, after those posted before it. Owners remove the messages of a
// target when the target goes.
//
//     zCMessage& rMessage = zCMessage::PostMessage(rQueue);
//     rMessage.SetMethod<&zCEntity::_OnDespawnMessage>(rEntity);
//     rMessage.m_oArg.m_u32Value = 3;
//     ...
//     zCMessage::RemoveMessagesFor(rQueue, rEntity); // the entity is going
//     zCMessage::DispatchMessages(rQueue);           // the others run
//
// Messages live in a free list, so posting takes a pool block and nothing else.

#include "Kernel/zCNativeUnion.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTFreeList.h"

#include <type_traits>

class zCMessage
{
public:
    using zTCall = zCTCall1<const zCNativeUnion&, void>;
    using zTQueue = zCTFreeList<zCMessage>;

    // A member of the target, called on the target.
    template <auto t_pfMethod, class C>
    void SetMethod(C& a_rObject)
    {
        m_oCall = zTCall::template FromMethod<t_pfMethod>(a_rObject);
        m_pTarget = _GetTargetOf(a_rObject);
    }
    // A callable, whose bound object is the target.
    void SetCall(const zTCall& a_rCall)
    {
        m_oCall = a_rCall;
        m_pTarget = a_rCall.m_oImpl.m_pInstance;
    }

    const void* GetTarget() const { return m_pTarget; }

    // Appends a new, empty message for the caller to fill.
    static zCMessage& PostMessage(zTQueue& a_rQueue);
    // A message without target or function is reported and not called.
    static void InvokeMessage(const zCMessage& a_rMessage);
    // Until the queue is empty. Each message leaves the queue before it runs, so
    // that its handler may remove messages, its own target's included.
    static void DispatchMessages(zTQueue& a_rQueue);
    // The others keep their order.
    template <class T>
    static void RemoveMessagesFor(zTQueue& a_rQueue, const T& a_rtObject)
    {
        _RemoveMessagesForTarget(a_rQueue, _GetTargetOf(a_rtObject));
    }
    static void ClearMessages(zTQueue& a_rQueue) { a_rQueue.Clear(); }

    zTCall m_oCall;
    zCNativeUnion m_oArg;

private:
    // The whole object for a polymorphic class, so that a target posted through
    // one base is found again through another.
    template <class T>
    static const void* _GetTargetOf(const T& a_rtObject)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(&a_rtObject);
        else
            return &a_rtObject;
    }
    static void _RemoveMessagesForTarget(zTQueue& a_rQueue, const void* a_pTarget);

    const void* m_pTarget = nullptr;
};
