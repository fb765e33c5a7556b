#pragma once

// The identity card of one game level: its resource unique id, the short id by
// which objects are pointed at inside the level, and the folder and colour under
// which the level editor shows it.

#include "Kernel/zCColor.h"
#include "Resource/zCResourceUniqueId.h"
#include "Serialization/zISerializable.h"

class zCGameLevelIdentifier : public zISerializable
{
    zMETA_CLASS(zCGameLevelIdentifier, zISerializable, 105465426) public : zCGameLevelIdentifier() = default;
    zCGameLevelIdentifier(const zCGameLevelIdentifier& a_rVal) = default;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);
    // Members added in later minor versions are read only from files that have them.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTString<char> UiGetShortId() const { return m_sShortId; }
    // Refuses, with a message box, a value that begins with a reserved word.
    void UiSetShortId(zCTString<char> a_sVal);
    zCTString<char> UiGetEditorFolder() const { return m_sEditorFolder; }
    void UiSetEditorFolder(zCTString<char> a_sVal) { m_sEditorFolder = a_sVal; }
    zCColor UiGetEditorColor() const { return m_oEditorColor; }
    // Always opaque.
    void UiSetEditorColor(zCColor a_oVal);

    zCResourceUniqueId m_oIdentifier;
    zCTString<char> m_sShortId;
    zCTString<char> m_sEditorFolder;
    zCColor m_oEditorColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
};
