#pragma once

// Reads ".ob" binary data back into an object graph: the current layout (1.10 and
// above) and the older one (1.2 to 1.9), which described every object's classes
// inside its record. The markers around every record turn a misread object into
// an error instead of a silent shift.

#include "Files/zCFileBinaryStream.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Serialization/zIClassInfoHarvester.h"
#include "Serialization/zISerializer.h"

#include <cstring>

class zCBinaryLoader : public zISerializer
{
public:
    static constexpr zUInt c_uClassCountMax = 512;
    static constexpr zUInt c_uStringLengthMax = 0x4000000;

    zCBinaryLoader();
    ~zCBinaryLoader() override;

    zCStatus Open(const zCTStr<char>& a_sFileName);
    zCStatus Open(zIReadBinaryStream& a_rStream);
    void Close();

    zCTStr<char> GetStreamName() const override;
    bool IsSaving() const override { return false; }
    zCStatus ProcessObjectAndPointers(zISerializable& a_rMainObject, const char* a_szName) override;
    zCStatus Serialize(void* a_pData, zUInt a_uSize, const char* a_szName) override;
    zCStatus Serialize(wchar_t* a_szText, zUInt a_uCount, const char* a_szName) override;
    zCStatus Serialize(char* a_szText, zUInt a_uCount, const char* a_szName) override;
    zCStatus Serialize(zCTString<wchar_t>& a_rsVal, const char* a_szName) override;
    zCStatus Serialize(zCTString<char>& a_rsVal, const char* a_szName) override;
    zCStatus Serialize(zUInt8& a_ruVal, const char* a_szName) override;
    zCStatus Serialize(bool& a_rbVal, const char* a_szName) override;
    zCStatus Serialize(float& a_rfVal, const char* a_szName) override;
    zCStatus Serialize(zUInt64& a_ruVal, const char* a_szName) override;
    zCStatus Serialize(zInt64& a_riVal, const char* a_szName) override;
    zCStatus Serialize(zUInt32& a_ruVal, const char* a_szName) override;
    zCStatus Serialize(zInt32& a_riVal, const char* a_szName) override;
    zCStatus Serialize(zISerializable& a_rObject, const char* a_szName) override;
    zCStatus Serialize(zISerializable*& a_rpObject, const char* a_szName) override;
    using zISerializer::Serialize;
    zCVersion GetFileVersion() const override { return m_oFileVersion; }
    zIReadBinaryStream* _GetPlainValueStream() override { return m_pStream; }

    zCStatus ReadHeader();
    zCStatus ReadHeaderFlags();
    zCStatus ReadCheckBlock(zUInt32 a_uExpected);

    // Raw reads for the old layout's class levels.
    zCStatus _ReadRaw(void* a_pData, zUInt64 a_u64Size) { return m_pStream->Read(a_pData, a_u64Size); }

protected:
    bool _IsCurrentLayout() const { return m_oFileVersion.m_u16Minor >= 10; }
    // Slot 20 after the begin marker and the depth check.
    zCStatus _SerializeRecord(zISerializable& a_rObject, const char* a_szName);
    // Reads a stored count of units in pieces, so that a length field the data
    // does not back allocates nothing beyond what was read.
    // The length of a narrow ("ascii") or wide string, checked against the limit
    // and the end of the stream.
    zCStatus _ReadStringLength(zUInt32& a_ruLength, const char* a_szName, const char* a_szKind);
    zCStatus _ReadChars(zCTString<char>& a_rsOut, zUInt32 a_uLength);
    zCStatus _ReadUnits(zCTVector<zUInt16>& a_rvOut, zUInt32 a_uLength);

    // A number of a few bytes: straight from the content of a memory stream, the
    // stream's own read otherwise and for every failure.
    zCStatus _ReadValue(void* a_pData, zUInt a_uSize)
    {
        if (m_pMemoryStream != nullptr)
        {
            const zUInt32 uPos = m_pMemoryStream->m_uReadPos;
            if (zUInt64(uPos) + a_uSize <= m_pMemoryStream->GetContentLength()) [[likely]]
            {
                std::memcpy(a_pData, m_pMemoryStream->m_vContent.GetBuffer() + uPos, a_uSize);
                m_pMemoryStream->m_uReadPos = uPos + zUInt32(a_uSize);
                return zSuccess;
            }
        }
        return m_pStream->Read(a_pData, a_uSize);
    }

    zCFileBinaryStream m_oOwnFile;
    zIReadBinaryStream* m_pStream = nullptr;
    // m_pStream when it is a memory stream.
    zCMemoryBinaryStream* m_pMemoryStream = nullptr;
    zCVersion m_oFileVersion{1, 16};
    // Records being read, one inside the other. The class-version maps bound the
    // nesting only while they are in use; this bounds it for the class table too,
    // so that data cannot choose the depth of the recursion.
    zUInt m_uObjectDepth = 0;
};

class zCBinaryLoaderHarvester : public zIClassInfoHarvester
{
public:
    zCBinaryLoaderHarvester(zCBinaryLoader& a_rLoader, zISerializable& a_rObject)
        : m_rLoader(a_rLoader), m_rObject(a_rObject)
    {
    }
    zCStatus OnNewClass(const zCTStr<char>& a_rsName, zUInt32 a_uId, zUInt32 a_uMajor, zUInt32 a_uMinor) override;

private:
    zCBinaryLoader& m_rLoader;
    zISerializable& m_rObject;
    bool m_bDone = false;
    zInt m_iSkipCount = 0;
    zCTString<char> m_sClassName;
};
