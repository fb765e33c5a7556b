#pragma once

// An editable list of timed event keys, kept in the order they were added. The
// track owns its keys: it creates them for the editor, destroys them when they are
// removed and when it is destroyed. Triggering is an operation of each key, called
// by whoever plays a track.
//
// Serialize (the time, the event name, and the keys as polymorphic objects) and
// the meta-classes come with the reflection registration; keys read by the vector
// serialization are placed without OnAddedToTrack, and NotifyKeysAdded then calls
// it for all of them. The editor's DuplicateKeyAt and DeleteKeyAt reach the track
// through a variant and come with it too.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

// What a player hands to Trigger; the engine's keys read nothing from it.
class zIEventTrackParam
{
public:
    virtual ~zIEventTrackParam() = default;
};

class zIEventTrackKey
{
public:
    static constexpr zUInt32 c_uClassId = 109157984;

    virtual ~zIEventTrackKey() = default;
    virtual zUInt32 GetMetaClassId() const { return c_uClassId; }
    // "{time}s : {label}", the label being the display name of the key's class.
    virtual zCTString<char> GetDebugName() const;
    virtual void OnAddedToTrack() {}
    virtual void OnRemovingFromTrack() {}
    virtual void Trigger(const zIEventTrackParam& a_rParam) const = 0;

    float m_fTime = 0.0f; // seconds

protected:
    zIEventTrackKey() = default;
    zIEventTrackKey(const zIEventTrackKey&) = default;
    zIEventTrackKey& operator=(const zIEventTrackKey&) = default;
};

// A key that names an event and reports in the log when it is triggered.
class zCEventTrackKeyString : public zIEventTrackKey
{
public:
    static constexpr zUInt32 c_uClassId = 109161293;

    zUInt32 GetMetaClassId() const override { return c_uClassId; }
    // "{time}s : {event name}".
    zCTString<char> GetDebugName() const override;
    // Logs "Triggered anim key '{name}'" at Info on the general channel.
    void Trigger(const zIEventTrackParam& a_rParam) const override;

    zCTString<char> m_sEventName;
};

class zCEventTrack
{
public:
    static constexpr zUInt32 c_uClassId = 109158001;

    zCEventTrack() = default;
    virtual ~zCEventTrack();
    // Two tracks must never hold the same key: a track is not copied.
    zCEventTrack(const zCEventTrack&) = delete;
    zCEventTrack& operator=(const zCEventTrack&) = delete;

    virtual zUInt32 GetMetaClassId() const { return c_uClassId; }

    // The track takes ownership; a key already in it fails an assertion and stays once.
    void AddKey(zIEventTrackKey& a_rKey);
    // The key must be one of the track's: it is told, then destroyed. A foreign key
    // fails an assertion and is left alone.
    void RemoveKey(zIEventTrackKey& a_rKey);
    void RemoveKeyAt(zUInt a_uIndex);
    void NotifyKeysAdded();
    // The keys stay in the track.
    void NotifyKeysRemoving();

    zUInt GetKeysCount() const { return m_vpKeys.GetLength(); }
    zIEventTrackKey& GetKey(zUInt a_uIndex) const { return *m_vpKeys[a_uIndex]; }

    // The "Add new" property: reading gives the key base class id, writing a class id
    // creates a key of that class (nothing for an unknown, abstract or non-key class)
    // and tells the editor's current edit target.
    zUInt32 Ui_GetKeyBaseClassId() const { return zIEventTrackKey::c_uClassId; }
    void Ui_CreateKey(zUInt32 a_uClassId);

private:
    static void _DestroyKey(zIEventTrackKey* a_pKey);

    zCTVector<zIEventTrackKey*> m_vpKeys;
};
