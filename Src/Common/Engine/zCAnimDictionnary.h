#pragma once

// The animation dictionary: names animations so that data and code ask for one by
// its role instead of its resource path. One entry per name.

#include "Serialization/zISerializable.h"

class zCAnimDictionnaryEntry : public zISerializable
{
    zMETA_CLASS(zCAnimDictionnaryEntry, zISerializable, 47382207) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCAnimDictionnary : public zISerializable
{
    zMETA_CLASS(zCAnimDictionnary, zISerializable, 47381362) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
