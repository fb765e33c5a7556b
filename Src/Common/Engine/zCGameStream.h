#pragma once

// The resource form of a level: found by a "*.level.ot" source file of an
// archive. Loading it from its entry parses the level text once and keeps the
// level in binary form in memory, so that every level built from it reads fast
// binary data; its cooked form stores that binary data, so a cooked game never
// parses level text. A stream requested with flag 8 keeps only the path, and
// levels built from it read the text file.

#include "Files/zCMemoryBinaryStream.h"
#include "Resource/zCTLibrary.h"
#include "Resource/zIResource.h"

class zCGameStream : public zIResource
{
    zMETA_CLASS(zCGameStream, zIResource, 21770687) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The base part, the path, then (class version 1) "BufferLen" and the
    // "GameStream" bytes.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void ComputeMemoryUsage(zUInt64& a_ruMemory, zUInt64& a_ruGraphicsMemory) const override;
    zCStatus LoadFromEntry() override;
    // The library's default stream: no data, no path, an empty level.
    void LoadDefault() override;
    void Unload() override;
    bool CanLoadFromCooking() const override { return true; }

    bool HasBinaryData() const { return m_oMemStream.GetContentLength() != 0; }

    zCTString<char> m_sFilePath;
    zCMemoryBinaryStream m_oMemStream;
};

extern zCTLibrary<zCGameStream> g_oGameStreamLibrary;
