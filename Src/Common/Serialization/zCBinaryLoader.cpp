#include "Serialization/zCBinaryLoader.h"

#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaClass.h"
#include "Serialization/zCClassInfoLoaderHarvester.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zSerializationHelpers.h"

#include <cstring>

namespace
{
constexpr zUInt32 c_uReadPiece = 0x10000;
}

zCBinaryLoader::zCBinaryLoader()
{
    m_bNeedIdInfoMaps = true;
}

zCBinaryLoader::~zCBinaryLoader()
{
    Close();
}

// Every operation needs an open stream.
#define _zBINARY_LOADER_CHECK_OPEN()                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        zASSERT(m_pStream != nullptr);                                                                                 \
        if (m_pStream == nullptr) [[unlikely]]                                                                         \
            return _zStartError(zCODE_REF, "Binary loader not open");                                                  \
    } while (false)

zCStatus zCBinaryLoader::Open(const zCTStr<char>& a_sFileName)
{
    zASSERT(m_pStream == nullptr);
    if (m_pStream != nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Loader already open");
    const zCTString<char> sName(a_sFileName);
    if (m_oOwnFile.OpenAsRead(sName.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open file {0} as read", sName));
    m_pStream = &m_oOwnFile;
    if (ReadHeader().IsFailure())
    {
        m_pStream = nullptr;
        m_oOwnFile.Close();
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot read header of {0}", sName));
    }
    return zSuccess;
}

zCStatus zCBinaryLoader::Open(zIReadBinaryStream& a_rStream)
{
    zASSERT(m_pStream == nullptr);
    if (m_pStream != nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Loader already open");
    m_pStream = &a_rStream;
    m_pMemoryStream = dynamic_cast<zCMemoryBinaryStream*>(&a_rStream);
    return ReadHeader();
}

void zCBinaryLoader::Close()
{
    zASSERT((m_pStream == &m_oOwnFile) == m_oOwnFile.IsOpen());
    if (m_oOwnFile.IsOpen())
        m_oOwnFile.Close();
    m_pStream = nullptr;
    m_pMemoryStream = nullptr;
}

zCTStr<char> zCBinaryLoader::GetStreamName() const
{
    if (m_pStream == nullptr)
        return zCTStrLiteral<char>("<Null Binary Stream>");
    return m_pStream->GetStreamName();
}

zCStatus zCBinaryLoader::ReadHeader()
{
    zUInt32 uVersion = 0;
    if (m_pStream->Read(&uVersion, 4).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error reading file signature");
    if (uVersion == ms_uBeginBlock)
    {
        m_oFileVersion = zCVersion{1, 1};
        m_pStream->SeekToBeginning();
    }
    else if (uVersion > 0xFFFF)
        return _zStartError(zCODE_REF, zCTString<char>("Wrong header version : {0}", uVersion));
    else
        m_oFileVersion = zCVersion{1, zUInt16(uVersion)};
    if (m_oFileVersion.m_u16Minor >= 3 && ReadHeaderFlags().IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot read flags");
    if (m_oFileVersion.m_u16Minor <= 1)
        return _zStartError(zCODE_REF,
                            zCTString<char>("Header version {0} is not supported.", m_oFileVersion.m_u16Minor));
    return zSuccess;
}

#define _zBINARY_ATTRIBUTE(call, name)                                                                                 \
    if ((call).IsFailure())                                                                                            \
    return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} attribute " name, GetDirectionText()))

zCStatus zCBinaryLoader::ReadHeaderFlags()
{
    zUInt32 uFlags = 0;
    _zBINARY_ATTRIBUTE(Serialize(uFlags, "uFlagsCount"), "uFlagsCount");
    zCTString<char> sName, sValue;
    for (zUInt32 uFlag = 0; uFlag < uFlags; ++uFlag)
    {
        _zBINARY_ATTRIBUTE(Serialize(sName, "sFlagName"), "sFlagName");
        _zBINARY_ATTRIBUTE(Serialize(sValue, "sFlagValue"), "sFlagValue");
        ApplyHeaderFlag(sName, sValue);
    }
    return zSuccess;
}

zCStatus zCBinaryLoader::ReadCheckBlock(zUInt32 a_uExpected)
{
    zUInt32 uValue = 0;
    if (_ReadValue(&uValue, 4).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading control block");
    if (uValue != a_uExpected)
        return _zStartError(zCODE_REF,
                            zCTString<char>("Control block is invalid ({0} instead of {1})", uValue, a_uExpected));
    return zSuccess;
}

zCStatus zCBinaryLoader::ProcessObjectAndPointers(zISerializable& a_rMainObject, const char* a_szName)
{
    zASSERT(m_vPostLoads.IsEmpty());
    _zBINARY_LOADER_CHECK_OPEN();
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    m_pMainObject = &a_rMainObject;
    if (_IsCurrentLayout())
    {
        if (ReadCheckBlock(ms_uBeginBlock).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading class map");
        zUInt32 uClassCount = 0;
        _zBINARY_ATTRIBUTE(Serialize(uClassCount, "uClassCount"), "uClassCount");
        if (uClassCount > c_uClassCountMax)
            return _zStartError(zCODE_REF,
                                zCTString<char>("Too many classes {0} (max {1}).", uClassCount, c_uClassCountMax));
        m_vExistingClasses.Resize(uClassCount);
        if (uClassCount != 0)
            m_bNeedIdInfoMaps = false;
        for (zCMetaClassSaveInfo& rInfo : _zItems(m_vExistingClasses))
        {
            _zBINARY_ATTRIBUTE(Serialize(rInfo.m_sName, "rInfo.m_sName"), "rInfo.m_sName");
            _zBINARY_ATTRIBUTE(Serialize(rInfo.m_uId, "rInfo.m_uId"), "rInfo.m_uId");
            _zBINARY_ATTRIBUTE(Serialize(rInfo.m_uVersionMaj, "rInfo.m_uVersionMaj"), "rInfo.m_uVersionMaj");
            _zBINARY_ATTRIBUTE(Serialize(rInfo.m_uVersionMin, "rInfo.m_uVersionMin"), "rInfo.m_uVersionMin");
            _zBINARY_ATTRIBUTE(Serialize(rInfo.m_uParentId, "rInfo.m_uParentId"), "rInfo.m_uParentId");
        }
        if (ReadCheckBlock(ms_uEndBlock).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading class map");
        // A table holding an id twice cannot be indexed.
        for (zUInt uRow = 1; uRow < m_vExistingClasses.GetLength(); ++uRow)
            for (zUInt uOther = 0; uOther < uRow; ++uOther)
                if (m_vExistingClasses[uRow].m_uId == m_vExistingClasses[uOther].m_uId)
                    return _zStartError(zCODE_REF, zCTString<char>("Class id {0} found twice in the class table",
                                                                   m_vExistingClasses[uRow].m_uId));
        m_mExistingClassesKeys.Clear();
        RebuildExistingClassesKeys();
        if (ReadCheckBlock(ms_uBeginBlock).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading class reference");
    }
    zUInt32 uObjectCount = 0;
    _zBINARY_ATTRIBUTE(Serialize(uObjectCount, "uOjbectsCount"), "uOjbectsCount");
    const zUInt uFirst = m_vpExistingObjects.GetLength();
    zCTString<char> sClassName;
    for (zUInt32 uObject = 0; uObject < uObjectCount; ++uObject)
    {
        zUInt32 uClassId = 0;
        if (_IsCurrentLayout())
        {
            zUInt32 uIndex = 0;
            _zBINARY_ATTRIBUTE(Serialize(uIndex, "uClassFinfoIndex"), "uClassFinfoIndex");
            if (uIndex >= m_vExistingClasses.GetLength())
                return _zStartError(zCODE_REF, zCTString<char>("Class info index {0} is more than type map count {1}.",
                                                               uIndex, m_vExistingClasses.GetLength()));
            uClassId = m_vExistingClasses[uIndex].m_uId;
        }
        else
        {
            _zBINARY_ATTRIBUTE(Serialize(uClassId, "uMetaClassId"), "uMetaClassId");
            _zBINARY_ATTRIBUTE(Serialize(sClassName, "sMetaClassName"), "sMetaClassName");
        }
        const zIMetaClass* pClass = rLister.TryFindMetaClass(uClassId);
        zISerializable* pObject = nullptr;
        // An abstract class named by the data has no object to create.
        if (pClass != nullptr && pClass->IsKindOf(zISerializable::MetaClass()) && pClass->CanDefaultConstructObject())
            pObject = pClass->CreateObjectPtrT<zISerializable>();
        if (pObject == nullptr)
        {
            for (zUInt uIndex = uFirst; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
                delete m_vpExistingObjects[uIndex];
            // The table is emptied rather than left stale.
            TruncateLoadedObjects(uFirst);
            return _zStartError(zCODE_REF, zCTString<char>("Cannot find serializable class with id {0} in current "
                                                           "project. Project type seems not compatible.",
                                                           uClassId));
        }
        AddLoadedObject(*pObject);
    }
    if (_IsCurrentLayout() && ReadCheckBlock(ms_uEndBlock).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading class reference");
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
    {
        zISerializable& rObject = *m_vpExistingObjects[uIndex];
        if (Serialize(rObject, "").IsFailure())
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Error loading object '{0}' n°{1}",
                                                             rObject.GetMetaClass().GetLabel(), uIndex));
    }
    if (Serialize(a_rMainObject, a_szName).IsFailure())
    {
        // The objects of the table belong to the graph whose pointers were set to
        // them; the caller empties the table (see the whole-object operations).
        m_vPostLoads.Clear();
        DeleteObjectsAfterPostLoad();
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error loading main object of class {}",
                                                         a_rMainObject.GetMetaClass().GetName()));
    }
    CallPostLoads();
    DeleteObjectsNotTaken();
    DeleteObjectsAfterPostLoad();
    return zSuccess;
}

zCStatus zCBinaryLoader::Serialize(zISerializable& a_rObject, const char* a_szName)
{
    _zBINARY_LOADER_CHECK_OPEN();
    if (a_szName == nullptr)
        a_szName = "";
    if (ReadCheckBlock(ms_uBeginBlock).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error loading serializable {0}", a_szName));
    if (m_uObjectDepth >= c_uLoadIdInfoMapsMax) [[unlikely]]
        return _zStartError(zCODE_REF, "Objects nested too deeply");
    ++m_uObjectDepth;
    const zCStatus oStatus = _SerializeRecord(a_rObject, a_szName);
    --m_uObjectDepth;
    return oStatus;
}

zCStatus zCBinaryLoader::_SerializeRecord(zISerializable& a_rObject, const char* a_szName)
{
    PushLoadIdInfoMap();
    if (!_IsCurrentLayout())
    {
        zCBinaryLoaderHarvester oHarvester(*this, a_rObject);
        if (a_rObject.HarvestClassInfo(oHarvester).IsFailure())
        {
            PopLoadIdInfoMap();
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Error loading serializable {0} class infos.", a_szName));
        }
    }
    else
    {
        zUInt32 uIndex = 0;
        if (Serialize(uIndex, "uClassInfoIndex").IsFailure())
        {
            PopLoadIdInfoMap();
            return _zAddErrorLine(zCODE_REF,
                                  zCTString<char>("Error {0} attribute uClassInfoIndex", GetDirectionText()));
        }
        if (uIndex >= m_vExistingClasses.GetLength())
        {
            PopLoadIdInfoMap();
            return _zStartError(zCODE_REF,
                                zCTString<char>("Error class info index {0} too high, {1} descriptions found", uIndex,
                                                m_vExistingClasses.GetLength()));
        }
        zCClassInfoLoaderHarvester oHarvester(*this, a_rObject, m_vExistingClasses[uIndex].m_uId);
        if (a_rObject.HarvestClassInfo(oHarvester).IsFailure())
        {
            PopLoadIdInfoMap();
            return _zAddErrorLine(zCODE_REF, "Error loading object infos");
        }
    }
    const zCStatus oStatus = a_rObject.Serialize(*this);
    PopLoadIdInfoMap();
    if (oStatus.IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error loading serializable {0}", a_szName));
    if (ReadCheckBlock(ms_uEndBlock).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error loading serializable {0}", a_szName));
    RegisterPostLoad(a_rObject);
    return zSuccess;
}

zCStatus zCBinaryLoader::Serialize(zISerializable*& a_rpObject, const char*)
{
    zASSERT(a_rpObject == 0);
    zUInt32 uId = 0;
    _zBINARY_ATTRIBUTE(Serialize(uId, "uOjbectId"), "uOjbectId");
    if (uId == 0xFFFFFFFFu)
        a_rpObject = nullptr;
    else if (uId == 0xFFFFFFFEu)
        a_rpObject = m_pMainObject;
    else if (uId < m_vLoadedObjects.GetLength())
        a_rpObject = HandOutLoadedObject(uId);
    else
        return _zStartError(
            zCODE_REF, zCTString<char>("Pointer ID {0} > Objects count {1}", uId, m_vpExistingObjects.GetLength()));
    return zSuccess;
}

#define _zBINARY_LOADER_SCALAR(bytes, message)                                                                         \
    _zBINARY_LOADER_CHECK_OPEN();                                                                                      \
    if (_ReadValue(&a_rVal, bytes).IsFailure())                                                                        \
        return _zAddErrorLine(zCODE_REF, zCTString<char>(message, a_szName != nullptr ? a_szName : ""));               \
    return zSuccess

zCStatus zCBinaryLoader::Serialize(zUInt8& a_rVal, const char* a_szName)
{
    _zBINARY_LOADER_SCALAR(1, "Error loading zUInt8 '{}'");
}
zCStatus zCBinaryLoader::Serialize(bool& a_rbVal, const char* a_szName)
{
    // The stored byte is kept as it is, without forming a bool from any byte.
    zUInt8 uByte = 0;
    zUInt8& a_rVal = uByte;
    _zBINARY_LOADER_CHECK_OPEN();
    if (_ReadValue(&a_rVal, 1).IsFailure())
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>("Error loading zBool '{}'", a_szName != nullptr ? a_szName : ""));
    a_rbVal = uByte != 0;
    return zSuccess;
}
zCStatus zCBinaryLoader::Serialize(float& a_rVal, const char* a_szName)
{
    _zBINARY_LOADER_SCALAR(4, "Error loading zFloat '{}'");
}
zCStatus zCBinaryLoader::Serialize(zUInt64& a_rVal, const char* a_szName)
{
    _zBINARY_LOADER_SCALAR(8, "Error loading zUInt64 '{}'");
}
zCStatus zCBinaryLoader::Serialize(zInt64& a_rVal, const char* a_szName)
{
    _zBINARY_LOADER_SCALAR(8, "Error loading zInt64 '{}'");
}
zCStatus zCBinaryLoader::Serialize(zUInt32& a_rVal, const char* a_szName)
{
    _zBINARY_LOADER_SCALAR(4, "Error loading zUInt '{}'");
}
zCStatus zCBinaryLoader::Serialize(zInt32& a_rVal, const char* a_szName)
{
    _zBINARY_LOADER_SCALAR(4, "Error loading zInt '{}'");
}

zCStatus zCBinaryLoader::Serialize(void* a_pData, zUInt a_uSize, const char* a_szName)
{
    _zBINARY_LOADER_CHECK_OPEN();
    if (a_szName == nullptr)
        a_szName = "";
    zUInt32 uLength = 0;
    if (m_pStream->Read(&uLength, 4).IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error loading length of data buffer '%s'", a_szName);
    if (uLength != 0 && m_pStream->Eof())
        return _zStartErrorPrint(zCODE_REF, "Reached end of file after reading length of data buffer '%s'", a_szName);
    if (uLength > a_uSize)
        return _zStartError(
            zCODE_REF, zCTString<char>("Can't reading {} bytes to buffer '{}' of size {}", uLength, a_szName, a_uSize));
    if (uLength != 0 && m_pStream->Read(a_pData, uLength).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error reading {} bytes to buffer '{}' of length {}", uLength,
                                                         a_szName, a_uSize));
    return zSuccess;
}

zCStatus zCBinaryLoader::_ReadChars(zCTString<char>& a_rsOut, zUInt32 a_uLength)
{
    // From a memory stream the characters are copied once, straight into the
    // string's block.
    if (m_pMemoryStream != nullptr && a_uLength != 0)
    {
        const zUInt32 uPos = m_pMemoryStream->m_uReadPos;
        if (zUInt64(uPos) + a_uLength <= m_pMemoryStream->GetContentLength()) [[likely]]
        {
            a_rsOut = zCTStr<char>(reinterpret_cast<const char*>(m_pMemoryStream->m_vContent.GetBuffer()) + uPos,
                                   a_uLength, 0, 0);
            m_pMemoryStream->m_uReadPos = uPos + a_uLength;
            return zSuccess;
        }
    }
    a_rsOut.Clear();
    char acPiece[4096];
    zUInt32 uDone = 0;
    zCTVector<char> vBig;
    char* pTarget = acPiece;
    if (a_uLength > sizeof(acPiece) - 1)
    {
        // Grown as the data arrives, never from the length alone.
        while (uDone < a_uLength)
        {
            const zUInt32 uPiece = a_uLength - uDone < c_uReadPiece ? a_uLength - uDone : c_uReadPiece;
            vBig.Resize(uDone + uPiece);
            if (m_pStream->Read(vBig.GetBuffer() + uDone, uPiece).IsFailure())
                return zFailure;
            uDone += uPiece;
        }
        a_rsOut = zCTStr<char>(vBig.GetBuffer(), a_uLength, 0, 0);
        return zSuccess;
    }
    if (a_uLength != 0 && m_pStream->Read(pTarget, a_uLength).IsFailure())
        return zFailure;
    a_rsOut = zCTStr<char>(pTarget, a_uLength, 0, 0);
    return zSuccess;
}

zCStatus zCBinaryLoader::_ReadUnits(zCTVector<zUInt16>& a_rvOut, zUInt32 a_uLength)
{
    a_rvOut.Clear();
    zUInt32 uDone = 0;
    while (uDone < a_uLength)
    {
        const zUInt32 uPiece = a_uLength - uDone < c_uReadPiece ? a_uLength - uDone : c_uReadPiece;
        a_rvOut.Resize(uDone + uPiece);
        if (m_pStream->Read(a_rvOut.GetBuffer() + uDone, 2ull * uPiece).IsFailure())
            return zFailure;
        uDone += uPiece;
    }
    return zSuccess;
}

zCStatus zCBinaryLoader::_ReadStringLength(zUInt32& a_ruLength, const char* a_szName, const char* a_szKind)
{
    if (m_pStream->Read(&a_ruLength, 4).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error loading length of string '{}'", a_szName));
    if (a_ruLength > c_uStringLengthMax)
        return _zStartErrorPrint(zCODE_REF, "Error loading length of %s string '%s'", a_szKind, a_szName);
    if (a_ruLength >= 1 && m_pStream->Eof())
        return _zStartErrorPrint(zCODE_REF, "Reached end of file after loading length of %s string '%s'", a_szKind,
                                 a_szName);
    return zSuccess;
}

zCStatus zCBinaryLoader::Serialize(zCTString<char>& a_rsVal, const char* a_szName)
{
    _zBINARY_LOADER_CHECK_OPEN();
    if (a_szName == nullptr)
        a_szName = "";
    zUInt32 uLength = 0;
    if (_ReadStringLength(uLength, a_szName, "ascii").IsFailure())
        return zFailure;
    if (_ReadChars(a_rsVal, uLength).IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error loading buffer of ascii string '%s' of length %d", a_szName,
                                   zInt(uLength));
    return zSuccess;
}

zCStatus zCBinaryLoader::Serialize(zCTString<wchar_t>& a_rsVal, const char* a_szName)
{
    _zBINARY_LOADER_CHECK_OPEN();
    if (a_szName == nullptr)
        a_szName = "";
    zUInt32 uLength = 0;
    if (_ReadStringLength(uLength, a_szName, "wide").IsFailure())
        return zFailure;
    zCTVector<zUInt16> vUnits;
    a_rsVal.Clear();
    if (_ReadUnits(vUnits, uLength).IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error loading wide buffer of wide string '%s' of length %d", a_szName,
                                   zInt(uLength));
    a_rsVal.PredictLength(uLength);
    zCUtf16Collector oCollector(a_rsVal);
    for (zUInt16 uUnit : _zItems(vUnits))
        oCollector.Add(uUnit);
    oCollector.End();
    return zSuccess;
}

zCStatus zCBinaryLoader::Serialize(char* a_szText, zUInt a_uCount, const char* a_szName)
{
    _zBINARY_LOADER_CHECK_OPEN();
    if (a_szName == nullptr)
        a_szName = "";
    zUInt32 uLength = 0;
    if (m_pStream->Read(&uLength, 4).IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error loading length of string '%s'", a_szName);
    if (uLength != 0 && m_pStream->Eof())
        return _zStartError(
            zCODE_REF,
            zCTString<char>("Reached end of file after loading length ({}) of ascii string '{}'", uLength, a_szName));
    if (a_szText == nullptr || uLength >= a_uCount)
        return _zStartError(zCODE_REF, zCTString<char>("String '{}' of length {} does not fit its buffer of {}",
                                                       a_szName, uLength, a_uCount));
    if (uLength != 0 && m_pStream->Read(a_szText, uLength).IsFailure())
    {
        a_szText[0] = 0;
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>("Error loading ascii buffer '{}' of length {}", a_szName, uLength));
    }
    a_szText[uLength] = 0;
    return zSuccess;
}

zCStatus zCBinaryLoader::Serialize(wchar_t* a_szText, zUInt a_uCount, const char* a_szName)
{
    _zBINARY_LOADER_CHECK_OPEN();
    if (a_szName == nullptr)
        a_szName = "";
    zUInt32 uLength = 0;
    if (m_pStream->Read(&uLength, 4).IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error loading length of wide string '%s'", a_szName);
    if (uLength != 0 && m_pStream->Eof())
        return _zStartError(
            zCODE_REF,
            zCTString<char>("Reached end of file after loading length ({}) of wide string '{}'", uLength, a_szName));
    if (a_uCount == 0)
        return zSuccess;
    if (a_szText == nullptr || uLength >= a_uCount)
        return _zStartError(zCODE_REF, zCTString<char>("Wide string '{}' of length {} does not fit its buffer of {}",
                                                       a_szName, uLength, a_uCount));
    zCTVector<zUInt16> vUnits;
    if (_ReadUnits(vUnits, uLength).IsFailure())
    {
        a_szText[0] = 0;
        return _zAddErrorLinePrint(zCODE_REF, "Error loading wide buffer for wide buffer '%s' of length %d", a_szName,
                                   zInt(uLength));
    }
    // Units are kept one to one: the stored count is the buffer's count.
    for (zUInt uIndex = 0; uIndex < uLength; ++uIndex)
        a_szText[uIndex] = wchar_t(vUnits[uIndex]);
    a_szText[uLength] = 0;
    return zSuccess;
}

zCStatus zCBinaryLoaderHarvester::OnNewClass(const zCTStr<char>& a_rsName, zUInt32, zUInt32 a_uMajor, zUInt32 a_uMinor)
{
    if (m_iSkipCount >= 1)
    {
        --m_iSkipCount;
        return zSuccess;
    }
    if (m_bDone)
        return zSuccess;
    const zCTString<char> sLiveName(a_rsName);
    if (m_rLoader.Serialize(m_sClassName, "ClassName").IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error reading class name for object of type {0}", sLiveName));
    zUInt32 uSavedId = 0;
    if (m_rLoader.GetFileVersion().m_u16Minor >= 5 && m_rLoader._ReadRaw(&uSavedId, 4).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error reading class id for object of type {0}", sLiveName));
    zSClassInfo oVersion;
    if (m_rLoader._ReadRaw(&oVersion.m_uMajor, 4).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error reading major version of class {0}", sLiveName));
    if (m_rLoader._ReadRaw(&oVersion.m_uMinor, 4).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error reading minor version of class {0}", sLiveName));
    if (uSavedId == 0 && !(m_sClassName == a_rsName))
    {
        const zIMetaClass* pSaved =
            zCMetaClassLister::GrabInstance().TryFindMetaClassByName(m_sClassName.GetBuffer(), true);
        if (pSaved != nullptr)
            m_rLoader.SetLoadedClassInfo(pSaved->GetId(), oVersion);
        const zCTString<char> sSavedName(m_sClassName);
        const zSClassInfo oSavedVersion = oVersion;
        zCSerializationChangeInfo oInfo(&m_rLoader, &m_sClassName, &a_rsName, &oVersion, &m_iSkipCount);
        if (!m_rObject.HandleSerializationChange(oInfo))
            return _zStartErrorPrint(zCODE_REF, "Not handled hierarchical change occurred on class %s(%d.%d).",
                                     sSavedName.GetBuffer(), zInt(oSavedVersion.m_uMajor),
                                     zInt(oSavedVersion.m_uMinor));
        if (!(m_sClassName == a_rsName))
            m_bDone = true;
    }
    if (oVersion.m_uMajor != a_uMajor)
        return _zStartErrorPrint(zCODE_REF, "Major version change. Class %s: serialized:V%d.%d, current:V%d.%d",
                                 m_sClassName.GetBuffer(), zInt(oVersion.m_uMajor), zInt(oVersion.m_uMinor),
                                 zInt(a_uMajor), zInt(a_uMinor));
    if (a_uMinor < oVersion.m_uMinor)
        return _zStartErrorPrint(zCODE_REF,
                                 "Executable version older than serialized version. Get a newer executable. Class %s: "
                                 "serialized:V%d.%d, current:V%d.%d",
                                 m_sClassName.GetBuffer(), zInt(oVersion.m_uMajor), zInt(oVersion.m_uMinor),
                                 zInt(a_uMajor), zInt(a_uMinor));
    if (uSavedId != 0)
        m_rLoader.SetLoadedClassInfo(uSavedId, oVersion);
    return zSuccess;
}
