#pragma once

// What game objects ask of the editor's control: whether the behaviour in use
// shows an object, so that the object asks it to refresh after a change of its
// state. The editor control lives above the engine; it registers its behaviour
// here while one is in use. Without an editor there is none.

class zCGameObject;

class zIEditorControlBehaviour
{
public:
    virtual ~zIEditorControlBehaviour() = default;

    virtual bool ConcernsGameObject(const zCGameObject& a_rGo) const = 0;
    virtual void SetDirty() = 0;
    virtual void Refresh(bool a_bForce) = 0;

    // The behaviour in use, or null.
    static zIEditorControlBehaviour* GetCurrent() { return ms_pCurrent; }
    static void SetCurrent(zIEditorControlBehaviour* a_pBehaviour) { ms_pCurrent = a_pBehaviour; }

private:
    static inline zIEditorControlBehaviour* ms_pCurrent = nullptr;
};
