#pragma once

// The abstract base of everything that lives in a running scene: game objects,
// their components and the pieces a game object hangs below itself. The life
// cycle is a fixed set of steps that the scene and the game-object classes drive:
//
//     unregistered --OnGameRegister--> registered --GameStart--> started
//     unregistered <-OnGameUnregister- registered <--GameStop--- started
//
// Every step checks the state it needs; any other order fails its assertion and
// leaves the state as it was. OnSceneChanged and GameCheck need the registered
// state. Unregistering does not stop: callers stop before they unregister. An
// atom sits in the sub-atom list of at most one composite through its tiny node;
// it must be unregistered and out of that list before it is destroyed.

#include "Basis/zBasisCommon.h"
#include "Kernel/zCTTinyNodeList.h"
#include "Serialization/zISynchronizable.h"

class zCGameReport;
struct zSTime;

class zIGameAtom : public zISynchronizable, public zCTTinyNode<zIGameAtom, 0>
{
    zMETA_CLASS(zIGameAtom, zISynchronizable, 45428) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIGameAtom() = default;
    // Pure only to keep the class abstract.
    ~zIGameAtom() override = 0;

    // Files that recorded the atom before version 1.1 hold no sync fields.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Reads a recorded "zISerializable" level where "zISynchronizable" is
    // expected as "zISynchronizable" 1.0: files written when atoms derived from
    // the serializable base directly.
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;

    bool IsGameRegistered() const { return m_bIsRegistered; }
    bool IsGameStarted() const { return m_bIsGameStarted; }

    // The atom this one is attached to; null here.
    virtual zIGameAtom* GetParentAtom() const { return nullptr; }
    virtual void OnAtomAttachedToParent(zIGameAtom& /*a_rParent*/) {}
    virtual void OnAtomDetachedFromParent(zIGameAtom& /*a_rParent*/) {}
    virtual void OnGameRegister();
    virtual void OnSceneChanged();
    virtual void OnGameUnregister();
    // Checks the atom's own state and reports nothing; subclasses add their findings.
    virtual void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const;
    virtual void GameStart();
    virtual void GameStop();
    // Around the starts and stops of a scene's objects; nothing here.
    virtual void OnGameBoundary() {}
    // Classes updated each frame answer true from IsGameUpdatable and override it.
    virtual void GameUpdate(const zSTime& a_rTime);
    virtual bool IsGameUpdatable() const { return false; }

private:
    bool m_bIsRegistered = false;
    bool m_bIsGameStarted = false;
};
