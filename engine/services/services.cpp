/*
 * Opens the data directory on demand, passes web addresses to the browser and tracks the screen
 * size. openDataDir does the disk work once and remembers the outcome; setDataDir clears that
 * state, so the next use opens the new path.
 */
#include "engine/services/services.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/atomic_file.h"
#include "engine/services/data_directory.h"
#include "engine/services/web_address.h"

namespace engine {

Services::Services(World& world) : world_(world), ads_(world.time()) {}

const std::filesystem::path& Services::dataDir() {
    // Logs only on the call that opens the directory; later calls return the path silently.
    if (!dataDirReady_ && !openDataDir().empty()) Log::error(dataDirProblem_);
    return dataDir_;
}

const std::string& Services::openDataDir() {
    if (dataDirReady_) return dataDirProblem_;
    if (dataDir_.empty()) dataDir_ = xdgDataDirectory(kDataFolder);
    // Set even when creation fails, so the problem is kept and not retried until setDataDir.
    dataDirReady_ = true;
    dataDirProblem_ = createDataDirectory(dataDir_);
    if (dataDirProblem_.empty()) removeStaleTemporaryFiles(dataDir_);
    return dataDirProblem_;
}

void Services::setDataDir(std::filesystem::path dir) {
    dataDir_ = std::move(dir);
    dataDirReady_ = false;
}

bool Services::openUrl(std::string_view address) {
    if (!isWebAddress(address)) {
        std::string shown;
        // Control characters become '?' and the text is cut at 200 bytes, keeping the error on one
        // line.
        for (char c : address.substr(0, 200))
            shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        Log::error("refused to open \"" + shown +
                   "\": only http:// and https:// addresses without spaces open");
        return false;
    }
    // Recorded before the launch; a browser that fails to start is logged, yet the address still
    // counts as accepted.
    lastOpenedUrl_ = std::string(address);
    if (hasWindow_ && !launchBrowser(lastOpenedUrl_))
        Log::error("could not start xdg-open to open " + lastOpenedUrl_);
    return true;
}

void Services::setScreenSize(int width, int height) {
    screen_.width = std::max(1, width);
    screen_.height = std::max(1, height);
}

void Services::resizeScreen(int width, int height) {
    setScreenSize(width, height);
    // Index loop: a component may add others while it fits itself.
    const std::vector<Component*>& components = world_.components();
    for (size_t i = 0; i < components.size(); ++i)
        if (Component* c = components[i]; !c->removed() && c->gameObject().activeInHierarchy())
            c->onScreenResized();
}

}  // namespace engine
