#pragma once

// Writes an object graph as ".ob" binary, version 1.16: every value in its
// machine form, little-endian, no names, no tags, no padding; a header, the
// class table and the object table, and begin and end markers around every
// object record.

#include "Files/zCFileBinaryStream.h"
#include "Serialization/zISerializer.h"

#include <unordered_map>

class zCBinarySaver : public zISerializer
{
public:
    static constexpr zUInt16 c_u16VersionMajor = 1;
    static constexpr zUInt16 c_u16VersionMinor = 16;

    zCBinarySaver();
    ~zCBinarySaver() override;

    zCStatus Open(const char* a_szFileName);
    zCStatus Open(zIWriteBinaryStream& a_rStream);
    void Close();
    bool IsOpen() const { return m_pStream != nullptr; }

    bool IsSaving() const override { return true; }
    zCStatus ProcessObjectAndPointers(zISerializable& a_rMainObject, const char* a_szName) override;
    void SetIsCooked(bool a_bVal) override;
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
    zCVersion GetFileVersion() const override { return zCVersion{c_u16VersionMajor, c_u16VersionMinor}; }

    zCStatus WriteHeader();
    zCStatus WriteHeaderFlags();
    zCStatus SerializeObject(zISerializable& a_rObject, const char* a_szName);

protected:
    bool _Write(const void* a_pData, zUInt64 a_u64Size, zUInt64* a_pu64Written = nullptr);
    zCStatus _WriteText(const char* a_szText, zUInt a_uCount, const char* a_szName);
    zCStatus _WriteWideUnits(const zUInt16* a_puUnits, zUInt a_uCount, const char* a_szName);
    bool _FindClassIndex(zUInt32 a_uId, zUInt32& a_ruIndex) const;

    zCFileBinaryStream m_oOwnFile;
    zIWriteBinaryStream* m_pStream = nullptr;
    // Positions in the tables, so that a large graph is not scanned per pointer.
    std::unordered_map<const zISerializable*, zUInt32> m_mObjectIndexes;
    std::unordered_map<zUInt32, zUInt32> m_mClassIndexes;
};
