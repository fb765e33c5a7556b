#pragma once

// One loaded level: the ordered game objects read from one level file, the
// serializable objects that travel with them, the level's game-object graph and
// its tie to the scene it is registered in. The level owns its objects and
// deletes them when it is cleared or destroyed; while it is registered in a
// scene it hands the objects it gains or loses to the scene's registry. Every
// change of its content is announced on its level-modified signal.
//
// Levels come from the level streamer, from prefab objects that embed one (the
// level's owner object) and from game-stream building.

#include "Engine/zCGameObject.h"
#include "Kernel/zCContextStack.h"
#include "Kernel/zCTSignal1.h"

class zCGameLevelIdentifier;
class zCGameLevelLinks;
class zCGameScene;
class zCGameStream;
class zCResourceRef;
class zCGoGraph;
class zCStreamedGameLevel;
class zIReadBinaryStream;
class zIWriteBinaryStream;
template <class T>
class zCTResourcePtr;

class zCGameLevel;

// What changed in a level: 0 loaded, 1 cleared or modified, 4 an object added,
// 5 objects removed, 6 an object renamed.
struct zCLevelModifEvent
{
    zCGameLevel* m_pLevel = nullptr;
    zInt32 m_eKind = 0;
};

class zCGameLevel : public zISerializable, public zCTNodeListNode<zCGameLevel, 0>
{
    zMETA_CLASS(zCGameLevel, zISerializable, 5776) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    using zTLevelModifiedSignal = zCTCallSignal1<const zCLevelModifEvent&, void>;
    using zTMasterChangedSignal = zCTCallSignal1<bool, void>;

    // The modification kinds.
    static constexpr zInt32 c_iModifLoaded = 0;
    static constexpr zInt32 c_iModifModified = 1;
    static constexpr zInt32 c_iModifAdded = 4;
    static constexpr zInt32 c_iModifRemoved = 5;
    static constexpr zInt32 c_iModifRenamed = 6;

    zCGameLevel();
    zCGameLevel(const zCGameLevel&) = delete;
    zCGameLevel& operator=(const zCGameLevel&) = delete;
    // Deletes the objects without telling the listeners; the level must be in no scene.
    ~zCGameLevel() override;

    // The objects, the graph (from version 2), the extra objects (from version 4)
    // and, in version 5 files, a list of references that is read and dropped. A
    // file that names one object twice, or a null object, fails.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnPostLoad(zISerializerPostLoad& a_rSerializer) override;
    bool GetHasPostLoad() const override { return true; }
    // Each object's check, in level order.
    virtual void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const;

    void AddGameObject(zCGameObject& a_rGameObject);
    // Takes the object out (and out of the scene) without telling the listeners
    // and without deleting it.
    void _RemoveGameObject(zCGameObject& a_rGameObject);
    void RemoveGameObject(zCGameObject& a_rGameObject);
    void RemoveGameObjects(const zCTBuffer<zCGameObject*>& a_rvpGameObjects);
    // Removes and deletes the objects that exist only in edition data.
    void RemoveEditionOnlyGameObjects();
    void AddExtraObject(zISerializable& a_rObject);
    // The first extra object of the class or a subclass.
    zISerializable* FindExtraObject(const zIMetaClass& a_rMetaClass) const;
    // Deletes every object and extra object and empties the graph; the caller
    // takes the level out of its scene first.
    void Clear();
    void NotifyModified(zInt32 a_eKind = c_iModifModified);
    void SetMaster(bool a_bNewMasterState);
    bool IsMaster() const { return m_bIsMaster; }

    zCGameScene* GetRegisteredScene() const { return m_pRegisteredScene; }
    zIGame* GetGame() const { return m_pGame; }
    zCGameObject* GetOwnerGo() const { return m_pOwnerGo; }
    // The prefab object that embeds the level.
    void SetOwnerGo(zCGameObject* a_pGo) { m_pOwnerGo = a_pGo; }
    const zCTVector<zCGameObject*>& GetGameObjects() const { return m_vpGameObject; }
    const zCTVector<zISerializable*>& GetExtraObjects() const { return m_vpExtraObjects; }
    zCGoGraph* GetGoGraph() const { return m_pGoGraph; }
    zTLevelModifiedSignal& GetLevelModifiedSignal() { return m_oLevelModifiedSignal; }
    zTMasterChangedSignal& GetMasterChangedSignal() { return m_oMasterChangedSignal; }
    bool IsEmpty() const { return m_vpGameObject.IsEmpty(); }
    // No owner object, or a visible one.
    bool IsVisible() const;

    // Null for an empty name; the first object in level order.
    zCGameObject* FindGameObjectByName(const zCTStr<char>& a_sName) const;
    zCGameObject* FindGameObjectByType(zUInt32 a_uClassTypeId) const;
    // By name when one is given (kept only when of class T), else by T's class id.
    template <class T>
    T* FindGameObject(const zCTStr<char>& a_sName) const
    {
        if (a_sName.IsEmpty())
            return static_cast<T*>(FindGameObjectByType(T::c_uMetaClassId));
        zCGameObject* pGo = FindGameObjectByName(a_sName);
        if (pGo == nullptr || !pGo->GetMetaClass().IsKindOf(zGetMetaClass<T>()))
            return nullptr;
        return static_cast<T*>(pGo);
    }
    zCGameObject* Sc_FindGo(const char* a_szName);
    // With a_bMakeUnique, a taken name gets a free number: Crate -> Crate_1,
    // Crate07 -> Crate08. False when the name is taken and not made unique.
    bool RenameGameObject(zCGameObject& a_rGameObject, const zCTStr<char>& a_sNewName, bool a_bMakeUnique);
    // The streamer's record of the level, when it is registered in a scene.
    zCStreamedGameLevel* GetStreamedLevel() const;
    // The level's file name without ".level.ot", from the streamer's record.
    void AppendNameFromSceneStreamer(zCTString<char>& a_rsOut) const;

    // Level files and streams: a header (data number, then whether an identifier,
    // links and the level follow), then those objects as roots. A null identifier
    // or links pointer means the caller does not want (or write) that object; a
    // reader asking for one the file lacks fails. Files older than the header
    // (serialization version x.3 and less) hold the level alone.
    static zCStatus _ProcessSerializer(zISerializer& a_rSerializer, zCGameLevel* a_pLevel,
                                       zCGameLevelIdentifier* a_pLvlId, zCGameLevelLinks* a_pLinks);
    zCStatus SaveToTextFile(const zCTStr<char>& a_sPath, bool a_bCook, zCGameLevelIdentifier* a_pLvlId,
                            zCGameLevelLinks* a_pLinks);
    zCStatus SaveToBinaryFile(const zCTStr<char>& a_sPath, bool a_bCook, zCGameLevelIdentifier* a_pLvlId,
                              zCGameLevelLinks* a_pLinks);
    zCStatus SaveToBinaryStream(zIWriteBinaryStream& a_rStream, bool a_bCook, zCGameLevelIdentifier* a_pLvlId,
                                zCGameLevelLinks* a_pLinks);
    zCStatus LoadFromTextFile(const zCTStr<char>& a_sPath, zCGameLevelIdentifier* a_pLvlId, zCGameLevelLinks* a_pLinks);
    // From the stream's start.
    zCStatus LoadFromBinaryStream(zIReadBinaryStream& a_rStream, zCGameLevelIdentifier* a_pLvlId,
                                  zCGameLevelLinks* a_pLinks);
    // The level must be empty; the stream resource must be loaded.
    zCStatus LoadFromGameStream(const zCTResourcePtr<zCGameStream>& a_rpStream, zCGameLevelIdentifier* a_pLvlId,
                                zCGameLevelLinks* a_pLinks);
    // The stream's binary data, else the text file of its path, else nothing.
    zCStatus LoadFromGameStream(zCGameStream& a_rStream, zCGameLevelIdentifier* a_pLvlId, zCGameLevelLinks* a_pLinks);

    // Drops the objects, extra objects and graph without deleting or touching
    // them, for a holder whose loaded objects belong to its loader.
    void _ForgetContent();

    // For the scene.
    void _SetRegisteredScene(zCGameScene* a_pScene) { m_pRegisteredScene = a_pScene; }
    // Also the game of every object.
    void _SetGame(zIGame* a_pGame);

    // The number of level log scopes open, for every thread.
    static zUInt GetLogScopeDepth() { return ms_uLogScopeDepth; }

private:
    friend class _zCLevelLogPrefixAppendScope;
    void _Fire(zInt32 a_eKind);
    // Drops repeated and null objects of the loaded vectors; false when there were any.
    bool _CheckLoadedObjects();

    zCGoGraph* m_pGoGraph;
    zCTVector<zISerializable*> m_vpExtraObjects;
    zTLevelModifiedSignal m_oLevelModifiedSignal;
    zTMasterChangedSignal m_oMasterChangedSignal;
    zIGame* m_pGame = nullptr;
    zCGameObject* m_pOwnerGo = nullptr;
    zCGameScene* m_pRegisteredScene = nullptr;
    bool m_bIsMaster = false;
    zCTVector<zCGameObject*> m_vpGameObject;

    static inline zUInt ms_uLogScopeDepth = 0;
};

// The text extension of level source files.
inline constexpr zCTStrLiteral<char> c_sLevelTextFileExt(".level.ot");

// A maintenance tool: replaces, in the text of a level source file, every
// occurrence of each from-text by its to-text, in list order, and writes the file
// back when anything changed. The reference is not used.
void OpenGameLevelAndChangeEveryGoLinkAsSpecifiedThenSave(const zCTStr<char>& a_sPath,
                                                          zCTVector<zCTString<char>>& a_rLinkChangeFrom,
                                                          zCTVector<zCTString<char>>& a_rLinkChangeTo,
                                                          zCResourceRef& a_rUnused);

// While it lives, log lines are prefixed with the level's short name; inside a
// second level scope no name is printed at all.
class _zCLevelLogPrefixAppendScope
{
public:
    explicit _zCLevelLogPrefixAppendScope(const zCGameLevel& a_rLevel);
    _zCLevelLogPrefixAppendScope(const _zCLevelLogPrefixAppendScope&) = delete;
    _zCLevelLogPrefixAppendScope& operator=(const _zCLevelLogPrefixAppendScope&) = delete;
    virtual ~_zCLevelLogPrefixAppendScope();
};

// The printer of a level scope's entry.
void _zLogAppendLevel(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext& a_rLogContext);
