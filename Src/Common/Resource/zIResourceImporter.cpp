#include "Resource/zIResourceImporter.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zFilePath.h"
#include "Reflection/zCMetaClassLister.h"
#include "Resource/zIResource.h"
#include "Serialization/zISerializable.h"

namespace
{
void _GetInheritedClasses(const zIMetaClass& a_rBase, zCTVector<const zIMetaClass*>& a_rvpClasses)
{
    zCMetaClassLister::GrabInstance().ComputeAllInheritedClasses(a_rBase, a_rvpClasses, true);
}
} // namespace

zCStatus zIResourceImporter::_TryImport(const zCResourceImportParams& a_rParams, const zIMetaClass& a_rResourceClass,
                                        zIResource& a_rResource)
{
    const zCTString<char>& rsStream = a_rParams.m_oRef.GetStreamId();
    if (rsStream.EndsWith(zCTStrLiteral<char>(".oanm")) || rsStream.EndsWith(zCTStrLiteral<char>(".ogeo")))
    {
        zCTString<char> sPath;
        a_rParams.m_oRef.GetSourceFilePath(sPath, true);
        return zISerializable::LoadContentFromFile(a_rResource, sPath, true);
    }
    zCTVector<const zIMetaClass*> vpClasses;
    GetAllImporterClasses(vpClasses);
    for (zUInt uIndex = 0; uIndex < vpClasses.GetLength(); ++uIndex)
    {
        const zIMetaClass& rClass = *vpClasses[uIndex];
        if (rClass.IsAbstract())
            continue;
        zIResourceImporter* pImporter = rClass.CreateObjectPtrT<zIResourceImporter>();
        if (pImporter == nullptr)
            continue;
        zCTString<char> sExtensions;
        pImporter->GetImportExtensions(a_rResourceClass, sExtensions);
        if (zFilePath::TestFileExtensionList(rsStream, sExtensions) &&
            pImporter->CanImport(a_rParams, a_rResourceClass))
        {
            const zCStatus oStatus = pImporter->Import(a_rParams, a_rResourceClass, a_rResource);
            rClass.DeleteObject(pImporter);
            if (oStatus.IsFailure())
                return _zAddErrorLine(zCODE_REF, "Cannot load resource");
            return zSuccess;
        }
        rClass.DeleteObject(pImporter);
    }
    return _zStartError(zCODE_REF, "No importer can import this file");
}

void GetAllImporterClasses(zCTVector<const zIMetaClass*>& a_rvpClasses)
{
    _GetInheritedClasses(zGetMetaClass<zIResourceImporter>(), a_rvpClasses);
}

void GetAllExporterClasses(zCTVector<const zIMetaClass*>& a_rvpClasses)
{
    _GetInheritedClasses(zGetMetaClass<zIResourceExporter>(), a_rvpClasses);
}

void GetImportableExtensions(const zIMetaClass& a_rResourceClass, zCTString<char>& a_rsOut)
{
    a_rsOut.Clear();
    zCTVector<const zIMetaClass*> vpClasses;
    GetAllImporterClasses(vpClasses);
    for (zUInt uIndex = 0; uIndex < vpClasses.GetLength(); ++uIndex)
    {
        const zIMetaClass& rClass = *vpClasses[uIndex];
        if (rClass.IsAbstract())
            continue;
        zIResourceImporter* pImporter = rClass.CreateObjectPtrT<zIResourceImporter>();
        if (pImporter == nullptr)
            continue;
        zCTString<char> sExtensions;
        pImporter->GetImportExtensions(a_rResourceClass, sExtensions);
        if (sExtensions.IsNotEmpty())
        {
            if (a_rsOut.IsNotEmpty())
                a_rsOut += ';';
            a_rsOut += sExtensions;
        }
        rClass.DeleteObject(pImporter);
    }
}

void ExportResourceNodes(zCTBuffer<zSResourceExportNode>& a_rNodes, const zCTStr<char>& a_sArgument)
{
    zCTVector<const zIMetaClass*> vpClasses;
    GetAllExporterClasses(vpClasses);
    for (zUInt uIndex = 0; uIndex < vpClasses.GetLength(); ++uIndex)
    {
        const zIMetaClass& rClass = *vpClasses[uIndex];
        if (rClass.IsAbstract())
            continue;
        if (zIResourceExporter* pExporter = rClass.CreateObjectPtrT<zIResourceExporter>())
        {
            if (pExporter->Export(a_rNodes, a_sArgument).IsFailure())
                _zSilentError();
            rClass.DeleteObject(pExporter);
        }
        break;
    }
    for (zUInt uIndex = 0; uIndex < a_rNodes.GetLength(); ++uIndex)
    {
        delete a_rNodes[uIndex].m_pObject;
        a_rNodes[uIndex].m_pObject = nullptr;
    }
}
