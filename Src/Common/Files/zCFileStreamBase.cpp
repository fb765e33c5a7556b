#include "Files/zCFileStreamBase.h"

#include "Files/zFile.h"
#include "Kernel/zErrorStatus.h"

zCFileStreamBase::~zCFileStreamBase()
{
    CloseIfOpen(this);
}

zCStatus zCFileStreamBase::Close()
{
    const zCStatus oStatus = zFile::CloseFile(m_hFile);
    m_hFile = nullptr;
    m_eRights = zSFileOpenRights::_Count;
    return oStatus;
}

void zCFileStreamBase::CloseIfOpen(zCFileStreamBase* a_pStream)
{
    if (a_pStream == nullptr || !a_pStream->IsOpen())
        return;
    if (a_pStream->Close().IsFailure())
        _zStopError();
}

zCStatus zCFileStreamBase::_Open(const char* a_szFileName, const zCFileOpen& a_rOpen)
{
    zASSERT_NOT_NULLPTR(a_szFileName);
    if (a_szFileName == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "No file name to open");
    CloseIfOpen(this);
    zASSERT(m_hFile == nullptr);
    FILE* hFile = nullptr;
    const zCStatus oStatus = zFile::OpenFile(hFile, a_szFileName, a_rOpen);
    if (oStatus.IsFailure())
        return oStatus;
    m_hFile = hFile;
    m_eRights = a_rOpen.m_eRights;
    return zSuccess;
}

bool zCFileStreamBase::_CheckOpen() const
{
    zASSERT_NOT_NULLPTR(m_hFile);
    return m_hFile != nullptr;
}

namespace
{
void _FailRights(const char* a_szExpression, zSFileOpenRights::EType a_eRights, const zCCodeRef& a_rCodeRef)
{
    const zUInt uRights = zUInt(a_eRights);
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("zUInt(m_eRights)", uRights)};
    zAssertion::_FailWithOperands(a_szExpression, a_szExpression, a_rCodeRef, aOperands, 1);
}
} // namespace

bool zCFileStreamBase::_CheckRead() const
{
    if (!_CheckOpen())
        return false;
    if (zSFileOpenRights::HasRead(m_eRights))
        return true;
    _FailRights("zSFileOpenRights::HasRead(m_eRights)", m_eRights, zCODE_REF);
    return false;
}

bool zCFileStreamBase::_CheckWrite() const
{
    if (!_CheckOpen())
        return false;
    if (zSFileOpenRights::HasWrite(m_eRights))
        return true;
    _FailRights("zSFileOpenRights::HasWrite(m_eRights)", m_eRights, zCODE_REF);
    return false;
}

zCStatus zCFileStreamBase::_AddReadOpenErrorLine(const char* a_szFileName)
{
    const zCTStr<char> sFileName(a_szFileName);
    const int iError = sFileName.IsEmpty() ? 0 : zFile::GetFileReadError(sFileName);
    if (iError == 0)
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error opening read binary stream on '{}'", sFileName));
    zCTString<char> sReason;
    zFile::AppendFileReadErrorText(sReason, iError);
    return _zAddErrorLine(zCODE_REF, zCTString<char>("Error opening as read file '{}' : {}", sFileName, sReason));
}
