#pragma once

// Reading resources from other file formats and writing them out. Importers and
// exporters are reflected classes found through the class registry; the program
// registers none of its own. Two formats of the engine (".oanm", ".ogeo") load
// directly as serialized objects.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTVector.h"
#include "Reflection/zMetaClassDeclaration.h"
#include "Resource/zCResourceRef.h"

class zIResource;
class zISerializable;

// One import request.
class zCResourceImportParams
{
public:
    // The file to import.
    zCResourceRef m_oRef;
};

class zIResourceImporter
{
    zMETA_CLASS(zIResourceImporter, zCNullClass, 31877127) public : virtual ~zIResourceImporter() = default;

    virtual bool CanImport(const zCResourceImportParams& a_rParams, const zIMetaClass& a_rResourceClass) = 0;
    virtual zCStatus Import(const zCResourceImportParams& a_rParams, const zIMetaClass& a_rResourceClass,
                            zIResource& a_rResource) = 0;
    // The file filter this importer reads for the type; empty for none.
    virtual void GetImportExtensions(const zIMetaClass& a_rResourceClass, zCTString<char>& a_rsOut) = 0;

    // Loads the resource through the first importer that takes the file.
    static zCStatus _TryImport(const zCResourceImportParams& a_rParams, const zIMetaClass& a_rResourceClass,
                               zIResource& a_rResource);
};

// One node of an export; it owns its object, destroyed after the export.
struct zSResourceExportNode
{
    zISerializable* m_pObject = nullptr;
};

class zIResourceExporter
{
    zMETA_CLASS(zIResourceExporter, zCNullClass, 31877128) public : virtual ~zIResourceExporter() = default;

    virtual zCStatus Export(zCTBuffer<zSResourceExportNode>& a_rNodes, const zCTStr<char>& a_sArgument) = 0;
};

// The registered classes derived from the importer or the exporter base.
void GetAllImporterClasses(zCTVector<const zIMetaClass*>& a_rvpClasses);
void GetAllExporterClasses(zCTVector<const zIMetaClass*>& a_rvpClasses);
// The importers' filters for the type, joined by ';'.
void GetImportableExtensions(const zIMetaClass& a_rResourceClass, zCTString<char>& a_rsOut);
// Runs the first exporter (a failure is dropped), then frees the nodes' objects;
// the buffer stays with the caller.
void ExportResourceNodes(zCTBuffer<zSResourceExportNode>& a_rNodes, const zCTStr<char>& a_sArgument);
