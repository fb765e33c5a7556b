#pragma once

// Decides which levels are loaded into its scene. Levels come as masters (the
// game's levels), as manual levels (asked for by hand and released with
// _RemoveInternalLevel) and through the links of loaded levels: dependencies come
// with their links, siblings with their dependencies. Every hold and every
// followed link counts once on the level's record; releasing walks the same links
// back, and a level no longer held leaves the scene and is destroyed. Each
// operation collects its scene additions and removals in a load context and
// applies them at its end; when the outermost batch ends, unused resources are
// destroyed and the scene's objects are post-registered.
//
// Loading is synchronous and re-entrant: code run while a level enters or leaves
// the scene may ask for levels itself.

#include "Engine/zCStreamedGameLevel.h"
#include "Kernel/zCTCall1.h"

#include <vector>

class zCGameScene;
class zCGameStreamer;

// The pending work of one streamer operation.
class zCStreamerLoadContext
{
public:
    explicit zCStreamerLoadContext(zCGameStreamer& a_rStreamer);
    ~zCStreamerLoadContext();
    zCStreamerLoadContext(const zCStreamerLoadContext&) = delete;
    zCStreamerLoadContext& operator=(const zCStreamerLoadContext&) = delete;

    void RegisterLevelToRemove(zCStreamedGameLevel& a_rLevel);
    void ClearPendingSceneActions();
    bool HasPendingSceneActions() const
    {
        return m_vLevelsToAddToScene.IsNotEmpty() || m_vLevelsToRemoveFromToScene.IsNotEmpty();
    }
    // A record being walked, by its reference.
    zCStreamedGameLevel* FindOnLoadStack(const zCResourceRef& a_rRef) const;

    zCGameStreamer* m_pStreamer;
    // The records whose links are being walked (loaded or released), outermost first.
    zCTVector<zCStreamedGameLevel*> m_vLoadStack;
    zCTVector<zCStreamedGameLevel*> m_vLevelsToAddToScene;
    zCTVector<zCStreamedGameLevel*> m_vLevelsToRemoveFromToScene;
};

class zCGameStreamer
{
public:
    using zTLevelCall = zCTCall1<zCStreamedGameLevel&, void>;

    zCGameStreamer();
    zCGameStreamer(const zCGameStreamer&) = delete;
    zCGameStreamer& operator=(const zCGameStreamer&) = delete;
    // Every hold is released first: no level may be left.
    ~zCGameStreamer();

    // Once, while no level is loaded.
    void SetScene(zCGameScene& a_rScene);
    zCGameScene* GetScene() const { return m_pScene; }

    // Lookups; the list is newest first.
    zCTNodeList<zCStreamedGameLevel, 0>& GetLevels() { return m_lLevels; }
    const zCTNodeList<zCStreamedGameLevel, 0>& GetLevels() const { return m_lLevels; }
    // By the reference the level was asked for (names compared exactly).
    zCStreamedGameLevel* FindStreamedLevel(const zCResourceRef& a_rRef) const;
    zCStreamedGameLevel* FindStreamedLevel(const zCGameLevel& a_rLevel) const;
    zCStreamedGameLevel* FindStreamedLevelByLevel(const zCGameLevel* a_pLevel) const;
    // The first record whose identifier's short name is the name, case included.
    zCStreamedGameLevel* FindStreamedLevelByShortName(const zCTStr<char>& a_sShortName) const;
    zCGameLevel* FindLevelFromShortName(const zCTStr<char>& a_sShortName) const;
    // The stream path of the level's record up to its first '.'; false, the
    // output untouched, when no record holds the level.
    bool GetLevelPathWithoutExtension(const zCGameLevel& a_rLevel, zCTString<char>& a_rsOut) const;
    // False, the output untouched, when no record holds the level; else whether
    // the record's short name is not empty.
    bool GetLevelShortName(const zCGameLevel* a_pLevel, zCTString<char>& a_rsOut) const;

    // Master levels.
    zCStatus AddMasterLevel(const zCResourceRef& a_rrLevel, zCStreamedGameLevel*& a_rpLevel, bool a_bPostRegister);
    void RemoveMasterLevel(const zCResourceRef& a_rrLevel, bool a_bUnused = false);
    void RemoveMasterLevel(zCStreamedGameLevel& a_rLevel);
    void RemoveInternalMasterLevel(zCStreamedGameLevel& a_rLevel) { RemoveMasterLevel(a_rLevel); }
    zCStatus ReplaceMasterLevels(const zCTBuffer<zCResourceRef>& a_rMasters, bool a_bPurgeResources);
    zCStatus ReplaceMasterLevel(const zCResourceRef& a_rrLevel, bool a_bPurgeResources);
    void RemoveAllMasterLevels();
    void RemoveLastMasterLevel();
    zCStatus AddInternalMasterLevel(const zCResourceRef& a_rrLevel, zIReadBinaryStream& a_rStream,
                                    zCStreamedGameLevel*& a_rpLevel);
    zCStreamedGameLevel* AddEmptyMasterLevel();
    const zCTVector<zCResourceRef>& GetRequiredMasters() const { return m_vRequiredMasters; }

    // Manual levels.
    zCStatus AddManualLevel(const zCResourceRef& a_rrLevel, zCStreamedGameLevel*& a_rpLevel, bool a_bUnused = false);
    zCStatus AddManualLevelIfNotExist(const zCResourceRef& a_rrLevel, zCStreamedGameLevel*& a_rpLevel,
                                      bool a_bUnused = false);
    // Releases one master or manual hold.
    void _RemoveInternalLevel(zCStreamedGameLevel& a_rLevel);
    void RemoveManualLevel(zCStreamedGameLevel& a_rLevel) { _RemoveInternalLevel(a_rLevel); }

    // A level and its dependencies into or out of a given scene.
    void AddToGameSceneWithDependencies(zCStreamedGameLevel& a_rLevel, zCGameScene& a_rScene, bool a_bUnused = false);
    void RemoveFromGameSceneWithDependencies(zCStreamedGameLevel& a_rLevel, zCGameScene& a_rScene);

    std::vector<zTLevelCall>& GetLevelAddedToSceneSignal() { return m_oLevelAddedToSceneSignal; }
    std::vector<zTLevelCall>& GetLevelRemovedSignal() { return m_oLevelRemovedSignal; }
    zCRscRequest& GetRscRequest() { return m_oRscRequest; }
    bool m_bIgnoreLoadErrors = false;
    zUInt32 m_uLinkMask = 0xFFFFFFFFu;

private:
    friend class zCStreamerLoadContext;

    zCStatus _LoadLevel(const zCResourceRef& a_rRef, zCStreamedGameLevel*& a_rpLevel, bool a_bLoadSiblings,
                        bool a_bFromMaster, const zCRscRequest& a_rRequest, zCStreamerLoadContext& a_rCtx);
    zCStatus _LoadLevelLinks(zCStreamedGameLevel& a_rLevel, bool a_bDependencies, bool a_bFromMaster,
                             const zCRscRequest& a_rRequest, zCStreamerLoadContext& a_rCtx);
    zCStatus _LoadLevelDependencies(zCStreamedGameLevel& a_rLevel, bool a_bFromMaster, const zCRscRequest& a_rRequest,
                                    zCStreamerLoadContext& a_rCtx)
    {
        return _LoadLevelLinks(a_rLevel, true, a_bFromMaster, a_rRequest, a_rCtx);
    }
    zCStatus _LoadLevelSiblings(zCStreamedGameLevel& a_rLevel, const zCRscRequest& a_rRequest,
                                zCStreamerLoadContext& a_rCtx)
    {
        return _LoadLevelLinks(a_rLevel, false, false, a_rRequest, a_rCtx);
    }
    void _AddLevel(zCStreamedGameLevel& a_rLevel);
    zCStatus _AddInternalLevel(zCStreamedGameLevel& a_rLevel);
    void _ProcessPendingSceneActions(zCStreamerLoadContext& a_rCtx);
    bool _RemoveFromSceneIfRefCountZero(zCStreamedGameLevel& a_rLevel, zCStreamerLoadContext& a_rCtx);
    // Takes back what following one link counted, and what the walk beyond it did.
    void _ReleaseLink(zCStreamedGameLevel& a_rTarget, bool a_bDependency, bool a_bFromMaster,
                      zCStreamerLoadContext& a_rCtx);
    zCStreamedGameLevel* _FindLinkedLevel(const zCResourceRef& a_rRef, bool a_bDependency) const;
    void _DecLevelSiblingRefs(zCStreamedGameLevel& a_rLevel, zCStreamerLoadContext& a_rCtx);
    void _DecLevelDependencyRefs(zCStreamedGameLevel& a_rLevel, bool a_bFromMaster, zCStreamerLoadContext& a_rCtx);
    void _DecLevelLinkRefs(zCStreamedGameLevel& a_rLevel, bool a_bDependencies, bool a_bFromMaster,
                           zCStreamerLoadContext& a_rCtx);
    void _ApplyAfterFailure(zCStreamerLoadContext& a_rCtx);
    void _EndOfBatch();
    void _DestroyLevel(zCStreamedGameLevel* a_pLevel);
    bool _HasGame() const;
    bool _IsListed(const zCStreamedGameLevel& a_rLevel) const;

    zCGameScene* m_pScene = nullptr;
    zCTNodeList<zCStreamedGameLevel, 0> m_lLevels;
    std::vector<zTLevelCall> m_oLevelAddedToSceneSignal;
    std::vector<zTLevelCall> m_oLevelRemovedSignal;
    zCTVector<zCResourceRef> m_vRequiredMasters;
    zCRscRequest m_oRscRequest;
    zCTVector<zCStreamerLoadContext*> m_vpLoadContexts;
    zUInt32 m_uBatchDepth = 0;
    zUInt32 m_uRemovingDepth = 0;
};
