#pragma once

// Writes an object graph as ".ot" text, version 1.15: header, class table, object
// table, one block per table object, then the main object's block; one value per
// line, in the order each Serialize hands its members over.

#include "Files/zCFileTextStream.h"
#include "Serialization/zISerializer.h"

#include <unordered_map>

class zCTextSaver : public zISerializer
{
public:
    static constexpr zUInt16 c_u16VersionMajor = 1;
    static constexpr zUInt16 c_u16VersionMinor = 15;

    zCTextSaver();
    ~zCTextSaver() override;

    zCStatus Open(zIWriteTextStream& a_rStream);
    zCStatus Open(const char* a_szFileName);
    void Close();

    bool IsSaving() const override { return true; }

    bool _WritesNames() const override { return true; }
    zCStatus ProcessObjectAndPointers(zISerializable& a_rMainObject, const char* a_szName) override;
    void AddDebug(const char* a_szText) override;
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

protected:
    zCStatus WriteHeader();
    zCStatus WriteHeaderFlags();
    zCStatus SerializeObject(zISerializable& a_rObject, const char* a_szName, bool a_bUnused);
    zCStatus _SerializeText(const char* a_szText, zUInt a_uLength, const char* a_szName);
    // The class index of a class id; false when the class table lacks it.
    bool _FindClassIndex(zUInt32 a_uId, zUInt& a_ruIndex) const;

    zCFileTextStream m_oOwnFile;
    zIWriteTextStream* m_pStream = nullptr;
    // Positions in the sorted tables, built once the tables are sorted.
    std::unordered_map<const zISerializable*, zUInt> m_mObjectIndexes;
};
