#pragma once

#include <functional>
#include <string>

#include "app/common.h"
#include "engine/json/record.h"

namespace strivix {

/// What a typed read of the in-house provider library found.
ENGINE_ENUM(PlayFabAPIResonse, Success, NoData, FailedToConnect)

/// A record that knows the backend key under which it is stored.
class ISerialisablePlayFabData {
public:
    virtual ~ISerialisablePlayFabData() = default;
    virtual std::string Key() const = 0;
};

class ISavableSerialisablePlayFabData;

/// Asks whoever keeps a record to store it; `done` says whether that worked.
using SaveData = Event<const std::string& /*key*/, const ISavableSerialisablePlayFabData& /*data*/,
                       std::function<void(bool)> /*done*/>;

/// A record that can write itself and ask to be saved.
class ISavableSerialisablePlayFabData : public ISerialisablePlayFabData {
public:
    virtual std::string ToJson() const = 0;
    SaveData OnSaveDataRequested;
};

class SerialisablePlayFabData : public ISerialisablePlayFabData {};

/// The base of a savable record `Self`, whose text is what the JSON writer makes of it.
template <class Self>
class SavableSerialisablePlayFabData : public ISavableSerialisablePlayFabData {
public:
    std::string ToJson() const override { return ToJsonText(static_cast<const Self&>(*this)); }

    void Save() { Save(nullptr); }
    /// Does nothing, and never calls back, while nobody keeps the record.
    void Save(Callback<bool> callback) {
        if (!OnSaveDataRequested.HasHandlers()) return;
        OnSaveDataRequested.Raise(Key(), *this, [callback](bool saved) {
            if (callback) callback(saved);
        });
    }
};

}  // namespace strivix
