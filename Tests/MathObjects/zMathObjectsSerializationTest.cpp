// The serializable math objects: their registration, their round trips through
// both formats, and malformed data.

#include "Serialization/zSerializationTestRoundTrip.h"

#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Math/zCQuaternion.h"
#include "MathObjects/zC3dShapeList.h"
#include "MathObjects/zCEventTrack.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zICollectionAccess.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaProperty.h"
#include "Serialization/zSTSerialize.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// A shape list held by a serializable object, between two markers that the
// forged-data tests find in the bytes.
class zCTestShapeListHolder : public zISerializable
{
    zMETA_CLASS(zCTestShapeListHolder, zISerializable, 4201800) public : ~zCTestShapeListHolder() override
    {
        m_oList.Clear();
    }
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        zUInt32 uMarker = c_uMarker;
        if (a_rSerializer.Serialize(uMarker, "").IsFailure() || m_oList.Serialize(a_rSerializer, "").IsFailure())
            return zFailure;
        return zSuccess;
    }

    static constexpr zUInt32 c_uMarker = 0x5EC0DE42;
    zC3dShapeList m_oList;
};

// A second key class besides the string key.
class zCTestValueKey : public zIEventTrackKey
{
    zMETA_CLASS(zCTestValueKey, zIEventTrackKey, 4201801) public : zCStatus
                                                                   Serialize(zISerializer& a_rSerializer) override
    {
        if (zIEventTrackKey::Serialize(a_rSerializer).IsFailure() || a_rSerializer.Serialize(m_iValue, "").IsFailure())
            return zFailure;
        return zSuccess;
    }
    void Trigger(const zIEventTrackParam&) const override {}

    zInt32 m_iValue = 0;
};

namespace
{
std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

std::string _Text(const zCTString<char>& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}

zCMatrix4 _Transform(float a_fX)
{
    return zCMatrix4(zCVec3(a_fX, 2, 3), zCQuaternion(0.5f, zCVec3(0, 1, 0)), zCVec3(1, 1, 1));
}

void _ExpectShapeBase(const zI3dShape& a_rLoaded, const zI3dShape& a_rSaved)
{
    EXPECT_EQ(a_rLoaded.GetMetaClassId(), a_rSaved.GetMetaClassId());
    EXPECT_EQ(std::memcmp(&a_rLoaded.m_m4Transform, &a_rSaved.m_m4Transform, sizeof(zCMatrix4)), 0);
    EXPECT_EQ(_Text(a_rLoaded.m_sName), _Text(a_rSaved.m_sName));
    EXPECT_EQ(a_rLoaded.m_uRunTimeState, 0u);
}

void _ExpectMeshEq(const zSTriangleMesh& a_rLoaded, const zSTriangleMesh& a_rSaved)
{
    ASSERT_EQ(a_rLoaded.GetVerticesCount(), a_rSaved.GetVerticesCount());
    for (zUInt uIndex = 0; uIndex < a_rSaved.GetVerticesCount(); ++uIndex)
        EXPECT_EQ(a_rLoaded.m_vVertices[uIndex].m_v3Position, a_rSaved.m_vVertices[uIndex].m_v3Position);
    ASSERT_EQ(a_rLoaded.m_vTriangles.GetLength(), a_rSaved.m_vTriangles.GetLength());
    for (zUInt uIndex = 0; uIndex < a_rSaved.m_vTriangles.GetLength(); ++uIndex)
        EXPECT_EQ(a_rLoaded.m_vTriangles[uIndex], a_rSaved.m_vTriangles[uIndex]);
}

zSTriangleMesh _Mesh()
{
    zSTriangleMesh oMesh;
    zSTriangleMesh::zSVertex* pVertices = oMesh.AddVertices(4);
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        pVertices[uIndex].m_v3Position = zCVec3(float(uIndex), float(uIndex * uIndex), -1.0f);
    oMesh.AddTriangle(0, 1, 2);
    oMesh.AddTriangle(2, 3, 0);
    return oMesh;
}

// Both formats' bytes of an object.
std::string _SaveText(const zISerializable& a_rObject)
{
    zCMemoryTextStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToTextStream(a_rObject, oStream).IsSuccess());
    return _Text(oStream.m_sBuffer);
}
std::string _SaveBinary(const zISerializable& a_rObject)
{
    zCMemoryBinaryStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToBinaryStream(a_rObject, oStream).IsSuccess());
    const zCTBuffer<const zUInt8> vBytes = oStream.GetUnreadContent();
    return std::string(reinterpret_cast<const char*>(vBytes.GetBuffer()), vBytes.GetLength());
}
zCStatus _LoadText(zISerializable& a_rObject, const std::string& a_sBytes)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sBytes.c_str());
    return zISerializable::LoadContentFromTextStream(a_rObject, oStream);
}
zCStatus _LoadBinary(zISerializable& a_rObject, const std::string& a_sBytes)
{
    zCMemoryBinaryStream oStream;
    oStream.Write(a_sBytes.data(), a_sBytes.size());
    return zISerializable::LoadContentFromBinaryStream(a_rObject, oStream);
}

std::string _Replaced(std::string a_sText, const std::string& a_sFrom, const std::string& a_sTo)
{
    const std::size_t uAt = a_sText.find(a_sFrom);
    EXPECT_NE(uAt, std::string::npos) << a_sFrom;
    if (uAt != std::string::npos)
        a_sText.replace(uAt, a_sFrom.size(), a_sTo);
    return a_sText;
}

std::string _U32(zUInt32 a_uVal)
{
    return std::string(reinterpret_cast<const char*>(&a_uVal), 4);
}
} // namespace

TEST(MathObjectsRegistration, IdsNamesLabelsAndBases)
{
    struct zSCase
    {
        zUInt32 m_uId;
        const char* m_szName;
        const char* m_szLabel;
        bool m_bAbstract;
        zUInt32 m_uSuperId;
        const char* m_szFile;
        zSMetaClassVersion m_oVersion = {1, 0};
    };
    const zSCase aCases[] = {
        {8620, "zI3dShape", "zI3dShape", true, 1941868, "zI3dShape.h"},
        {8660, "zCBox3dShape", "Box", false, 8620, "zC3dShapes.h"},
        {8630, "zCSphere3dShape", "Sphere", false, 8620, "zC3dShapes.h"},
        {8650, "zCCylinder3dShape", "Cylinder", false, 8620, "zC3dShapes.h"},
        {8640, "zCMesh3dShape", "Mesh", false, 8620, "zC3dShapes.h"},
        {1002833, "zC3dShapeList", "3D shape list", false, 0, "zC3dShapeList.h"},
        {109157984, "zIEventTrackKey", "Event track key", true, 1941868, "zCEventTrack.h"},
        {109161293, "zCEventTrackKeyString", "String key", false, 109157984, "zCEventTrack.h"},
        {109158001, "zCEventTrack", "Event track", false, 1941868, "zCEventTrack.h"},
        {264420754, "zCDebugDrawFlag", "DebugDraw Flag", false, 1941868, "zCDebugDrawFlag.h"},
        {264420752, "zCDebugDrawFlagsMgr", "Debug Draw flag manager", false, 1941868, "zCDebugDrawFlagsMgr.h"},
    };
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szName);
        const zIMetaClass* pClass = rLister.TryFindMetaClass(rCase.m_uId);
        ASSERT_NE(pClass, nullptr);
        EXPECT_EQ(pClass, rLister.TryFindMetaClassByName(rCase.m_szName, true));
        EXPECT_EQ(_Text(pClass->GetName()), rCase.m_szName);
        EXPECT_EQ(_Text(pClass->GetLabel()), rCase.m_szLabel);
        EXPECT_EQ(pClass->IsAbstract(), rCase.m_bAbstract);
        EXPECT_FALSE(pClass->IsNative());
        const zIMetaClass* pSuper = pClass->GetSuperClass();
        EXPECT_EQ(pSuper != nullptr ? pSuper->GetId() : 0u, rCase.m_uSuperId);
        EXPECT_EQ(std::string(pClass->GetCodeRef().GetFile()), std::string("Src/Common/MathObjects/") + rCase.m_szFile);
        EXPECT_EQ(pClass->GetVersion().m_u16Major, rCase.m_oVersion.m_u16Major);
        EXPECT_EQ(pClass->GetVersion().m_u16Minor, rCase.m_oVersion.m_u16Minor);
        // Abstract classes build no objects.
        EXPECT_EQ(static_cast<const zCMetaClass*>(pClass)->GetDefaultConstructFunction() != nullptr,
                  !rCase.m_bAbstract);
    }
    EXPECT_TRUE(zGetMetaClass<zC3dShapeList>()._GetFlag(zIMetaItem::eFlagConstruction2));
}

TEST(MathObjectsRegistration, EventTrackMembersAndKeyContainers)
{
    const zIMetaClass& rTrack = zGetMetaClass<zCEventTrack>();
    const zIMetaAttribute* pKeys = rTrack.FindAttribute(109158496, false);
    ASSERT_NE(pKeys, nullptr);
    EXPECT_EQ(_Text(pKeys->GetName()), "m_vpKeys");
    EXPECT_EQ(_Text(pKeys->GetLabel()), "Keys");
    const zIMetaProperty* pAddNew = rTrack.FindProperty(8211, false);
    ASSERT_NE(pAddNew, nullptr);
    EXPECT_EQ(_Text(pAddNew->GetName()), "Ui_GetKeyBaseClassId/Ui_CreateKey");
    EXPECT_EQ(_Text(pAddNew->GetLabel()), "Add new");
    ASSERT_EQ(zGetMetaClass<zIEventTrackKey>().GetAttributes().GetLength(), 1u);
    EXPECT_EQ(_Text(zGetMetaClass<zIEventTrackKey>().GetAttributes()[0]->GetName()), "m_fTime");
    ASSERT_EQ(zGetMetaClass<zCEventTrackKeyString>().GetAttributes().GetLength(), 1u);
    EXPECT_EQ(_Text(zGetMetaClass<zCEventTrackKeyString>().GetAttributes()[0]->GetName()), "m_sEventName");

    // The key vector and its buffer.
    const zIMetaClass& rVector = zGetMetaClass<zCTVector<zIEventTrackKey*>>();
    const zIMetaClass& rBuffer = zGetMetaClass<zCTBuffer<zIEventTrackKey*>>();
    EXPECT_EQ(pKeys->GetType(), &rVector);
    zCMetaTypeFullId oVectorId, oBufferId, oExpectedVector, oExpectedBuffer;
    rVector.AppendFullId(oVectorId);
    rBuffer.AppendFullId(oBufferId);
    for (zUInt32 uValue : {17615500u, 8456u, 8185867u, 109157984u})
        oExpectedVector.Append(uValue, false);
    for (zUInt32 uValue : {17615495u, 8185867u, 109157984u})
        oExpectedBuffer.Append(uValue, false);
    EXPECT_EQ(oVectorId, oExpectedVector);
    EXPECT_EQ(oBufferId, oExpectedBuffer);
    EXPECT_EQ(rVector.GetSizeAlign().m_stSize, 24u);
    EXPECT_EQ(rVector.GetSizeAlign().m_stAlign, 8u);
    EXPECT_EQ(rVector.GetSuperClass(), &rBuffer);

    // The collection access reaches each key slot in place.
    zCEventTrack oTrack;
    oTrack.Ui_CreateKey(zCEventTrackKeyString::c_uMetaClassId);
    oTrack.Ui_CreateKey(zCTestValueKey::c_uMetaClassId);
    zCVariant vTrack;
    vTrack.SetRef(oTrack);
    zCVariant vKeys;
    pKeys->GetValue(vTrack.GetValuePtr(), vKeys);
    const zICollectionAccess* pAccess = zCSubject(vKeys, nullptr, 0).GetAccess<zICollectionAccess>();
    ASSERT_NE(pAccess, nullptr);
    ASSERT_EQ(pAccess->GetLength(vKeys), 2u);
    zCVariant vKey;
    pAccess->GetObject(vKeys, 1, vKey);
    EXPECT_EQ(&vKey.GetType(), &zGetMetaType<zIEventTrackKey*>());
    EXPECT_EQ(*static_cast<zIEventTrackKey**>(vKey.GetValuePtr()), &oTrack.GetKey(1));
}

TEST(MathObjectsSerialization, EachShapeComesBackEqual)
{
    zCBox3dShape oBox(zCBox3(zCVec3(-1, -2, -3), zCVec3(4, 5, 6)));
    oBox.m_m4Transform = _Transform(1);
    oBox.m_sName = zCTStr<char>("box");
    _zRoundTripBothFormats(oBox,
                           [&](const zCBox3dShape& a_rLoaded)
                           {
                               _ExpectShapeBase(a_rLoaded, oBox);
                               EXPECT_EQ(a_rLoaded.m_b3Box.m_v3Min, oBox.m_b3Box.m_v3Min);
                               EXPECT_EQ(a_rLoaded.m_b3Box.m_v3Max, oBox.m_b3Box.m_v3Max);
                           });
    zCSphere3dShape oSphere(_Transform(2), zCSphere(zCVec3(1, 2, 3), 4.0f));
    oSphere.m_uRunTimeState = 5;
    _zRoundTripBothFormats(oSphere,
                           [&](const zCSphere3dShape& a_rLoaded)
                           {
                               _ExpectShapeBase(a_rLoaded, oSphere);
                               EXPECT_EQ(a_rLoaded.m_oSphere.m_v3Center, oSphere.m_oSphere.m_v3Center);
                               EXPECT_EQ(a_rLoaded.m_oSphere.m_fRadius, 4.0f);
                               EXPECT_EQ(a_rLoaded.m_oSphere.m_fSquaredRadius, 16.0f);
                           });
    zCCylinder3dShape oCylinder(_Transform(3), zCCylinder(zCVec3(0, 1, 0), 2.0f, 3.0f));
    oCylinder.m_sName = zCTStr<char>("pillar");
    _zRoundTripBothFormats(oCylinder,
                           [&](const zCCylinder3dShape& a_rLoaded)
                           {
                               _ExpectShapeBase(a_rLoaded, oCylinder);
                               EXPECT_EQ(
                                   std::memcmp(&a_rLoaded.m_oCylinder, &oCylinder.m_oCylinder, sizeof(zCCylinder)), 0);
                           });
    zCMesh3dShape oMesh(_Transform(4), _Mesh());
    oMesh.m_bMeshOption = true;
    _zRoundTripBothFormats(oMesh,
                           [&](const zCMesh3dShape& a_rLoaded)
                           {
                               _ExpectShapeBase(a_rLoaded, oMesh);
                               _ExpectMeshEq(a_rLoaded.m_oMesh, oMesh.m_oMesh);
                               EXPECT_TRUE(a_rLoaded.m_bMeshOption);
                           });
}

// A mesh whose triangles name missing vertices or do not close is refused.
TEST(MathObjectsSerialization, MalformedMeshesAreRefused)
{
    zCMesh3dShape oMesh(_Mesh());
    const std::string sText = _SaveText(oMesh);
    const std::string sIndices = "u|Vector.Length=6\nu|Vector[0]=0\nu|Vector[1]=1\nu|Vector[2]=2\n";
    const struct
    {
        std::string m_sTo;
        const char* m_szError;
    } aCases[] = {
        {"u|Vector.Length=6\nu|Vector[0]=0\nu|Vector[1]=4\nu|Vector[2]=2\n", "Error loading mesh : vertex 4 of 4"},
        {"u|Vector.Length=5\nu|Vector[0]=0\nu|Vector[1]=1\nu|Vector[2]=2\n", "Error loading mesh : 5 indices"},
    };
    for (const auto& rCase : aCases)
    {
        zCMesh3dShape oLoaded;
        EXPECT_TRUE(_LoadText(oLoaded, _Replaced(sText, sIndices, rCase.m_sTo)).IsFailure());
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
        EXPECT_EQ(oLoaded.m_oMesh.GetVerticesCount(), 0u);
    }
}

TEST(MathObjectsSerialization, ShapeListKeepsClassesOrderAndValues)
{
    zCTestShapeListHolder oHolder;
    oHolder.m_oList.AddMesh(_Transform(1), _Mesh()).m_sName = zCTStr<char>("mesh");
    oHolder.m_oList.AddSphere().m_oSphere = zCSphere(zCVec3(1, 1, 1), 2.0f);
    oHolder.m_oList.AddBox(zCBox3(zCVec3(0, 0, 0), zCVec3(1, 2, 3))).m_m4Transform = _Transform(5);
    _zRoundTripBothFormats(
        oHolder,
        [&](const zCTestShapeListHolder& a_rLoaded)
        {
            const zCTNodeList<zI3dShape, 0>& rLoaded = a_rLoaded.m_oList.m_lShapes;
            const zCTNodeList<zI3dShape, 0>& rSaved = oHolder.m_oList.m_lShapes;
            ASSERT_EQ(rLoaded.GetLength(), 3u);
            for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
                _ExpectShapeBase(rLoaded.GetIndexedObject(uIndex), rSaved.GetIndexedObject(uIndex));
            EXPECT_EQ(static_cast<const zCBox3dShape&>(rLoaded.GetIndexedObject(0)).m_b3Box.m_v3Max, zCVec3(1, 2, 3));
            EXPECT_EQ(static_cast<const zCSphere3dShape&>(rLoaded.GetIndexedObject(1)).m_oSphere.m_fRadius, 2.0f);
            _ExpectMeshEq(static_cast<const zCMesh3dShape&>(rLoaded.GetIndexedObject(2)).m_oMesh, _Mesh());
        });

    // The deep copy clones every shape in order; an empty source empties the list.
    zC3dShapeList oCopy;
    oCopy.AddCylinder();
    oCopy.CopyFrom(oHolder.m_oList);
    ASSERT_EQ(oCopy.m_lShapes.GetLength(), 3u);
    EXPECT_NE(&oCopy.m_lShapes.GetIndexedObject(0), &oHolder.m_oList.m_lShapes.GetIndexedObject(0));
    for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
        _ExpectShapeBase(oCopy.m_lShapes.GetIndexedObject(uIndex), oHolder.m_oList.m_lShapes.GetIndexedObject(uIndex));
    oCopy.CopyFrom(zC3dShapeList());
    EXPECT_EQ(oCopy.m_lShapes.GetLength(), 0u);
}

// The counts are forged into an empty list's data: the loaders leave the objects
// of their table that no pointer took when a load fails.
TEST(MathObjectsSerialization, ShapeListCountsBeyondTheLimitAreRefused)
{
    zCTestShapeListHolder oHolder;
    const std::string sText = _SaveText(oHolder);
    const std::string sBinary = _SaveBinary(oHolder);
    // The marker, the version 0 and the count 0 follow each other in the binary form.
    const std::string sBinaryCount = _U32(zCTestShapeListHolder::c_uMarker) + _U32(0) + _U32(0);
    struct zSCase
    {
        zUInt32 m_uCount;
        const char* m_szError;
    };
    const zSCase aCases[] = {
        {1000001, "Error loading NodeList : Size too big (1000001 > 1000000)"},
        // Accepted: the data then lacks the first shape.
        {1000000, "Error loading NodeList, entry 0/1000000"},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_uCount);
        const std::string sCount = std::to_string(rCase.m_uCount);
        const std::string aForged[] = {
            _Replaced(sText, "NodeList.Length=0\n", "NodeList.Length=" + sCount + "\n"),
            _Replaced(sBinary, sBinaryCount, _U32(zCTestShapeListHolder::c_uMarker) + _U32(0) + _U32(rCase.m_uCount))};
        for (zUInt uFormat = 0; uFormat < 2; ++uFormat)
        {
            zCTestShapeListHolder oLoaded;
            EXPECT_TRUE((uFormat == 0 ? _LoadText(oLoaded, aForged[0]) : _LoadBinary(oLoaded, aForged[1])).IsFailure());
            const std::string sError = _TakeError();
            EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
            EXPECT_EQ(oLoaded.m_oList.m_lShapes.GetLength(), 0u);
        }
    }
}

TEST(MathObjectsSerialization, EventTrackKeepsKeyClassesAndOrder)
{
    zCEventTrack oTrack;
    const float afTimes[] = {2.0f, 1.0f, 3.0f};
    for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
    {
        zIEventTrackKey* pKey = nullptr;
        if (uIndex == 1)
        {
            zCTestValueKey* pValueKey = new zCTestValueKey;
            pValueKey->m_iValue = -7;
            pKey = pValueKey;
        }
        else
        {
            zCEventTrackKeyString* pStringKey = new zCEventTrackKeyString;
            pStringKey->m_sEventName = zCTStr<char>(uIndex == 0 ? "Jump" : "Land");
            pKey = pStringKey;
        }
        pKey->m_fTime = afTimes[uIndex];
        oTrack.AddKey(*pKey);
    }
    _zRoundTripBothFormats(
        oTrack,
        [&](const zCEventTrack& a_rLoaded)
        {
            ASSERT_EQ(a_rLoaded.GetKeysCount(), 3u);
            for (zUInt uIndex = 0; uIndex < 3; ++uIndex)
            {
                EXPECT_EQ(a_rLoaded.GetKey(uIndex).GetMetaClassId(), oTrack.GetKey(uIndex).GetMetaClassId());
                EXPECT_EQ(a_rLoaded.GetKey(uIndex).m_fTime, afTimes[uIndex]);
            }
            EXPECT_EQ(_Text(static_cast<const zCEventTrackKeyString&>(a_rLoaded.GetKey(0)).m_sEventName), "Jump");
            EXPECT_EQ(static_cast<const zCTestValueKey&>(a_rLoaded.GetKey(1)).m_iValue, -7);
            EXPECT_EQ(_Text(static_cast<const zCEventTrackKeyString&>(a_rLoaded.GetKey(2)).m_sEventName), "Land");
        });

    // An empty track stores a count of 0; loading into a track replaces its keys.
    zCEventTrack oEmpty;
    _zRoundTripBothFormats(oEmpty, [](const zCEventTrack& a_rLoaded) { EXPECT_EQ(a_rLoaded.GetKeysCount(), 0u); });
    EXPECT_NE(_SaveText(oEmpty).find("Vector.Length=0"), std::string::npos);
    zCEventTrack oReloaded;
    oReloaded.Ui_CreateKey(zCTestValueKey::c_uMetaClassId);
    ASSERT_TRUE(_LoadBinary(oReloaded, _SaveBinary(oTrack)).IsSuccess());
    EXPECT_EQ(oReloaded.GetKeysCount(), 3u);

    // The editor's duplicate copies the stored values into a new key of the class.
    zCVariant vTrack;
    vTrack.SetRef(oReloaded);
    zCEventTrack::DuplicateKeyAt(vTrack, 1);
    ASSERT_EQ(oReloaded.GetKeysCount(), 4u);
    EXPECT_NE(&oReloaded.GetKey(3), &oReloaded.GetKey(1));
    EXPECT_EQ(oReloaded.GetKey(3).GetMetaClassId(), zCTestValueKey::c_uMetaClassId);
    EXPECT_EQ(oReloaded.GetKey(3).m_fTime, 1.0f);
    EXPECT_EQ(static_cast<const zCTestValueKey&>(oReloaded.GetKey(3)).m_iValue, -7);
    zCEventTrack::DeleteKeyAt(vTrack, 0);
    EXPECT_EQ(oReloaded.GetKeysCount(), 3u);
    EXPECT_EQ(oReloaded.GetKey(0).GetMetaClassId(), zCTestValueKey::c_uMetaClassId);
}

TEST(MathObjectsSerialization, MalformedEventTracksFailWithTheirLines)
{
    zCEventTrack oTrack;
    const std::string sEmpty = _SaveText(oTrack);
    zCEventTrackKeyString* pKey = new zCEventTrackKeyString;
    pKey->m_sEventName = zCTStr<char>("Jump");
    oTrack.AddKey(*pKey);
    const std::string sText = _SaveText(oTrack);
    struct zSCase
    {
        const char* m_szTrace;
        std::string m_sText;
        const char* m_szError;
        const char* m_szAlso;
    };
    const zSCase aCases[] = {
        {"too many keys", _Replaced(sEmpty, "Vector.Length=0\n", "Vector.Length=1000001\n"),
         "Error loading vector : Size too big (1000001 > 1000000)", "Error 0 attribute loading"},
        {"key missing", _Replaced(sText, "Vector.Length=1\n", "Vector.Length=2\n"), "Error loading vector, entry 1/2",
         "Error 0 attribute loading"},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szTrace);
        zCEventTrack oLoaded;
        EXPECT_TRUE(_LoadText(oLoaded, rCase.m_sText).IsFailure());
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
        EXPECT_NE(sError.find(rCase.m_szAlso), std::string::npos) << sError;
        // No slot is left empty: every key kept is a key.
        for (zUInt uIndex = 0; uIndex < oLoaded.GetKeysCount(); ++uIndex)
            EXPECT_EQ(oLoaded.GetKey(uIndex).GetMetaClassId(), zCEventTrackKeyString::c_uMetaClassId);
    }

    // A key that cannot be read names its parent class.
    zCEventTrackKeyString oKey;
    zCEventTrackKeyString oLoadedKey;
    EXPECT_TRUE(_LoadText(oLoadedKey, _Replaced(_SaveText(oKey), "f|=0\n", "f|=x\n")).IsFailure());
    const std::string sKeyError = _TakeError();
    EXPECT_NE(sKeyError.find("Error 0 attribute loading"), std::string::npos) << sKeyError;
    EXPECT_NE(sKeyError.find("Error loading parent class zIEventTrackKey"), std::string::npos) << sKeyError;

    // A key that the data names twice is kept once: the track owns each key once.
    zCEventTrack oTwice;
    ASSERT_TRUE(_LoadText(oTwice, _Replaced(sText, "u|Vector.Length=1\nVector[0]=&0\n",
                                            "u|Vector.Length=3\nVector[0]=&0\nVector[1]=&0\nVector[2]=&0\n"))
                    .IsSuccess());
    ASSERT_EQ(oTwice.GetKeysCount(), 1u);
    EXPECT_EQ(oTwice.GetKey(0).m_fTime, 0.0f);
}
