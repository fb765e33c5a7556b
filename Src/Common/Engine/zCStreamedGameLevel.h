#pragma once

// The streamer's record of one level it has loaded: the level with its identifier
// and links as read from its file, the reference it was asked for by, the game
// stream it was read from, and the counts that keep it loaded. Only the streamer
// creates, counts, lists and destroys records.

#include "Engine/zCGameLevel.h"
#include "Engine/zCGameLevelLinks.h"
#include "Engine/zCGameStream.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zCResourceRef.h"
#include "Resource/zCTResourceRef.h"

class zIReadBinaryStream;

class zCStreamedGameLevel : public zCTNodeListNode<zCStreamedGameLevel, 0>
{
public:
    zCStreamedGameLevel() = default;
    zCStreamedGameLevel(const zCStreamedGameLevel&) = delete;
    zCStreamedGameLevel& operator=(const zCStreamedGameLevel&) = delete;
    // The record has left the scene and the streamer's list.
    ~zCStreamedGameLevel();

    // The level's master flag follows the master count from and to zero.
    void IncMasterCount();
    void DecMasterCount();
    void IncSiblingsCount() { ++m_uSiblingRefCount; }
    void DecSiblingsCount();
    void IncDependenciesCount(bool a_bFromMaster);
    void DecDependenciesCount(bool a_bFromMaster);
    bool HasNoRefs() const { return m_uMasterRefCount == 0 && m_uDependantRefCount == 0 && m_uSiblingRefCount == 0; }

    // Loads the stream of the reference, builds the level from it and lets the
    // stream go.
    zCStatus LoadFromResource(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest);
    // From the stream m_rrStream holds; the caller loaded it.
    zCStatus LoadFromGameStream();
    zCStatus LoadFromBinaryStream(zIReadBinaryStream& a_rStream);
    zCStatus LoadFromBinaryStream(const zCResourceRef& a_rRef, zIReadBinaryStream& a_rStream);

    const zCGameLevelLinkVector& GetDependencyLinks() const { return m_oLinks.GetDependencies(); }
    const zCGameLevelLinkVector& GetSiblingLinks() const { return m_oLinks.GetSiblings(); }

    // "'<base name>',M<master>/S<sibling>/D<dependant>".
    void AppendText(zCTString<char>& a_rsOut) const;
    zCTString<char> GetText() const;

    zCGameLevel m_oLevel;
    zCGameLevelIdentifier m_oIdentifier;
    zCGameLevelLinks m_oLinks;
    zCTResourceRef<zCGameStream> m_rrStream;
    zCResourceRef m_rrRequired;
    zUInt32 m_uMasterRefCount = 0;
    zUInt32 m_uSiblingRefCount = 0;
    zUInt32 m_uDependantRefCount = 0;
    zUInt32 m_uDependantFromMasterRefCount = 0;
};

// The printer of a level entry on the log context stack: the data is a
// zCResourceRef, printed as its file name without ".level.ot" (a name without the
// extension prints whole).
void zCGameStreamerAppendLvl(zCTString<char>& a_rsOut, const void* a_pData);
