#pragma once

// The name of a piece of data: archive id, stream id (the file's path inside the
// archive) and the resource type that the data is to become. A plain value: it is
// copied, compared and saved, and never loads anything by itself.

#include "Kernel/zCTString.h"
#include "Kernel/zStatus.h"
#include "Reflection/zMetaClassDeclaration.h"

class zISerializer;

class zCResourceRef
{
    zMETA_VALUE_CLASS(zCResourceRef, zCNullClass, 6744155) public
        : explicit zCResourceRef(const zIMetaClass* a_pMetaClass = nullptr);
    zCResourceRef(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream, const zIMetaClass* a_pMetaClass);
    // The flag is taken as given: the caller converts a reference that has one.
    zCResourceRef(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream, const zIMetaClass& a_rMetaClass,
                  bool a_bRefEmpty);
    zCResourceRef(const zCResourceRef& a_rVal);
    zCResourceRef& operator=(const zCResourceRef& a_rVal) = default;
    ~zCResourceRef() = default;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    void Set(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream);
    void Set(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream, const zIMetaClass* a_pMetaClass);
    // Keeps the type.
    void Clear();

    const zCTString<char>& GetArchiveId() const { return m_sArchive; }
    const zCTString<char>& GetStreamId() const { return m_sStream; }
    const zIMetaClass* GetResourceTypeMetaClass() const { return m_pMetaClass; }
    bool IsRefEmpty() const { return m_bRefEmpty; }
    static bool ComputeEmptyFlag(const zCTStr<char>& a_sArchiveId, const zCTStr<char>& a_sStreamId)
    {
        return a_sArchiveId.IsEmpty() && a_sStreamId.IsEmpty();
    }
    bool IsDynamic() const;

    // Names only: the type takes no part.
    bool operator==(const zCResourceRef& a_rVal) const;
    bool operator!=(const zCResourceRef& a_rVal) const { return !(*this == a_rVal); }

    // The stream's last component; empty when the stream has no backslash.
    zCTStr<char> GetFileName() const;

    // Two unnamed strings, archive then stream; the type is the holder's business.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    // "[archive\stream]".
    void AppendDebugText(zCTString<char>& a_rsOut) const;
    void AppendDebugText(zCTString<wchar_t>& a_rsOut) const;
    // "(Empty)" or "archive/stream".
    void GetDisplayText(zCTString<char>& a_rsOut) const;

    // The absolute source path of the referenced file, also when it does not exist.
    void GetSourceFilePath(zCTString<char>& a_rsPath, bool a_bReportErrors) const;
    // Names the file of an absolute or root-relative path; false when the path names
    // no file of the resource folders.
    bool SetFromFilePath(const zCTStr<char>& a_sPath);
    // False, with "<type>Ref '<stream>' not found" in a_rsMessage, when the
    // reference names an archive and its source file does not exist.
    bool CheckSourceFile(zCTString<char>& a_rsMessage) const;
    // Starts the running program again with -ed="<source file>"; does not wait.
    void OpenInEditor() const;

    // Built before use: the reference of dynamic resources, the one that names a
    // type's default resource, and the empty one.
    static const zCResourceRef& GetDynamicRef();
    static const zCResourceRef& GetDefaultRef();
    static const zCResourceRef& GetEmptyRef();

protected:
    void _AssertType() const;
    void _AssertStream(const zCTStr<char>& a_sStream) const;

    zCTString<char> m_sArchive;
    zCTString<char> m_sStream;
    const zIMetaClass* m_pMetaClass = nullptr;
    bool m_bRefEmpty = true;
};

// In the "{}" formatter a reference prints as its debug text, "[archive\stream]".
template <class t_Char>
void _zStringFormatResourceRef(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zCResourceRef, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatResourceRef<t_Char>;
};
