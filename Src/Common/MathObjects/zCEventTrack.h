#pragma once

// An editable list of timed event keys, kept in the order they were added. The
// track owns its keys: it creates them for the editor, destroys them when they are
// removed and when it is destroyed, and stores them with their classes. Triggering
// is an operation of each key, called by whoever plays a track.
//
// Keys read by the serialization are placed without OnAddedToTrack;
// NotifyKeysAdded then calls it for all of them.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Reflection/zCVariant.h"
#include "Serialization/zISerializable.h"

// What a player hands to Trigger; the engine's keys read nothing from it.
class zIEventTrackParam
{
public:
    virtual ~zIEventTrackParam() = default;
};

class zIEventTrackKey : public zISerializable
{
    zMETA_CLASS(zIEventTrackKey, zISerializable, 109157984) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The time.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Appends "{time}s : {label}", the label being the display name of the key's
    // class, or its name.
    void GetDebugName(zCTString<char>& a_rsOut) const override;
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
    zMETA_CLASS(zCEventTrackKeyString, zIEventTrackKey, 109161293) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCEventTrackKeyString() = default;
    zCEventTrackKeyString(const zCEventTrackKeyString&) = default;

    // The key part, then the event name.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Appends "{time}s : {event name}".
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    // Logs "Triggered anim key '{name}'" at Info on the general channel.
    void Trigger(const zIEventTrackParam& a_rParam) const override;

    zCTString<char> m_sEventName;
};

class zCEventTrack : public zISerializable
{
    zMETA_CLASS(zCEventTrack, zISerializable, 109158001) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCEventTrack() = default;
    ~zCEventTrack() override;
    // Two tracks must never hold the same key: a track is not copied.
    zCEventTrack(const zCEventTrack&) = delete;
    zCEventTrack& operator=(const zCEventTrack&) = delete;

    // The keys as object pointers with their classes. A load first releases the
    // keys the track held; keys that the data names twice or not at all (null) are
    // not kept, so that every key is owned once.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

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
    zUInt32 Ui_GetKeyBaseClassId() const { return zIEventTrackKey::c_uMetaClassId; }
    void Ui_CreateKey(zUInt32 a_uClassId);

    // Editor operations on a track held in a variant: a new key of the same class
    // with the same stored values, added at the end; and RemoveKeyAt.
    static void DuplicateKeyAt(zCVariant& a_rvTrack, zUInt a_uIndex);
    static void DeleteKeyAt(zCVariant& a_rvTrack, zUInt a_uIndex);

private:
    zCTVector<zIEventTrackKey*> m_vpKeys;

    static void _DestroyKey(zIEventTrackKey* a_pKey);
    void _ReleaseKeys();
};
