#pragma once

// Saves an object through one format, loads it into a new object of the same
// class and hands both to a check; run once per format.

#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Serialization/zISerializable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Saves the object as text and expects each part somewhere in it; answers the text.
inline std::string _zExpectSavedTextParts(const zISerializable& a_rSaved, std::initializer_list<const char*> a_lParts)
{
    zCTString<char> sText;
    EXPECT_TRUE(zISerializable::CopyInstanceToString(a_rSaved, sText).IsSuccess());
    const std::string sSaved = sText.GetBuffer();
    for (const char* szPart : a_lParts)
        EXPECT_NE(sSaved.find(szPart), std::string::npos) << szPart << "\nin\n" << sSaved;
    return sSaved;
}

template <class T, class F>
void _zRoundTripBothFormats(T& a_rSaved, const F& a_fCheck)
{
    {
        zCMemoryTextStream oStream;
        ASSERT_TRUE(zISerializable::SaveContentToTextStream(a_rSaved, oStream).IsSuccess());
        T oLoaded;
        ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsSuccess());
        a_fCheck(oLoaded);
    }
    {
        zCMemoryBinaryStream oStream;
        ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(a_rSaved, oStream).IsSuccess());
        T oLoaded;
        ASSERT_TRUE(zISerializable::LoadContentFromBinaryStream(oLoaded, oStream).IsSuccess());
        a_fCheck(oLoaded);
    }
}
