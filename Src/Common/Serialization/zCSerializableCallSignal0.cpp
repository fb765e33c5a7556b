#include "Serialization/zCSerializableCallSignal0.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Serialization/zSTSerialize.h"

namespace
{
void _AppendCallContext(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext&)
{
    zASSERT_NOT_NULLPTR(a_pData);
    if (a_pData == nullptr) [[unlikely]]
        return;
    a_rsOut += "Call of type ";
    a_rsOut += static_cast<const zISerializableCall0*>(a_pData)->GetMetaClass().GetName();
}

// While a call hears from its signal, log lines name the call's class.
class zCCallLogContext
{
public:
    explicit zCCallLogContext(const zISerializableCall0& a_rCall)
        : m_rStack(zLog::_zLogGetThreadContext().m_oContextStack)
    {
        m_rStack.Push(&_AppendCallContext, &a_rCall);
    }
    ~zCCallLogContext() { m_rStack.Pop(); }
    zCCallLogContext(const zCCallLogContext&) = delete;
    zCCallLogContext& operator=(const zCCallLogContext&) = delete;

private:
    zCContextStack& m_rStack;
};

// Layouts since format 1.8 start with a version of their own.
constexpr zUInt16 c_u16VersionFileMinor = 8;
} // namespace

zCSerializableCallSignal0::~zCSerializableCallSignal0()
{
    zASSERT(m_vpCalls.IsEmpty());
    // The signal owns its calls: none may outlive it.
    Clear();
}

void zCSerializableCallSignal0::_TellAdded(zISerializableCall0& a_rCall)
{
    zCCallLogContext oContext(a_rCall);
    a_rCall.AddedToSignal(*this);
}

void zCSerializableCallSignal0::_TellRemoving(zISerializableCall0& a_rCall)
{
    OnCallRemoving(a_rCall);
    zCCallLogContext oContext(a_rCall);
    a_rCall.RemovingFromSignal(*this);
}

void zCSerializableCallSignal0::_AddCall(zISerializableCall0& a_rCall, bool a_bNew)
{
    zASSERT(!m_vpCalls.Contains(&a_rCall));
    if (m_vpCalls.Contains(&a_rCall)) [[unlikely]]
        return;
    m_vpCalls.AddCopy(&a_rCall);
    _TellAdded(a_rCall);
    OnCallAdded(a_rCall, a_bNew);
}

zISerializableCall0* zCSerializableCallSignal0::AddNewCall(const zIMetaClass& a_rMetaClass)
{
    zISerializableCall0* pCall = a_rMetaClass.CreateObjectPtrT<zISerializableCall0>();
    if (pCall != nullptr)
        _AddCall(*pCall, true);
    return pCall;
}

void zCSerializableCallSignal0::CloneCall(zUInt a_uIndex)
{
    zASSERT_LT(a_uIndex, m_vpCalls.GetLength());
    if (a_uIndex >= m_vpCalls.GetLength()) [[unlikely]]
        return;
    const zCTString<char> sError("Error cloning call {0}", a_uIndex);
    zISerializable* pClone = nullptr;
    if (zISerializable::CloneObject(*m_vpCalls[a_uIndex], pClone).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, sError);
        _zStopError();
        return;
    }
    // The clone is built by the source's own class.
    zISerializableCall0& rClone = static_cast<zISerializableCall0&>(*pClone);
    m_vpCalls.InsertCopy(a_uIndex + 1, &rClone);
    _TellAdded(rClone);
    OnCallAdded(rClone, false);
}

zISerializableCall0* zCSerializableCallSignal0::TakeCall(zUInt a_uIndex)
{
    zASSERT_LT(a_uIndex, m_vpCalls.GetLength());
    if (a_uIndex >= m_vpCalls.GetLength()) [[unlikely]]
        return nullptr;
    zISerializableCall0* pCall = m_vpCalls[a_uIndex];
    _TellRemoving(*pCall);
    m_vpCalls.RemoveAt(a_uIndex);
    return pCall;
}

void zCSerializableCallSignal0::RemoveCall(zUInt a_uIndex)
{
    delete TakeCall(a_uIndex);
}

void zCSerializableCallSignal0::Clear()
{
    while (m_vpCalls.IsNotEmpty())
        RemoveCall(m_vpCalls.GetLength() - 1);
    m_vpCalls.Clear();
}

void zCSerializableCallSignal0::CallAll()
{
    for (zUInt uIndex = 0; uIndex < m_vpCalls.GetLength(); ++uIndex)
        m_vpCalls[uIndex]->Call();
}

void zCSerializableCallSignal0::RelinkCalls()
{
    for (zUInt uIndex = 0; uIndex < m_vpCalls.GetLength(); ++uIndex)
    {
        _TellAdded(*m_vpCalls[uIndex]);
        OnCallAdded(*m_vpCalls[uIndex], false);
    }
}

zCStatus zCSerializableCallSignal0::Serialize(zISerializer& a_rSerializer, const char*)
{
    // The vector's loader forgets the pointers it held: the calls go first.
    if (a_rSerializer.IsLoading())
        Clear();
    zUInt32 uVersion = 1;
    if (a_rSerializer.IsSaving() || a_rSerializer.GetFileVersion().m_u16Minor >= c_u16VersionFileMinor)
        if (a_rSerializer.Serialize(uVersion, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    const zCStatus oStatus = a_rSerializer.SerializeValue(m_vpCalls, "");
    // Loaded in part or from bad data, the calls are each held once.
    if (a_rSerializer.IsLoading())
        _zDropNullAndRepeatedPointers(m_vpCalls);
    if (oStatus.IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
