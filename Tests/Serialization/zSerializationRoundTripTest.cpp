// Object graphs saved and loaded through both formats, the text example, class
// renames and version gates, and the errors of bad input.

#include "zSerializationTestClasses.h"

#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zCBinaryLoader.h"
#include "Serialization/zCBinarySaver.h"
#include "Serialization/zCTextLoader.h"
#include "Serialization/zCTextSaver.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The text of the top error, then the error silenced.
std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

void _Fill(zCTestAll& a_rObject, zInt32 a_iSeed)
{
    a_rObject.m_bFlag = true;
    a_rObject.m_iInt = -123456 + a_iSeed;
    a_rObject.m_uUInt = 4000000000u;
    a_rObject.m_i16Short = -2;
    a_rObject.m_u16Short = 65535;
    a_rObject.m_uByte = 200;
    a_rObject.m_fFloat = 0.1f;
    a_rObject.m_i64Big = -(zInt64(1) << 60);
    a_rObject.m_u64Big = ~zUInt64(0);
    a_rObject.m_sText = "line one\nback\\slash = {x}";
    a_rObject.m_sWide = L"w\u00e9\u4e2d\U0001F600";
    std::strcpy(a_rObject.m_acFixed, "fixed");
    for (zUInt uIndex = 0; uIndex < sizeof(a_rObject.m_auBlob); ++uIndex)
        a_rObject.m_auBlob[uIndex] = zUInt8(uIndex * 37 + a_iSeed);
    a_rObject.m_v2 = zCVec2(1.5f, -2.5f);
    a_rObject.m_v3 = zCVec3(1.0f, 2.0f, 3.0f);
    a_rObject.m_v4.m_fW = 9.0f;
    a_rObject.m_m4.m_afValues[7] = 3.25f;
    a_rObject.m_u2.m_uX = 77;
    a_rObject.m_oRect.m_i2Size.m_iY = -5;
    a_rObject.m_eColour = zETestColour::Blue;
    a_rObject.m_vfValues.AddCopy(1.0f);
    a_rObject.m_vfValues.AddCopy(1e-30f);
    a_rObject.m_vsNames.AddCopy(zCTString<char>("a"));
    a_rObject.m_vsNames.AddCopy(zCTString<char>(""));
    a_rObject.m_vv3Points.AddCopy(zCVec3(4.0f, 5.0f, 6.0f));
    a_rObject.m_voInner.Add().m_sLabel = "inner";
    a_rObject.m_auTriple[2] = 3;
    a_rObject.m_abFlags[1] = true;
    a_rObject.m_oBits.SetBit(63, true);
    a_rObject.m_mRamp.AddCopy(0.5f, 2.0f);
    a_rObject.m_oInner.m_fValue = 42.0f;
}

// A main object with two children; the first points at the second, the second
// at the main object.
struct zSGraph
{
    zCTestAll m_oMain;
    zSGraph()
    {
        _Fill(m_oMain, 0);
        zCTestAll* pFirst = new zCTestAll;
        zCTestAll* pSecond = new zCTestAll;
        _Fill(*pFirst, 1);
        _Fill(*pSecond, 2);
        pFirst->m_pOther = pSecond;
        pSecond->m_pOther = &m_oMain;
        m_oMain.m_pSelf = &m_oMain;
        m_oMain.m_pOther = pFirst;
        m_oMain.m_vpChildren.AddCopy(pFirst);
        m_oMain.m_vpChildren.AddCopy(pSecond);
    }
    ~zSGraph() { zSGraph::Free(m_oMain); }
    static void Free(zCTestAll& a_rObject)
    {
        for (zCTestAll* pChild : _zItems(a_rObject.m_vpChildren))
            delete pChild;
        a_rObject.m_vpChildren.Clear();
    }
};

// One row of a binary class table, written by hand: name, id, version 1.0, parent id.
void _WriteClassRow(zCBinarySaver& a_rSaver, const char* a_szName, zUInt32 a_uId, zUInt32 a_uParentId)
{
    zCTString<char> sName(a_szName);
    zUInt32 uId = a_uId, uMajor = 1, uMinor = 0, uParent = a_uParentId;
    a_rSaver.Serialize(sName, "");
    a_rSaver.Serialize(uId, "");
    a_rSaver.Serialize(uMajor, "");
    a_rSaver.Serialize(uMinor, "");
    a_rSaver.Serialize(uParent, "");
}
} // namespace

TEST(SerializationRoundTripTest, EveryValueTypeComesBackEqualInBothFormats)
{
    zSGraph oGraph;
    for (const bool bBinary : {false, true})
    {
        SCOPED_TRACE(bBinary ? "binary" : "text");
        zCTestAll oLoaded;
        if (bBinary)
        {
            zCMemoryBinaryStream oStream;
            ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oGraph.m_oMain, oStream).IsSuccess());
            ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oStream).IsSuccess());
        }
        else
        {
            zCMemoryTextStream oStream;
            ASSERT_TRUE(zISerializable::SaveContentToTextStream(oGraph.m_oMain, oStream).IsSuccess());
            ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsSuccess());
        }
        EXPECT_TRUE(oGraph.m_oMain.IsEqual(oLoaded));
        ASSERT_EQ(oLoaded.m_vpChildren.GetLength(), 2u);
        EXPECT_EQ(oLoaded.m_pOther, oLoaded.m_vpChildren[0]);
        EXPECT_EQ(oLoaded.m_vpChildren[0]->m_pOther, oLoaded.m_vpChildren[1]);
        EXPECT_EQ(oLoaded.m_vpChildren[1]->m_pOther, &oLoaded);
        EXPECT_EQ(oLoaded.m_pSelf, &oLoaded);
        zSGraph::Free(oLoaded);
    }
}

TEST(SerializationRoundTripTest, WholeObjectCopiesAndClones)
{
    zSGraph oGraph;
    zCTestAll oCopy;
    ASSERT_TRUE(zISerializable::CopyValues(oCopy, oGraph.m_oMain).IsSuccess()) << _TakeError();
    EXPECT_TRUE(oGraph.m_oMain.IsEqual(oCopy));
    zSGraph::Free(oCopy);

    zISerializable* pClone = nullptr;
    ASSERT_TRUE(zISerializable::CloneObject(oGraph.m_oMain, pClone).IsSuccess());
    ASSERT_NE(pClone, nullptr);
    EXPECT_TRUE(oGraph.m_oMain.IsEqual(static_cast<zCTestAll&>(*pClone)));
    zSGraph::Free(static_cast<zCTestAll&>(*pClone));
    delete pClone;
}

TEST(SerializationTextTest, ExampleIsWrittenLineForLine)
{
    zCTestB oMain;
    oMain.m_iCount = 3;
    oMain.m_pNext = new zCTestB;
    oMain.m_pNext->m_iCount = 4;
    zCMemoryTextStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToTextStream(oMain, oStream).IsSuccess());
    EXPECT_STREQ(oStream.m_sBuffer.GetBuffer(), "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n"
                                                "*Class0=zCTestA[10](1.0)\n*Class1=zCTestB[20](1.2)<[10]\n"
                                                "*Objects=1\n*SingleObject0=C1\nSingleObject0=C1\n{\ni|count=4\n"
                                                "next=NULL\n}\nObject=C1\n{\ni|count=3\nnext=&0\n}\n");
}

TEST(SerializationBinaryTest, LayoutOfHeaderStringsAndPointers)
{
    zCTestB oMain;
    oMain.m_iCount = 3;
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oMain, oStream).IsSuccess());
    const zCTBuffer<const zUInt8> vBytes = oStream.GetUnreadContent();
    const zUInt8 auHeader[] = {0x10, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x11, 0xBB, 0xAA, 2, 0, 0, 0};
    ASSERT_GE(vBytes.GetLength(), sizeof(auHeader));
    EXPECT_TRUE(zMemEq(vBytes.GetBuffer(), auHeader, sizeof(auHeader)));
    // The main record ends with count 3, a null pointer and the end marker.
    const zUInt8 auTail[] = {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x22, 0x22, 0xBB, 0xAA};
    EXPECT_TRUE(zMemEq(vBytes.GetBuffer() + vBytes.GetLength() - sizeof(auTail), auTail, sizeof(auTail)));
}

TEST(SerializationVersionTest, RenamedClassesAndOlderVersionsLoad)
{
    // Text of version 1.15 saved when the class was "zCTestOldName" (id 4200005)
    // and zCTestVersioned was at version 1.2, without m_iNew.
    const char* szText =
        "//ZPROJECT "
        "zCTextSaver\n//V1.15\n//"
        "FLAGS=0\n*Classes=2\n*Class0=zCTestOldName[4200005](1.0)<[1941868]\n*Class1=zISerializable[1941868](1.0)\n"
        "*Objects=0\nObject=C0\n{\ni|m_iValue=12\n}\n";
    zCTestRenamed oRenamed;
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(szText), oRenamed).IsSuccess()) << _TakeError();
    EXPECT_EQ(oRenamed.m_iValue, 12);

    const char* szOld =
        "//ZPROJECT "
        "zCTextSaver\n//V1.15\n//"
        "FLAGS=0\n*Classes=2\n*Class0=zCTestVersioned[4200003](1.2)<[1941868]\n*Class1=zISerializable[1941868](1.0)\n"
        "*Objects=0\nObject=C0\n{\ni|m_iOld=5\n}\n";
    zCTestVersioned oVersioned;
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(szOld), oVersioned).IsSuccess());
    EXPECT_EQ(oVersioned.m_iOld, 5);
    EXPECT_EQ(oVersioned.m_iNew, 7);

    // The same through the binary format, class table rows written by hand.
    zCMemoryBinaryStream oStream;
    {
        zCBinarySaver oSaver;
        ASSERT_TRUE(oSaver.Open(oStream).IsSuccess());
        zCMetaClassSaveInfo& rRow = oSaver.m_vExistingClasses.Add();
        rRow.m_sName = "zCTestOldName";
        rRow.m_uId = 4200005;
        rRow.m_uVersionMaj = 1;
        zUInt32 auWords[] = {zISerializer::ms_uBeginBlock, 2};
        oStream.Write(auWords, sizeof(auWords));
        _WriteClassRow(oSaver, "zCTestOldName", 4200005, 1941868);
        _WriteClassRow(oSaver, "zISerializable", 1941868, 0xFFFFFFFF);
        zUInt32 auTables[] = {zISerializer::ms_uEndBlock,
                              zISerializer::ms_uBeginBlock,
                              0,
                              zISerializer::ms_uEndBlock,
                              zISerializer::ms_uBeginBlock,
                              0,
                              99,
                              zISerializer::ms_uEndBlock};
        oStream.Write(auTables, sizeof(auTables));
    }
    zCTestRenamed oBinary;
    ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oBinary, oStream).IsSuccess());
    EXPECT_EQ(oBinary.m_iValue, 99);
}

TEST(SerializationTextTest, BadValuesFailWithTheirMessages)
{
    struct zSCase
    {
        const char* m_szValue;
        const char* m_szError;
    };
    const zSCase aCases[] = {
        {"i|count=abc", "Error scanning zInt object 'count'"},
        {"next=&3", "out of the object table"},
        {"next=x", "Parse error. Expecting '&'"},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szValue);
        zCTString<char> sText("//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n*Class0=zCTestA[10](1.0)\n"
                              "*Class1=zCTestB[20](1.2)<[10]\n*Objects=0\nObject=C1\n{\n");
        sText += std::string(rCase.m_szValue).find("next") == 0 ? "i|count=1\n" : "";
        sText += rCase.m_szValue;
        sText += "\nnext=NULL\n}\n";
        zCTestB oB;
        EXPECT_TRUE(zISerializable::PasteInstanceFromString(sText, oB).IsFailure());
        EXPECT_NE(_TakeError().find(rCase.m_szError), std::string::npos);
    }
    // An abstract class, and a concrete one that cannot be built without
    // arguments, in the object table.
    for (const char* szClass : {"zIApiObject[126890]", "zICollection[6728412]"})
    {
        SCOPED_TRACE(szClass);
        zCTestB oNotBuilt;
        zCTString<char> sText("//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=1\n*Class0=");
        sText += szClass;
        sText += "(1.0)\n*Objects=1\n*SingleObject0=C0\n";
        EXPECT_TRUE(zISerializable::PasteInstanceFromString(sText, oNotBuilt).IsFailure());
        EXPECT_NE(_TakeError().find("Cannot create an object of class z"), std::string::npos);
    }
    zCTestB oB;
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = "x\n//V1.16\n";
    zCTextLoader oLoader;
    EXPECT_TRUE(oLoader.Open(oStream).IsFailure());
    EXPECT_NE(_TakeError().find("File version 16 newer than application version 15"), std::string::npos);
}

// A class of the object table that the registry lacks, or has but cannot load
// objects into, in the class table of current files and by id or name in files
// older than it.
TEST(SerializationTextTest, ObjectTableClassesThatCannotBeLoadedFail)
{
    struct zSCase
    {
        const char* m_szVersion;
        const char* m_szTables;
        const char* m_szError;
    };
    const zSCase aCases[] = {
        {"15", "*Classes=1\n*Class0=zIAccess[1856083](1.0)\n*Objects=1\n*SingleObject0=C0\n",
         "Meta-class 'zIAccess' 1856083 is not serializable"},
        {"15", "*Classes=1\n*Class0=zCTestGone[4299999](1.0)\n*Objects=1\n*SingleObject0=C0\n",
         "Could not find meta-class 'zCTestGone' 4299999"},
        {"9", "*Objects=1\n*SingleObject0=zIAccess[1856083]\n", "Meta-class 'zIAccess' 1856083 is not serializable"},
        {"9", "*Objects=1\n*SingleObject0=zCTestGone[4299999]\n", "Cannot find class from id zCTestGone[4299999]"},
        {"9", "*Objects=1\n*SingleObject0=zIAccess\n", "Meta-class 'zIAccess' 1856083 is not serializable"},
        {"9", "*Objects=1\n*SingleObject0=zCTestGone\n", "Cannot find class from name zCTestGone"},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szTables);
        zCTString<char> sText("//ZPROJECT zCTextSaver\n//V1.");
        sText += rCase.m_szVersion;
        sText += "\n//FLAGS=0\n";
        sText += rCase.m_szTables;
        zCTestB oB;
        EXPECT_TRUE(zISerializable::PasteInstanceFromString(sText, oB).IsFailure());
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
    }
}

// An enumeration is an int in [0..number of values[; a value out of that range
// fails the load and leaves the member as it was.
TEST(SerializationTextTest, EnumValuesOutOfRangeFailToLoad)
{
    zCTestEnumHolder oHolder;
    oHolder.m_eColour = zETestColour::Blue;
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oHolder, sText).IsSuccess());
    std::string sSaved = sText.GetBuffer();
    const std::size_t uValue = sSaved.find("i|=2\n");
    ASSERT_NE(uValue, std::string::npos) << sSaved;
    for (const char cValue : {'3', '0'})
    {
        SCOPED_TRACE(cValue);
        sSaved[uValue + 3] = cValue;
        zCTestEnumHolder oLoaded;
        const bool bLoaded = zISerializable::PasteInstanceFromString(zCTStr<char>(sSaved.c_str()), oLoaded).IsSuccess();
        if (cValue == '0')
        {
            EXPECT_TRUE(bLoaded);
            EXPECT_EQ(oLoaded.m_eColour, zETestColour::Red);
            continue;
        }
        EXPECT_FALSE(bLoaded);
        EXPECT_EQ(oLoaded.m_eColour, zETestColour::Green);
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find("Enum loaded value (3) is out of enum range [0..3["), std::string::npos) << sError;
        EXPECT_NE(sError.find("Error loading enum value for zETestColour"), std::string::npos) << sError;
    }
}

TEST(SerializationBinaryTest, BadCountsAndPointersFail)
{
    zCTestB oMain;
    zCMemoryBinaryStream oGood;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oMain, oGood).IsSuccess());
    // Every truncation of a good stream fails cleanly.
    const zCTBuffer<const zUInt8> vBytes = oGood.GetUnreadContent();
    for (zUInt uLength = 0; uLength < vBytes.GetLength(); ++uLength)
    {
        zCMemoryBinaryStream oCut;
        oCut.Write(vBytes.GetBuffer(), uLength);
        zCTestB oLoaded;
        EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oCut).IsFailure());
        _TakeError();
    }
    // A class count above 512.
    zCMemoryBinaryStream oMany;
    const zUInt32 auMany[] = {16, 0, zISerializer::ms_uBeginBlock, 513};
    oMany.Write(auMany, sizeof(auMany));
    zCTestB oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oMany).IsFailure());
    EXPECT_NE(_TakeError().find("Too many classes 513 (max 512)."), std::string::npos);
    // A future version word.
    zCMemoryBinaryStream oWrong;
    const zUInt32 uWrong = 65536;
    oWrong.Write(&uWrong, 4);
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oWrong).IsFailure());
    EXPECT_NE(_TakeError().find("Wrong header version : 65536"), std::string::npos);
}

// Objects held by value may nest 30 deep, the main object included; one more
// level fails in both formats instead of recursing as deep as the data says.
TEST(SerializationTest, NestingDeeperThanThirtyFails)
{
    for (const zUInt uDepth : {30u, 31u})
    {
        for (const bool bBinary : {false, true})
        {
            SCOPED_TRACE(testing::Message() << uDepth << (bBinary ? " binary" : " text"));
            zCTestTree oMain;
            zCTestTree* pLevel = &oMain;
            for (zUInt uLevel = 1; uLevel < uDepth; ++uLevel)
                pLevel = &pLevel->m_voChildren.Add();
            zCTestTree oLoaded;
            zCStatus oStatus;
            if (bBinary)
            {
                zCMemoryBinaryStream oStream;
                ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oMain, oStream).IsSuccess());
                oStatus = zISerializable::LoadContentFromBinaryStream(oLoaded, oStream);
            }
            else
            {
                zCMemoryTextStream oStream;
                ASSERT_TRUE(zISerializable::SaveContentToTextStream(oMain, oStream).IsSuccess());
                oStatus = zISerializable::LoadContentFromTextStream(oLoaded, oStream);
            }
            EXPECT_EQ(oStatus.IsSuccess(), uDepth == 30);
            if (oStatus.IsFailure())
            {
                EXPECT_NE(_TakeError().find("Objects nested too deeply"), std::string::npos);
            }
        }
    }
}

// A vector count the data does not back fails without allocating for it: values
// grow as they are read, objects held by value are refused beyond 16 MiB.
TEST(SerializationBinaryTest, VectorCountsBeyondTheDataFail)
{
    for (const bool bObjects : {false, true})
    {
        SCOPED_TRACE(bObjects ? "objects" : "values");
        zCTestTree oMain;
        zCMemoryBinaryStream oStream;
        ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oMain, oStream).IsSuccess());
        // The main record ends with the two counts and the end marker.
        const zCTBuffer<const zUInt8> vBytes = oStream.GetUnreadContent();
        zCTVector<zUInt8> vData;
        vData.Assign(vBytes.GetBuffer(), vBytes.GetLength());
        const zUInt32 uCount = 1000000;
        zMemCopy(&vData[vData.GetLength() - (bObjects ? 12 : 8)], 4, &uCount, 4);
        zCMemoryBinaryStream oBad;
        oBad.Write(vData.GetBuffer(), vData.GetLength());
        zCTestTree oLoaded;
        EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oBad).IsFailure());
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find(bObjects ? "Size too big" : "Error loading vector, entry"), std::string::npos) << sError;
        EXPECT_LT(oLoaded.m_vfValues.GetLength(), 100u);
    }
}

// Numbers are read in blocks; data cut inside a vector still fails at the first
// missing entry, with the entries before it read.
TEST(SerializationBinaryTest, VectorCutInsideItsValuesFailsAtTheMissingEntry)
{
    zCTestTree oMain;
    for (zUInt uIndex = 0; uIndex < 40; ++uIndex)
        oMain.m_vfValues.AddCopy(float(uIndex) + 0.5f);
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oMain, oStream).IsSuccess());
    // The main record ends with the values and the end marker.
    const zCTBuffer<const zUInt8> vBytes = oStream.GetUnreadContent();
    zCMemoryBinaryStream oCut;
    oCut.Write(vBytes.GetBuffer(), vBytes.GetLength() - 4 - 20 * 4);
    zCTestTree oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oCut).IsFailure());
    const std::string sError = _TakeError();
    EXPECT_NE(sError.find("Error loading vector, entry 20/40"), std::string::npos) << sError;
    ASSERT_GE(oLoaded.m_vfValues.GetLength(), 20u);
    for (zUInt uIndex = 0; uIndex < 20; ++uIndex)
        EXPECT_EQ(oLoaded.m_vfValues[uIndex], float(uIndex) + 0.5f);
}

TEST(SerializationRoundTripTest, NodeListsAndGridsComeBackInBothFormats)
{
    zCTestListHolder oMain;
    for (zInt32 iValue : {5, -1, 7})
    {
        zCTestListed* pItem = new zCTestListed;
        pItem->m_iValue = iValue;
        oMain.m_lItems.InsertLast(*pItem);
    }
    oMain.m_v2fGrid.SetRowLength(3);
    oMain.m_v2fGrid.SetRowsCount(2);
    for (zUInt uCell = 0; uCell < 6; ++uCell)
        oMain.m_v2fGrid[uCell] = float(uCell) * 1.5f;
    for (const bool bBinary : {false, true})
    {
        SCOPED_TRACE(bBinary ? "binary" : "text");
        zCTestListHolder oLoaded;
        zCMemoryBinaryStream oBinary;
        zCMemoryTextStream oText;
        if (bBinary)
        {
            ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oMain, oBinary).IsSuccess());
        }
        else
        {
            ASSERT_TRUE(zISerializable::SaveContentToTextStream(oMain, oText).IsSuccess());
            EXPECT_NE(std::string(oText.m_sBuffer.GetBuffer()).find("u|NodeList.Length=3\n"), std::string::npos);
        }
        ASSERT_TRUE((bBinary ? zISerializable::LoadContentFromBinaryStream(oLoaded, oBinary)
                             : zISerializable::LoadContentFromTextStream(oLoaded, oText))
                        .IsSuccess())
            << _TakeError();
        ASSERT_EQ(oLoaded.m_lItems.GetLength(), 3u);
        zCTestListed* pItem = oLoaded.m_lItems.GetFirstNode();
        for (zInt32 iValue : {5, -1, 7})
        {
            EXPECT_EQ(pItem->m_iValue, iValue);
            pItem = oLoaded.m_lItems.Next(pItem);
        }
        EXPECT_EQ(oLoaded.m_v2fGrid.GetRowLength(), 3u);
        EXPECT_EQ(oLoaded.m_v2fGrid.GetRowsCount(), 2u);
        ASSERT_EQ(oLoaded.m_v2fGrid.GetLength(), 6u);
        EXPECT_EQ(oLoaded.m_v2fGrid[5], 7.5f);
    }
}

// Dimensions the cells do not fill would put rows beyond the cells.
TEST(SerializationTextTest, GridsWhoseCellsDoNotFillTheirDimensionsFail)
{
    zCTestListHolder oMain;
    oMain.m_v2fGrid.SetRowLength(2);
    oMain.m_v2fGrid.SetRowsCount(2);
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oMain, sText).IsSuccess());
    std::string sSaved = sText.GetBuffer();
    const std::size_t uRows = sSaved.find("u|=2\nu|=2\n");
    ASSERT_NE(uRows, std::string::npos) << sSaved;
    sSaved[uRows + 8] = '3';
    zCTestListHolder oLoaded;
    EXPECT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sSaved.c_str()), oLoaded).IsFailure());
    EXPECT_NE(_TakeError().find("Error loading 2D vector : 4 cells for 2 x 3"), std::string::npos);
    EXPECT_EQ(oLoaded.m_v2fGrid.GetLength(), 0u);
    EXPECT_EQ(oLoaded.m_v2fGrid.GetRowsCount(), 0u);
}

TEST(SerializationTest, PostLoadsRunOnceEach)
{
    zCTestPostLoad oMain;
    zCTestPostLoad oPeer;
    oMain.m_pPeer = &oPeer;
    oPeer.m_pPeer = &oMain;
    zCMemoryBinaryStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oMain, oStream).IsSuccess());
    zCTestPostLoad oLoaded;
    ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oStream).IsSuccess());
    EXPECT_EQ(oLoaded.m_iPostLoads, 1);
    ASSERT_NE(oLoaded.m_pPeer, nullptr);
    EXPECT_EQ(oLoaded.m_pPeer->m_iPostLoads, 1);
    EXPECT_EQ(oLoaded.m_pPeer->m_pPeer, &oLoaded);
    delete oLoaded.m_pPeer;
}

namespace
{
// Owns the next link; counts the live objects.
class zCTestCountedLink : public zISerializable
{
    zMETA_CLASS(zCTestCountedLink, zISerializable, 4200500) public : zCTestCountedLink() { ++ms_iLive; }
    zCTestCountedLink(const zCTestCountedLink&) = delete;
    ~zCTestCountedLink() override
    {
        delete m_pNext;
        --ms_iLive;
    }
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_iValue, "value").IsFailure() ||
            a_rSerializer.SerializeValue(m_pNext, "next").IsFailure())
            return zFailure;
        return zSuccess;
    }

    static inline zInt32 ms_iLive = 0;
    zInt32 m_iValue = 0;
    zCTestCountedLink* m_pNext = nullptr;
};
} // namespace

// A load that fails after the table objects were read deletes those no pointer
// took; those a pointer took belong to their holder, which is deleted in turn.
TEST(SerializationRoundTripTest, AFailedLoadFreesTheObjectsNoPointerTook)
{
    zCTString<char> sText;
    {
        zCTestCountedLink oMain;
        oMain.m_pNext = new zCTestCountedLink;
        oMain.m_pNext->m_iValue = 2;
        oMain.m_pNext->m_pNext = new zCTestCountedLink;
        oMain.m_pNext->m_pNext->m_iValue = 3;
        ASSERT_TRUE(zISerializable::CopyInstanceToString(oMain, sText).IsSuccess());
    }
    ASSERT_EQ(zCTestCountedLink::ms_iLive, 0);
    // The main object's own record comes last: break its value.
    std::string sSaved = sText.GetBuffer();
    const std::size_t uMainValue = sSaved.rfind("value=0");
    ASSERT_NE(uMainValue, std::string::npos) << sSaved;
    sSaved.replace(uMainValue, 7, "value=x");
    {
        zCTestCountedLink oLoaded;
        EXPECT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sSaved.c_str()), oLoaded).IsFailure());
        _TakeError();
        EXPECT_EQ(oLoaded.m_pNext, nullptr);
        EXPECT_EQ(zCTestCountedLink::ms_iLive, 1);
    }
    EXPECT_EQ(zCTestCountedLink::ms_iLive, 0);
}

namespace
{
class zCTestCountedStray : public zISerializable
{
    zMETA_CLASS(zCTestCountedStray, zISerializable, 4200501) public : zCTestCountedStray() { ++ms_iLive; }
    zCTestCountedStray(const zCTestCountedStray&) = delete;
    ~zCTestCountedStray() override { --ms_iLive; }
    zCStatus Serialize(zISerializer& a_rSerializer) override { return a_rSerializer.SerializeValue(m_iValue, "value"); }

    static inline zInt32 ms_iLive = 0;
    zInt32 m_iValue = 0;
};
} // namespace

// A table object that a typed pointer refuses (it is of another class) belongs to
// nobody: the failed load frees it.
TEST(SerializationRoundTripTest, AnObjectAPointerRefusedIsFreedWithTheFailedLoad)
{
    const char* szText = "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=3\n"
                         "*Class0=zISerializable[1941868](1.0)\n*Class1=zCTestCountedLink[4200500](1.0)<[1941868]\n"
                         "*Class2=zCTestCountedStray[4200501](1.0)<[1941868]\n*Objects=1\n*SingleObject0=C2\n"
                         "SingleObject0=C2\n{\ni|value=5\n}\nObject=C1\n{\ni|value=0\nnext=&0\n}\n";
    zCTestCountedLink oLoaded;
    EXPECT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(szText), oLoaded).IsFailure());
    EXPECT_NE(_TakeError().find("of class zCTestCountedStray where zCTestCountedLink is expected"), std::string::npos);
    EXPECT_EQ(oLoaded.m_pNext, nullptr);
    EXPECT_EQ(zCTestCountedStray::ms_iLive, 0);
}

// A load that succeeds frees the table objects no pointer took; an object one
// pointer took and another refused stays with the first.
TEST(SerializationRoundTripTest, ObjectsNoPointerTookAreFreedAndTakenOnesStay)
{
    const char* szUntaken = "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=3\n"
                            "*Class0=zISerializable[1941868](1.0)\n*Class1=zCTestCountedLink[4200500](1.0)<[1941868]\n"
                            "*Class2=zCTestCountedStray[4200501](1.0)<[1941868]\n*Objects=1\n*SingleObject0=C2\n"
                            "SingleObject0=C2\n{\ni|value=5\n}\nObject=C1\n{\ni|value=0\nnext=NULL\n}\n";
    {
        zCTestCountedLink oLoaded;
        zCMemoryTextStream oStream;
        oStream.m_sBuffer = zCTStr<char>(szUntaken);
        EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsSuccess()) << _TakeError();
        EXPECT_EQ(zCTestCountedStray::ms_iLive, 0);
    }
    // Object 0 is taken by object 1, then refused by nothing else: it stays with 1.
    const char* szTwice = "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n"
                          "*Class0=zISerializable[1941868](1.0)\n*Class1=zCTestCountedLink[4200500](1.0)<[1941868]\n"
                          "*Objects=2\n*SingleObject0=C1\n*SingleObject1=C1\n"
                          "SingleObject0=C1\n{\ni|value=1\nnext=NULL\n}\nSingleObject1=C1\n{\ni|value=2\nnext=&0\n}\n"
                          "Object=C1\n{\ni|value=0\nnext=&1\n}\n";
    {
        zCTestCountedLink oLoaded;
        zCMemoryTextStream oStream;
        oStream.m_sBuffer = zCTStr<char>(szTwice);
        ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsSuccess()) << _TakeError();
        ASSERT_NE(oLoaded.m_pNext, nullptr);
        ASSERT_NE(oLoaded.m_pNext->m_pNext, nullptr);
        EXPECT_EQ(oLoaded.m_pNext->m_pNext->m_iValue, 1);
        EXPECT_EQ(zCTestCountedLink::ms_iLive, 3);
    }
    EXPECT_EQ(zCTestCountedLink::ms_iLive, 0);
}

// A binary object table naming a class id the registry lacks fails with the
// loader's line, and nothing is built.
TEST(SerializationBinaryTest, AnObjectTableClassTheRegistryLacksFails)
{
    zCMemoryBinaryStream oStream;
    {
        zCBinarySaver oSaver;
        ASSERT_TRUE(oSaver.Open(oStream).IsSuccess());
        zUInt32 auWords[] = {zISerializer::ms_uBeginBlock, 1};
        oStream.Write(auWords, sizeof(auWords));
        _WriteClassRow(oSaver, "zCTestGone", 4299999, 0xFFFFFFFF);
        zUInt32 auTables[] = {zISerializer::ms_uEndBlock, zISerializer::ms_uBeginBlock, 1, 0};
        oStream.Write(auTables, sizeof(auTables));
    }
    zCTestB oB;
    EXPECT_TRUE(zISerializable::LoadContentFromBinaryStream(oB, oStream).IsFailure());
    const std::string sError = _TakeError();
    EXPECT_NE(sError.find("Cannot find serializable class with id 4299999 in current project"), std::string::npos)
        << sError;
    EXPECT_EQ(oB.m_pNext, nullptr);
}
