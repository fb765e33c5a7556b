#pragma once

// The game's credits: the lines to show, in display order, each naming its type.
// The lines' texts and their binding to the local texts come with the game's
// settings objects; here are the two reflected records.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Serialization/zISerializable.h"

class zCGameCreditsLine : public zISerializable
{
    zMETA_CLASS(zCGameCreditsLine, zISerializable, 267374858) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCTString<char> m_sType;
};

class zCGameCredits : public zISerializable
{
    zMETA_CLASS(zCGameCredits, zISerializable, 267374861) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCGameCredits() = default;
    // The credits own their lines.
    zCGameCredits(const zCGameCredits&) = delete;
    zCGameCredits& operator=(const zCGameCredits&) = delete;
    // Deletes every line; the owner has unregistered the credits first.
    ~zCGameCredits() override;

    zCTVector<zCGameCreditsLine*> m_vpLines;
    bool m_bGameRegistered = false;
};
