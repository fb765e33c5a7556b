#pragma once

// The abstract game object: a composite atom that owns game-object pointers and
// receives named game events, and knows the game, the scene and the level it was
// added to (set by the scene and level code). The concrete game object fills the
// operations that follow the atom's.
//
// Game-object classes also carry editor metadata on their meta-classes: a category
// (name and icon) that groups classes in the editor, and an edition that marks
// classes as unfinished or internal. A class without its own takes its nearest
// super class's, else the "Default" category and the default (empty) edition.
// Only classes of the default edition (and not abstract) are offered for creation.

#include "Basis/zIGameComposite.h"
#include "Basis/zIGameNamedEventReceiver.h"
#include "Basis/zIGoPtrOwner.h"
#include "Reflection/zIMetaClass.h"

#include <atomic>

class zIGame;
class zCGameScene;
class zCGameLevel;
class zCImRenderer;
class zCDebugDrawInfo;
struct zSGoOBox;

// The edition of a game-object class; the default edition has an empty name.
struct zCGameObjectEdition
{
    zCTString<char> m_sName;
};

class zIGameObject : public zIGameComposite, public zIGoPtrOwner, public zIGameNamedEventReceiver
{
    zMETA_CLASS(zIGameObject, zIGameComposite, 6033) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // Bit 7 of a meta-class's flag word keeps a class out of the creatable ones,
    // as the abstract bit does.
    static constexpr zUInt c_uMetaClassHiddenFlag = 7;

    zIGameObject() = default;
    ~zIGameObject() override;

    // Reads a recorded "zIGameAtom" level as "zIGameComposite": files written
    // when game objects derived from the atom directly. Other records go to the
    // atom's handling.
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;

    // Null while the object is not added.
    bool _HasGame() const { return m_pGame != nullptr; }
    zIGame* GetGame() const { return m_pGame; }
    bool _HasScene() const { return m_pScene != nullptr; }
    zCGameScene* GetScene() const { return m_pScene; }
    bool HasLevel() const { return m_pLevel != nullptr; }
    zCGameLevel* GetLevel() const { return m_pLevel; }
    // For the scene and level code that adds and removes the object.
    void _SetGame(zIGame* a_pGame) { m_pGame = a_pGame; }
    void _SetScene(zCGameScene* a_pScene) { m_pScene = a_pScene; }
    void _SetLevel(zCGameLevel* a_pLevel)
    {
        m_pLevel = a_pLevel;
        _NamesChanged();
    }
    // Grows whenever an object is built, destroyed, renamed or changes level:
    // lookups by name keep an index of a level's objects while it stays.
    static zUInt64 GetNamesGeneration() { return ms_au64NamesGeneration.load(std::memory_order_relaxed); }
    static void _NamesChanged() { ms_au64NamesGeneration.fetch_add(1, std::memory_order_relaxed); }

    virtual void SetVisible(bool a_bVal) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetDrawDebug(bool a_bVal) = 0;
    virtual bool GetDrawDebug() const = 0;
    virtual void SetSpatial(bool a_bVal) = 0;
    virtual bool IsSpatial() const = 0;
    virtual bool IsLightObject() const { return false; }
    virtual void SetEditionOnly(bool a_bVal) = 0;
    virtual void DebugDraw(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const = 0;
    virtual void DrawSelection(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const = 0;
    virtual void GetWorldOBox(zSGoOBox& a_rBox) const = 0;

    // Named events are ignored unless a class overrides this.
    void OnNamedEvent(const zCGameNamedEvent& a_rEvent) override;

    // Editor metadata; each class must be a game-object class.
    static void SetMetaClassCategory(const zIMetaClass& a_rMetaClass, const zCMetaClassCategory& a_rCategory);
    static const zCMetaClassCategory& GetMetaClassCategory(const zIMetaClass& a_rMetaClass);
    static void SetMetaClassEdition(const zIMetaClass& a_rMetaClass, const zCGameObjectEdition& a_rEdition);
    static const zCGameObjectEdition& GetMetaClassEdition(const zIMetaClass& a_rMetaClass);
    // Neither abstract nor hidden, and of the default edition.
    static bool IsMetaClassInDefaultEdition(const zIMetaClass& a_rMetaClass);
    // Offers the visitor every game-object class of the default edition, in
    // registration order, until it answers other than Continue.
    static void IterateGameObjectMetaClasses(const zTMetaClassVisitor& a_rVisitor);

    static const zCMetaClassCategory& GetDefaultCategory();
    static const zCMetaClassCategory& GetAudioCategory();
    static const zCMetaClassCategory& GetRenderCategory();
    static const zCMetaClassCategory& GetLevelBuildingCategory();
    static const zCMetaClassCategory& GetTestCategory();
    static const zCMetaClassCategory& GetSampleCategory();
    static const zCMetaClassCategory& GetUiCategory();
    static const zCMetaClassCategory& GetScriptAndStructureCategory();

    static const zCGameObjectEdition& GetDefaultEdition();
    static const zCGameObjectEdition& GetWorkInProgressEdition();
    // "Internal" in a development run ("-dev"), else the default edition, so that
    // internal classes look like the others there.
    static const zCGameObjectEdition& GetInternalEdition();

private:
    zIGame* m_pGame = nullptr;
    zCGameScene* m_pScene = nullptr;
    zCGameLevel* m_pLevel = nullptr;
    static inline std::atomic<zUInt64> ms_au64NamesGeneration{0};
};
