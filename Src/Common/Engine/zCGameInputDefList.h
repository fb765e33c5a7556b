#pragma once

// The game's input definitions and the input atlases that show their keys. Each
// definition names an input by id and gives its key combinations; each atlas
// holds the key icons of one controller family. The list knows the current
// controller (keyboard and mouse, or the first pad by its model, or a default
// pad atlas), keeps the matching atlas current and tells the listeners when it
// changes. One list exists from start-up (priority 3000) to shutdown; the game
// fills it:
//
//     zCGameInputDefList& rList = *g_pCGameInputDefList;
//     zCGameInputAtlas& rPad = rList.CreateInputAtlas();
//     rPad.SetTexture(oPadTextureRef);
//     rList.RegisterPadInputAtlas(zCTStrLiteral<char>("PAD_XONE"), rPad);
//     rList.SetDefaultPadInputAtlas(rPad);
//     rList.AddInputDef(zCTStrLiteral<char>("Jump"), oKeyboard, oPad, {}, {}, {});

#include "Engine/zCGameInputAtlas.h"
#include "Engine/zCGameInputDef.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTMap.h"
#include "Kernel/zCTVector.h"

class zCGameInputDefList
{
public:
    using zTControllerChanged = zCTCall1<zCGameInputAtlas&, void>;

    zCGameInputDefList() = default;
    zCGameInputDefList(const zCGameInputDefList&) = delete;
    zCGameInputDefList& operator=(const zCGameInputDefList&) = delete;
    ~zCGameInputDefList();

    // The list of the run; null outside start-up and shutdown.
    static zCGameInputDefList* GetSingle();

    // The id must be new and not empty.
    void AddInputDef(const zCTStr<char>& a_sInputId, const zCGameInputCombo& a_rCombo0,
                     const zCGameInputCombo& a_rCombo1, const zCGameInputCombo& a_rCombo2,
                     const zCGameInputCombo& a_rCombo3, const zCGameInputCombo& a_rCombo4);
    void AddInputDef(const zCGameInputDef& a_rDef);
    // Ids compare by length and bytes: letter case counts.
    const zCGameInputDef* FindInputDef(const zCTStr<char>& a_sInputId) const;
    // Replaces the keyboard combination; false without such a definition.
    bool SetInputDefCombo(const zCTStr<char>& a_sInputId, const zCGameInputCombo& a_rCombo);
    const zCTVector<zCGameInputDef>& GetInputDefs() const { return m_vInputDefs; }

    // A new atlas, owned by the list.
    zCGameInputAtlas& CreateInputAtlas();
    // An owned atlas on that texture, for keyboard and mouse keys. The game sets
    // the icon rectangles of its own texture.
    zCGameInputAtlas& CreateKeyboardInputAtlas(const zCResourceRef& a_rTexture);
    // The same for pad buttons, registered under the pad model label; an empty
    // label makes the default pad atlas, which the game sets as such.
    zCGameInputAtlas& CreatePadInputAtlas(const zCResourceRef& a_rTexture, const zCTStr<char>& a_sPadModel);
    // A label may be registered once.
    void RegisterPadInputAtlas(const zCTStr<char>& a_sPadModel, zCGameInputAtlas& a_rAtlas);
    zCGameInputAtlas* FindPadInputAtlas(const zCTStr<char>& a_sPadModel) const;
    // For a label known to be registered.
    zCGameInputAtlas& GetPadInputAtlas(const zCTStr<char>& a_sPadModel) const;
    // The atlas of the first pad's model; the default pad atlas for a pad of an
    // unregistered model and without a pad.
    zCGameInputAtlas* GetCurrentPadInputAtlas() const;
    void SetDefaultPadInputAtlas(zCGameInputAtlas& a_rAtlas);
    zCGameInputAtlas* GetDefaultPadInputAtlas() const { return m_pDefaultPadInputAtlas; }
    void SetKeyboardInputAtlas(zCGameInputAtlas& a_rAtlas) { m_pKeyboardInputAtlas = &a_rAtlas; }
    zCGameInputAtlas* GetKeyboardInputAtlas() const { return m_pKeyboardInputAtlas; }
    zCGameInputAtlas* GetCurrentInputAtlas() const { return m_pCurrentInputAtlas; }

    bool IsKeyboardMode() const { return m_bKeyboardMode; }
    // The game recomputes the controller after a change of mode.
    void SetKeyboardMode(bool a_bVal) { m_bKeyboardMode = a_bVal; }
    // Picks the atlas of the controller in use and makes it current.
    void RecomputeCurrentController();
    void _SetCurrentController(zCGameInputAtlas& a_rAtlas);

    // Releases the textures, forgets every definition and destroys every atlas.
    void Clear();

    // Called, in registration order, with the new current atlas.
    static void AddControllerChangedListener(const zTControllerChanged& a_rCall);
    static void RemoveControllerChangedListener(const zTControllerChanged& a_rCall);

    // Start-up creates the list, shutdown destroys it.
    static void _InitTerm(bool a_bInit);

private:
    bool m_bKeyboardMode = false;
    zCTVector<zCGameInputDef> m_vInputDefs;
    zCTVector<zCGameInputAtlas*> m_vpInputAtlas;
    zCGameInputAtlas* m_pCurrentInputAtlas = nullptr;
    zCGameInputAtlas* m_pDefaultPadInputAtlas = nullptr;
    zCGameInputAtlas* m_pKeyboardInputAtlas = nullptr;
    zCTMap<zCTString<char>, zCGameInputAtlas*> m_mPadInputAtlasByModel;

    static inline zCTVector<zTControllerChanged> ms_vControllerChangedListeners;
};

extern zCGameInputDefList* g_pCGameInputDefList;
