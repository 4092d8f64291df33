/*
 * Walks the dump's entries for the authoring tools, giving each visit a group name for the
 * messages.
 */
#include "services/assets/addressable_dump_data.h"

namespace strivix {
namespace {

void ForEachEntry(AddressableDataDump& dump, const auto& visit) {
    const auto visitAll = [&](std::string_view group, auto& list) {
        for (auto& entry : list) visit(group, entry);
    };
    dump.ForEachSingle(visit);
    visitAll("imageData", dump.imageData);
    visitAll("avatarData", dump.avatarData);
    visitAll("prefabs", dump.prefabs);
    // A bundleKey of "ui" is reported as "V2 - ui".
    for (auto& group : dump.V2) visitAll("V2 - " + group.bundleKey, group.list);
}

}  // namespace

void AddressableDataDump::UpdatePaths() {
    // An entry without an asset logs an error and keeps its old path.
    ForEachEntry(*this, [](std::string_view group, auto& entry) { entry.UpdatePath(group); });
    LogInfo("<color=yellow>--- Fin Update Asset Local Path</color>");
}

void AddressableDataDump::ClearReferences() {
    ForEachEntry(*this, [](std::string_view, auto& entry) {
        // An asset without a path stays, as it could not be found again.
        if (!entry.GetAssetPath().empty()) entry.asset = {};
    });
}

}  // namespace strivix
