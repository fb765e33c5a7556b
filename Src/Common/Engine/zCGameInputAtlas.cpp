#include "Engine/zCGameInputAtlas.h"

#include "Resource/zCLibraryManager.h"

namespace
{
const zCGameInputAtlas::zSEntry c_oWholeTexture;
} // namespace

bool zCGameInputAtlas::zSEntry::IsWholeTexture() const
{
    for (zUInt uIndex = 0; uIndex < 8; ++uIndex)
        if (m_afUVs[uIndex] != c_oWholeTexture.m_afUVs[uIndex])
            return false;
    return true;
}

void zCGameInputAtlas::SetTexture(const zCResourceRef& a_rRef)
{
    zASSERT_MSG(!a_rRef.IsRefEmpty(), "a_rrTex.IsRefNotEmpty()");
    zASSERT_MSG(m_oCurrentPlatformControls.Get() == nullptr || !m_oCurrentPlatformControls->IsLoaded(),
                "m_oCurrentPlatformControls.IsLoaded() == false");
    m_oTextureRef = a_rRef;
    zCTResourcePtr<zIResource> oPtr;
    _zLoadResourceByType(a_rRef, zGetMetaClass<zCTexture>(), oPtr);
    m_oCurrentPlatformControls = static_cast<zCTexture*>(oPtr.Get());
}

void zCGameInputAtlas::ReleaseTexture()
{
    m_oCurrentPlatformControls.Reset();
    m_oTextureRef.Clear();
}

const zCGameInputAtlas::zSEntry& zCGameInputAtlas::GetKeyEntry(zUInt32 a_eKey) const
{
    zASSERT(a_eKey < zSInputKey::_Count);
    return a_eKey < zSInputKey::_Count ? m_aoKeyEntries[a_eKey] : m_oBlankEntry;
}

void zCGameInputAtlas::SetKeyEntry(zUInt32 a_eKey, const zSEntry& a_rEntry)
{
    zASSERT(a_eKey < zSInputKey::_Count);
    if (a_eKey < zSInputKey::_Count)
        m_aoKeyEntries[a_eKey] = a_rEntry;
}

const zCGameInputAtlas::zSEntry* zCGameInputAtlas::GetKeyIcon(zUInt32 a_eKey) const
{
    const zSEntry& rEntry = GetKeyEntry(a_eKey);
    return rEntry.IsWholeTexture() ? nullptr : &rEntry;
}

const zCGameInputAtlas::zSEntry* zCGameInputAtlas::GetBlankIcon() const
{
    return m_oBlankEntry.IsWholeTexture() ? nullptr : &m_oBlankEntry;
}
