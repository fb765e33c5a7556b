#include "zSerializationFuzzClasses.h"

#include "zFuzzSupport.h"

#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zGlobalFunctions.h"
#include "Serialization/zISerializer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace
{
std::vector<zISerializable*> g_vpTable;
constexpr zSEnumValueDesc c_aFuzzKindValues[] = {
    {c_uFuzzKindEnumId + 1, 0, "First", ""},
    {c_uFuzzKindEnumId + 2, 1, "Second", ""},
};
} // namespace

template <>
void zCTRegisterEnumClass<zEFuzzKind, c_uFuzzKindEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterListedEnumValues(a_rMetaClass, "zEFuzzKind", "", c_aFuzzKindValues);
}
zREGISTER_ENUM_META_CLASS(zEFuzzKind, c_uFuzzKindEnumId)

    void zCFuzzRecord::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 2);
}

#define _zSERIALIZE(member)                                                                                            \
    if (a_rSerializer.SerializeValue(member, #member).IsFailure())                                                     \
    return _zAddMemberErrorLine(a_rSerializer, #member, zCODE_REF)

zCStatus zCFuzzRecord::Serialize(zISerializer& a_rSerializer)
{
    if (a_rSerializer.IsLoading() && g_vpTable.empty())
        g_vpTable.assign(a_rSerializer.m_vpExistingObjects.GetBuffer(),
                         a_rSerializer.m_vpExistingObjects.GetBuffer() + a_rSerializer.m_vpExistingObjects.GetLength());
    _zSERIALIZE(m_bFlag);
    _zSERIALIZE(m_iInt);
    _zSERIALIZE(m_u16Short);
    _zSERIALIZE(m_uByte);
    _zSERIALIZE(m_fFloat);
    _zSERIALIZE(m_u64Big);
    _zSERIALIZE(m_sText);
    _zSERIALIZE(m_sWide);
    const zUInt uFixed = a_rSerializer.IsSaving() ? zStrLen(m_acFixed) : zUInt(sizeof(m_acFixed));
    if (a_rSerializer.Serialize(m_acFixed, uFixed, "m_acFixed").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_acFixed", zCODE_REF);
    if (a_rSerializer.Serialize(static_cast<void*>(m_auBlob), zUInt(sizeof(m_auBlob)), "m_auBlob").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "m_auBlob", zCODE_REF);
    _zSERIALIZE(m_v3);
    _zSERIALIZE(m_oRect);
    _zSERIALIZE(m_eKind);
    _zSERIALIZE(m_vfValues);
    _zSERIALIZE(m_vsNames);
    _zSERIALIZE(m_abFlags);
    _zSERIALIZE(m_oBits);
    _zSERIALIZE(m_mRamp);
    _zSERIALIZE(m_voChildren);
    _zSERIALIZE(m_pOther);
    _zSERIALIZE(m_vpLinks);
    return zSuccess;
}

zCStatus zCFuzzValues::Serialize(zISerializer& a_rSerializer)
{
    if (zCFuzzRecord::Serialize(a_rSerializer).IsFailure())
        return zFailure;
    _zSERIALIZE(m_oDate);
    _zSERIALIZE(m_oVersion);
    _zSERIALIZE(m_oHash);
    _zSERIALIZE(m_oBits);
    _zSERIALIZE(m_sShared);
    _zSERIALIZE(m_sSharedWide);
    _zSERIALIZE(m_vFirst);
    _zSERIALIZE(m_vSecond);
    _zSERIALIZE(m_eEase);
    return zSuccess;
}

zCStatus zCFuzzLeaf::Serialize(zISerializer& a_rSerializer)
{
    if (zCFuzzRecord::Serialize(a_rSerializer).IsFailure())
        return zFailure;
    _zSERIALIZE(m_iLeaf);
    return zSuccess;
}

void zFuzzSerializationSetUp()
{
    // Bad data raises no assertion: every one is a finding.
    zFuzzSetUp({});
    zCGlobalFunction::SortAll();
    zCGlobalFunction::InvokeAll(true);
    // The shutdown runs before the statics it unregisters from are destroyed.
    std::atexit([] { zCGlobalFunction::InvokeAll(false); });
}

namespace
{
std::vector<zTFuzzForget>& _GetForgets()
{
    static std::vector<zTFuzzForget> s_vpfForgets;
    return s_vpfForgets;
}

void _FreeTable(std::vector<zISerializable*>& a_rvpTable)
{
    std::sort(a_rvpTable.begin(), a_rvpTable.end());
    a_rvpTable.erase(std::unique(a_rvpTable.begin(), a_rvpTable.end()), a_rvpTable.end());
    for (zISerializable* pObject : a_rvpTable)
        for (zTFuzzForget pfForget : _GetForgets())
            pfForget(*pObject, a_rvpTable);
    for (zISerializable* pObject : a_rvpTable)
        delete pObject;
    a_rvpTable.clear();
}
} // namespace

void zFuzzAddForget(zTFuzzForget a_pfForget)
{
    _GetForgets().push_back(a_pfForget);
}

void zFuzzAbandonLoad(zISerializer& a_rLoader)
{
    if (g_vpTable.empty())
        g_vpTable.assign(a_rLoader.m_vpExistingObjects.GetBuffer(),
                         a_rLoader.m_vpExistingObjects.GetBuffer() + a_rLoader.m_vpExistingObjects.GetLength());
    a_rLoader.m_vpExistingObjects.Clear();
    a_rLoader.m_vPostLoads.Clear();
    while (a_rLoader.m_oLoadIdInfoMaps.m_uSize != 0)
        a_rLoader.PopLoadIdInfoMap();
    _zSilentError();
}

void zFuzzLoadTwice(const zUInt8* a_pData, zSizeT a_stSize, zTFuzzLoad a_pfLoad, zTFuzzSave a_pfSave)
{
    g_vpTable.clear();
    zCFuzzRecord oMain;
    if (a_pfLoad(oMain, a_pData, a_stSize))
    {
        std::vector<zISerializable*> vpFirst;
        vpFirst.swap(g_vpTable);
        zCTVector<zUInt8> vSaved;
        zFUZZ_CHECK(a_pfSave(oMain, vSaved));
        zCFuzzRecord oAgain;
        zFUZZ_CHECK(a_pfLoad(oAgain, vSaved.GetBuffer(), vSaved.GetLength()));
        _FreeTable(g_vpTable);
        g_vpTable.swap(vpFirst);
    }
    _FreeTable(g_vpTable);
}

void zFuzzBuildSample(zCFuzzRecord& a_rMain)
{
    a_rMain.m_bFlag = true;
    a_rMain.m_iInt = -7;
    a_rMain.m_u16Short = 513;
    a_rMain.m_uByte = 200;
    a_rMain.m_fFloat = 0.25f;
    a_rMain.m_u64Big = ~zUInt64(0);
    a_rMain.m_sText = "two\nlines \\ here";
    a_rMain.m_sWide = L"w\u00e9\U0001F600";
    a_rMain.m_acFixed[0] = 'f';
    a_rMain.m_auBlob[3] = 9;
    a_rMain.m_v3 = zCVec3(1.0f, 2.0f, 3.0f);
    a_rMain.m_oRect.m_i2Size.m_iX = 4;
    a_rMain.m_eKind = zEFuzzKind::Second;
    a_rMain.m_vfValues.AddCopy(1.5f);
    a_rMain.m_vsNames.AddCopy(zCTString<char>("name"));
    a_rMain.m_abFlags[1] = true;
    a_rMain.m_oBits.SetBit(5, true);
    a_rMain.m_mRamp.AddCopy(3u, 0.5f);
    zCFuzzRecord& rChild = a_rMain.m_voChildren.Add();
    rChild.m_voChildren.Add().m_iInt = 3;
    zCFuzzLeaf* pLeaf = new zCFuzzLeaf;
    zCFuzzRecord* pRecord = new zCFuzzRecord;
    pLeaf->m_pOther = pRecord;
    pRecord->m_pOther = pLeaf;
    pRecord->m_vpLinks.AddCopy(&a_rMain);
    a_rMain.m_pOther = pLeaf;
    rChild.m_pOther = pRecord;
    a_rMain.m_vpLinks.AddCopy(pRecord);
    a_rMain.m_vpLinks.AddCopy(nullptr);
}

void zFuzzWriteBinarySeed(const char* a_szFolder, const std::string& a_sName, const zISerializable& a_rObject)
{
    zCMemoryBinaryStream oStream;
    zFUZZ_CHECK(zISerializable::SaveContentToBinaryStream(a_rObject, oStream).IsSuccess());
    const zCTBuffer<const zUInt8> oContent = oStream.GetUnreadContent();
    std::ofstream(std::string(a_szFolder) + "/" + a_sName, std::ios::binary)
        .write(reinterpret_cast<const char*>(oContent.GetBuffer()), std::streamsize(oContent.GetLength()));
}
