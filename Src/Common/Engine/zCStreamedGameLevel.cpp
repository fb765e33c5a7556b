#include "Engine/zCStreamedGameLevel.h"

#include "Kernel/zErrorStatus.h"
#include "Resource/zCLibraryManager.h"

namespace
{
void _AssertCountAboveZero(zUInt32 a_uCount, const char* a_szCount, const zCStreamedGameLevel& a_rLevel,
                           const zCCodeRef& a_rCodeRef)
{
    const zCTString<char> sExpression("({0}) > (zUInt(0))", a_szCount);
    const zUInt32 uZero = 0;
    const zAssertion::zSOperand aOperands[] = {
        _zASSERT_OPERAND(a_szCount, a_uCount), _zASSERT_OPERAND("zUInt(0)", uZero),
        _zASSERT_OPERAND("m_rrRequired.GetStreamId()", a_rLevel.m_rrRequired.GetStreamId()),
        _zASSERT_OPERAND("m_rrStream.GetStreamId()", a_rLevel.m_rrStream.GetStreamId())};
    zAssertion::_FailWithOperands(sExpression.GetBuffer(), sExpression.GetBuffer(), a_rCodeRef, aOperands, 4);
}
} // namespace

zCStreamedGameLevel::~zCStreamedGameLevel()
{
    zASSERT(m_oLevel.GetRegisteredScene() == nullptr);
    zASSERT(IsInList() == false);
    m_oLevel.Clear();
    m_oLinks.Clear();
    m_rrStream.Release();
}

void zCStreamedGameLevel::IncMasterCount()
{
    if (m_uMasterRefCount == 0)
        m_oLevel.SetMaster(true);
    ++m_uMasterRefCount;
}

void zCStreamedGameLevel::DecMasterCount()
{
    if (m_uMasterRefCount == 0) [[unlikely]]
    {
        _AssertCountAboveZero(m_uMasterRefCount, "m_uMasterRefCount", *this, zCODE_REF);
        return;
    }
    if (--m_uMasterRefCount == 0)
        m_oLevel.SetMaster(false);
}

void zCStreamedGameLevel::DecSiblingsCount()
{
    if (m_uSiblingRefCount == 0) [[unlikely]]
    {
        _AssertCountAboveZero(m_uSiblingRefCount, "m_uSiblingRefCount", *this, zCODE_REF);
        return;
    }
    --m_uSiblingRefCount;
}

void zCStreamedGameLevel::IncDependenciesCount(bool a_bFromMaster)
{
    ++m_uDependantRefCount;
    if (a_bFromMaster)
        ++m_uDependantFromMasterRefCount;
}

void zCStreamedGameLevel::DecDependenciesCount(bool a_bFromMaster)
{
    if (m_uDependantRefCount == 0) [[unlikely]]
    {
        _AssertCountAboveZero(m_uDependantRefCount, "m_uDependantRefCount", *this, zCODE_REF);
        return;
    }
    --m_uDependantRefCount;
    if (!a_bFromMaster)
        return;
    zASSERT(m_uDependantFromMasterRefCount > 0);
    if (m_uDependantFromMasterRefCount > 0) [[likely]]
        --m_uDependantFromMasterRefCount;
}

zCStatus zCStreamedGameLevel::LoadFromResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest)
{
    m_rrRequired = a_rRef;
    m_rrStream = a_rRef;
    if (m_rrStream.IsRefEmpty())
        return _zStartError(zCODE_REF, zCTString<char>("Invalid required resource ref {}", a_rRef));
    zCTResourcePtr<zIResource> oPtr;
    _zLoadResourceByType(m_rrStream, zGetMetaClass<zCGameStream>(), oPtr, &a_rRequest);
    m_rrStream.m_pPtr = static_cast<zCGameStream*>(oPtr.Get());
    oPtr.Reset();
    const zCStatus oStatus = LoadFromGameStream();
    m_rrStream.Release();
    return oStatus;
}

zCStatus zCStreamedGameLevel::LoadFromGameStream()
{
    return m_oLevel.LoadFromGameStream(m_rrStream.GetPtr(), &m_oIdentifier, &m_oLinks);
}

zCStatus zCStreamedGameLevel::LoadFromBinaryStream(zIReadBinaryStream& a_rStream)
{
    return m_oLevel.LoadFromBinaryStream(a_rStream, &m_oIdentifier, &m_oLinks);
}

zCStatus zCStreamedGameLevel::LoadFromBinaryStream(const zCResourceRef& a_rRef, zIReadBinaryStream& a_rStream)
{
    m_rrRequired = a_rRef;
    return LoadFromBinaryStream(a_rStream);
}

void zCStreamedGameLevel::AppendText(zCTString<char>& a_rsOut) const
{
    const zCTStr<char>& sStream = m_rrRequired.GetStreamId();
    const zUInt uSlash = sStream.FindLastIndex('\\');
    const zCTStr<char> sFile = uSlash == zCt::uMax ? zCTStr<char>(sStream) : sStream + (uSlash + 1);
    const zUInt uDot = sFile.FindFirstIndex('.');
    const zCTStr<char> sBase(sFile.GetBuffer(), uDot == zCt::uMax ? sFile.GetLength() : uDot, 0, 1);
    a_rsOut +=
        zCTString<char>("'{0}',M{1}/S{2}/D{3}", sBase, m_uMasterRefCount, m_uSiblingRefCount, m_uDependantRefCount);
}

zCTString<char> zCStreamedGameLevel::GetText() const
{
    zCTString<char> sText;
    AppendText(sText);
    return sText;
}

void zCGameStreamerAppendLvl(zCTString<char>& a_rsOut, const void* a_pData)
{
    const zCResourceRef& rRef = *static_cast<const zCResourceRef*>(a_pData);
    const zCTStr<char>& sStream = rRef.GetStreamId();
    const zUInt uSlash = sStream.FindLastIndex('\\');
    const zCTStr<char> sFile = uSlash == zCt::uMax ? zCTStr<char>(sStream) : sStream + (uSlash + 1);
    // Linked names come from data: one without the extension prints whole.
    if (sFile.EndsWith(c_sLevelTextFileExt))
        a_rsOut += zCTStr<char>(sFile.GetBuffer(), sFile.GetLength() - c_sLevelTextFileExt.GetLength(), 0, 1);
    else
        a_rsOut += sFile;
}
