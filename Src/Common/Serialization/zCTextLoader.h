#pragma once

// Reads ".ot" text, versions 1.0 to 1.15, back into an object graph. Reading is
// positional: each value slot takes the next line that carries a value and uses
// the text after its first "=". All text loaders share one line buffer, so one
// text file is read at a time.

#include "Files/zCFileTextStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Serialization/zISerializer.h"

class zIMetaClass;

constexpr zUInt32 c_uTextLoaderBufferLength = 65000;
extern char g_zCTextLoaderBuffer[c_uTextLoaderBufferLength];

class zCTextLoader : public zISerializer
{
public:
    static constexpr zUInt16 c_u16VersionMajor = 1;
    static constexpr zUInt16 c_u16VersionMinor = 15;

    zCTextLoader();
    ~zCTextLoader() override;

    zCStatus Open(zIReadTextStream& a_rStream);
    zCStatus Open(const char* a_szFileName);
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

    // One line into the buffer, without its line end; null when the stream gives none.
    static char* FileGetLine(zIReadTextStream* a_pStream, zUInt* a_puCount, char* a_acBuffer, zUInt a_uBufferLength);
    // The next line that carries a value, leading tabs skipped; the empty text at
    // the end of the stream.
    static char* FileGetDataLine(zIReadTextStream* a_pStream, zUInt* a_puCount, char* a_acBuffer,
                                 zUInt a_uBufferLength);
    // The text after the first "=" of the next value line.
    static char* FileGetDataOnDataLine(zIReadTextStream* a_pStream, zUInt* a_puCount, char* a_acBuffer,
                                       zUInt a_uBufferLength);

protected:
    zCStatus ReadHeader();
    zCStatus ReadHeaderFlags();
    zCStatus _SerializeBinaryLine(void* a_pData, zUInt a_uSize, const char* a_szName);
    zCStatus _ReadClassTable();
    zCStatus _ReadObjectTable();
    const zIMetaClass* _FindObjectClass(const char* a_szValue, zCStatus& a_rStatus);
    // The next value and its length; false at the end of the stream.
    bool _NextValue(const char*& a_rszValue, zUInt& a_ruLength);
    // The same from a memory stream: each line is looked at once where it lies, and
    // only the value is copied out.
    bool _NextMemoryValue(const char*& a_rszValue, zUInt& a_ruLength);
    static void _Unescape(const char* a_szValue, zUInt a_uLength, zCTString<char>& a_rsOut);

    zIReadTextStream* m_pStream = nullptr;
    // m_pStream when it is a memory stream.
    zCMemoryTextStream* m_pMemoryStream = nullptr;
    zCFileTextStream m_oOwnFile;
    zCVersion m_oFileVersion{0, 0};
};
