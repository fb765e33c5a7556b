#pragma once

// A mailbox for deferred messages: an object keeps one, binds it to one of its
// operations while it listens, and posts its messages to it; removing the
// relay's messages removes what the object still has queued. A message delivered
// to an unbound relay does nothing.

#include "Basis/zCMessage.h"

class zCMessageRelay
{
public:
    zCMessageRelay() = default;
    zCMessageRelay(const zCMessageRelay&) = default;
    zCMessageRelay& operator=(const zCMessageRelay&) = default;
    virtual ~zCMessageRelay() = default;

    void Bind(const zCMessage::zTCall& a_rCall) { m_oCall = a_rCall; }
    void Unbind() { m_oCall = zCMessage::zTCall(); }
    bool IsBound() const { return m_oCall.IsNotNull(); }

    // A message for the relay, to fill with its argument.
    zCMessage& Post(zCMessage::zTQueue& a_rQueue)
    {
        zCMessage& rMessage = zCMessage::PostMessage(a_rQueue);
        rMessage.SetMethod<&zCMessageRelay::Deliver>(*this);
        return rMessage;
    }
    void Deliver(const zCNativeUnion& a_rArg) const
    {
        if (m_oCall.IsNotNull())
            m_oCall.Call(a_rArg);
    }

private:
    // The object and its operation; both null while unbound.
    zCMessage::zTCall m_oCall;
};
