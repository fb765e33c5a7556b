#include "Serialization/zCBinarySaver.h"

#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zString.h"
#include "Reflection/zIMetaClass.h"
#include "Serialization/zISerializable.h"
#include "Serialization/zSerializationHelpers.h"

zCBinarySaver::zCBinarySaver()
{
    m_bNeedIdInfoMaps = false;
}

zCBinarySaver::~zCBinarySaver()
{
    Close();
}

zCStatus zCBinarySaver::Open(const char* a_szFileName)
{
    zASSERT(m_pStream == nullptr);
    zASSERT_NOT_NULL(a_szFileName);
    if (a_szFileName == nullptr || m_pStream != nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Saver already open or no file name");
    if (m_oOwnFile.OpenAsWriteCreate(a_szFileName).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error opening binary file {0} for write", a_szFileName));
    m_pStream = &m_oOwnFile;
    if (WriteHeader().IsFailure())
    {
        m_oOwnFile.Close();
        m_pStream = nullptr;
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error writing header to binary file {0}", a_szFileName));
    }
    return zSuccess;
}

zCStatus zCBinarySaver::Open(zIWriteBinaryStream& a_rStream)
{
    zASSERT(m_pStream == nullptr);
    m_pStream = &a_rStream;
    if (WriteHeader().IsFailure())
    {
        m_pStream = nullptr;
        return _zAddErrorLine(zCODE_REF, "Error writing header to binary stream");
    }
    return zSuccess;
}

void zCBinarySaver::Close()
{
    zASSERT((m_pStream == &m_oOwnFile) == m_oOwnFile.IsOpen());
    if (m_oOwnFile.IsOpen())
        m_oOwnFile.Close();
    m_pStream = nullptr;
}

void zCBinarySaver::SetIsCooked(bool a_bVal)
{
    zASSERT(IsOpen() == false);
    m_bIsCooked = a_bVal;
}

bool zCBinarySaver::_Write(const void* a_pData, zUInt64 a_u64Size, zUInt64* a_pu64Written)
{
    const zUInt64 u64Written = m_pStream->Write(a_pData, a_u64Size);
    const bool bComplete = u64Written != zIWriteBinaryStream::c_u64WriteError && u64Written >= a_u64Size;
    if (a_pu64Written != nullptr)
        *a_pu64Written = u64Written == zIWriteBinaryStream::c_u64WriteError ? 0 : u64Written;
    return bComplete;
}

zCStatus zCBinarySaver::WriteHeader()
{
    zASSERT(m_pStream != nullptr);
    const zUInt32 uVersion = c_u16VersionMinor;
    if (!_Write(&uVersion, 4))
        return _zStartError(zCODE_REF, "Error writing version to header");
    return WriteHeaderFlags();
}

zCStatus zCBinarySaver::WriteHeaderFlags()
{
    zUInt32 uFlags = m_bIsCooked ? 1 : 0;
    if (Serialize(uFlags, "uNbFlags").IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} attribute uNbFlags", GetDirectionText()));
    if (!m_bIsCooked)
        return zSuccess;
    zCTString<char> sName("Cooked"), sValue("1");
    if (Serialize(sName, "sFlagName").IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} attribute sFlagName", GetDirectionText()));
    if (Serialize(sValue, "sFlagValue").IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} attribute sFlagValue", GetDirectionText()));
    return zSuccess;
}

bool zCBinarySaver::_FindClassIndex(zUInt32 a_uId, zUInt32& a_ruIndex) const
{
    const auto oFound = m_mClassIndexes.find(a_uId);
    if (oFound == m_mClassIndexes.end())
        return false;
    a_ruIndex = oFound->second;
    return true;
}

#define _zBINARY_ATTRIBUTE(call, name)                                                                                 \
    if ((call).IsFailure())                                                                                            \
    return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} attribute " name, GetDirectionText()))

zCStatus zCBinarySaver::ProcessObjectAndPointers(zISerializable& a_rMainObject, const char* a_szName)
{
    if (zISerializer::ProcessObjectAndPointers(a_rMainObject, a_szName).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot process binary save");
    m_mClassIndexes.clear();
    for (zUInt uIndex = 0; uIndex < m_vExistingClasses.GetLength(); ++uIndex)
        m_mClassIndexes.emplace(m_vExistingClasses[uIndex].m_uId, uIndex);
    m_mObjectIndexes.clear();
    m_mObjectIndexes.reserve(m_vpExistingObjects.GetLength());
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
        m_mObjectIndexes.emplace(m_vpExistingObjects[uIndex], uIndex);

    if (!_Write(&ms_uBeginBlock, 4))
        return _zStartError(zCODE_REF, "Error saving class map begin block");
    zUInt32 uClassCount = m_vExistingClasses.GetLength();
    _zBINARY_ATTRIBUTE(Serialize(uClassCount, "uClassCount"), "uClassCount");
    for (zCMetaClassSaveInfo& rInfo : _zItems(m_vExistingClasses))
    {
        _zBINARY_ATTRIBUTE(Serialize(rInfo.m_sName, "rInfo.m_sName"), "rInfo.m_sName");
        _zBINARY_ATTRIBUTE(Serialize(rInfo.m_uId, "rInfo.m_uId"), "rInfo.m_uId");
        _zBINARY_ATTRIBUTE(Serialize(rInfo.m_uVersionMaj, "rInfo.m_uVersionMaj"), "rInfo.m_uVersionMaj");
        _zBINARY_ATTRIBUTE(Serialize(rInfo.m_uVersionMin, "rInfo.m_uVersionMin"), "rInfo.m_uVersionMin");
        _zBINARY_ATTRIBUTE(Serialize(rInfo.m_uParentId, "rInfo.m_uParentId"), "rInfo.m_uParentId");
    }
    if (!_Write(&ms_uEndBlock, 4))
        return _zStartError(zCODE_REF, "Error saving class map end block");
    if (!_Write(&ms_uBeginBlock, 4))
        return _zStartError(zCODE_REF, "Error saving class map begin block");
    zUInt32 uObjectCount = m_vpExistingObjects.GetLength();
    _zBINARY_ATTRIBUTE(Serialize(uObjectCount, "uOjbectsCount"), "uOjbectsCount");
    for (const zISerializable* pObject : _zItems(m_vpExistingObjects))
    {
        zUInt32 uFoundIndex = 0;
        if (!_FindClassIndex(pObject->GetMetaClassId(), uFoundIndex))
            return _zStartError(zCODE_REF, zCTString<char>("Missing metaclass info for metaclass ID #'{0}'",
                                                           pObject->GetMetaClassId()));
        _zBINARY_ATTRIBUTE(Serialize(uFoundIndex, "uFoundIndex"), "uFoundIndex");
    }
    if (!_Write(&ms_uEndBlock, 4))
        return _zStartError(zCODE_REF, "Error saving class map end block");
    char acName[32];
    for (zUInt uIndex = 0; uIndex < m_vpExistingObjects.GetLength(); ++uIndex)
    {
        zStrPrint(acName, sizeof(acName), "SingleObject%d", zInt(uIndex));
        if (SerializeObject(*m_vpExistingObjects[uIndex], acName).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Cannot process sub-object save");
    }
    if (Serialize(a_rMainObject, a_szName).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot process main object save");
    return zSuccess;
}

zCStatus zCBinarySaver::SerializeObject(zISerializable& a_rObject, const char* a_szName)
{
    zASSERT(m_pStream != nullptr);
    if (m_pStream == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Binary saver not open");
    if (!_Write(&ms_uBeginBlock, 4))
        return _zStartError(zCODE_REF, zCTString<char>("Error saving begin block of serializable '{0}'", a_szName));
    zUInt32 uFoundIndex = 0;
    if (!_FindClassIndex(a_rObject.GetMetaClassId(), uFoundIndex))
        return _zStartError(
            zCODE_REF, zCTString<char>("Missing metaclass info for metaclass {0}", a_rObject.GetMetaClass().GetName()));
    _zBINARY_ATTRIBUTE(Serialize(uFoundIndex, "uFoundIndex"), "uFoundIndex");
    if (a_rObject.Serialize(*this).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error saving serializable '{0}'", a_szName));
    if (!_Write(&ms_uEndBlock, 4))
        return _zStartError(zCODE_REF, zCTString<char>("Error saving end block of serializable '{0}'", a_szName));
    return zSuccess;
}

zCStatus zCBinarySaver::Serialize(zISerializable& a_rObject, const char* a_szName)
{
    return SerializeObject(a_rObject, a_szName != nullptr ? a_szName : "");
}

zCStatus zCBinarySaver::Serialize(zISerializable*& a_rpObject, const char*)
{
    zUInt32 uId;
    if (a_rpObject == nullptr)
        uId = 0xFFFFFFFFu;
    else if (a_rpObject == m_pMainObject)
        uId = 0xFFFFFFFEu;
    else
    {
        const auto oFound = m_mObjectIndexes.find(a_rpObject);
        const bool bFound = oFound != m_mObjectIndexes.end();
        zASSERT(bFound);
        uId = bFound ? oFound->second : 0xFFFFFFFFu;
    }
    _zBINARY_ATTRIBUTE(Serialize(uId, "uOjbectId"), "uOjbectId");
    return zSuccess;
}

#define _zBINARY_SAVER_SCALAR(bytes, ...)                                                                              \
    zASSERT(m_pStream != nullptr);                                                                                     \
    if (m_pStream == nullptr) [[unlikely]]                                                                             \
        return _zStartError(zCODE_REF, "Binary saver not open");                                                       \
    if (a_szName == nullptr)                                                                                           \
        a_szName = "";                                                                                                 \
    if (!_Write(&a_rVal, bytes))                                                                                       \
        return _zStartErrorPrint(zCODE_REF, __VA_ARGS__);                                                              \
    return zSuccess

zCStatus zCBinarySaver::Serialize(zUInt8& a_rVal, const char* a_szName)
{
    _zBINARY_SAVER_SCALAR(1, "Error saving unsigned char '%s' with value '%d'", a_szName, zInt(a_rVal));
}
zCStatus zCBinarySaver::Serialize(bool& a_rVal, const char* a_szName)
{
    _zBINARY_SAVER_SCALAR(1, "Error saving bool '%s' with value '%s'", a_szName, a_rVal ? "true" : "false");
}
zCStatus zCBinarySaver::Serialize(float& a_rVal, const char* a_szName)
{
    _zBINARY_SAVER_SCALAR(4, "Error saving float '%s' with value '%f'", a_szName, double(a_rVal));
}
zCStatus zCBinarySaver::Serialize(zUInt64& a_rVal, const char* a_szName)
{
    _zBINARY_SAVER_SCALAR(8, "Error saving zUInt64 '%s' with value '%llu'", a_szName, (unsigned long long)a_rVal);
}
zCStatus zCBinarySaver::Serialize(zInt64& a_rVal, const char* a_szName)
{
    _zBINARY_SAVER_SCALAR(8, "Error saving zInt64 '%s' with value '%lld'", a_szName, (long long)a_rVal);
}
zCStatus zCBinarySaver::Serialize(zUInt32& a_rVal, const char* a_szName)
{
    _zBINARY_SAVER_SCALAR(4, "Error saving zUInt '%s' with value '%u'", a_szName, a_rVal);
}
zCStatus zCBinarySaver::Serialize(zInt32& a_rVal, const char* a_szName)
{
    _zBINARY_SAVER_SCALAR(4, "Error saving zInt '%s' with value '%d'", a_szName, a_rVal);
}

zCStatus zCBinarySaver::Serialize(void* a_pData, zUInt a_uSize, const char* a_szName)
{
    zASSERT(m_pStream != nullptr);
    zASSERT(a_pData != nullptr || a_uSize == 0);
    if (m_pStream == nullptr || (a_pData == nullptr && a_uSize != 0)) [[unlikely]]
        return _zStartError(zCODE_REF, "Binary saver not open or no data");
    if (a_szName == nullptr)
        a_szName = "";
    if (!_Write(&a_uSize, 4))
        return _zStartErrorPrint(zCODE_REF, "Error saving length of binary buffer '%s'", a_szName);
    zUInt64 u64Written = 0;
    if (a_uSize != 0 && !_Write(a_pData, a_uSize, &u64Written))
        return _zStartErrorPrint(zCODE_REF, "Error saving buffer of string '%s', could only write %d of %d", a_szName,
                                 zInt(u64Written), zInt(a_uSize));
    return zSuccess;
}

zCStatus zCBinarySaver::_WriteText(const char* a_szText, zUInt a_uCount, const char* a_szName)
{
    if (!_Write(&a_uCount, 4))
        return _zStartErrorPrint(zCODE_REF, "Error saving length of string '%s'", a_szName);
    zUInt64 u64Written = 0;
    if (a_uCount != 0 && !_Write(a_szText, a_uCount, &u64Written))
        return _zStartErrorPrint(zCODE_REF, "Error saving buffer of string '%s', could only write %d of %d", a_szName,
                                 zInt(u64Written), zInt(a_uCount));
    return zSuccess;
}

zCStatus zCBinarySaver::_WriteWideUnits(const zUInt16* a_puUnits, zUInt a_uCount, const char* a_szName)
{
    if (!_Write(&a_uCount, 4))
        return _zStartErrorPrint(zCODE_REF, "Error saving length of string '%s'", a_szName);
    zUInt64 u64Written = 0;
    if (a_uCount != 0 && !_Write(a_puUnits, 2ull * a_uCount, &u64Written))
        return _zStartErrorPrint(zCODE_REF, "Error saving buffer of string '%s', could only write %d of %d", a_szName,
                                 zInt(u64Written), zInt(2 * a_uCount));
    return zSuccess;
}

zCStatus zCBinarySaver::Serialize(char* a_szText, zUInt a_uCount, const char* a_szName)
{
    zASSERT(m_pStream != nullptr);
    zASSERT_NOT_NULL(a_szText);
    if (m_pStream == nullptr || a_szText == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Binary saver not open or no text");
    zASSERT_EQ(zStrLen(a_szText), a_uCount);
    return _WriteText(a_szText, a_uCount, a_szName != nullptr ? a_szName : "");
}

zCStatus zCBinarySaver::Serialize(zCTString<char>& a_rsVal, const char* a_szName)
{
    zASSERT(m_pStream != nullptr);
    if (m_pStream == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Binary saver not open");
    return _WriteText(a_rsVal.GetBuffer(), a_rsVal.GetLength(), a_szName != nullptr ? a_szName : "");
}

zCStatus zCBinarySaver::Serialize(wchar_t* a_szText, zUInt a_uCount, const char* a_szName)
{
    zASSERT(m_pStream != nullptr);
    zASSERT_NOT_NULL(a_szText);
    if (m_pStream == nullptr || a_szText == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Binary saver not open or no text");
    zASSERT_EQ(zStrLen(a_szText), a_uCount);
    zCTVector<zUInt16> vUnits;
    _zToUtf16(a_szText, a_uCount, vUnits);
    return _WriteWideUnits(vUnits.GetBuffer(), vUnits.GetLength(), a_szName != nullptr ? a_szName : "");
}

zCStatus zCBinarySaver::Serialize(zCTString<wchar_t>& a_rsVal, const char* a_szName)
{
    zASSERT(m_pStream != nullptr);
    if (m_pStream == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Binary saver not open");
    zCTVector<zUInt16> vUnits;
    _zToUtf16(a_rsVal.GetBuffer(), a_rsVal.GetLength(), vUnits);
    return _WriteWideUnits(vUnits.GetBuffer(), vUnits.GetLength(), a_szName != nullptr ? a_szName : "");
}
