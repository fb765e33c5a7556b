#pragma once

// The editor's memory of a tree view's items: two maps from item keys to flags.
// Files of minor 0 held a map of numeric keys, which loading skips.

#include "Serialization/zCTMapStorage.h"

class zCEditorMemoTreeViewStatus : public zISerializable
{
    zMETA_CLASS(zCEditorMemoTreeViewStatus, zISerializable, 56978649) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTMapStorage<zCTString<char>, bool> m_mFirst;
    zCTMapStorage<zCTString<char>, bool> m_mSecond;
};
