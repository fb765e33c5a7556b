// The saved states of the script values: their values, stored positionally,
// and what reflection builds of them.

#include "Files/zCMemoryBinaryStream.h"
#include "Game/zIScriptValueGo.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

TEST(ScriptValueStates, StoreTheirValueUnnamed)
{
    zCBoolScriptValueGOState oBool(true);
    zCIntScriptValueGOState oInt(-7);
    zCFloatScriptValueGOState oFloat(2.5f);
    _zExpectSavedTextParts(oInt,
                           {"*Class2=zCTScriptValueGOState[236447326](1.0)<[112028224]", "Object=C3\n{\ni|=-7\n}"});
    _zRoundTripBothFormats(oBool, [](const zCBoolScriptValueGOState& a_rLoaded) { EXPECT_TRUE(a_rLoaded.m_tValue); });
    _zRoundTripBothFormats(oInt, [](const zCIntScriptValueGOState& a_rLoaded) { EXPECT_EQ(a_rLoaded.m_tValue, -7); });
    _zRoundTripBothFormats(oFloat,
                           [](const zCFloatScriptValueGOState& a_rLoaded) { EXPECT_EQ(a_rLoaded.m_tValue, 2.5f); });

    // A value of another type fails with the member line.
    std::string sText = _zExpectSavedTextParts(oInt, {});
    sText.replace(sText.find("i|=-7"), 5, "i|=x");
    zCIntScriptValueGOState oLoaded;
    EXPECT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sText.c_str()), oLoaded).IsFailure());
    EXPECT_NE(zTakeErrorText().find("Error 0 attribute loading"), std::string::npos);
}

TEST(ScriptValueStates, ReflectionBuildsThemWithAZeroValue)
{
    for (const zUInt32 uId : {236448340u, 236450181u, 236450232u})
    {
        const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(uId);
        ASSERT_NE(pClass, nullptr);
        zIGoState* pState = pClass->CreateObjectPtrT<zIGoState>();
        ASSERT_NE(pState, nullptr);
        EXPECT_EQ(&pState->GetMetaClass(), pClass);
        zCMemoryBinaryStream oStream;
        EXPECT_TRUE(zISerializable::SaveContentToBinaryStream(*pState, oStream).IsSuccess());
        delete pState;
    }
    zCIntScriptValueGOState oState;
    EXPECT_EQ(oState.m_tValue, 0);
}
