#include "Serialization/zCTextSaver.h"

#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zString.h"
#include "Reflection/zIMetaClass.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zSerializationHelpers.h"

#include <algorithm>

zCTextSaver::zCTextSaver()
{
    m_bNeedIdInfoMaps = false;
}

zCTextSaver::~zCTextSaver()
{
    Close();
}

zCStatus zCTextSaver::Open(zIWriteTextStream& a_rStream)
{
    zASSERT(m_pStream == 0);
    m_pStream = &a_rStream;
    return WriteHeader();
}

zCStatus zCTextSaver::Open(const char* a_szFileName)
{
    zASSERT_NOT_NULL(a_szFileName);
    zASSERT(m_pStream == 0);
    if (a_szFileName == nullptr || m_pStream != nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Saver already open or no file name");
    if (m_oOwnFile.OpenAsWriteCreate(a_szFileName).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open as write file {0}", a_szFileName));
    m_pStream = &m_oOwnFile;
    if (WriteHeader().IsFailure())
    {
        m_pStream = nullptr;
        m_oOwnFile.Close();
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot write file header of {0}", a_szFileName));
    }
    return zSuccess;
}

void zCTextSaver::Close()
{
    zASSERT((m_pStream == &m_oOwnFile) == m_oOwnFile.IsOpen());
    if (m_oOwnFile.IsOpen())
        m_oOwnFile.Close();
    m_pStream = nullptr;
}

zCStatus zCTextSaver::WriteHeader()
{
    if (!m_pStream->PrintF("//ZPROJECT zCTextSaver\n"))
        return _zStartError(zCODE_REF, "Error writing header 1st line");
    if (!m_pStream->PrintF("//V%d.%d\n", c_u16VersionMajor, c_u16VersionMinor))
        return _zStartError(zCODE_REF, "Error writing header version");
    return WriteHeaderFlags();
}

zCStatus zCTextSaver::WriteHeaderFlags()
{
    if (!m_bIsCooked)
    {
        if (!m_pStream->PrintF("//FLAGS=0\n"))
            return _zStartError(zCODE_REF, "Error writing flag count");
        return zSuccess;
    }
    if (!m_pStream->PrintF("//FLAGS=1\n"))
        return _zStartError(zCODE_REF, "Error writing flag count");
    if (!m_pStream->PrintF("//FLAG:%s=1\n", "Cooked"))
        return _zStartErrorPrint(zCODE_REF, "Error writing flag %s", "Cooked");
    return zSuccess;
}

bool zCTextSaver::_FindClassIndex(zUInt32 a_uId, zUInt& a_ruIndex) const
{
    // The table is sorted by id once the save starts.
    const zCMetaClassSaveInfo* pBegin = m_vExistingClasses.GetBuffer();
    const zCMetaClassSaveInfo* pEnd = pBegin + m_vExistingClasses.GetLength();
    const zCMetaClassSaveInfo* pFound = std::lower_bound(
        pBegin, pEnd, a_uId, [](const zCMetaClassSaveInfo& a_rInfo, zUInt32 a_uKey) { return a_rInfo.m_uId < a_uKey; });
    if (pFound == pEnd || pFound->m_uId != a_uId)
        return false;
    a_ruIndex = zUInt(pFound - pBegin);
    return true;
}

zCStatus zCTextSaver::ProcessObjectAndPointers(zISerializable& a_rMainObject, const char* a_szName)
{
    if (zISerializer::ProcessObjectAndPointers(a_rMainObject, a_szName).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot process text save");
    zCMetaClassSaveInfo* pClasses = m_vExistingClasses.GetBuffer();
    std::stable_sort(pClasses, pClasses + m_vExistingClasses.GetLength(),
                     [](const zCMetaClassSaveInfo& a_r1, const zCMetaClassSaveInfo& a_r2)
                     { return a_r1.m_uId < a_r2.m_uId; });
    m_mExistingClassesKeys.Clear();
    RebuildExistingClassesKeys();
    zISerializable** ppObjects = m_vpExistingObjects.GetBuffer();
    std::stable_sort(ppObjects, ppObjects + m_vpExistingObjects.GetLength(),
                     [](const zISerializable* a_p1, const zISerializable* a_p2)
                     { return a_p1->GetMetaClassId() < a_p2->GetMetaClassId(); });
    m_mObjectIndexes.clear();
    m_mObjectIndexes.reserve(m_vpExistingObjects.GetLength());
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
        m_mObjectIndexes.emplace(m_vpExistingObjects[uIndex], uIndex);

    m_pStream->PrintF("*Classes=%d\n", zInt(m_vExistingClasses.GetLength()));
    for (zUInt uIndex = 0; uIndex < m_vExistingClasses.GetLength(); ++uIndex)
    {
        const zCMetaClassSaveInfo& rInfo = m_vExistingClasses[uIndex];
        if (rInfo.m_uParentId == zCMetaClassSaveInfo::c_uNoParent)
            m_pStream->PrintF("*Class%d=%s[%i](%d.%d)\n", zInt(uIndex), rInfo.m_sName.GetBuffer(), zInt(rInfo.m_uId),
                              rInfo.m_uVersionMaj, rInfo.m_uVersionMin);
        else
            m_pStream->PrintF("*Class%d=%s[%i](%d.%d)<[%i]\n", zInt(uIndex), rInfo.m_sName.GetBuffer(),
                              zInt(rInfo.m_uId), rInfo.m_uVersionMaj, rInfo.m_uVersionMin, zInt(rInfo.m_uParentId));
    }
    m_pStream->PrintF("*Objects=%d\n", zInt(m_vpExistingObjects.GetLength()));
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
    {
        const zISerializable& rObject = *m_vpExistingObjects[uIndex];
        zUInt uClassIndex = 0;
        if (!_FindClassIndex(rObject.GetMetaClassId(), uClassIndex))
            return _zStartError(zCODE_REF, zCTString<char>("Missing metaclass info for metaclass {0}",
                                                           rObject.GetMetaClass().GetName()));
        if (!m_pStream->PrintF("*SingleObject%d=C%d\n", zInt(uIndex), zInt(uClassIndex)))
            return _zStartError(
                zCODE_REF, zCTString<char>("Error saving type of serializable {0}", rObject.GetMetaClass().GetName()));
    }
    char acName[32];
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
    {
        zStrPrint(acName, sizeof(acName), "SingleObject%d", zInt(uIndex));
        if (SerializeObject(*m_vpExistingObjects[uIndex], acName, false).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Cannot process sub-object save");
    }
    if (Serialize(a_rMainObject, a_szName).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot process main object save");
    return zSuccess;
}

zCStatus zCTextSaver::SerializeObject(zISerializable& a_rObject, const char* a_szName, bool)
{
    if (!m_pStream->PrintF("%s=", a_szName))
        return _zStartError(zCODE_REF, zCTString<char>("Error saving name of serializable '{0}'", a_szName));
    zUInt uClassIndex = 0;
    if (!_FindClassIndex(a_rObject.GetMetaClassId(), uClassIndex))
        return _zStartError(
            zCODE_REF, zCTString<char>("Missing metaclass info for metaclass {0}", a_rObject.GetMetaClass().GetName()));
    if (!m_pStream->PrintF("C%i\n", zInt(uClassIndex)))
        return _zStartError(zCODE_REF, zCTString<char>("Error saving type of serializable '{0}'", a_szName));
    if (!m_pStream->PrintF("{\n"))
        return _zStartError(zCODE_REF, "Error saving name 'begin bloc'");
    if (a_rObject.Serialize(*this).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error saving serializable '{0}'", a_szName));
    if (!m_pStream->PrintF("}\n"))
        return _zStartError(zCODE_REF, "Error saving name 'begin bloc'");
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(zISerializable& a_rObject, const char* a_szName)
{
    zASSERT(a_szName != 0);
    return SerializeObject(a_rObject, a_szName != nullptr ? a_szName : "", false);
}

zCStatus zCTextSaver::Serialize(zISerializable*& a_rpObject, const char* a_szName)
{
    zASSERT(a_szName != 0);
    if (a_szName == nullptr) [[unlikely]]
        a_szName = "";
    bool bPrinted;
    if (a_rpObject == nullptr)
        bPrinted = m_pStream->PrintF("%s=NULL\n", a_szName);
    else if (a_rpObject == m_pMainObject)
        bPrinted = m_pStream->PrintF("%s=MAIN\n", a_szName);
    else
    {
        const auto oFound = m_mObjectIndexes.find(a_rpObject);
        const bool bFound = oFound != m_mObjectIndexes.end();
        zASSERT(bFound);
        bPrinted = m_pStream->PrintF("%s=&%d\n", a_szName, bFound ? zInt(oFound->second) : -1);
    }
    if (!bPrinted)
        return _zStartErrorPrint(zCODE_REF, "Error saving name of serializable '%s'", a_szName);
    return zSuccess;
}

#define _zTEXT_SAVER_CHECK()                                                                                           \
    zASSERT(a_szName != 0);                                                                                            \
    zASSERT(m_pStream != 0);                                                                                           \
    if (a_szName == nullptr || m_pStream == nullptr) [[unlikely]]                                                      \
        return _zStartError(zCODE_REF, "Text saver not open");

zCStatus zCTextSaver::Serialize(zInt32& a_riVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    if (!m_pStream->PrintF("i|%s=%d\n", a_szName, a_riVal))
        return _zStartError(zCODE_REF,
                            zCTString<char>("Error saving debug zInt '{0}' with value {1}", a_szName, a_riVal));
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(zUInt32& a_ruVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    if (!m_pStream->PrintF("u|%s=%u\n", a_szName, a_ruVal))
        return _zStartError(zCODE_REF,
                            zCTString<char>("Error saving debug zUInt '{0}' with value {1}", a_szName, a_ruVal));
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(zInt64& a_riVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    if (!m_pStream->PrintF("i|%s=%lld\n", a_szName, (long long)a_riVal))
        return _zStartError(zCODE_REF,
                            zCTString<char>("Error saving debug zInt64 '{0}' with value {1}", a_szName, a_riVal));
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(zUInt64& a_ruVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    if (!m_pStream->PrintF("u|%s=%llu\n", a_szName, (unsigned long long)a_ruVal))
        return _zStartError(zCODE_REF,
                            zCTString<char>("Error saving debug zUInt64 '{0}' with value {1}", a_szName, a_ruVal));
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(float& a_rfVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    if (!m_pStream->PrintF("f|%s=%.9g\n", a_szName, double(a_rfVal)))
        return _zStartErrorPrint(zCODE_REF, "Error saving debug zFloat '%s' with value %f", a_szName, double(a_rfVal));
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(bool& a_rbVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    if (!m_pStream->PrintF("b|%s=%s\n", a_szName, a_rbVal ? "1" : "0"))
        return _zStartError(zCODE_REF, zCTString<char>("Error saving debug zBool '{0}' with value {1}", a_szName,
                                                       a_rbVal ? "true" : "false"));
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(zUInt8& a_ruVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    if (!m_pStream->PrintF("uc|%s=%d\n", a_szName, zInt(a_ruVal)))
        return _zStartErrorPrint(zCODE_REF, "Error saving unsigned char '%s' with value '%d'", a_szName, zInt(a_ruVal));
    return zSuccess;
}

zCStatus zCTextSaver::_SerializeText(const char* a_szText, zUInt a_uLength, const char* a_szName)
{
    bool bEscape = false;
    for (zUInt uIndex = 0; uIndex < a_uLength && !bEscape; ++uIndex)
        bEscape = a_szText[uIndex] == '\n' || a_szText[uIndex] == '\\' || a_szText[uIndex] == '\r';
    bool bPrinted;
    if (!bEscape)
        bPrinted = m_pStream->PrintF("s|%s=%.*s\n", a_szName, zInt(a_uLength), a_szText);
    else
    {
        zCTString<char> sEscaped;
        sEscaped.PredictLength(a_uLength + 16);
        for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
        {
            const char cChar = a_szText[uIndex];
            if (cChar == '\\')
                sEscaped += "\\\\";
            else if (cChar == '\n')
                sEscaped += "\\n";
            else if (cChar != '\r')
                sEscaped += cChar;
        }
        bPrinted = m_pStream->PrintF("s|%s=%s\n", a_szName, sEscaped.GetBuffer());
    }
    if (!bPrinted)
        return _zStartErrorPrint(zCODE_REF, "Error saving debug string '%s'", a_szName);
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(char* a_szText, zUInt, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    zASSERT_NOT_NULL(a_szText);
    if (a_szText == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Null text");
    return _SerializeText(a_szText, zStrLen(a_szText), a_szName);
}

zCStatus zCTextSaver::Serialize(zCTString<char>& a_rsVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    return _SerializeText(a_rsVal.GetBuffer(), a_rsVal.GetLength(), a_szName);
}

zCStatus zCTextSaver::Serialize(zCTString<wchar_t>& a_rsVal, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    if (!m_pStream->PrintF("zCStringW|%s\n", a_szName))
        return _zStartErrorPrint(zCODE_REF, "Error saving header for zCStringW '%s'", a_szName);
    if (!m_pStream->PrintF("ver=%d\n", 0))
        return _zStartErrorPrint(zCODE_REF, "Error saving version for zCStringW '%s'", a_szName);
    // The data holds UTF-16 code units, whatever the width of wchar_t.
    zCTVector<zUInt16> vUnits;
    _zToUtf16(a_rsVal.GetBuffer(), a_rsVal.GetLength(), vUnits);
    zUInt32 uLength = vUnits.GetLength();
    if (Serialize(uLength, "length").IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error saving length of zCStringW '%s'", a_szName);
    for (zUInt uIndex = 0; uIndex < vUnits.GetLength(); ++uIndex)
    {
        zUInt32 uChar = vUnits[uIndex];
        if (Serialize(uChar, "char").IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error saving char %d of zCStringW '%s'", zInt(uIndex), a_szName);
    }
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(wchar_t*, zUInt, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    return zSuccess;
}

zCStatus zCTextSaver::Serialize(void* a_pData, zUInt a_uSize, const char* a_szName)
{
    _zTEXT_SAVER_CHECK();
    constexpr zUInt c_uChunkSize = 2048;
    const zUInt uChunks = (a_uSize + c_uChunkSize - 1) / c_uChunkSize;
    if (!m_pStream->PrintF("%s(bin)=LEN %d CHUNKS %d CHUNKSIZE %d\n", a_szName, zInt(a_uSize), zInt(uChunks),
                           zInt(c_uChunkSize)))
        return _zStartErrorPrint(zCODE_REF, "Error saving debug string '%s'", a_szName);
    zCTVector<char> vScratch;
    vScratch.Resize(4097);
    const zUInt8* pBytes = static_cast<const zUInt8*>(a_pData);
    for (zUInt uChunk = 0; uChunk < uChunks; ++uChunk)
    {
        const zUInt uBytes = uChunk + 1 < uChunks ? c_uChunkSize : a_uSize - uChunk * c_uChunkSize;
        zUInt64 u64Written = 0;
        zBase64Encode(pBytes + uChunk * c_uChunkSize, uBytes, vScratch.GetBuffer(), u64Written);
        vScratch[zUInt(u64Written)] = 0;
        if (!m_pStream->PrintF("Chunk%d=%s\n", zInt(uChunk), vScratch.GetBuffer()))
            return _zStartErrorPrint(zCODE_REF, "Error saving debug chunk '%d'", zInt(uChunk));
    }
    return zSuccess;
}

void zCTextSaver::AddDebug(const char* a_szText)
{
    if (a_szText == nullptr || a_szText[0] == 0 || m_pStream == nullptr)
        return;
    zCTString<char> sText;
    for (const char* pChar = a_szText; *pChar != 0; ++pChar)
    {
        sText += *pChar;
        if (*pChar == '\n')
            sText += "//";
    }
    const bool bSuccess = m_pStream->PrintF("// %s\n", sText.GetBuffer());
    zASSERT(bSuccess);
}
