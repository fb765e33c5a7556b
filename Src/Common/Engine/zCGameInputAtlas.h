#pragma once

// The key icons of one controller family: one texture and, for every key, the
// corners of its icon in the texture, plus a blank icon drawn behind keys that
// have none of their own. An entry left at the whole texture means no icon.

#include "Input/zSInputKey.h"
#include "Render/zCTexture.h"
#include "Resource/zCResourceRef.h"
#include "Resource/zCTResourcePtr.h"

class zCGameInputAtlas
{
public:
    // Texture coordinates of the four corners: top-left, top-right, bottom-right,
    // bottom-left, each (u, v).
    struct zSEntry
    {
        float m_afUVs[8] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};

        // Every value compared exactly.
        bool IsWholeTexture() const;
    };

    zCGameInputAtlas() = default;
    zCGameInputAtlas(const zCGameInputAtlas&) = delete;
    zCGameInputAtlas& operator=(const zCGameInputAtlas&) = delete;
    ~zCGameInputAtlas() { ReleaseTexture(); }

    // Once, with a named texture: loads it through the resource libraries.
    void SetTexture(const zCResourceRef& a_rRef);
    void ReleaseTexture();
    const zCResourceRef& GetTextureRef() const { return m_oTextureRef; }

    const zSEntry& GetKeyEntry(zUInt32 a_eKey) const;
    void SetKeyEntry(zUInt32 a_eKey, const zSEntry& a_rEntry);
    void SetBlankEntry(const zSEntry& a_rEntry) { m_oBlankEntry = a_rEntry; }
    // Null for a key without an icon of its own.
    const zSEntry* GetKeyIcon(zUInt32 a_eKey) const;
    const zSEntry* GetBlankIcon() const;

    zCTResourcePtr<zCTexture> m_oCurrentPlatformControls;

private:
    zSEntry m_aoKeyEntries[zSInputKey::_Count];
    zSEntry m_oBlankEntry;
    zCResourceRef m_oTextureRef;
};
