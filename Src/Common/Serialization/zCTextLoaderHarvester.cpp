#include "Serialization/zCTextLoaderHarvester.h"

#include "Kernel/zErrorStatus.h"
#include "Serialization/zCClassInfoLoaderHarvester.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSerializationHelpers.h"

namespace
{
// Decimal digits into a 32-bit value; digits beyond its range wrap, as a
// hand-written scan of a well-formed file never meets.
const char* _ReadDigits(const char* a_szText, zUInt32& a_ruValue)
{
    a_ruValue = 0;
    while (*a_szText >= '0' && *a_szText <= '9')
        a_ruValue = a_ruValue * 10 + zUInt32(*a_szText++ - '0');
    return a_szText;
}
} // namespace

zCStatus zCTextLoaderHarvester::OnNewClass(const zCTStr<char>& a_rsName, zUInt32 a_uId, zUInt32 a_uMajor,
                                           zUInt32 a_uMinor)
{
    if (m_iSkipCount > 0)
    {
        --m_iSkipCount;
        return zSuccess;
    }
    if (m_bDone)
        return zSuccess;
    const zCTString<char> sLiveName(a_rsName);
    if (m_szLine == nullptr || *m_szLine == 0)
    {
        zCTString<char> sFileName;
        zSClassInfo oVersion{0, 0};
        zCSerializationChangeInfo oInfo(&m_rSerializer, &sFileName, &a_rsName, &oVersion, &m_iSkipCount);
        oInfo.m_uExpectedClassId = a_uId;
        if (!m_rObject.HandleSerializationChange(oInfo))
            return _zStartErrorPrint(zCODE_REF, "Error class description/version not found (class expected: %s)",
                                     sLiveName.GetBuffer());
        if (sFileName == a_rsName)
            return zSuccess;
        return _zStartErrorPrint(zCODE_REF, "Failed heiarchy handling (class expected: %s)", sLiveName.GetBuffer());
    }
    const char* pChar = m_szLine;
    while (*pChar != 0 && *pChar != '[' && *pChar != '(')
        ++pChar;
    zCTString<char> sFileName(zCTStr<char>(m_szLine, zUInt(pChar - m_szLine), 0, 0));
    if (*pChar != '[' && *pChar != '(')
        return _zStartErrorPrint(zCODE_REF, "Error class description/version not understood (class expected: %s)",
                                 sLiveName.GetBuffer());
    zUInt32 uFileId = 0;
    bool bHasId = false;
    if (*pChar == '[')
    {
        pChar = _ReadDigits(pChar + 1, uFileId);
        if (*pChar != ']')
            return _zStartErrorPrint(zCODE_REF, "Error reading class id for class %s", sLiveName.GetBuffer());
        ++pChar;
        if (*pChar != '(')
            return _zStartErrorPrint(zCODE_REF, "Error class description/version not understood (class expected: %s)",
                                     sLiveName.GetBuffer());
        bHasId = true;
    }
    zSClassInfo oVersion;
    pChar = _ReadDigits(pChar + 1, oVersion.m_uMajor);
    if (*pChar != '.')
        return _zStartErrorPrint(zCODE_REF, "Error class version min not understood (class expected: %s)",
                                 sLiveName.GetBuffer());
    pChar = _ReadDigits(pChar + 1, oVersion.m_uMinor);
    if (*pChar != ')')
        return _zStartErrorPrint(zCODE_REF, "Error class version maj not understood (class expected: %s)",
                                 sLiveName.GetBuffer());
    ++pChar;
    zUInt32 uRecordId = a_uId;
    if (!(sFileName == a_rsName) || (bHasId && uFileId != a_uId))
    {
        zUInt32 uChangedId = uFileId;
        // Without a bracketed id the ids are not compared.
        if (!bHasId)
            uChangedId = 0;
        if (_zHandleClassChange(m_rSerializer, m_rObject, sFileName, uChangedId, oVersion, a_rsName, a_uId,
                                m_iSkipCount, m_bDone)
                .IsFailure())
            return zFailure;
        uRecordId = uChangedId != 0 ? uChangedId : a_uId;
    }
    if (_zCheckClassVersion(sFileName, oVersion, a_uMajor, a_uMinor).IsFailure())
        return zFailure;
    m_rSerializer.SetLoadedClassInfo(uRecordId, oVersion);
    if (*pChar != 0)
        ++pChar;
    m_szLine = pChar;
    return zSuccess;
}
