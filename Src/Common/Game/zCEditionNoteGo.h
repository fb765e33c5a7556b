#pragma once

// A note left in a level for its authors: a box with a text, shown only in the
// editor.

#include "Game/zCExtentGo.h"

class zCEditionNoteGo : public zCExtentGo
{
    zMETA_CLASS(zCEditionNoteGo, zCExtentGo, 105202594) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCEditionNoteGo() { SetEditionOnly(true); }

    zCTString<char> m_sNote;
};
