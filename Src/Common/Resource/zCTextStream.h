#pragma once

// A resource that holds one text. The type declares its files ("*.gm;*.txt") and
// its text, but reads nothing itself: a text stream requested from an archive
// fails in the base loading and gets its default, empty content.

#include "Resource/zCTLibrary.h"
#include "Resource/zIResource.h"

class zCTextStream : public zIResource
{
    zMETA_CLASS(zCTextStream, zIResource, 22016548) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    void LoadDefault() override;
    void Unload() override;

    // A text stream of the library, null until the library delivers one.
    static zCTResourcePtr<zCTextStream> Request(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest);

    zCTString<char> m_sText;
};

extern zCTLibrary<zCTextStream> g_oTextStreamLibrary;
