#pragma once

// Saves an object through one format, loads it into a new object of the same
// class and hands both to a check; run once per format.

#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Serialization/zISerializable.h"

#include <gtest/gtest.h>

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
