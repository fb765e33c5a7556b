#include "Resource/zResourceTools.h"

#include "Files/zFile.h"
#include "Kernel/zAssert.h"
#include "Kernel/zCHtmlDocWriter.h"
#include "Kernel/zCWikiDocWriter.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zPlatform.h"
#include "Reflection/zCMetaClassLister.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCResourceApplication.h"
#include "Resource/zIResource.h"
#include "Resource/zIResourceImporter.h"

namespace
{
constexpr zCTStrLiteral<char> c_sBuildInfoFileName("zBuild.nfo");

zCGlobalFunction g_oReadBuildInfoFunction(&ReadBuildInfo, 601);

// Once the classes exist (their static constructors ran at 4000), the importers'
// filters join the file filters of the resource classes (declared classes: their
// meta-classes are zCMetaClass).
void _AddImportableExtensions(bool a_bInit)
{
    if (!a_bInit)
        return;
    zCTVector<const zIMetaClass*> vpClasses;
    zCMetaClassLister::GrabInstance().ComputeAllInheritedClasses(zGetMetaClass<zIResource>(), vpClasses, true);
    for (zUInt uIndex = 0; uIndex < vpClasses.GetLength(); ++uIndex)
    {
        zCTString<char> sExtensions;
        GetImportableExtensions(*vpClasses[uIndex], sExtensions);
        if (sExtensions.IsNotEmpty())
            static_cast<zCMetaClass*>(const_cast<zIMetaClass*>(vpClasses[uIndex]))->AddFileExtensions(sExtensions);
    }
}

zCGlobalFunction g_oImportableExtensionsFunction(&_AddImportableExtensions, 3950);
} // namespace

void __zReadBuildInfoFile(const zCTStr<char>& a_sPath)
{
    zCTString<char> sText;
    if (zGetTextFileContentS(a_sPath, sText).IsFailure())
    {
        _zSilentError();
        return;
    }
    zPlatform::ReadBuildInfo(sText, a_sPath);
}

void ReadBuildInfo(bool a_bInit)
{
    if (!a_bInit || !zAcceptsResourceLevel())
        return;
    zCTString<char> sPath;
    zPlatform::GetExecutableDirectory(sPath);
    sPath += c_sBuildInfoFileName;
    if (zFile::GetFileExists(sPath))
    {
        __zReadBuildInfoFile(sPath);
        return;
    }
    if (!zCArchiveManager::IsRootDirectorySet())
        return;
    sPath = zCArchiveManager::GetRootDirectory();
    sPath += c_sBuildInfoFileName;
    if (zFile::GetFileExists(sPath))
        __zReadBuildInfoFile(sPath);
}

zCStatus WriteDocFile(const zCTStr<char>& a_sTitle, const zTDocWriterCall& a_rWriter, bool a_bWiki)
{
    zCTString<char> sText;
    zCWikiDocWriter oWikiWriter(sText);
    zCHtmlDocWriter oHtmlWriter(sText);
    zIDocWriter* pWriter = &oWikiWriter;
    if (!a_bWiki)
    {
        zCTString<char> sImageDir("file://");
        sImageDir += zCArchiveManager::GetRootDirectory();
        oHtmlWriter.SetAbsoluteImageDir(sImageDir);
        pWriter = &oHtmlWriter;
    }
    pWriter->BeginDocument(a_sTitle);
    zASSERT(a_rWriter.IsNotNull());
    if (a_rWriter.IsNotNull())
        a_rWriter.Call(*pWriter);
    pWriter->EndDocument();
    zSOutputTextFileOptions oOptions;
    if (!a_bWiki)
        oOptions.m_sExtension = zCTStrLiteral<char>(".html");
    return zFile::WriteOutputTextFile(zCTStrLiteral<char>("Doc"), a_sTitle, sText, oOptions);
}
