#pragma once

// The concrete base of every object placed in a level. To the abstract game
// object it adds a name, an editor folder, visibility and editor flags, a list of
// components, a synchronisation parent (an object of the same class whose values
// its synchronisable fields mirror), transform-changed callbacks, a default
// transform that subclasses with a place in space override, and the hooks of the
// state stores.
//
// The scene drives the life cycle through the _ operations, each run under the
// object's log context and guarded by assertions:
//
//     created -> added (game, scene, level set) -> _GameRegister -> _PostGameRegister
//             -> _GameStart -> (GameUpdate each frame when updatable) -> _GameStop
//             -> _GameUnregister -> removed -> destroyed
//
// Transform-changed callbacks receive a mask: 7 the position, 56 the rotation,
// 63 both.

#include "Basis/zIGameObject.h"
#include "Engine/zCGoComponent.h"
#include "Engine/zCTGoPtr.h"
#include "Kernel/zCContextStack.h"
#include "Kernel/zCTSafeSignal0.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zLog.h"
#include "Math/zCBox3.h"
#include "Math/zCMatrix4.h"
#include "Math/zCQuaternion.h"
#include "Math/zCVec3.h"
#include "Reflection/zCTypedPtr.h"

class zIGoState;

// The oriented box of an object: a transform and a local box.
struct zSGoOBox
{
    // Inverted: it encloses nothing.
    void SetEmpty();
    // All six values exactly 0.
    bool IsNull() const;

    zCMatrix4 m_m4Transform;
    zCBox3 m_b3Local;
};

// The axes along which the editor may move or rotate an object.
struct zSGoAxes
{
    bool m_bX = true;
    bool m_bY = true;
    bool m_bZ = true;
};

// The class id of the prefab game object, which registers before the others.
inline constexpr zUInt32 c_uMultiGameObjectClassId = 5720;

class zCGameObject : public zIGameObject
{
    zMETA_CLASS_ABSTRACT(zCGameObject, zIGameObject, 6034) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    using zTTransformChangedCall = zCTCall1<zUInt32, void>;
    static constexpr zUInt32 c_uTransformPosition = 7;
    static constexpr zUInt32 c_uTransformRotation = 56;
    static constexpr zUInt32 c_uTransformAll = 63;

    zCGameObject();
    zCGameObject(const zCGameObject&) = delete;
    zCGameObject& operator=(const zCGameObject&) = delete;
    ~zCGameObject() override;

    // Positional; the class version gates every member (1.13 today).
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;
    // The name, else the class label (else its name).
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    virtual zUInt32 GetClassTypeId() const { return GetMetaClass().GetId(); }

    void OnGameRegister() override;
    void OnSceneChanged() override;
    void OnGameUnregister() override;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const override;
    void GameStart() override;
    void GameStop() override;
    // The sub-atoms, then the components.
    void OnGameBoundary() override;
    // The atom's, then the components updated each frame.
    void GameUpdate(const zSTime& a_rTime) override;
    bool IsGameUpdatable() const override { return m_bGameUpdatable; }

    void SetVisible(bool a_bVal) override { m_bVisible = a_bVal; }
    bool IsVisible() const override { return m_bVisible; }
    void SetDrawDebug(bool a_bVal) override { m_bDrawDebug = a_bVal; }
    bool GetDrawDebug() const override { return m_bDrawDebug; }
    void SetSpatial(bool a_bVal) override { m_bSpatial = a_bVal; }
    bool IsSpatial() const override { return m_bSpatial; }
    void SetEditionOnly(bool a_bVal) override { m_bEditionOnly = a_bVal; }
    bool IsEditionOnly() const { return m_bEditionOnly; }
    void DebugDraw(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const override;
    void DrawSelection(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const override;
    // A cube of half-size 0.5 around the position; the transform is left as it is.
    void GetWorldOBox(zSGoOBox& a_rBox) const override;
    // Name, flags and transform, each setter notified; not the components,
    // folder, sync settings or spatial flag.
    virtual void CopyGameObjectParams(const zCGameObject& a_rOther);
    virtual void SetStartVisible(bool a_bVal) { m_bStartVisible = a_bVal; }
    bool GetStartVisible() const { return m_bStartVisible; }
    virtual void SetEditorVisible(bool a_bVal) { m_bEditorVisible = a_bVal; }
    bool GetEditorVisible() const { return m_bEditorVisible; }
    const zCTString<char>& GetEditorFolder() const { return m_sEditorFolder; }
    void SetEditorFolder(const zCTStr<char>& a_sVal) { m_sEditorFolder = a_sVal; }
    // The name, else the debug name and " (no name)".
    virtual void GetDisplayName(zCTString<char>& a_rsOut) const;
    // Sets the transform again and tells the initial-transform callbacks (63).
    virtual void RefreshTransform();
    virtual void InitDefaultContent() {}
    virtual zSGoAxes GetMoveAxes() const { return zSGoAxes(); }
    virtual zSGoAxes GetRotateAxes() const { return zSGoAxes(); }
    virtual void FireInitTransformChanged(zUInt32 a_uBits);
    virtual void FireCurTransformChanged(zUInt32 a_uBits);
    // Moves the own position by the delta; the flag is for subclasses that move
    // what they own along.
    virtual void Translate(const zCVec3& a_rv3Delta, bool a_bMoveOwned);
    // The class of the object's saved state; void for none.
    virtual const zIMetaClass& GetGoStateType() const;
    virtual void SaveGoState(zIGoState& /*a_rState*/) const {}
    virtual void LoadGoState(const zIGoState& /*a_rState*/) {}
    bool HasGoState() const;
    // Ids of the addressable sub-objects; none here.
    virtual void GetSubElementIds(zCTVector<zUInt32>& /*a_rvIds*/) const {}
    virtual zISerializable* FindSubElement(zInt /*a_iId*/) { return nullptr; }

    // The world transform.
    virtual zCVec3 GetPosition() const { return zCVec3(0.0f, 0.0f, 0.0f); }
    virtual void SetPosition(const zCVec3& /*a_rv3Val*/) {}
    virtual zCQuaternion GetRotation() const { return zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f); }
    virtual void SetRotation(const zCQuaternion& /*a_rqVal*/) {}
    // The object's own transform: the world one unless placed under a parent.
    // The object's own position vector; classes with a place in space hold one
    // and answer it (the origin here).
    virtual const zCVec3& GetPos() const;
    virtual void SetPos(const zCVec3& /*a_rv3Val*/) {}
    virtual zCQuaternion GetRot() const { return GetRotation(); }
    virtual void SetRot(const zCQuaternion& a_rqVal);

    // Pointer owner: the objects of the level ("level"), none ("sib"), the
    // scene's ("scene") or another loaded level's (any other context).
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const override;
    zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const override;
    // The short names of the scene's streamed levels.
    void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const override;

    // Components.
    void AddExistingComponent(zCGoComponent& a_rCpt, const zCTStr<char>& a_sName);
    template <class T>
    T& AddNewComponent(const zCTStr<char>& a_sName)
    {
        T* ptComponent = new T();
        m_vpOwnedComponents.AddCopy(ptComponent);
        AddExistingComponent(*ptComponent, a_sName);
        return *ptComponent;
    }
    void RemoveComponent(zCGoComponent& a_rCpt);
    // The first component of class T (exactly), of that name when one is given.
    template <class T>
    T* FindComponent(const zCTStr<char>& a_sName = zCTStr<char>()) const
    {
        for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        {
            zCGoComponent* pComponent = m_vpComponents[uIndex];
            if (pComponent->GetMetaClass().GetId() == T::c_uMetaClassId &&
                (a_sName.IsEmpty() || pComponent->GetName() == a_sName))
                return static_cast<T*>(pComponent);
        }
        return nullptr;
    }
    const zCTVector<zCGoComponent*>& GetComponents() const { return m_vpComponents; }

    const zCTString<char>& GetName() const { return m_sName; }
    void SetName(const zCTStr<char>& a_sName)
    {
        m_sName = a_sName;
        _NamesChanged();
    }
    void ClearName()
    {
        m_sName.Clear();
        _NamesChanged();
    }
    // The level's name and ':' when the object is in a scene and a level.
    void AppendContextPrefix(zCTString<char>& a_rsOut) const;
    bool HasTransform() const;
    void SetPositionAndNotify(const zCVec3& a_rv3Val);
    void SetRotationAndNotify(const zCQuaternion& a_rqVal);
    // In constructors only: the flag is fixed while the object runs.
    void SetGameUpdatable(bool a_bVal);

    // Adds (a_bRegister) or removes the two callbacks; each is added once.
    void RegisterTransformChangedCallbacks(const zTTransformChangedCall& a_rInitChanged,
                                           const zTTransformChangedCall& a_rCurChanged, bool a_bRegister);

    // Synchronisation with the object the sync-parent pointer names, which must be
    // of the object's own class; embedded components follow their counterparts.
    void SetSyncEnabled(bool a_bVal);
    bool GetSyncEnabled() const { return m_bSyncEnabled; }
    zCTGoPtr<zCGameObject>& GrabSyncParentGo() { return m_pSyncParentGo; }
    const zCTGoPtr<zCGameObject>& GetSyncParentGo() const { return m_pSyncParentGo; }
    bool GetSyncComponentPossible(const zCGoComponent& a_rCpt) const;
    void ClearSyncParents();
    void SyncParentGoResolved();

    zCTCallSafeSignal0<void>& GetUnregisteredSignal() { return m_oUnregisteredSignal; }

    // The guarded life-cycle steps, under the object's log context.
    void _GameRegister();
    void _PostGameRegister();
    void _GameStart();
    void _GameStop();
    void _GameUnregister();

    // The batches of the scene and the level loader. Prefab objects register
    // before the others.
    static void RegisterGameObjects(const zCTBuffer<zCGameObject*>& a_rvpGos);
    static void UnregisterGameObjects(const zCTBuffer<zCGameObject*>& a_rvpGos);
    static void PostRegisterGameObjects(const zCTBuffer<zCGameObject*>& a_rvpGos);
    static void PostRegisterSceneObjects(zCGameScene& a_rScene);

    // Data-callable members; a target is a zCVec3 or a game object.
    const char* Sc_GetGoName() const { return m_sName.GetBuffer(); }
    float Sc_GetDistanceTo(zCTypedPtr a_oTarget);
    bool Sc_GetProximity(zCTypedPtr a_oTarget, float a_fDistance);
    void Sc_LookTowards(zCTypedPtr a_oTarget);
    void Sc_MoveTowards(zCTypedPtr a_oTarget, float a_fSpeed);
    void Sc_ForcePosition(zCTypedPtr a_oTarget);
    void Sc_TranslatePosition(zCTypedPtr a_oDirection, float a_fSpeed);
    void Sc_SetOrientation(const zCVec3& a_rv3Direction);
    zCTypedPtr Sc_GetLevel();
    bool Sc_IsVisible() const { return m_bVisible; }
    // The position a target stands for: a zCVec3, or a game object's own (or
    // world) position; false for an empty target or one of another class.
    static bool GetTargetPosition(const zCTypedPtr& a_rTarget, bool a_bWorld, zCVec3& a_rv3Out);
    void Sc_SetVisible(bool a_bVal) { SetVisible(a_bVal); }
    void Sc_ToggleVisibility() { SetVisible(!m_bVisible); }
    void Sc_Hide() { SetVisible(false); }
    void Sc_Show() { SetVisible(true); }

protected:
    // The visibility wanted at start and stop also needs the level's owner visible.
    bool _IsLevelOwnerVisible() const;

    bool m_bVisible = true;
    bool m_bDrawDebug = true;
    bool m_bSpatial = true;

private:
    void _RefreshEditor() const;
    float _GetSceneFrameDelta() const;

    zCTGoPtr<zCGameObject> m_pSyncParentGo;
    zCTVector<zCGoComponent*> m_vpComponents;
    zCTVector<zCGoComponent*> m_vpOwnedComponents;
    zCTTinyNodeList<zCGoComponent, 0> m_lUpdatableComponents;
    zCTString<char> m_sName;
    zCTString<char> m_sEditorFolder;
    bool m_bGameUpdatable = false;
    bool m_bEditionOnly = false;
    bool m_bStartVisible = true;
    bool m_bEditorVisible = true;
    bool m_bEditorVisibleAtStart = true;
    bool m_bSyncEnabled = false;
    zCTVector<zTTransformChangedCall> m_oInitTransformChangedCb;
    zCTVector<zTTransformChangedCall> m_oCurTransformChangedCb;
    zCTCallSafeSignal0<void> m_oUnregisteredSignal;
};

// The log-context printer of a game object: the level's name and " | " when no
// level scope is open, then the object's name or class label.
void zAppendGameObjectContext(zCTString<char>& a_rsOut, const void* a_pData,
                              const zCContextStackLogContext& a_rLogContext);

// Names the object in every line logged while it lives.
class zCGoLogContextScope
{
public:
    explicit zCGoLogContextScope(const zCGameObject& a_rGo)
    {
        zLog::_zLogGetThreadContext().m_oContextStack.Push(&zAppendGameObjectContext, &a_rGo);
    }
    ~zCGoLogContextScope() { zLog::_zLogGetThreadContext().m_oContextStack.Pop(); }
    zCGoLogContextScope(const zCGoLogContextScope&) = delete;
    zCGoLogContextScope& operator=(const zCGoLogContextScope&) = delete;
};
