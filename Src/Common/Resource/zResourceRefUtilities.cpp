// The operations on one reference that reach beyond it: the source-file check, the
// editor start, the debug text in wide characters and in formatted messages, and
// the request word of an already loaded resource.

#include "Files/zFile.h"
#include "Kernel/zPlatform.h"
#include "Reflection/zIMetaClass.h"
#include "Resource/zCArchive.h"
#include "Resource/zCArchiveEntry.h"
#include "Resource/zCResourceRef.h"
#include "Resource/zILibrary.h"
#include "Resource/zIResource.h"

bool zCResourceRef::CheckSourceFile(zCTString<char>& a_rsMessage) const
{
    if (m_sArchive.IsEmpty())
        return true;
    zCTString<char> sPath;
    GetSourceFilePath(sPath, false);
    if (sPath.IsEmpty() || zFile::GetFileExists(sPath))
        return true;
    const zCTStr<char> sClassName = m_pMetaClass != nullptr ? zCTStr<char>(m_pMetaClass->GetName()) : zCTStr<char>();
    a_rsMessage = zCTString<char>("{}Ref '{}' not found", sClassName, m_sStream);
    return false;
}

void zCResourceRef::OpenInEditor() const
{
    zCTString<char> sPath;
    GetSourceFilePath(sPath, true);
    zCTString<char> sArguments("-ed=\"");
    sArguments += sPath;
    sArguments += '"';
    zCTString<char> sExecutable;
    zPlatform::GetExecutableFileName(sExecutable);
    zPlatform::StartAsynchronousProcess(sExecutable, sArguments.GetBuffer());
}

void zCResourceRef::AppendDebugText(zCTString<wchar_t>& a_rsOut) const
{
    a_rsOut += L'[';
    for (zUInt uIndex = 0; uIndex < m_sArchive.GetLength(); ++uIndex)
        a_rsOut += wchar_t(zUInt8(m_sArchive.GetBuffer()[uIndex]));
    a_rsOut += L'\\';
    for (zUInt uIndex = 0; uIndex < m_sStream.GetLength(); ++uIndex)
        a_rsOut += wchar_t(zUInt8(m_sStream.GetBuffer()[uIndex]));
    a_rsOut += L']';
}

template <class t_Char>
void _zStringFormatResourceRef(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    static_cast<const zCResourceRef*>(a_pValue)->AppendDebugText(a_rsOut);
}
template void _zStringFormatResourceRef<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatResourceRef<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);

bool _zFindFirstMatchResourceRequest(const zCResourceRef& a_rRef, const zIMetaClass& a_rMetaClass,
                                     zCRscRequest& a_rRequest)
{
    zASSERT(a_rRef.IsRefEmpty() == false);
    const zILibrary* pLibrary = zILibrary::GetLibraryOfClass(a_rMetaClass);
    if (pLibrary == nullptr)
        return false;
    const zILibrary::zCResourceList& rResources = pLibrary->GetFileResources();
    for (const zIResource* pResource = rResources.Begin(); pResource != rResources.End();
         pResource = zILibrary::zCResourceList::Next(pResource))
    {
        const zCArchiveEntry* pEntry = pResource->GetEntry();
        if (pEntry == nullptr)
            continue;
        if (pEntry->GetArchive().GetArchiveId() == a_rRef.GetArchiveId() &&
            pEntry->GetStreamId() == a_rRef.GetStreamId())
        {
            a_rRequest.m_uFlags = pResource->GetRequestFlags();
            return true;
        }
    }
    return false;
}
