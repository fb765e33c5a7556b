// The stored form of the basis types' vectors: pointer vectors (achieved values),
// vectors of values with their own serializer (resource references), emptying
// and reallocating on loading, the load limit and the lines of bad data.

#include "Basis/zIAchievedValue.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Resource/zCResourceRef.h"
#include "Serialization/zSTSerialize.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <string>

// An achieved value that counts the living ones.
class zCTestCountedValue : public zCAchievedBool
{
    zMETA_CLASS(zCTestCountedValue, zCAchievedBool, 4930200) public : zCTestCountedValue() { ++ms_iLiving; }
    ~zCTestCountedValue() override { --ms_iLiving; }

    static inline zInt ms_iLiving = 0;
};

// A vector of values it does not own, and resource references.
class zCTestVectorsHolder : public zISerializable
{
    zMETA_CLASS(zCTestVectorsHolder, zISerializable, 4930201) public : zCStatus
                                                                       Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_vpValues, "values").IsFailure() ||
            a_rSerializer.SerializeValue(m_voRefs, "refs").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    zCTVector<zIAchievedValue*> m_vpValues;
    zCTVector<zCResourceRef> m_voRefs;
};

namespace
{
// A hand-made holder: the table's counted values, then the vector as written.
std::string _HolderText(zUInt a_uObjects, const std::string& a_sVector)
{
    std::string sText = "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=5\n*Class0=zISerializable[1941868](1.0)\n"
                        "*Class1=zCTestVectorsHolder[4930201](1.0)<[1941868]\n"
                        "*Class2=zIAchievedValue[148903184](1.0)<[1941868]\n"
                        "*Class3=zCAchievedBool[148903187](1.0)<[148903184]\n"
                        "*Class4=zCTestCountedValue[4930200](1.0)<[148903187]\n*Objects=" +
                        std::to_string(a_uObjects) + "\n";
    for (zUInt uIndex = 0; uIndex < a_uObjects; ++uIndex)
        sText += "*SingleObject" + std::to_string(uIndex) + "=C4\n";
    for (zUInt uIndex = 0; uIndex < a_uObjects; ++uIndex)
        sText += "SingleObject" + std::to_string(uIndex) + "=C4\n{\nb|=1\n}\n";
    return sText + "Object=C1\n{\n" + a_sVector + "u|=0\n}\n";
}

zCStatus _LoadText(zISerializable& a_rObject, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sText.c_str());
    return zISerializable::LoadContentFromTextStream(a_rObject, oStream);
}

// A holder whose values are deleted with it: the vector does not own them.
class zCOwningHolder : public zCTestVectorsHolder
{
public:
    ~zCOwningHolder() override { Release(); }
    void Release()
    {
        for (zUInt uIndex = 0; uIndex < m_vpValues.GetLength(); ++uIndex)
            delete m_vpValues[uIndex];
        m_vpValues.Clear();
    }
};
} // namespace

TEST(VectorStorage, SavesACountThenEachElementUnderItsIndex)
{
    zCOwningHolder oHolder;
    oHolder.m_vpValues.AddCopy(new zCTestCountedValue);
    oHolder.m_vpValues.AddCopy(nullptr);
    oHolder.m_voRefs.Add().Set(zCTStrLiteral<char>("Common"), zCTStrLiteral<char>("Meshes\\Rock.mesh.ot"));
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oHolder, sText).IsSuccess());
    // Pointers under the element names, references without them (the text saver
    // doubles the backslash).
    EXPECT_NE(std::string(sText.GetBuffer())
                  .find("{\nu|Vector.Length=2\nVector[0]=&0\nVector[1]=NULL\nu|Vector.Length=1\ns|=Common\n"
                        "s|=Meshes\\\\Rock.mesh.ot\n}"),
              std::string::npos)
        << sText.GetBuffer();
    for (const bool bBinary : {false, true})
    {
        zCOwningHolder oLoaded;
        zCStatus oStatus;
        if (bBinary)
        {
            zCMemoryBinaryStream oStream;
            ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oHolder, oStream).IsSuccess());
            oStatus = zISerializable::LoadContentFromBinaryStream(oLoaded, oStream);
        }
        else
            oStatus = zISerializable::PasteInstanceFromString(sText, oLoaded);
        ASSERT_TRUE(oStatus.IsSuccess()) << zTakeErrorText();
        ASSERT_EQ(oLoaded.m_vpValues.GetLength(), 2u);
        EXPECT_EQ(oLoaded.m_vpValues[0]->GetMetaClass().GetId(), 4930200u);
        EXPECT_EQ(oLoaded.m_vpValues[1], nullptr);
        ASSERT_EQ(oLoaded.m_voRefs.GetLength(), 1u);
        EXPECT_EQ(std::string(oLoaded.m_voRefs[0].GetStreamId().GetBuffer()), "Meshes\\Rock.mesh.ot");
    }
}

// Loading empties the vector first and allocates once, for the stored count; the
// objects the old pointers held are left to their owner.
TEST(VectorStorage, LoadingReplacesTheElementsWithoutDeletingTheOldPointees)
{
    struct zSCase
    {
        zUInt m_uObjects;
        std::string m_sVector;
    };
    const zSCase aCases[] = {{0, "u|=0\n"}, {1, "u|=1\nVector[0]=&0\n"}};
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_uObjects);
        zCOwningHolder oHolder;
        for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
            oHolder.m_vpValues.AddCopy(new zCTestCountedValue);
        zCTVector<zIAchievedValue*> vpOld(oHolder.m_vpValues);
        ASSERT_TRUE(_LoadText(oHolder, _HolderText(rCase.m_uObjects, rCase.m_sVector)).IsSuccess()) << zTakeErrorText();
        EXPECT_EQ(oHolder.m_vpValues.GetLength(), rCase.m_uObjects);
        EXPECT_EQ(oHolder.m_vpValues.m_uAlloc, rCase.m_uObjects);
        EXPECT_EQ(zCTestCountedValue::ms_iLiving, zInt(3 + rCase.m_uObjects));
        for (zUInt uIndex = 0; uIndex < vpOld.GetLength(); ++uIndex)
            delete vpOld[uIndex];
    }
    EXPECT_EQ(zCTestCountedValue::ms_iLiving, 0);
}

TEST(VectorStorage, BadCountsAndEntriesFailWithTheirLines)
{
    struct zSCase
    {
        const char* m_szTrace;
        zUInt m_uObjects;
        std::string m_sVector;
        const char* m_szError; // null: loads, leaving no error
        zUInt m_uLength;
    };
    const zSCase aCases[] = {
        // One line that holds no count is passed over.
        {"count read twice", 1, "u|=x\nu|=1\nVector[0]=&0\n", nullptr, 1},
        {"no count twice", 0, "u|=x\nu|=y\n", "Error loading length", 0},
        {"entry 2 of 5", 2, "u|=5\nVector[0]=&0\nVector[1]=&1\nVector[2]=&7\n", "Error loading vector, entry 2/5", 5},
        {"over the limit", 0, "u|=1000001\n", "Error loading vector : Size too big (1000001 > 1000000)", 0},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szTrace);
        zCOwningHolder oHolder;
        const zCStatus oStatus = _LoadText(oHolder, _HolderText(rCase.m_uObjects, rCase.m_sVector));
        EXPECT_EQ(oStatus.IsSuccess(), rCase.m_szError == nullptr);
        if (rCase.m_szError != nullptr)
        {
            const std::string sError = zTakeErrorText();
            EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
        }
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
        EXPECT_EQ(oHolder.m_vpValues.GetLength(), rCase.m_uLength);
        if (rCase.m_uLength == 0)
        {
            EXPECT_EQ(oHolder.m_vpValues.m_uAlloc, 0u);
        }
    }
    EXPECT_EQ(zCTestCountedValue::ms_iLiving, 0);
}
