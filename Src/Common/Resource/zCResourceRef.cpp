#include "Resource/zCResourceRef.h"

#include "Kernel/zErrorStatus.h"
#include "Resource/zResourceCommon.h"
#include "Serialization/zISerializer.h"

namespace
{
const zIMetaClass* const c_pUnsetMetaClass = reinterpret_cast<const zIMetaClass*>(~zPtrInt(0));

bool _HasChar(const zCTStr<char>& a_sText, char a_cVal)
{
    return a_sText.FindFirstIndex(a_cVal) != zCt::uMax;
}

zCStatus _AddAttributeErrorLine(const zCCodeRef& a_rCodeRef, const zISerializer& a_rSerializer)
{
    return _zAddErrorLine(a_rCodeRef,
                          zCTString<char>(zCTStrLiteral<char>("Error "), zCTStrLiteral<char>("0 attribute "),
                                          zCTStr<char>(a_rSerializer.GetDirectionText())));
}
} // namespace

zCResourceRef::zCResourceRef(const zIMetaClass* a_pMetaClass) : m_pMetaClass(a_pMetaClass)
{
    _AssertType();
}

zCResourceRef::zCResourceRef(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream,
                             const zIMetaClass* a_pMetaClass)
    : m_sArchive(a_sArchive), m_sStream(a_sStream), m_pMetaClass(a_pMetaClass),
      m_bRefEmpty(ComputeEmptyFlag(a_sArchive, a_sStream))
{
    _AssertType();
    _AssertStream(a_sStream);
}

zCResourceRef::zCResourceRef(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream,
                             const zIMetaClass& a_rMetaClass, bool a_bRefEmpty)
    : m_sArchive(a_sArchive), m_sStream(a_sStream), m_pMetaClass(&a_rMetaClass), m_bRefEmpty(a_bRefEmpty)
{
    _AssertType();
    _AssertStream(a_sStream);
}

zCResourceRef::zCResourceRef(const zCResourceRef& a_rVal)
    : m_sArchive(a_rVal.m_sArchive), m_sStream(a_rVal.m_sStream), m_pMetaClass(a_rVal.m_pMetaClass),
      m_bRefEmpty(a_rVal.m_bRefEmpty)
{
    a_rVal._AssertType();
}

void zCResourceRef::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Resource"));
}

void zCResourceRef::_AssertType() const
{
    zASSERT_MSG(m_pMetaClass != c_pUnsetMetaClass, "Resource type not initialised");
}

void zCResourceRef::_AssertStream(const zCTStr<char>& a_sStream) const
{
    zASSERT_MSG(a_sStream.FindFirstIndex(zCTStrLiteral<char>("..")) == zCt::uMax, "'..' in a resource stream");
}

void zCResourceRef::Set(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream)
{
    _AssertStream(a_sStream);
    m_sArchive = a_sArchive;
    m_sStream = a_sStream;
    m_bRefEmpty = ComputeEmptyFlag(m_sArchive, m_sStream);
}

void zCResourceRef::Set(const zCTStr<char>& a_sArchive, const zCTStr<char>& a_sStream, const zIMetaClass* a_pMetaClass)
{
    _AssertStream(a_sStream);
    m_pMetaClass = a_pMetaClass;
    _AssertType();
    m_sArchive = a_sArchive;
    m_sStream = a_sStream;
    m_bRefEmpty = ComputeEmptyFlag(m_sArchive, m_sStream);
}

void zCResourceRef::Clear()
{
    m_sArchive.Clear();
    m_sStream.Clear();
    m_bRefEmpty = true;
}

bool zCResourceRef::IsDynamic() const
{
    return m_sArchive == g_DynamicArchiveId;
}

bool zCResourceRef::operator==(const zCResourceRef& a_rVal) const
{
    return m_bRefEmpty == a_rVal.m_bRefEmpty && m_sArchive == a_rVal.m_sArchive && m_sStream == a_rVal.m_sStream;
}

zCTStr<char> zCResourceRef::GetFileName() const
{
    const zUInt uIndex = m_sStream.FindLastIndex('\\');
    if (uIndex == zCt::uMax)
        return zCTStr<char>();
    return m_sStream + (uIndex + 1);
}

zCStatus zCResourceRef::Serialize(zISerializer& a_rSerializer, const char*)
{
    if (a_rSerializer.IsSaving())
    {
        zASSERT(_HasChar(m_sStream, c_cSpecialDeleteCharacter) == false);
        zASSERT(_HasChar(m_sArchive, c_cSpecialDeleteCharacter) == false);
        zASSERT(_HasChar(m_sStream, '/') == false);
        zASSERT(_HasChar(m_sArchive, '/') == false);
        if (a_rSerializer.Serialize(m_sArchive, "").IsFailure())
            return _AddAttributeErrorLine(zCODE_REF, a_rSerializer);
        if (a_rSerializer.Serialize(m_sStream, "").IsFailure())
            return _AddAttributeErrorLine(zCODE_REF, a_rSerializer);
        return zSuccess;
    }
    if (a_rSerializer.Serialize(m_sArchive, "").IsFailure())
        return _AddAttributeErrorLine(zCODE_REF, a_rSerializer);
    if (a_rSerializer.Serialize(m_sStream, "").IsFailure())
        return _AddAttributeErrorLine(zCODE_REF, a_rSerializer);
    // A name written with '/' is the same path; references keep '\\'.
    m_sArchive.Replace('/', '\\');
    m_sStream.Replace('/', '\\');
    // Names come from files: one that would leave the resource root, or that holds
    // the byte marking a deleted name, is refused here, before any library turns
    // it into a path.
    if (!zIsSafeStreamId(m_sStream) || !zIsSafeArchiveId(m_sArchive) ||
        _HasChar(m_sStream, c_cSpecialDeleteCharacter) || _HasChar(m_sArchive, c_cSpecialDeleteCharacter)) [[unlikely]]
    {
        zCTString<char> sText;
        AppendDebugText(sText);
        Clear();
        return _zStartError(zCODE_REF, zCTString<char>("Resource reference {0} leaves the resource folder", sText));
    }
    m_bRefEmpty = ComputeEmptyFlag(m_sArchive, m_sStream);
    return zSuccess;
}

void zCResourceRef::AppendDebugText(zCTString<char>& a_rsOut) const
{
    a_rsOut += '[';
    a_rsOut += m_sArchive;
    a_rsOut += '\\';
    a_rsOut += m_sStream;
    a_rsOut += ']';
}

void zCResourceRef::GetDisplayText(zCTString<char>& a_rsOut) const
{
    if (m_bRefEmpty)
    {
        a_rsOut = zCTStrLiteral<char>("(Empty)");
        return;
    }
    a_rsOut = m_sArchive;
    a_rsOut += '/';
    a_rsOut += m_sStream;
}

const zCResourceRef& zCResourceRef::GetDynamicRef()
{
    static const zCResourceRef s_oRef(g_DynamicArchiveId, zCTStr<char>(), nullptr);
    return s_oRef;
}

const zCResourceRef& zCResourceRef::GetDefaultRef()
{
    static const zCResourceRef s_oRef(g_DefaultArchiveId, g_DefaultStreamId, nullptr);
    return s_oRef;
}

const zCResourceRef& zCResourceRef::GetEmptyRef()
{
    static const zCResourceRef s_oRef;
    return s_oRef;
}
