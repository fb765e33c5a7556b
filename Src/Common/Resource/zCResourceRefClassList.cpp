#include "Resource/zCResourceRefClassList.h"

#include "Files/zCFileTextStream.h"
#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zString.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaClass.h"

#include "Resource/zResourceCommon.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr zCTStrLiteral<char> c_sNoClass("NONE");

const char* _GetClassName(const zSResourceRefClass& a_rElement)
{
    return a_rElement.m_pClass != nullptr ? a_rElement.m_pClass->GetName().GetBuffer() : c_sNoClass.GetBuffer();
}
} // namespace

bool zSResourceRefClass::operator==(const zSResourceRefClass& a_rVal) const
{
    return m_oResourceRef.IsRefEmpty() == a_rVal.m_oResourceRef.IsRefEmpty() &&
           m_oResourceRef.GetArchiveId() == a_rVal.m_oResourceRef.GetArchiveId() &&
           m_oResourceRef.GetStreamId() == a_rVal.m_oResourceRef.GetStreamId() && m_pClass == a_rVal.m_pClass;
}

int zSResourceRefClass::Compare(const zSResourceRefClass& a_rA, const zSResourceRefClass& a_rB)
{
    if (const int iResult =
            zStrCmp(a_rA.m_oResourceRef.GetArchiveId().GetBuffer(), a_rB.m_oResourceRef.GetArchiveId().GetBuffer()))
        return iResult;
    if (const int iResult =
            zStrCmp(a_rA.m_oResourceRef.GetStreamId().GetBuffer(), a_rB.m_oResourceRef.GetStreamId().GetBuffer()))
        return iResult;
    return zStrCmp(_GetClassName(a_rA), _GetClassName(a_rB));
}

bool zCResourceRefClassList::Find(const zSResourceRefClass& a_rElement, zUInt* a_puIndex) const
{
    for (zUInt uIndex = 0; uIndex < GetLength(); ++uIndex)
    {
        if ((*this)[uIndex] == a_rElement)
        {
            if (a_puIndex != nullptr)
                *a_puIndex = uIndex;
            return true;
        }
    }
    return false;
}

zSResourceRefClass& zCResourceRefClassList::Add(const zSResourceRefClass& a_rElement)
{
    zUInt uIndex = 0;
    if (Find(a_rElement, &uIndex))
        return (*this)[uIndex];
    return AddCopy(a_rElement);
}

void zCResourceRefClassList::AddAll(const zCResourceRefClassList& a_rOther)
{
    for (zUInt uIndex = 0; uIndex < a_rOther.GetLength(); ++uIndex)
        Add(a_rOther[uIndex]);
}

zCStatus zCResourceRefClassList::SaveToCache(const zCTStr<char>& a_sFileName)
{
    if (zFile::GetFileExists(a_sFileName))
    {
        if (zSetFileReadOnly(a_sFileName, false).IsFailure())
            _zSilentError();
        if (zFile::DeleteFile(a_sFileName).IsFailure())
            return _zAddErrorLine(zCODE_REF, zCTString<char>("File {} is read-only cannot be removed.", a_sFileName));
    }
    const zCTString<char> sFileName(a_sFileName);
    zCFileTextStream oStream;
    if (oStream.OpenAsWriteCreate(sFileName.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open cache {} file for write", a_sFileName));
    if (GetLength() > 1)
    {
        zSResourceRefClass* pFirst = &(*this)[0];
        std::sort(pFirst, pFirst + GetLength(),
                  [](const zSResourceRefClass& a_rA, const zSResourceRefClass& a_rB)
                  { return zSResourceRefClass::Compare(a_rA, a_rB) < 0; });
    }
    for (zUInt uIndex = 0; uIndex < GetLength(); ++uIndex)
    {
        const zSResourceRefClass& rElement = (*this)[uIndex];
        if (rElement.m_oResourceRef.IsRefEmpty())
            continue;
        const char* szArchive = rElement.m_oResourceRef.GetArchiveId().GetBuffer();
        const char* szStream = rElement.m_oResourceRef.GetStreamId().GetBuffer();
        if (rElement.m_pClass != nullptr)
            oStream.PrintF("%s|%s|%s\n", szArchive, szStream, rElement.m_pClass->GetName().GetBuffer());
        else
            oStream.PrintF("%s|%s|NONE\n", szArchive, szStream);
    }
    return oStream.Close();
}

zCStatus zCResourceRefClassList::ReadFromCache(const zCTStr<char>& a_sFileName)
{
    Clear();
    const zCTString<char> sFileName(a_sFileName);
    zCFileTextStream oStream;
    if (oStream.OpenAsRead(sFileName.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot open cache file for read");
    char acLine[c_uLineBufferSize];
    while (!oStream.IsEof())
    {
        if (oStream.ReadLine(acLine, c_uLineBufferSize) == zIReadTextStream::c_uReadLineError)
        {
            _zSilentErrorOnFailure(oStream.Close());
            return _zStartError(zCODE_REF, "Cannot read line (buffer too small ?)");
        }
        char* szFirstBar = std::strchr(acLine, '|');
        char* szSecondBar = szFirstBar != nullptr ? std::strchr(szFirstBar + 1, '|') : nullptr;
        if (szSecondBar == nullptr)
            break;
        const zCTStr<char> sArchive(acLine, zUInt(szFirstBar - acLine), 0, 1);
        const zCTStr<char> sStream(szFirstBar + 1, zUInt(szSecondBar - szFirstBar - 1), 0, 1);
        const char* szClass = szSecondBar + 1;
        // The names come from outside: one that would leave the resource root ends
        // the reading, as it does for a reference read from an object file.
        if (!zIsSafeArchiveId(sArchive) || !zIsSafeStreamId(sStream))
        {
            _zSilentErrorOnFailure(oStream.Close());
            return _zStartError(zCODE_REF, zCTString<char>("Resource reference [{0}\\{1}] leaves the resource folder",
                                                           sArchive, sStream));
        }
        const zIMetaClass* pClass = nullptr;
        if (zStrCmp(szClass, c_sNoClass.GetBuffer()) != 0)
        {
            if (szClass[0] != 0)
                pClass = zCMetaClassLister::GrabInstance().TryFindMetaClassByName(szClass, true);
            // The file comes from outside: an unknown class is reported, not asserted.
            if (pClass == nullptr)
                zLOG_WARN("Class '{0}' of cache file '{1}' not found", szClass, a_sFileName);
        }
        zSResourceRefClass& rElement = AddCopy(zSResourceRefClass());
        rElement.m_oResourceRef.Set(sArchive, sStream);
        rElement.m_pClass = pClass;
    }
    return oStream.Close();
}
