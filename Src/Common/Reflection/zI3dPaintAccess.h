#pragma once

// A paint access kind the editor knows; the system gives its operations defaults
// only and no class implements it.

#include "Reflection/zIAccess.h"

// The record the eighth operation fills.
struct zSPaintInfo
{
    zUInt32 m_uValue = 0;
    zUInt64 m_u64Value = 0;
};

class zI3dPaintAccess : public zIAccess
{
    zACCESS_CLASS(zI3dPaintAccess, zIAccess, 275919510)

        public :

        virtual void Reserved0(const zCSubject&, zInt32& a_riResult) const
    {
        a_riResult = 2;
    }
    virtual void Reserved1(const zCSubject&, zInt32& a_riResult) const { a_riResult = 2; }
    virtual void Reserved2(const zCSubject&) {}
    virtual void Reserved3(const zCSubject&) {}
    virtual void Reserved4(const zCSubject&) {}
    virtual void Reserved5(const zCSubject&) {}
    virtual bool Reserved6(const zCSubject&) const { return false; }
    virtual void Reserved7(const zCSubject&, zSPaintInfo& a_rInfo) const { a_rInfo = zSPaintInfo(); }
    virtual void Reserved8(const zCSubject&) {}
    virtual void Reserved9(const zCSubject&) {}
    virtual void Reserved10(const zCSubject&) {}
};
