/*
 * Fetches the remote content and swaps it in as a whole. RegisterMonoHandle starts Download, which
 * polls the platform's download and then waits for LoadAllAssetsAsync; that fills a fresh dump,
 * and Install puts it in place of sampleData. Being offline, a failed download or a missing asset
 * ends in Fail, with the old dump still in use. Initialize must come first, since it sets
 * controllerManager and sampleData.
 */
#include "services/assets/addressable_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "platform/asset_library.h"
#include "platform/services.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_dump_data.h"
#include "services/assets/remote_assets.h"

namespace strivix {
namespace {

constexpr char kDesignersDump[] = "asset_dump";
constexpr float kProgressStepSeconds = 0.25f;
/// The library counts the catalogue as nine tenths of a download; the player is shown the last tenth, the bytes.
constexpr float kCatalogueShare = 0.9f;
// A completion of 0.95 gives (0.95 - 0.9) * 10 = 0.5, and 1 gives 1. A completion of 0 gives -9.
constexpr float kProgressScale = 10;

/// Starts the entry's load, and gives a test that puts what it loaded into the entry once it has finished.
template <class Record>
std::function<bool()> StartLoading(AddressableDataDump::Single<Record>& entry) {
    const auto load = RemoteAssets::LoadAssetAsync<Record>(entry.assetId);
    // The test writes through a reference, so the dump must outlive it. A failed load counts as
    // finished too and leaves the asset empty, for Install to find.
    return [load, &entry] {
        if (!load->IsDone()) return false;
        entry.asset = load->result;
        return true;
    };
}

}  // namespace

void AddressableController::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    const auto designersDump = Content::Data<AddressableDumpData>(kDesignersDump);
    // A copy, so images added by getImageData stay out of the designers' record. Without that
    // record the dump is empty but not null, as the getters need.
    sampleData = New<AddressableDataDump>(designersDump ? designersDump->dataDump : AddressableDataDump());
    platform::Get().assets.SetLocationTransform({this, &AddressableController::TransformLocation});
}

// At frame 120 a remote url ending in /catalog_1.json ends in /catalog_1.json?r=120 instead.
void AddressableController::TransformLocation(std::string& url) {
    if (!url.starts_with("http")) return;
    if (!std::exchange(remotePathPrinted, true)) XDebug::Log("Azure URL = " + url, Mask::QA);
    // No cache on the way may answer with an old catalogue.
    if (Contains(url, "/catalog_")) url = Format("{0}?r={1}", url, Time::Frame());
}

void AddressableController::RegisterMonoHandle(Ref<Component> monoHandle) {
    if (!controllerManager->getInternetConnectionProvider()->IsOnline()) return Fail();
    controllerManager->getAnalyticsDataController()->LogAssetDownload("Start");
    monoHandle->StartRoutine(Download());
}

float AddressableController::GetLoadingProgress() const {
    if (downloadInProgress) return percentComplete;
    XDebug::LogError("Either the download is complete or not started yet", Mask::Resources);
    return 0;
}

void AddressableController::ClearAddresables() {
    platform::Get().assets.ClearCache(Constants::ADDRESABLE_REMOTE_ASSET_KEY);
}

Routine AddressableController::Download() {
    const double start = Time::Real();
    const auto download = platform::Get().assets.Download(Constants::ADDRESABLE_REMOTE_ASSET_KEY);
    XDebug::Log("Wait Download Dependencies...", Mask::Resources);
    downloadInProgress = true;
    while (!download->IsDone()) {
        // Stored before the event, because listeners read it through GetLoadingProgress.
        percentComplete = (download->completion - kCatalogueShare) * kProgressScale;
        onAddressableLoading.Raise();
        co_await Seconds(kProgressStepSeconds);
    }
    // From here GetLoadingProgress gives 0, although the assets are still to be loaded.
    downloadInProgress = false;

    if (download->status == platform::AssetDownload::Status::Succeeded) {
        XDebug::Log(Format("Downloaded Dependencies (Seconds: {0})", Time::Real() - start), Mask::Resources);
        co_await LoadAllAssetsAsync();
    } else {
        XDebug::LogError("Failed to download addressables", Mask::Resources);
        // Comes before Fail, so a listener that retries from the event does so after the clearing.
        ClearAddresables();
        Fail();
    }
}

Routine AddressableController::LoadAllAssetsAsync() {
    // The ids of the eight assets, and nothing else: the lists fill as they are asked for.
    const auto loaded = New<AddressableDataDump>();
    // Pairs entries by group name, as two of them share the type PlayerData. The ids carry over,
    // so a later download finds them again.
    loaded->ForEachSingle([this](std::string_view group, auto& entry) {
        sampleData->ForEachSingle([&](std::string_view designed, const auto& known) {
            if (designed == group) entry.assetId = known.assetId;
        });
    });
    // All eight are under way before the first wait.
    std::vector<std::function<bool()>> loads;
    loaded->ForEachSingle([&](std::string_view, auto& entry) { loads.push_back(StartLoading(entry)); });
    // A wait lasts at least a frame, so those that are already over are not waited for.
    for (const std::function<bool()>& load : loads) {
        // Calling the test is what stores the asset, so each must be called until it gives true.
        if (!load()) co_await Until(load);
    }

    XDebug::Log("Data loaded successfully.. Adding to dump", Mask::Resources);
    XDebug::Log(Format("Starting dumping image data, total images {0}", sampleData->imageData.size()), Mask::Resources);
    Install(loaded);
}

void AddressableController::Install(Shared<AddressableDataDump> loaded) {
    const double start = Time::Real();
    bool isComplete = true;
    loaded->ForEachSingle([&](std::string_view group, const auto& entry) {
        if (entry.asset) return;
        XDebug::LogError(Format("The remote asset {0} \"{1}\" did not load", group, entry.assetId), Mask::Resources);
        isComplete = false;
    });
    if (!isComplete) return Fail();

    // Replaced before the event, so listeners get the new assets. Images collected in the old dump
    // are not carried over.
    sampleData = std::move(loaded);
    XDebug::Log("Data added to dump..", Mask::Resources);
    onAddressablesLoadedSuccessfully.Raise();
    controllerManager->getAnalyticsDataController()->LogAssetDownload("Completed");
    XDebug::Log(Format("End of Addressable Dump (Seconds: {0})", Time::Real() - start), Mask::Resources);
}

void AddressableController::Fail() {
    onAddresablesFailedToLoad.Raise();
    controllerManager->getAnalyticsDataController()->LogAssetDownload("Failed");
}

}  // namespace strivix
