#pragma once

#include <optional>

#include "app/launcher/FrameBudget.h"
#include "app/launcher/LangsStringDefs.h"
#include "core/SimpleConfig.h"
#include "core/resources/ResourceFileList.h"
#include "core/utility/Language.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

class PanelBehaviour;

/// The first code of the application to run: extracts the packaged resources, brings them up to the server's version,
/// and then adds the application root to its own object.
///
/// It may be killed at any moment. Every file is replaced in one step, and what says that work is complete (AppVersion,
/// an entry of the local list, ResourceVersion) is written after that work, so the next start does what is left. What
/// claims a file that is about to be replaced (its entry) is withdrawn before, so that whatever the server names after
/// a kill, the files on disk are those of the version recorded.
class AppLauncher final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<AppLauncher>& fields);

    /// The seconds for which a fetch may receive nothing.
    float stallLimit = 30;

private:
    using Routine = Morvex::Routine;
    using Texts = LangsStringDefs::Texts;
    using Flush = Morvex::FileWriter::Flush;

    /// A fetch's place in the progress bar, in bytes.
    struct Share {
        int64_t downloadedSize = 0;
        int64_t totalSize = 0;
    };
    /// How a fetch ended. True when it succeeded.
    struct Fetched {
        bool succeeded = false;
        /// Its length matched one that was known before it arrived, so nothing was cut off.
        bool measured = false;
        operator bool() const { return succeeded; }
    };

    // AppLauncher.cpp
    void OnCreate() override;
    void OnStart() override;
    Routine CoStartUp();
    Routine CoLaunch();
    void InitAnalytics();
    void InitBranch();
    void ReportStart();
    void LoadLocalAppConfig();
    void SetProgress(float progress);
    void SetMessageText(const Texts& texts);
    LangsEnum GetCurLangs() const;
    std::string GetLangString(const Texts& strs) const;

    // Extraction.cpp. The routines for one file throw when it fails.
    Routine CoExtractResourceFiles();
    /// True when every file is in place.
    Morvex::RoutineOf<bool> CoExtractListedFiles();
    Routine CoExtractSingleFile(std::string fileName, Flush flush);
    Routine CoExtractSingleCompressedFile(ResourceFileInfo info);
    Routine CoDecode(std::string source, std::string destination);
    Routine CoRunInBackground(Morvex::Callback<void()> work);

    // Update.cpp. Below the first, a fatal condition is thrown with the message for its box.
    Routine CoUpdateResources();
    Routine CoFollowServer();
    Routine CoOfferUpgrade(SimpleConfig server);
    Routine CoUpdateResourcesWithScatterMode(SimpleConfig server);
    /// Whether it installed the server's version: it leaves the files as they are where that is no higher.
    Morvex::RoutineOf<bool> CoUpdateResourcesWithZipMode(SimpleConfig server);
    /// Moves a chain of patches into place once it is complete, and records its version. A kill may cut that short,
    /// so every update begins with it.
    Routine CoInstallStagedChain();
    /// A newly installed package replaces whatever an update had staged.
    static void DiscardStagedChain();
    /// These tell whether they succeeded.
    Morvex::RoutineOf<bool> CoInstallFile(ResourceFileInfo info, std::string baseUrl, Share share);
    Morvex::RoutineOf<Fetched> CoFetchFile(ResourceFileInfo info, std::string baseUrl, std::string path, Share share);
    Morvex::RoutineOf<bool> CoUnzipPatch(std::string path);
    Morvex::RoutineOf<Fetched> CoDownloadSingleBigFile(std::string url, std::string savePath,
                                                       std::optional<uint64_t> size, Share share);
    Morvex::RoutineOf<bool> CoDownloadSingleFile(std::string url, std::string savePath);
    static void LogFailedFetch(std::string_view url, std::string_view savePath, std::string_view error);
    void WarnOfPlainHttp(const std::string& url);
    void ReportCheckUpgrade(const SimpleConfig& server) const;

    Morvex::Ref<PanelBehaviour> _loadingPanel;
    bool _dataReportInRelease = true;
    std::optional<SimpleConfig> _localAppConfig;
    FrameBudget _budget;
    bool _warnedOfPlainHttp = false;
};

}  // namespace Tavlo
