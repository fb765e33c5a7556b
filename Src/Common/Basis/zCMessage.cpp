#include "Basis/zCMessage.h"

zCMessage& zCMessage::PostMessage(zTQueue& a_rQueue)
{
    return a_rQueue.AddLast();
}

void zCMessage::InvokeMessage(const zCMessage& a_rMessage)
{
    zASSERT_NOT_NULL(a_rMessage.m_pTarget);
    zASSERT_NOT_NULL(a_rMessage.m_oCall.m_oImpl.m_pfStub);
    if (a_rMessage.m_pTarget == nullptr || a_rMessage.m_oCall.m_oImpl.m_pfStub == nullptr) [[unlikely]]
        return;
    a_rMessage.m_oCall.Call(a_rMessage.m_oArg);
}

void zCMessage::DispatchMessages(zTQueue& a_rQueue)
{
    while (a_rQueue.IsNotEmpty())
    {
        zTQueue::zCElement& rElement = a_rQueue._UnlinkFirst();
        InvokeMessage(rElement.m_tObject);
        a_rQueue._DeleteElement(rElement);
    }
}

void zCMessage::_RemoveMessagesForTarget(zTQueue& a_rQueue, const void* a_pTarget)
{
    for (zTQueue::zCIterator oIt = a_rQueue.Begin(); !oIt.IsEnd();)
    {
        if (oIt->m_pTarget == a_pTarget)
            a_rQueue.Remove(oIt);
        else
            ++oIt;
    }
}
