#pragma once

// What the ".ot" and ".ob" reader targets load into: a record with every member
// kind the per-type serializers cover, records nested by value (so that the data
// chooses the nesting depth), and pointers between records (so that it chooses
// cycles). The loaders create the objects of the table; the target frees them.

#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTBitField.h"
#include "Kernel/zCTIndexVector.h"
#include "Reflection/zRegisterEnum.h"
#include "Serialization/zSTSerialize.h"

#include <string>
#include <vector>

enum class zEFuzzKind : zUInt32
{
    First,
    Second,
};
inline constexpr zUInt32 c_uFuzzKindEnumId = 4300010;
zDECLARE_ENUM_META_CLASS(zEFuzzKind, c_uFuzzKindEnumId)

    class zCFuzzRecord : public zISerializable
{
    zMETA_CLASS(zCFuzzRecord, zISerializable, 4300001) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    bool m_bFlag = false;
    zInt32 m_iInt = 0;
    zUInt16 m_u16Short = 0;
    zUInt8 m_uByte = 0;
    float m_fFloat = 0.0f;
    zUInt64 m_u64Big = 0;
    zCTString<char> m_sText;
    zCTString<wchar_t> m_sWide;
    char m_acFixed[8] = {};
    zUInt8 m_auBlob[16] = {};
    zCVec3 m_v3;
    zCIntRect m_oRect;
    zEFuzzKind m_eKind = zEFuzzKind::First;
    zCTVector<float> m_vfValues;
    zCTVector<zCTString<char>> m_vsNames;
    zCTArrayBase<bool, 2> m_abFlags{};
    zCTBitField<64> m_oBits;
    zCTIndexVector<zUInt32, float> m_mRamp;
    zCTVector<zCFuzzRecord> m_voChildren;
    zCFuzzRecord* m_pOther = nullptr;
    zCTVector<zCFuzzRecord*> m_vpLinks;
};

// A second class in the table, derived from the first.
class zCFuzzLeaf : public zCFuzzRecord
{
    zMETA_CLASS(zCFuzzLeaf, zCFuzzRecord, 4300002) public : zCStatus Serialize(zISerializer& a_rSerializer) override;

    zInt64 m_iLeaf = 0;
};

// A third class with the kernel value types: dates, versions, hash ids, bit
// vectors, shared strings, variants (whose type the data names) and an enum.
class zCFuzzValues : public zCFuzzRecord
{
    zMETA_CLASS(zCFuzzValues, zCFuzzRecord, 4300003) public : zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCDate m_oDate;
    zCVersion m_oVersion{};
    zCHashId m_oHash;
    zCBitsVector m_oBits;
    zCTSharedString<char> m_sShared;
    zCTSharedString<wchar_t> m_sSharedWide;
    zCVariant m_vFirst;
    zCVariant m_vSecond;
    zSEase::EType m_eEase = zSEase::InSine;
};

// Sets up the run: the program's start-up, and the assertions bad data may raise.
void zFuzzSerializationSetUp();

// The table owns every object a load made. A class whose objects own other
// objects registers a function that makes one of its objects drop those it holds
// of the table (given sorted) before the table frees them all.
using zTFuzzForget = void (*)(zISerializable& a_rObject, const std::vector<zISerializable*>& a_rvpSortedTable);
void zFuzzAddForget(zTFuzzForget a_pfForget);

// Loads the input into a record with a_pfLoad (the loader's Open and
// ProcessObjectAndPointers), then frees every object the load created, whatever
// its outcome. A graph that loads must save with a_pfSave and load again.
using zTFuzzLoad = bool (*)(zCFuzzRecord& a_rMain, const zUInt8* a_pData, zSizeT a_stSize);
using zTFuzzSave = bool (*)(zCFuzzRecord& a_rMain, zCTVector<zUInt8>& a_rvOut);
void zFuzzLoadTwice(const zUInt8* a_pData, zSizeT a_stSize, zTFuzzLoad a_pfLoad, zTFuzzSave a_pfSave);
// Keeps the table of a loader whose load failed, and leaves the loader empty as
// the whole-object operations do.
void zFuzzAbandonLoad(zISerializer& a_rLoader);

// A small graph of both classes with a pointer cycle, for the seed files.
void zFuzzBuildSample(zCFuzzRecord& a_rMain);

// Writes the object in binary form to <folder>/<name>, a seed file.
void zFuzzWriteBinarySeed(const char* a_szFolder, const std::string& a_sName, const zISerializable& a_rObject);
