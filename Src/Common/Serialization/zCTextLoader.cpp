#include "Serialization/zCTextLoader.h"

#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zStrScan.h"
#include "Kernel/zString.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaClass.h"
#include "Serialization/zCClassInfoLoaderHarvester.h"
#include "Serialization/zCTextLoaderHarvester.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zSerializationHelpers.h"

#include <charconv>
#include <cmath>
#include <cstring>

char g_zCTextLoaderBuffer[c_uTextLoaderBufferLength];

namespace
{
constexpr zUInt c_uWideReserveMax = 0x10000;

// Every operation needs an open stream.
#define _zTEXT_LOADER_CHECK_OPEN()                                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        zASSERT(m_pStream != nullptr);                                                                                 \
        if (m_pStream == nullptr) [[unlikely]]                                                                         \
            return _zStartError(zCODE_REF, "Text loader not open");                                                    \
    } while (false)

bool _IsClassRef(const char* a_szValue, zUInt a_uCount, zUInt& a_ruIndex)
{
    if (a_szValue[0] != 'C' || a_szValue[1] < '0' || a_szValue[1] > '9')
        return false;
    bool bSuccess = false;
    a_ruIndex = zStrToUInt(a_szValue + 1, bSuccess);
    return bSuccess && a_ruIndex < a_uCount;
}
} // namespace

zCTextLoader::zCTextLoader()
{
    m_bNeedIdInfoMaps = true;
}

zCTextLoader::~zCTextLoader()
{
    Close();
}

zCStatus zCTextLoader::Open(zIReadTextStream& a_rStream)
{
    zASSERT(m_pStream == nullptr);
    m_pStream = &a_rStream;
    m_pMemoryStream = dynamic_cast<zCMemoryTextStream*>(&a_rStream);
    return ReadHeader();
}

zCStatus zCTextLoader::Open(const char* a_szFileName)
{
    zASSERT(m_pStream == nullptr);
    zASSERT_NOT_NULL(a_szFileName);
    if (a_szFileName == nullptr || m_pStream != nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Loader already open or no file name");
    if (m_oOwnFile.OpenAsRead(a_szFileName).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open file {0}", a_szFileName));
    m_pStream = &m_oOwnFile;
    if (ReadHeader().IsFailure())
    {
        m_pStream = nullptr;
        m_oOwnFile.Close();
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot read header of {0}", a_szFileName));
    }
    return zSuccess;
}

void zCTextLoader::Close()
{
    zASSERT((m_pStream == &m_oOwnFile) == m_oOwnFile.IsOpen());
    if (m_oOwnFile.IsOpen())
        m_oOwnFile.Close();
    m_pStream = nullptr;
    m_pMemoryStream = nullptr;
}

zCTStr<char> zCTextLoader::GetStreamName() const
{
    if (m_pStream == nullptr)
        return zCTStrLiteral<char>("<Null Text Stream>");
    return m_pStream->GetStreamName();
}

char* zCTextLoader::FileGetLine(zIReadTextStream* a_pStream, zUInt* a_puCount, char* a_acBuffer, zUInt a_uBufferLength)
{
    const zUInt32 uRead = a_pStream->ReadLine(a_acBuffer, a_uBufferLength);
    if (uRead == zIReadTextStream::c_uReadLineError)
        return nullptr;
    // The line is cut at its first carriage return.
    zUInt uLength = 0;
    while (uLength < uRead && a_acBuffer[uLength] != '\r' && a_acBuffer[uLength] != '\n')
        ++uLength;
    a_acBuffer[uLength] = 0;
    if (a_puCount != nullptr)
        *a_puCount = uLength;
    return a_acBuffer;
}

char* zCTextLoader::FileGetDataLine(zIReadTextStream* a_pStream, zUInt* a_puCount, char* a_acBuffer,
                                    zUInt a_uBufferLength)
{
    zASSERT_NOT_NULL(a_pStream);
    for (;;)
    {
        if (a_pStream->IsEof())
        {
            a_acBuffer[0] = 0;
            if (a_puCount != nullptr)
                *a_puCount = 0;
            return a_acBuffer;
        }
        zUInt uCount = 0;
        char* szLine = FileGetLine(a_pStream, &uCount, a_acBuffer, a_uBufferLength);
        if (szLine == nullptr)
            return nullptr;
        while (*szLine == '\t')
        {
            ++szLine;
            --uCount;
        }
        if (szLine[0] == 0 || szLine[0] == '/' || szLine[1] == '/' || szLine[0] == '{' || szLine[0] == '}')
            continue;
        if (a_puCount != nullptr)
            *a_puCount = uCount;
        return szLine;
    }
}

char* zCTextLoader::FileGetDataOnDataLine(zIReadTextStream* a_pStream, zUInt* a_puCount, char* a_acBuffer,
                                          zUInt a_uBufferLength)
{
    zUInt uCount = 0;
    char* szLine = FileGetDataLine(a_pStream, &uCount, a_acBuffer, a_uBufferLength);
    char* szEqual = szLine != nullptr ? static_cast<char*>(std::memchr(szLine, '=', uCount)) : nullptr;
    if (szEqual == nullptr)
    {
        a_acBuffer[0] = 0;
        if (a_puCount != nullptr)
            *a_puCount = 0;
        return a_acBuffer;
    }
    if (a_puCount != nullptr)
        *a_puCount = uCount - zUInt(szEqual + 1 - szLine);
    return szEqual + 1;
}

bool zCTextLoader::_NextMemoryValue(const char*& a_rszValue, zUInt& a_ruLength)
{
    // The steps of FileGetDataOnDataLine over the stream's text, with the lines of
    // its ReadLine: a line ends at a line end or a 0 byte, or after as many
    // characters as the line buffer takes, and the line ends after it are passed.
    zCMemoryTextStream& rStream = *m_pMemoryStream;
    const char* const pcText = rStream.m_sBuffer.GetBuffer();
    const zInt32 iTextLength = zInt32(rStream.m_sBuffer.GetLength());
    const bool bEnd = rStream.m_iReadPos >= iTextLength;
    for (;;)
    {
        zInt32 iPos = rStream.m_iReadPos;
        if (iPos >= iTextLength)
            break;
        const char* const pcLine = pcText + iPos;
        const zUInt32 uLeft = zUInt32(iTextLength - iPos);
        const zUInt32 uMax = uLeft < c_uTextLoaderBufferLength - 1 ? uLeft : c_uTextLoaderBufferLength - 1;
        const zUInt32 uLength = zCMemoryTextStream::FindLineEnd(pcLine, uMax);
        iPos += zInt32(uLength);
        while (iPos < iTextLength && (pcText[iPos] == '\n' || pcText[iPos] == '\r' || pcText[iPos] == 0))
            ++iPos;
        rStream.m_iReadPos = iPos;

        const char* pcData = pcLine;
        zUInt32 uCount = uLength;
        while (uCount > 0 && *pcData == '\t')
        {
            ++pcData;
            --uCount;
        }
        if (uCount == 0 || pcData[0] == '/' || (uCount > 1 && pcData[1] == '/') || pcData[0] == '{' || pcData[0] == '}')
            continue;
        const char* const pcEqual = static_cast<const char*>(std::memchr(pcData, '=', uCount));
        if (pcEqual == nullptr)
            break;
        a_ruLength = uCount - zUInt(pcEqual + 1 - pcData);
        std::memcpy(g_zCTextLoaderBuffer, pcEqual + 1, a_ruLength);
        g_zCTextLoaderBuffer[a_ruLength] = 0;
        a_rszValue = g_zCTextLoaderBuffer;
        return true;
    }
    g_zCTextLoaderBuffer[0] = 0;
    a_rszValue = g_zCTextLoaderBuffer;
    a_ruLength = 0;
    return !bEnd;
}

bool zCTextLoader::_NextValue(const char*& a_rszValue, zUInt& a_ruLength)
{
    if (m_pMemoryStream != nullptr)
        return _NextMemoryValue(a_rszValue, a_ruLength);
    const bool bEnd = m_pStream->IsEof();
    a_rszValue = FileGetDataOnDataLine(m_pStream, &a_ruLength, g_zCTextLoaderBuffer, c_uTextLoaderBufferLength);
    return !bEnd || a_ruLength != 0;
}

zCStatus zCTextLoader::ReadHeader()
{
    zUInt uCount = 0;
    if (FileGetLine(m_pStream, &uCount, g_zCTextLoaderBuffer, c_uTextLoaderBufferLength) == nullptr)
        return _zStartError(zCODE_REF, "Cannot read file header line");
    const char* szLine = FileGetLine(m_pStream, &uCount, g_zCTextLoaderBuffer, c_uTextLoaderBufferLength);
    if (szLine == nullptr)
        return _zStartError(zCODE_REF, "Cannot read file version line");
    const char* szV = std::strchr(szLine, 'V');
    int iMajor = 0, iMinor = 0;
    if (szV == nullptr || zStrScan(szV + 1, "%d.%d", &iMajor, &iMinor) != 2)
        return _zStartError(zCODE_REF, "Cannot read version");
    m_oFileVersion = zCVersion{zUInt16(iMajor), zUInt16(iMinor)};
    if (m_oFileVersion.m_u16Major != c_u16VersionMajor)
        return _zStartErrorPrint(zCODE_REF, "File major version changed from %d to %d", zInt(m_oFileVersion.m_u16Major),
                                 zInt(c_u16VersionMajor));
    if (m_oFileVersion.m_u16Minor > c_u16VersionMinor)
        return _zStartErrorPrint(zCODE_REF, "File version %d newer than application version %d",
                                 zInt(m_oFileVersion.m_u16Minor), zInt(c_u16VersionMinor));
    if (m_oFileVersion.m_u16Minor >= 3 && ReadHeaderFlags().IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot read header flags");
    return zSuccess;
}

zCStatus zCTextLoader::ReadHeaderFlags()
{
    zUInt uCount = 0;
    const char* szLine = FileGetLine(m_pStream, &uCount, g_zCTextLoaderBuffer, c_uTextLoaderBufferLength);
    if (szLine == nullptr)
        return _zStartError(zCODE_REF, "Cannot read file HeaderFlags line");
    int iFlags = 0;
    if (zStrScan(szLine, "//FLAGS=%d", &iFlags) != 1)
        return _zStartError(zCODE_REF, "Cannot read flag count");
    for (int iFlag = 0; iFlag < iFlags; ++iFlag)
    {
        szLine = FileGetLine(m_pStream, &uCount, g_zCTextLoaderBuffer, c_uTextLoaderBufferLength);
        if (szLine == nullptr || (uCount == 0 && m_pStream->IsEof()))
            return _zStartError(zCODE_REF, "Cannot read file HeaderFlags instance");
        if (std::strncmp(szLine, "//FLAG:", 7) != 0)
            return _zStartError(zCODE_REF, "Cannot read flag");
        const char* szName = szLine + 7;
        const char* szEqual = std::strchr(szName, '=');
        if (szEqual == nullptr)
            return _zStartError(zCODE_REF, "Cannot read flag name/value");
        ApplyHeaderFlag(zCTStr<char>(szName, zUInt(szEqual - szName), 0, 0), zCTStr<char>(szEqual + 1));
    }
    return zSuccess;
}

zCStatus zCTextLoader::_ReadClassTable()
{
    const char* szValue;
    zUInt uLength;
    _NextValue(szValue, uLength);
    int iCount = 0;
    if (zStrScan(szValue, "%d", &iCount) != 1 || iCount < 0)
        iCount = 0;
    // Rows are added as they are read, so that a count the data does not back
    // allocates nothing.
    m_vExistingClasses.Clear();
    for (int iRow = 0; iRow < iCount; ++iRow)
    {
        _NextValue(szValue, uLength);
        const char* szBracket = std::strchr(szValue, '[');
        const zCTStr<char> sName(szValue, szBracket != nullptr ? zUInt(szBracket - szValue) : uLength, 0, 0);
        if (uLength == 0)
            return _zStartError(zCODE_REF, zCTString<char>("Cannot find class name from info {0}", sName));
        if (szBracket == nullptr)
            return _zStartError(zCODE_REF, zCTString<char>("Cannot find class id from info {0}", sName));
        const char* szParen = std::strchr(szBracket, '(');
        if (szParen == nullptr)
            return _zStartError(zCODE_REF, zCTString<char>("Cannot find class ver maj from info {0}", sName));
        const char* szDot = std::strchr(szParen, '.');
        if (szDot == nullptr)
            return _zStartError(zCODE_REF, zCTString<char>("Cannot find class ver min from info {0}", sName));
        bool bId = false, bMajor = false, bMinor = false;
        zCMetaClassSaveInfo oRow;
        oRow.m_sName = sName;
        oRow.m_uId = zStrToUInt(szBracket + 1, bId);
        oRow.m_uVersionMaj = zUInt16(zStrToUInt(szParen + 1, bMajor));
        oRow.m_uVersionMin = zUInt16(zStrToUInt(szDot + 1, bMinor));
        if (!bId || !bMajor || !bMinor)
            return _zStartError(zCODE_REF, zCTString<char>("Cannot read class id or version from info {0}", sName));
        const char* szParent = std::strchr(szDot, '[');
        if (szParent != nullptr)
        {
            bool bParent = false;
            oRow.m_uParentId = zStrToUInt(szParent + 1, bParent);
            if (!bParent)
                return _zStartError(zCODE_REF, zCTString<char>("Cannot read class id or version from info {0}", sName));
        }
        if (FindMetaClassSaveInfoFromId(oRow.m_uId) != nullptr)
            return _zStartError(zCODE_REF, zCTString<char>("Class id {0} found twice in the class table", oRow.m_uId));
        m_vExistingClasses.AddCopy(oRow);
    }
    m_mExistingClassesKeys.Clear();
    RebuildExistingClassesKeys();
    return zSuccess;
}

namespace
{
// A registered class that objects cannot be loaded into is refused as such, not
// as a missing one.
const zIMetaClass* _RefuseNotSerializable(const zIMetaClass* a_pClass, zCStatus& a_rStatus)
{
    if (a_pClass != nullptr && !a_pClass->IsKindOf(zISerializable::MetaClass()))
        a_rStatus = _zStartError(zCODE_REF, zCTString<char>("Meta-class '{0}' {1} is not serializable",
                                                            a_pClass->GetName(), a_pClass->GetId()));
    return a_pClass;
}
} // namespace

const zIMetaClass* zCTextLoader::_FindObjectClass(const char* a_szValue, zCStatus& a_rStatus)
{
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    const zIMetaClass* pClass = nullptr;
    a_rStatus = zSuccess;
    if (m_oFileVersion.m_u16Minor >= 10)
    {
        zUInt uIndex = 0;
        if (!_IsClassRef(a_szValue, m_vExistingClasses.GetLength(), uIndex))
        {
            a_rStatus = _zStartError(zCODE_REF, zCTString<char>("Bad class index in object table: '{0}'", a_szValue));
            return nullptr;
        }
        const zCMetaClassSaveInfo& rRow = m_vExistingClasses[uIndex];
        pClass = rLister.TryFindMetaClass(rRow.m_uId);
        if (pClass == nullptr)
            a_rStatus = _zStartError(zCODE_REF,
                                     zCTString<char>("Could not find meta-class '{0}' {1}", rRow.m_sName, rRow.m_uId));
        return _RefuseNotSerializable(pClass, a_rStatus);
    }
    if (const char* szBracket = std::strchr(a_szValue, '['))
    {
        bool bSuccess = false;
        const zUInt32 uId = zStrToUInt(szBracket + 1, bSuccess);
        pClass = bSuccess ? rLister.TryFindMetaClass(uId) : nullptr;
        if (pClass == nullptr)
            a_rStatus = _zStartError(zCODE_REF, zCTString<char>("Cannot find class from id {0}", a_szValue));
        return _RefuseNotSerializable(pClass, a_rStatus);
    }
    const char* szName = a_szValue;
    if (std::strcmp(szName, "zI3dParticleRendererBillboardSettings") == 0)
        szName = "zI3dBillboardParticleRendererSettings";
    pClass = rLister.TryFindMetaClassByName(szName, true);
    if (pClass == nullptr)
        a_rStatus = _zStartError(zCODE_REF, zCTString<char>("Cannot find class from name {0}", a_szValue));
    return _RefuseNotSerializable(pClass, a_rStatus);
}

zCStatus zCTextLoader::_ReadObjectTable()
{
    const char* szValue;
    zUInt uLength;
    _NextValue(szValue, uLength);
    int iCount = 0;
    if (zStrScan(szValue, "%d", &iCount) != 1 || iCount < 0)
        iCount = 0;
    const zUInt uFirst = m_vpExistingObjects.GetLength();
    zCStatus oStatus = zSuccess;
    for (int iObject = 0; iObject < iCount && oStatus.IsSuccess(); ++iObject)
    {
        _NextValue(szValue, uLength);
        const zIMetaClass* pClass = _FindObjectClass(szValue, oStatus);
        if (oStatus.IsFailure())
            break;
        // An abstract class named by the data has no object to create.
        zISerializable* pObject =
            pClass->CanDefaultConstructObject() ? pClass->CreateObjectPtrT<zISerializable>() : nullptr;
        if (pObject == nullptr)
        {
            oStatus =
                _zStartError(zCODE_REF, zCTString<char>("Cannot create an object of class {0}", pClass->GetName()));
            break;
        }
        AddLoadedObject(*pObject);
    }
    if (oStatus.IsSuccess())
        return zSuccess;
    for (zUInt uIndex = uFirst; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
        delete m_vpExistingObjects[uIndex];
    TruncateLoadedObjects(uFirst);
    return _zAddErrorLine(zCODE_REF,
                          "Class not found in current project. Project may not be compatible with loaded file.");
}

zCStatus zCTextLoader::ProcessObjectAndPointers(zISerializable& a_rMainObject, const char* a_szName)
{
    zASSERT(m_vPostLoads.IsEmpty());
    _zTEXT_LOADER_CHECK_OPEN();
    zCMetaClassLister::GrabInstance();
    m_pMainObject = &a_rMainObject;
    if (m_oFileVersion.m_u16Minor >= 10 && _ReadClassTable().IsFailure())
        return zFailure;
    if (m_oFileVersion.m_u16Minor >= 1 && _ReadObjectTable().IsFailure())
        return zFailure;
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
    {
        zISerializable& rObject = *m_vpExistingObjects[uIndex];
        if (Serialize(rObject, "").IsFailure())
            return _zAddErrorLine(
                zCODE_REF, zCTString<char>("Cannot load object '{0}' n{1}", rObject.GetMetaClass().GetLabel(), uIndex));
    }
    if (Serialize(a_rMainObject, a_szName).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot load main object from the file");
    CallPostLoads();
    DeleteObjectsNotTaken();
    DeleteObjectsAfterPostLoad();
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(zISerializable& a_rObject, const char*)
{
    _zTEXT_LOADER_CHECK_OPEN();
    const char* szValue;
    zUInt uLength;
    _NextValue(szValue, uLength);
    if (m_bNeedIdInfoMaps && m_oLoadIdInfoMaps.m_uSize >= c_uLoadIdInfoMapsMax) [[unlikely]]
        return _zStartError(zCODE_REF, "Objects nested too deeply");
    PushLoadIdInfoMap();
    zCStatus oHarvest;
    if (m_oFileVersion.m_u16Minor < 10)
    {
        // The harvest reads the chain in place; keep it out of the line buffer.
        const zCTString<char> sChain(zCTStr<char>(szValue, uLength, 0, 0));
        zCTextLoaderHarvester oHarvester(*this, a_rObject, sChain.GetBuffer());
        oHarvest = a_rObject.HarvestClassInfo(oHarvester);
    }
    else
    {
        zUInt uIndex = 0;
        if (!_IsClassRef(szValue, m_vExistingClasses.GetLength(), uIndex))
        {
            PopLoadIdInfoMap();
            return _zStartError(zCODE_REF,
                                zCTString<char>("Error loading class info, expectec 'C', found {0}", szValue));
        }
        zCClassInfoLoaderHarvester oHarvester(*this, a_rObject, m_vExistingClasses[uIndex].m_uId);
        oHarvest = a_rObject.HarvestClassInfo(oHarvester);
    }
    if (oHarvest.IsFailure())
    {
        PopLoadIdInfoMap();
        return _zAddErrorLine(zCODE_REF, "Error loading object infos");
    }
    if (a_rObject.Serialize(*this).IsFailure())
    {
        PopLoadIdInfoMap();
        return _zAddErrorLine(zCODE_REF, "Error serializing object");
    }
    RegisterPostLoad(a_rObject);
    PopLoadIdInfoMap();
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(zISerializable*& a_rpObject, const char* a_szName)
{
    _zTEXT_LOADER_CHECK_OPEN();
    const char* szValue;
    zUInt uLength;
    _NextValue(szValue, uLength);
    if (std::strcmp(szValue, "NULL") == 0)
    {
        a_rpObject = nullptr;
        return zSuccess;
    }
    if (std::strcmp(szValue, "MAIN") == 0)
    {
        zASSERT(m_pMainObject != 0);
        a_rpObject = m_pMainObject;
        return zSuccess;
    }
    if (szValue[0] != '&')
        return _zStartError(zCODE_REF, "Parse error. Expecting '&'");
    // The saver's plain decimal index takes the fast conversion.
    int iIndex = -1;
    const std::from_chars_result oFast = std::from_chars(szValue + 1, szValue + uLength, iIndex);
    const bool bFast = oFast.ec == std::errc() && oFast.ptr == szValue + uLength;
    if ((!bFast && zStrScan(szValue + 1, "%d", &iIndex) != 1) || iIndex < 0 ||
        zUInt(iIndex) >= m_vLoadedObjects.GetLength())
        return _zStartErrorPrint(zCODE_REF, "Object index '%s' out of the object table for '%s'", szValue + 1,
                                 a_szName != nullptr ? a_szName : "");
    a_rpObject = HandOutLoadedObject(zUInt(iIndex));
    return zSuccess;
}

#define _zTEXT_LOADER_VALUE()                                                                                          \
    _zTEXT_LOADER_CHECK_OPEN();                                                                                        \
    if (a_szName == nullptr)                                                                                           \
        a_szName = "";                                                                                                 \
    const char* szValue;                                                                                               \
    zUInt uLength;                                                                                                     \
    const bool bPresent = _NextValue(szValue, uLength);                                                                \
    (void)bPresent;                                                                                                    \
    [[maybe_unused]] bool bSuccess = false

zCStatus zCTextLoader::Serialize(zInt32& a_riVal, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    a_riVal = zStrToInt(szValue, bSuccess);
    if (!bSuccess)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zInt object '%s'", a_szName);
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(zUInt32& a_ruVal, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    a_ruVal = zStrToUInt(szValue, bSuccess);
    if (!bSuccess)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zUInt object '%s'", a_szName);
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(zInt64& a_riVal, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    a_riVal = zStrToInt64(szValue, bSuccess);
    if (!bSuccess)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zInt64 object '%s'", a_szName);
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(zUInt64& a_ruVal, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    a_ruVal = zStrToUInt64(szValue, bSuccess);
    if (!bSuccess)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zUInt64 object '%s'", a_szName);
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(float& a_rfVal, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    // Plain decimal values, the saver's form, take the fast conversion; it rounds
    // as the C library does. Anything else goes the general way.
    float fFast = 0.0f;
    const std::from_chars_result oFast = std::from_chars(szValue, szValue + uLength, fFast);
    if (oFast.ec == std::errc() && oFast.ptr == szValue + uLength && std::isfinite(fFast))
    {
        a_rfVal = fFast;
        return zSuccess;
    }
    a_rfVal = zStrToFloat(szValue, bSuccess);
    if (!bSuccess)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zFloat object '%s'", a_szName);
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(bool& a_rbVal, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    const zUInt32 uVal = zStrToUInt(szValue, bSuccess);
    if (!bSuccess)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zBool object '%s' could not read zUInt", a_szName);
    if (uVal > 1)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zBool '%s' should be 0 or 1, found %d", a_szName,
                                 zInt(uVal));
    a_rbVal = uVal == 1;
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(zUInt8& a_ruVal, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    const zUInt32 uVal = zStrToUInt(szValue, bSuccess);
    if (!bSuccess)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zUInt8 '%s' could not read zUInt", a_szName);
    if (uVal > 255)
        return _zStartErrorPrint(zCODE_REF, "Error scanning zUInt8 '%s' should be < 256, found %u", a_szName, uVal);
    a_ruVal = zUInt8(uVal);
    return zSuccess;
}

void zCTextLoader::_Unescape(const char* a_szValue, zUInt a_uLength, zCTString<char>& a_rsOut)
{
    if (std::memchr(a_szValue, '\\', a_uLength) == nullptr)
    {
        a_rsOut = zCTStr<char>(a_szValue, a_uLength, 0, 0);
        return;
    }
    a_rsOut.Clear();
    a_rsOut.PredictLength(a_uLength);
    for (zUInt uIndex = 0; uIndex < a_uLength; ++uIndex)
    {
        const char cChar = a_szValue[uIndex];
        if (cChar == '\\' && uIndex + 1 < a_uLength)
        {
            const char cNext = a_szValue[uIndex + 1];
            if (cNext == '\\' || cNext == 'n')
            {
                a_rsOut += cNext == 'n' ? '\n' : '\\';
                ++uIndex;
                continue;
            }
        }
        a_rsOut += cChar;
    }
}

zCStatus zCTextLoader::Serialize(zCTString<char>& a_rsVal, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    if (!bPresent)
        return _zStartErrorPrint(zCODE_REF, "Reached end of file reading string '%s'", a_szName);
    _Unescape(szValue, uLength, a_rsVal);
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(char* a_szText, zUInt a_uCount, const char* a_szName)
{
    _zTEXT_LOADER_VALUE();
    if (!bPresent)
        return _zStartErrorPrint(zCODE_REF, "Reached end of file reading string '%s'", a_szName);
    zCTString<char> sText;
    _Unescape(szValue, uLength, sText);
    if (a_szText == nullptr || sText.GetLength() >= a_uCount)
        return _zStartErrorPrint(zCODE_REF, "String '%s' of length %u too long for its buffer of %u", a_szName,
                                 sText.GetLength(), a_uCount);
    std::memcpy(a_szText, sText.GetBuffer(), sText.GetLength());
    a_szText[sText.GetLength()] = 0;
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(zCTString<wchar_t>& a_rsVal, const char* a_szName)
{
    _zTEXT_LOADER_CHECK_OPEN();
    if (a_szName == nullptr)
        a_szName = "";
    zUInt uCount = 0;
    const char* szLine = FileGetDataLine(m_pStream, &uCount, g_zCTextLoaderBuffer, c_uTextLoaderBufferLength);
    if (szLine == nullptr || std::strncmp(szLine, "zCStringW|", 10) != 0)
        return _zStartError(zCODE_REF, "Could not recognize header for zCStringW");
    szLine = FileGetDataLine(m_pStream, &uCount, g_zCTextLoaderBuffer, c_uTextLoaderBufferLength);
    if (szLine == nullptr || std::strncmp(szLine, "ver=", 4) != 0)
        return _zStartErrorPrint(zCODE_REF, "Could not recognize version for zCStringW %s", a_szName);
    int iVersion = 0;
    if (zStrScan(szLine + 4, "%d", &iVersion) != 1)
        return _zStartErrorPrint(zCODE_REF, "Could not scan version for zCStringW %s", a_szName);
    if (iVersion != 0)
        return _zStartErrorPrint(zCODE_REF, "Invalid version for zCStringW %s", a_szName);
    zUInt32 uLength = 0;
    if (Serialize(uLength, "length").IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Could not read length for zCStringW %s", a_szName);
    a_rsVal.Clear();
    // The reservation is bounded: each character needs a line of its own.
    a_rsVal.PredictLength(uLength < c_uWideReserveMax ? uLength : c_uWideReserveMax);
    zCUtf16Collector oCollector(a_rsVal);
    for (zUInt32 uIndex = 0; uIndex < uLength; ++uIndex)
    {
        zUInt32 uChar = 0;
        if (Serialize(uChar, "char").IsFailure())
        {
            oCollector.End();
            return _zAddErrorLinePrint(zCODE_REF, "Error loading char %d of zCStringW '%s'", zInt(uIndex), a_szName);
        }
        oCollector.Add(zUInt16(uChar));
    }
    oCollector.End();
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(wchar_t*, zUInt, const char*)
{
    zASSERT(m_pStream != nullptr);
    return zSuccess;
}

zCStatus zCTextLoader::Serialize(void* a_pData, zUInt a_uSize, const char* a_szName)
{
    _zTEXT_LOADER_CHECK_OPEN();
    if (a_szName == nullptr)
        a_szName = "";
    if (m_oFileVersion.m_u16Minor < 13)
        return _SerializeBinaryLine(a_pData, a_uSize, a_szName);
    const char* szValue;
    zUInt uLength;
    _NextValue(szValue, uLength);
    int iLength = 0, iChunks = 0, iChunkSize = 0;
    zStrScan(szValue, "LEN %d CHUNKS %d CHUNKSIZE %d", &iLength, &iChunks, &iChunkSize);
    if (iChunks <= 0)
        return zSuccess;
    zUInt8* pBytes = static_cast<zUInt8*>(a_pData);
    zUInt64 u64Free = a_uSize;
    for (int iChunk = 0; iChunk < iChunks; ++iChunk)
    {
        const zInt64 i64Expected =
            iChunk + 1 < iChunks ? zInt64(iChunkSize) : zInt64(iLength) - zInt64(iChunks - 1) * zInt64(iChunkSize);
        if (i64Expected < 0 || zUInt64(i64Expected) > u64Free)
            return _zStartError(zCODE_REF, zCTString<char>("No space in buffer to read chunk {}/{}", iChunk, iChunks));
        _NextValue(szValue, uLength);
        const zUInt64 u64Decoded = zBase64DecodedSize(szValue, uLength);
        if (u64Decoded != zUInt64(i64Expected))
            return _zStartError(zCODE_REF, zCTString<char>("Could not read chunk {}/{}, decoding {} bytes, {} expected",
                                                           iChunk, iChunks, u64Decoded, i64Expected));
        zUInt64 u64Written = 0;
        zBase64Decode(szValue, uLength, pBytes, u64Written);
        pBytes += u64Written;
        u64Free -= u64Written;
    }
    return zSuccess;
}

zCStatus zCTextLoader::_SerializeBinaryLine(void* a_pData, zUInt a_uSize, const char* a_szName)
{
    (void)a_szName;
    const zUInt64 u64Needed = 2ull * a_uSize + 202;
    zCTVector<char> vOwnBuffer;
    char* acBuffer = g_zCTextLoaderBuffer;
    zUInt uBufferLength = c_uTextLoaderBufferLength;
    if (u64Needed > c_uTextLoaderBufferLength)
    {
        vOwnBuffer.Resize(zUInt(u64Needed));
        acBuffer = vOwnBuffer.GetBuffer();
        uBufferLength = zUInt(u64Needed);
    }
    zUInt uCount = 0;
    const char* szValue = FileGetDataOnDataLine(m_pStream, &uCount, acBuffer, uBufferLength);
    if (szValue < acBuffer || szValue >= acBuffer + uBufferLength)
        return _zStartError(zCODE_REF, vOwnBuffer.IsEmpty() ? "Error reading text file data line in default buffer"
                                                            : "Error reading text file data line in dynamic buffer");
    const bool bEndMark = m_oFileVersion.m_u16Minor >= 2;
    const zUInt64 u64Letters = 2ull * a_uSize;
    if (uCount != u64Letters + (bEndMark ? 1 : 0) || (bEndMark && szValue[u64Letters] != 'z'))
        return _zStartError(zCODE_REF, "Could not find binary buffer end marker");
    zUInt8* pBytes = static_cast<zUInt8*>(a_pData);
    for (zUInt uIndex = 0; uIndex < a_uSize; ++uIndex)
        pBytes[uIndex] = zUInt8((szValue[2 * uIndex] - 'a') + 16 * (szValue[2 * uIndex + 1] - 'a'));
    return zSuccess;
}
